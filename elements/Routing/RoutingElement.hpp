#pragma once

#include <functional>

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/HashSet.hpp"
#include "Foundation/HashTable.hpp"
#include "Foundation/UniString.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/ElemDisplayOptions.hpp"
#include "ModelElements/ElemViewDepthLimitations.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ModelElements/ModelElement.hpp"
#include "ModelElements/OnStoryVisibility.hpp"
#include "ModelElements/SubElementRole.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Field.hpp"
#include "Routing/CutPlanePosition.hpp"
#include "Routing/RoutingSubElemLogicalId.hpp"

namespace MEPPreferences {
class PreferenceTable;
}

namespace MEPElem {

class MEPElement;
class MEPPort;
class RoutingNode;
class RoutingSegment;
class RoutingElementConstructionParameters;
class RoutingElementDefault;
class RoutingElementSubElemOverrideParameters;
class RoutingNodeDefault;
class RoutingSegmentDefault;
enum class ConnectorShape : Int32;

namespace RouteGeneration {
class RoutingSegmentCrossSectionData;
}

namespace Imp {
class RunOrder;
}

/// One run of ductwork, pipework or cable carrier: an unordered set of nodes and segments that the
/// segment-to-node links order into a chain, one template node and one template segment that carry the run's
/// defaults, optional links from the run's two ends to ports, and an optional branch preference table.
///
/// Life cycle. A domain class constructs the element with its own dynamic class; the element then holds the
/// field defaults and no links. Its creation makes the template segment and node, fills the element from
/// its tool settings (FillWithDefaults) and builds the chain (ApplyConstructionParameters). Route generation
/// then places rigid segments, bends and transitions under the segments and nodes.
///
/// Order. Every ordered view (first, last, index) follows the segment-to-node links. The element keeps that
/// order in a transient index, built on the first query and dropped whenever a node or segment is added or
/// removed or a segment-to-node link changes through this class; it is never stored or copied.
///
/// Missing objects. A query that finds no link answers a null reference, one that finds no member the index
/// 0xFFFFFFFF; an index past the count answers a null reference.
class MEP_API RoutingElement : public XQElem::ModelElement {
public:
    static constexpr UInt32 NoIndex = 0xFFFFFFFF;

    /// Links a new template node to its run.
    class MEP_API DefaultRoutingNodeRole : public XQElem::SubElementRole {
    public:
        ~DefaultRoutingNodeRole() override;
        void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
    };
    /// Links a new template segment to its run.
    class MEP_API DefaultRoutingSegmentRole : public XQElem::SubElementRole {
    public:
        ~DefaultRoutingSegmentRole() override;
        void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
    };
    /// Adds a new node to its run's nodes.
    class MEP_API RoutingNodeRole : public XQElem::SubElementRole {
    public:
        ~RoutingNodeRole() override;
        void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
    };
    /// Adds a new segment to its run's segments.
    class MEP_API RoutingSegmentRole : public XQElem::SubElementRole {
    public:
        ~RoutingSegmentRole() override;
        void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
    };

    using ConstElementCallback = std::function<void(const ODB::ConstRef<MEPElement>&)>;
    using ElementCallback = std::function<void(const ODB::Ref<MEPElement>&)>;

    // Registration.

    /// Abstract; "MEP::RoutingElement". The domain classes register with it as their base.
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    // Stored fields, in the order of their history steps.

    static const ODB::InternalField<QZ::UniString, 0> mOwnInfoString;
    /// Stored only: the level above the home story is computed from the nodes.
    static const ODB::InternalField<double, 0> mHomeStoryRelativeLevel;
    static const ODB::InternalField<RoutingElementSubElemOverrideParameters, 0> mOverrideParameters;
    static const ODB::InternalField<ADB::AttributeIndex, 0> mMEPSystemIndex;
    /// Logical ids of segments by 1-based position; kept for converting older data.
    static const ODB::InternalField<QZ::HashTable<UInt32, QZ::Guid>, 0> mLogicalRoutingSegmentId;
    static const ODB::InternalField<XQElem::ElemViewDepthLimitations, 0> mViewDepthLimitation;
    static const ODB::InternalField<XQElem::ElemDisplayOptions, 0> mDisplayOption;
    static const ODB::InternalField<Int16, 0> mOverheadLinePen;
    static const ODB::InternalField<ADB::AttributeIndex, 0> mOverheadLines;
    static const ODB::InternalField<CutPlanePosition, 0> mCutPlanePosition;

    // Associations.

    static const ODB::Association11<RoutingElement, RoutingNode>& GetDefaultNodeAssociation();
    static const ODB::Association11<RoutingElement, RoutingSegment>& GetDefaultSegmentAssociation();
    static const ODB::Association1N<RoutingElement, RoutingNode>& GetNodesAssociation();
    static const ODB::Association1N<RoutingElement, RoutingSegment>& GetSegmentsAssociation();
    static const ODB::Association11<RoutingElement, MEPPort>& GetBeginToPortAssociation();
    static const ODB::Association11<RoutingElement, MEPPort>& GetEndToPortAssociation();
    static const ODB::Association1N<MEPPreferences::PreferenceTable, RoutingElement>&
    GetBranchPreferenceTableAssociation();

    /// For callers that filter database events by association.
    static const ODB::Id& GetRoutingElementBeginToPortAssociationId();
    static const ODB::Id& GetRoutingElementEndToPortAssociationId();
    static const ODB::Id& GetRoutingElementBranchPreferenceTableAssociationId();

    RoutingElement& operator=(const RoutingElement&) = delete;
    ~RoutingElement() override;

    ODB::Ref<RoutingElement> ThisRoutingElement();
    ODB::ConstRef<RoutingElement> ThisRoutingElement() const;

    // Host slots.

    /// The host's part, then the pending branch preference table becomes a link.
    void AddedToDatabase(bool opened) override;
    /// Transforms every node under a split-point guard, then every segment; not the element's own base.
    void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) override;
    /// The story of the highest of the lowest node level raised by either offset.
    Int16 GetAutomaticHomeStory(double bottomOffset, double topOffset, double* levelShift) const override;
    /// To a chosen story the nodes keep their absolute levels; to an automatic one, their levels relative to
    /// the story. Nothing when the story stays.
    void TrHomeStory(bool automatic, Int16 story, bool keepLevels) override;
    /// Takes the run's settings under the mask, then the segment and node settings for every member that is
    /// not custom and for both templates: 0, or the first non-zero code.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    UInt32 GetNeigType() const override;
    UInt32 GetNeigLineType() const override;
    void ReindAttr(const ADB::IAttributeNewIndexTable& table) override;
    void GetOwnInfoString(QZ::UniString& infoString) const override;
    /// The MEP system and the overhead line type, where valid; not the attributes of the override parameters.
    void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const override;
    /// The contour pen of the override parameters.
    Int16 GetMainPenForSectionDisplay() const override;

    // The domain's slots, in slot order.

    virtual UInt32 GetNeig() const = 0;
    virtual UInt32 GetOnNeig() const = 0;
    /// The tee class that branches of this run use.
    virtual const QZ::ClassInfo* GetBranchElemClassInfo() const = 0;
    virtual QZ::HashSet<ConnectorShape> GetSupportedShapes() const = 0;
    virtual ODB::Ref<RoutingSegment> CreateRoutingSegment(const ODB::Ref<RoutingNode>& beginNode,
                                                          const ODB::Ref<RoutingNode>& endNode) const = 0;
    virtual ODB::Ref<RoutingSegment> CreateRoutingSegment(const RoutingSegmentDefault& defaults,
                                                          const ODB::Ref<RoutingNode>& beginNode,
                                                          const ODB::Ref<RoutingNode>& endNode) const = 0;
    virtual ODB::Ref<RoutingNode> CreateRoutingNode() const = 0;
    virtual ODB::Ref<RoutingNode> CreateRoutingNode(const RoutingNodeDefault& defaults) const = 0;
    virtual XQAttr::MEPDomain GetDomain() const = 0;
    virtual XQAttr::MEPDomain GetMEPDomain() const = 0;
    virtual QZ::Owner<RoutingElementDefault> CreateDefault() const = 0;

    // Topology. Each query has one form on constant and one on modifiable references.

    static ODB::ConstRefList<RoutingNode> GetNodes(const ODB::ConstRef<RoutingElement>& element);
    static ODB::RefList<RoutingNode> GetNodes(const ODB::Ref<RoutingElement>& element);
    static ODB::ConstRefList<RoutingSegment> GetSegments(const ODB::ConstRef<RoutingElement>& element);
    static ODB::RefList<RoutingSegment> GetSegments(const ODB::Ref<RoutingElement>& element);
    UInt32 GetNodeCount() const;
    UInt32 GetSegmentCount() const;

    /// The first node in list order without an incoming segment; null when every node has one.
    static ODB::ConstRef<RoutingNode> GetFirstNode(const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<RoutingNode> GetFirstNode(const ODB::Ref<RoutingElement>& element);
    /// The first node in list order without an outgoing segment.
    static ODB::ConstRef<RoutingNode> GetLastNode(const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<RoutingNode> GetLastNode(const ODB::Ref<RoutingElement>& element);
    static ODB::ConstRef<RoutingSegment> GetFirstSegment(const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<RoutingSegment> GetFirstSegment(const ODB::Ref<RoutingElement>& element);
    static ODB::ConstRef<RoutingSegment> GetLastSegment(const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<RoutingSegment> GetLastSegment(const ODB::Ref<RoutingElement>& element);
    /// The node at a position of the chain; past the chain's end, the last node.
    static ODB::ConstRef<RoutingNode> GetNode(const ODB::ConstRef<RoutingElement>& element, UInt32 index);
    static ODB::Ref<RoutingNode> GetNode(const ODB::Ref<RoutingElement>& element, UInt32 index);
    static UInt32 GetNodeIdx(const ODB::ConstRef<RoutingElement>& element,
                             const ODB::ConstRef<RoutingNode>& node);
    static ODB::ConstRef<RoutingSegment> GetSegment(const ODB::ConstRef<RoutingElement>& element,
                                                    UInt32 index);
    static ODB::Ref<RoutingSegment> GetSegment(const ODB::Ref<RoutingElement>& element, UInt32 index);
    static UInt32 GetSegmentIdx(const ODB::ConstRef<RoutingElement>& element,
                                const ODB::ConstRef<RoutingSegment>& segment);

    static ODB::ConstRef<RoutingNode> GetBeginNodeOfSegment(const ODB::ConstRef<RoutingSegment>& segment);
    static ODB::Ref<RoutingNode> GetBeginNodeOfSegment(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRef<RoutingNode> GetEndNodeOfSegment(const ODB::ConstRef<RoutingSegment>& segment);
    static ODB::Ref<RoutingNode> GetEndNodeOfSegment(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRef<RoutingSegment> GetOutgoingSegmentOfNode(const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<RoutingSegment> GetOutgoingSegmentOfNode(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRef<RoutingSegment> GetIncomingSegmentOfNode(const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<RoutingSegment> GetIncomingSegmentOfNode(const ODB::Ref<RoutingNode>& node);
    static bool HasNodeOutgoingSegment(const ODB::ConstRef<RoutingNode>& node);
    static bool HasNodeIncomingSegment(const ODB::ConstRef<RoutingNode>& node);
    /// The segment's other end; null for a node that is neither of its ends.
    static ODB::ConstRef<RoutingNode> GetOppositeNodeOnSegment(const ODB::ConstRef<RoutingNode>& node,
                                                               const ODB::ConstRef<RoutingSegment>& segment);
    static ODB::Ref<RoutingNode> GetOppositeNodeOnSegment(const ODB::Ref<RoutingNode>& node,
                                                          const ODB::Ref<RoutingSegment>& segment);

    static ODB::ConstRef<RoutingNode> GetDefaultRoutingNode(const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<RoutingNode> GetDefaultRoutingNode(const ODB::Ref<RoutingElement>& element);
    static ODB::ConstRef<RoutingSegment> GetDefaultRoutingSegment(
        const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<RoutingSegment> GetDefaultRoutingSegment(const ODB::Ref<RoutingElement>& element);
    /// The run that holds the node or segment as a member or as its template.
    static ODB::ConstRef<RoutingElement> GetOwnerRoutingElement(const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<RoutingElement> GetOwnerRoutingElement(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRef<RoutingElement> GetOwnerRoutingElement(const ODB::ConstRef<RoutingSegment>& segment);
    static ODB::Ref<RoutingElement> GetOwnerRoutingElement(const ODB::Ref<RoutingSegment>& segment);
    /// True when a run holds the node (segment) as its template.
    static bool IsDefaultRoutingNode(const ODB::ConstRef<RoutingNode>& node);
    static bool IsDefaultRoutingSegment(const ODB::ConstRef<RoutingSegment>& segment);

    static ODB::ConstRef<MEPPreferences::PreferenceTable> GetBranchPreferenceTable(
        const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<MEPPreferences::PreferenceTable> GetBranchPreferenceTable(
        const ODB::Ref<RoutingElement>& element);

    /// The stored logical id of the segment's 1-based place in the database's list; the null Guid when none.
    QZ::Guid GetLogicalRoutingSegmentId_ForConversionOnly(const ODB::ConstRef<RoutingSegment>& segment) const;

    /// The lasting id of a bend, transition or rigid segment that generation made for the run; the default id
    /// for any other element.
    RoutingSubElemLogicalId GetRoutingSubElemIdentifier(const ODB::ConstRef<MEPElement>& element) const;

    // Segment-to-node links. Every change of them goes through these, so that the run's order stays true.

    /// Links the segment to its begin node, then to its end node, replacing earlier links.
    static void ConnectNodesToSegment(const ODB::Ref<RoutingSegment>& segment,
                                      const ODB::Ref<RoutingNode>& beginNode,
                                      const ODB::Ref<RoutingNode>& endNode);
    /// Replaces the segment's begin (end) node; a null node only unlinks.
    static void SetBeginNodeOfSegment(const ODB::Ref<RoutingSegment>& segment,
                                      const ODB::Ref<RoutingNode>& node);
    static void SetEndNodeOfSegment(const ODB::Ref<RoutingSegment>& segment,
                                    const ODB::Ref<RoutingNode>& node);
    /// False for one node twice; else whether the element owns both (as members or templates).
    static bool AreNodesValidForConnectToSegment(const ODB::ConstRef<RoutingElement>& element,
                                                 const ODB::ConstRef<RoutingNode>& a,
                                                 const ODB::ConstRef<RoutingNode>& b);

    // End connections.

    /// Links the run's begin (end) to the port, replacing an earlier link of the run.
    static void ConnectRoutingElementBeginToPort(const ODB::Ref<RoutingElement>& element,
                                                 const ODB::Ref<MEPPort>& port);
    static void ConnectRoutingElementEndToPort(const ODB::Ref<RoutingElement>& element,
                                               const ODB::Ref<MEPPort>& port);
    /// Links the run's begin and/or end when the node is the run's first and/or last node.
    static void ConnectEndNodeToPort(const ODB::Ref<RoutingNode>& node, const ODB::Ref<MEPPort>& port);
    /// Unlinks the port from every run's end, then from every run's begin.
    static void DisconnectConnectedPort(const ODB::Ref<MEPPort>& port);
    static ODB::ConstRef<MEPPort> GetConnectedPortAtRoutingElementBegin(
        const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<MEPPort> GetConnectedPortAtRoutingElementBegin(const ODB::Ref<RoutingElement>& element);
    static ODB::ConstRef<MEPPort> GetConnectedPortAtRoutingElementEnd(
        const ODB::ConstRef<RoutingElement>& element);
    static ODB::Ref<MEPPort> GetConnectedPortAtRoutingElementEnd(const ODB::Ref<RoutingElement>& element);
    /// The port at an end node (the begin port for a run of one node); null for any other node.
    static ODB::ConstRef<MEPPort> GetConnectedPortAtNode(const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<MEPPort> GetConnectedPortAtNode(const ODB::Ref<RoutingNode>& node);
    /// Port-side queries look at run ends before run begins.
    static ODB::ConstRef<RoutingElement> GetConnectedRoutingElementAtPort(const ODB::ConstRef<MEPPort>& port);
    static ODB::Ref<RoutingElement> GetConnectedRoutingElementAtPort(const ODB::Ref<MEPPort>& port);
    static ODB::ConstRef<RoutingNode> GetConnectedNodeAtPort(const ODB::ConstRef<MEPPort>& port);
    static ODB::Ref<RoutingNode> GetConnectedNodeAtPort(const ODB::Ref<MEPPort>& port);
    static ODB::ConstRef<RoutingSegment> GetConnectedSegmentAtPort(const ODB::ConstRef<MEPPort>& port);
    static ODB::Ref<RoutingSegment> GetConnectedSegmentAtPort(const ODB::Ref<MEPPort>& port);

    /// Links the element to the table, replacing its earlier table.
    static void ConnectBranchPreferenceTable(const ODB::Ref<MEPPreferences::PreferenceTable>& table,
                                             const ODB::Ref<RoutingElement>& element);
    static ODB::ConstRefList<RoutingElement> GetConnectedRoutingElementsToBranchPreferenceTable(
        const ODB::ConstRef<MEPPreferences::PreferenceTable>& table);
    static ODB::RefList<RoutingElement> GetConnectedRoutingElementsToBranchPreferenceTable(
        const ODB::Ref<MEPPreferences::PreferenceTable>& table);

    // Generated elements.

    /// Rigid segments of the segments in list order, then bends and transitions of the nodes.
    static void EnumerateRealMEPElements(const ODB::ConstRef<RoutingElement>& element,
                                         const ConstElementCallback& callback);
    static void EnumerateRealMEPElements(const ODB::Ref<RoutingElement>& element,
                                         const ElementCallback& callback);
    /// The template rigid segment, bend and transition, null ones included.
    static void EnumerateDefaultMEPElements(const ODB::ConstRef<RoutingElement>& element,
                                            const ConstElementCallback& callback);
    static void EnumerateDefaultMEPElements(const ODB::Ref<RoutingElement>& element,
                                            const ElementCallback& callback);
    static void EnumerateAllMEPElements(const ODB::ConstRef<RoutingElement>& element,
                                        const ConstElementCallback& callback);
    static void EnumerateAllMEPElements(const ODB::Ref<RoutingElement>& element,
                                        const ElementCallback& callback);
    /// Whether a segment has a rigid segment; bends and transitions do not count.
    static bool HasRealMEPElements(const ODB::ConstRef<RoutingElement>& element);

    // Fields.

    const QZ::UniString& GetOwnInfoString() const;
    void SetOwnInfoString(const QZ::UniString& infoString);
    const RoutingElementSubElemOverrideParameters& GetOverrideParameters() const;
    /// Changes a copy and stores it, so that the database records the change.
    void ModifyOverrideParameters(
        const std::function<void(RoutingElementSubElemOverrideParameters&)>& change);
    void SetOverrideParameters(const RoutingElementSubElemOverrideParameters& parameters);
    ADB::AttributeIndex GetMEPSystemIndex() const;
    /// False, changing nothing, for an MEP system that exists and does not take the run's domain. Going from
    /// no system to one switches both use-system flags on; going to no system switches them off.
    bool SetMEPSystemIndex(const ADB::AttributeIndex& index);
    XQElem::ElemViewDepthLimitations GetViewDepthLimitation() const;
    void SetViewDepthLimitation(XQElem::ElemViewDepthLimitations limitation);
    XQElem::ElemDisplayOptions GetDisplayOption() const;
    void SetDisplayOption(XQElem::ElemDisplayOptions option);
    Int16 GetOverheadLinePen() const;
    void SetOverheadLinePen(Int16 pen);
    ADB::AttributeIndex GetOverheadLines() const;
    void SetOverheadLines(const ADB::AttributeIndex& lineType);
    CutPlanePosition GetCutPlanePosition() const;
    void SetCutPlanePosition(CutPlanePosition position);

    // Story placement and display (levels in metres).

    /// The lowest node level above the home story's level; 0 without nodes.
    double GetHomeStoryRelativeLevel() const;
    /// Lowest bottom and highest top of the generated elements; +infinity and -infinity without any.
    double GetAbsoluteBottom() const;
    double GetAbsoluteTop() const;
    bool GetAutoOnStoryVisibility() const;
    XQElem::OnStoryVisibility GetOnStoryVisibility() const;
    void SetOnStoryVisibility(const XQElem::OnStoryVisibility& visibility);
    /// On: calculated data when there is none. Off: the calculated data goes; the manual data stays.
    void SetAutoOnStoryVisibility(bool automatic);
    void SetMainPen(Int16 pen);

    // Editing of runs. The run's own consistency is kept (node and segment lists, segment-to-node links,
    // end ports, split points and their reference distances); its parts are left to route generation,
    // which the caller runs afterwards. Every refusal leaves the model as it was.

    /// Joins other to this run where a free end of each meets the other's (squared distance below 1e-24),
    /// trying this end with other's begin, this begin with other's end, end with end, begin with begin; the
    /// first pairing that meets decides. 0, with this run's direction kept and other deleted; BadParameter,
    /// changing nothing, when no pairing meets, a port is connected at a meeting end, other is this run or
    /// either run has no segment.
    Int32 MergeWith(const ODB::Ref<RoutingElement>& other);
    /// The four joins behind MergeWith; they check nothing, and other is deleted.
    void MergeRoutingElementEndWithOtherBegin(const ODB::Ref<RoutingElement>& other);
    void MergeRoutingElementBeginWithOtherEnd(const ODB::Ref<RoutingElement>& other);
    void MergeRoutingElementEndWithOtherEnd(const ODB::Ref<RoutingElement>& other);
    void MergeRoutingElementBeginWithOtherBegin(const ODB::Ref<RoutingElement>& other);
    /// Removes a node that neighbours keep, with the segment between them; the far segment of remove then
    /// ends (begins) at keep and takes over the removed segment's split points, each at its place and
    /// rotation. Nothing for nodes that are no neighbours.
    void MergeNodes(const ODB::Ref<RoutingNode>& keep, const ODB::Ref<RoutingNode>& remove);
    /// Splits the segment at the point of it nearest to coord, then moves the new node to coord. Split
    /// points keep their places: those beyond the split go to the new segment, one at the split stays.
    ODB::Ref<RoutingNode> InsertNodeIntoSegment(const ODB::Ref<RoutingSegment>& segment,
                                                const Geometry::Vector3<double>& coord);
    /// The element ends at node; the new run begins at a copy of node and carries the rest of the run and
    /// the end port. Null, changing nothing, for a node that is no inner node of the element or an element
    /// without a home story.
    static ODB::Ref<RoutingElement> SplitRoutingElementAtNode(const ODB::Ref<RoutingElement>& element,
                                                              const ODB::Ref<RoutingNode>& node);
    /// Splits at a new node at coord on the first segment that holds it; null, changing nothing, for a
    /// coordinate off the run or at one of its ends.
    static ODB::Ref<RoutingElement> SplitRoutingElementAtCoord(const ODB::Ref<RoutingElement>& element,
                                                               const Geometry::Vector3<double>& coord);
    /// Swaps every segment's begin and end nodes and split-point reference node, and the two end ports.
    /// Positions, split points, anchors and parts stay.
    void ReverseDirection();
    /// Refills every custom node (segment) from the run's current tool settings.
    void ResetCustomNodes();
    void ResetCustomSegments();

    // Editing services that a new run needs.

    /// Turns the pending branch preference table id into a link once the table can be found.
    void RaiseFromTransientData();
    /// Equal counts, templates and nodes and segments position by position, as route generation compares.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<RoutingElement>& other) const;

protected:
    explicit RoutingElement(const ODB::DynamicClass* dynamicClass);
    /// A copy has the source's fields and, pending, the id of its branch preference table.
    RoutingElement(const RoutingElement& other);

    bool CheckAndCorrect(XQElem::CheckedElements& checked, XQElem::IntegrityCheckOperations& operations,
                         UInt32 flags, XQElem::IntegrityCheckMode mode) override;

    /// One node per coordinate and one segment per neighbouring pair, sized from the cross sections.
    void ApplyConstructionParameters(const RoutingElementConstructionParameters& parameters,
                                     const RoutingElementDefault& defaults);

private:
    friend class Imp::RunOrder;

    static void ApplyCrossSection(const ODB::Ref<RoutingSegment>& segment,
                                  const RouteGeneration::RoutingSegmentCrossSectionData& section);
    /// The null id unlinks; an id that cannot be resolved yet is kept pending.
    void SetBranchPreferenceTable(const ODB::Id& id);
    void SetUseSystemFlags(bool useSystem);
    /// Places the run so that its lowest node lies at the level above the home story.
    void UpdateNodeLevels(double level);
    /// Adds the difference to every node's level, under a split-point guard; nothing within 1e-5.
    void OffsetNodeLevels(double difference);
    void CalcStoryVisibilityInternal();
    const Imp::RunOrder& GetRunOrder() const;
    /// Linked by the segment-to-node functions above; the run order also notices links that a merge changes.
    static const ODB::Association11<RoutingSegment, RoutingNode>& GetSegmentToBeginNodeAssociation();
    static const ODB::Association11<RoutingSegment, RoutingNode>& GetSegmentToEndNodeAssociation();
    static void ForgetRunOrder(const ODB::ConstRef<RoutingElement>& element);

    ODB::Id pendingBranchPreferenceTableId;
    mutable QZ::Owner<Imp::RunOrder> runOrder;
};

}  // namespace MEPElem
