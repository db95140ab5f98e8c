#pragma once

#include "Connector/ConnectionType.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/Guid.hpp"
#include "Geometry/Vector2.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/Anchor.hpp"
#include "ModelElements/ModelElement.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Field.hpp"
#include "ObjectDatabase/Id.hpp"

namespace MEPPreferences {
class PreferenceTable;
}

namespace Geometry {
class Line3D;
}

namespace MEPElem {

class DEPRECATED_PreferenceData;
class MEPCrossSectionData;
class RigidSegment;
class RigidSegmentConstructionParameters;
class RoutingElement;
class RoutingHole;
class RoutingNode;
class RoutingSegmentDefault;
class RoutingSplitPoint;

/// The node of a segment from which the distances of its split points are measured. Stored as a 32-bit
/// integer; every value other than EndNode counts as BeginNode.
enum class SplitPointReferenceNode : Int32 {
    BeginNode = 0,
    /// Distances are mirrored: L - d on a leg of length L.
    EndNode = 1,
};

/// The anchor on the other side of the width axis: left and right swap, the centre column stays. Values
/// outside the nine anchors stay as they are.
XQElem::Anchor MirrorAnchor(XQElem::Anchor anchor);

/// How a segment's domain gives its size.
enum class SegmentDimensionConcept : Int32 {
    WidthAndHeight = 0,
    Diameter = 1,
};

/// One leg of a run, between a begin and an end node (links that its routing element keeps). The segment
/// carries the leg's settings (connection type, flange width, wall thickness, anchor, offsets from the run's
/// reference line, how its split points are measured), owns its cross section and the rigid segments
/// generated along it, holds its split points and holes (each owned by the element placed at it) and refers
/// to the size table of its domain.
///
/// Life cycle. A domain segment constructs it with its own dynamic class, which gives it a fresh logical id,
/// and creates and links its cross section; the routing element links it to its nodes. A size table named
/// while the segment is in no database waits as a pending id and is linked when the segment is added to
/// one. Lengths are in metres.
class MEP_API RoutingSegment : public XQElem::ModelElement {
public:
    /// Abstract; "MEP::RoutingSegment".
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    // Stored fields, in the order of their history steps.

    /// Segments stored before the field existed read a GUID generated once per loading of the module.
    static const ODB::InternalField<QZ::Guid, 0> mLogicalSegmentId;
    static const ODB::InternalField<ConnectionType, 0> mConnectionType;
    static const ODB::InternalField<double, 0> mFlangeWidth;
    /// As stored; GetWallThickness(false) gives the effective one.
    static const ODB::InternalField<double, 0> mWallThickness;
    static const ODB::InternalField<XQElem::Anchor, 0> mAnchor;
    static const ODB::InternalField<double, 0> mReferenceOffsetX;
    static const ODB::InternalField<double, 0> mReferenceOffsetY;
    static const ODB::InternalField<SplitPointReferenceNode, 0> mSplitPointReferenceNode;
    /// Added to the stored distance of every split point of the segment.
    static const ODB::InternalField<double, 0> mSplitPointReferenceDistance;
    /// Deleted from the history; only segments stored before carry it.
    static const ODB::InternalField<DEPRECATED_PreferenceData, 0> preferenceData;

    // Associations.

    /// The segment's size table (left, one) to its segments.
    static const ODB::Association1N<MEPPreferences::PreferenceTable, RoutingSegment>&
    GetPreferencesRoutingSegmentAssociation();
    static const ODB::Association11<RoutingSegment, MEPCrossSectionData>& GetCrossSectionAssociation();
    static const ODB::Association11<RoutingSegment, RigidSegment>& GetGeneratorRigidSegmentAssociation();
    /// Derived and client-only: route generation rebuilds it.
    static const ODB::OrderedAssociation1N<RoutingSegment, RigidSegment>& GetRigidSegmentsAssociation();
    /// Each split point needs a segment.
    static const ODB::Association1N<RoutingSegment, RoutingSplitPoint>& GetSplitPointsAssociation();

    ~RoutingSegment() override;

    // Host slots.

    /// Links a pending size table once the segment is in a database.
    void AddedToDatabase(bool isNew) override;
    /// Only a mirroring counts: split points turn to pi - r, the anchor swaps sides, offset x changes sign.
    void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) override;
    /// Takes the segment tool settings' values under the mask, its rigid segments' ones too (outside
    /// feedback mode); the first error of the base or of a rigid segment's fill is returned.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// Always true.
    bool IsSubElem() const override;
    /// True for the run's template segment.
    bool IsDefaultSubElement() const override;
    /// The owner routing element.
    ODB::Ref<EDB::GeneralElem> GetOwnerElem() override;
    /// Pen 1.
    Int16 GetMainPenForSectionDisplay() const override;

    // The segment's own slots, in slot order; the domain segments supply them.

    /// Moves the cross section that older versions kept in deleted fields into the cross-section object.
    virtual void ConvertDeletedFieldsToCrossSectionData() = 0;
    virtual bool IsCustomSubElement() const = 0;
    virtual ODB::Ref<RigidSegment> CreateRigidSegment(
        const RigidSegmentConstructionParameters& parameters) = 0;
    virtual QZ::Owner<RoutingSegmentDefault> CreateDefault() = 0;
    virtual SegmentDimensionConcept GetDimensionConcept() = 0;

    // Fields.

    ConnectionType GetConnectionType() const;
    void SetConnectionType(const ConnectionType& connectionType);
    double GetFlangeWidth() const;
    void SetFlangeWidth(double flangeWidth);
    /// The stored value, or the effective one that a circular section takes from its size table's entry.
    double GetWallThickness(bool stored) const;
    void SetWallThickness(double wallThickness);
    XQElem::Anchor GetAnchor() const;
    void SetAnchor(XQElem::Anchor anchor);
    double GetReferenceOffsetX() const;
    double GetReferenceOffsetY() const;
    /// (x, y).
    Geometry::Vector2<double> GetReferenceOffset() const;
    void SetReferenceOffsetX(double offset);
    void SetReferenceOffsetY(double offset);
    SplitPointReferenceNode GetSplitPointReferenceNode() const;
    void SetSplitPointReferenceNode(SplitPointReferenceNode node);
    /// The end node for the begin node, the begin node for any other value.
    void SwapSplitPointReferenceNode();
    double GetSplitPointReferenceDistance() const;
    void SetSplitPointReferenceDistance(double distance);
    /// The segment's logical id.
    QZ::Guid GetLogicalRoutingElemId() const;
    void SetLogicalRoutingElemId(const QZ::Guid& id);

    // Cross section. Without one, the accessors throw the null-reference exception.

    static ODB::Ref<MEPCrossSectionData> GetCrossSectionData(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRef<MEPCrossSectionData> GetCrossSectionData(
        const ODB::ConstRef<RoutingSegment>& segment);
    /// Replaces the segment's cross section, or links the first one.
    void SetCrossSectionData(const ODB::Ref<MEPCrossSectionData>& crossSection);
    /// The segment that owns the cross section; null for a cross section of something else.
    static ODB::ConstRef<RoutingSegment> GetRoutingSegment(
        const ODB::ConstRef<MEPCrossSectionData>& crossSection);
    double GetCrossSectionWidth() const;
    double GetCrossSectionHeight() const;
    ConnectorShape GetCrossSectionShape() const;
    QZ::Optional<UInt32> GetCrossSectionDN() const;
    void SetCrossSectionWidth(double width);
    void SetCrossSectionHeight(double height);
    void SetCrossSectionShape(ConnectorShape shape);
    void SetCrossSectionDN(UInt32 dn);
    /// The required DN of the segment's routing cross section.
    QZ::Optional<UInt32> GetCrossSectionSelectedDN() const;
    /// The DN in the deleted "preferenceData" of a segment stored before it was deleted; empty otherwise.
    QZ::Optional<UInt32> DeprecatedDontUseGetCrossSectionDN() const;

    // Size table.

    static ODB::Ref<MEPPreferences::PreferenceTable> GetPreferenceTable(
        const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRef<MEPPreferences::PreferenceTable> GetPreferenceTable(
        const ODB::ConstRef<RoutingSegment>& segment);
    /// Links the table of that id, or keeps the id pending until it resolves. The null id unlinks the table
    /// and clears a pending id; a successful link clears it too.
    void SetPreferenceTable(const ODB::Id& tableId);
    /// The id that waits to be linked; null when nothing is pending.
    const ODB::Id& GetPendingPreferenceTableId() const;
    /// Links the segment to the table, replacing a table it is linked to.
    static void Connect(const ODB::Ref<MEPPreferences::PreferenceTable>& table,
                        const ODB::Ref<RoutingSegment>& segment);
    static ODB::RefList<RoutingSegment> GetConnectedRoutingSegments(
        const ODB::Ref<MEPPreferences::PreferenceTable>& table);
    static ODB::ConstRefList<RoutingSegment> GetConnectedRoutingSegments(
        const ODB::ConstRef<MEPPreferences::PreferenceTable>& table);

    // Place in the run. A missing neighbour is null, a missing index 0xFFFFFFFF.

    static UInt32 GetIndex(const ODB::ConstRef<RoutingSegment>& segment);
    static ODB::Ref<RoutingSegment> GetNextSegment(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRef<RoutingSegment> GetNextSegment(const ODB::ConstRef<RoutingSegment>& segment);
    static ODB::Ref<RoutingSegment> GetPreviousSegment(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRef<RoutingSegment> GetPreviousSegment(const ODB::ConstRef<RoutingSegment>& segment);
    /// Strictly between the two nodes, within the default distance tolerance.
    static bool IsPointOnSegment(const ODB::ConstRef<RoutingSegment>& segment,
                                 const Geometry::Vector3<double>& point);

    // Rigid segments.

    /// The generator; in feedback mode a segment other than the template segment answers the template's.
    static ODB::Ref<RigidSegment> GetRigidSegmentGenerator(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRef<RigidSegment> GetRigidSegmentGenerator(const ODB::ConstRef<RoutingSegment>& segment);
    /// The generator of the run's template segment.
    static ODB::Ref<RigidSegment> GetDefaultRigidSegment(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRef<RigidSegment> GetDefaultRigidSegment(const ODB::ConstRef<RoutingSegment>& segment);
    static ODB::RefList<RigidSegment> GetRigidSegments(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRefList<RigidSegment> GetRigidSegments(const ODB::ConstRef<RoutingSegment>& segment);
    static UInt32 GetRigidSegmentCount(const ODB::ConstRef<RoutingSegment>& segment);
    /// Reports and answers null past the end of the list.
    static ODB::Ref<RigidSegment> GetRigidSegmentAtIndex(const ODB::Ref<RoutingSegment>& segment,
                                                         UInt32 index);
    static ODB::ConstRef<RigidSegment> GetRigidSegmentAtIndexConst(
        const ODB::ConstRef<RoutingSegment>& segment, UInt32 index);
    /// The rigid segment's place in its segment's list; 0xFFFFFFFF when no list holds it.
    static UInt32 GetRigidSegmentIndex(const ODB::ConstRef<RigidSegment>& rigidSegment);
    static bool IsGeneratorElem(const ODB::ConstRef<RigidSegment>& rigidSegment);
    /// The segment whose generator or list holds the rigid segment; null when none.
    static ODB::Ref<RoutingSegment> GetOwnerSegment(const ODB::Ref<RigidSegment>& rigidSegment);
    static ODB::ConstRef<RoutingSegment> GetOwnerSegmentConst(
        const ODB::ConstRef<RigidSegment>& rigidSegment);

    // Split points and holes, in the order of the association.

    /// A new hole on the segment: stored distance 0.5, rotation 0, no cross section yet.
    static ODB::Ref<RoutingHole> AddHole(const ODB::Ref<RoutingSegment>& segment);
    static void ConnectHole(const ODB::Ref<RoutingSegment>& segment, const ODB::Ref<RoutingHole>& hole);
    static ODB::RefList<RoutingSplitPoint> GetSplitPoints(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRefList<RoutingSplitPoint> GetSplitPoints(const ODB::ConstRef<RoutingSegment>& segment);
    static UInt32 GetSplitPointCount(const ODB::ConstRef<RoutingSegment>& segment);
    /// Reports and answers null past the end of the list.
    static ODB::Ref<RoutingSplitPoint> GetRoutingSplitPointAtIndex(const ODB::Ref<RoutingSegment>& segment,
                                                                   UInt32 index);
    static ODB::ConstRef<RoutingSplitPoint> GetRoutingSplitPointAtIndexConst(
        const ODB::ConstRef<RoutingSegment>& segment, UInt32 index);
    static ODB::RefList<RoutingHole> GetHoles(const ODB::Ref<RoutingSegment>& segment);
    static ODB::ConstRefList<RoutingHole> GetHoles(const ODB::ConstRef<RoutingSegment>& segment);
    static UInt32 GetHoleCount(const ODB::ConstRef<RoutingSegment>& segment);
    static ODB::Ref<RoutingSegment> GetSplitPointOwnerSegment(const ODB::Ref<RoutingSplitPoint>& splitPoint);
    static ODB::ConstRef<RoutingSegment> GetSplitPointOwnerSegment(
        const ODB::ConstRef<RoutingSplitPoint>& splitPoint);
    /// Moves the split point to the target segment, clearing its associated data first; its stored distance
    /// stays.
    static void TransferSplitPoint(const ODB::Ref<RoutingSplitPoint>& splitPoint,
                                   const ODB::Ref<RoutingSegment>& target);

    // Comparisons.

    /// Whether regenerating the leg would give the same parts.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<RoutingSegment>& other) const;
    /// Equal shape and anchor; width, height, effective wall thickness and offsets within 1e-5.
    static bool AreSegmentsSimilar(const ODB::ConstRef<RoutingSegment>& first,
                                   const ODB::ConstRef<RoutingSegment>& second);

    // Offset of a leg.

    /// Moves the leg sideways while its neighbours keep their lines: its end nodes slide along them, a node
    /// is inserted where a neighbour runs in line, and a leg that shrinks to nothing loses a node. An offset
    /// towards the point where the neighbours' lines meet stops there; one of 1e-5 or less does nothing. The
    /// leg's split points move with it; those of its neighbours stay where they are.
    void Offset(const Geometry::Vector3<double>& offset);

protected:
    /// The domain segment's dynamic class; a freshly generated logical id, nothing pending.
    explicit RoutingSegment(const ODB::DynamicClass* dynamicClass);
    /// Copies the fields, the effective wall thickness as the stored one; no links, nothing pending.
    RoutingSegment(const RoutingSegment& other);
    RoutingSegment& operator=(const RoutingSegment& other);

private:
    ODB::ConstRef<RoutingElement> GetOwnerRoutingElement() const;
    /// Resolves the id in the segment's id space and links the table: false when it does not resolve.
    bool TryConnectPreferenceTable(const ODB::Id& tableId);

    /// The offset cut at the point where the lines of the two neighbours meet, when it points there and
    /// reaches past it; otherwise the offset itself.
    Geometry::Vector3<double> LimitOffset(const Geometry::Vector3<double>& offset);
    /// Places one end node of the leg on the moved line: along the neighbour's line, by the offset at a
    /// free end, or, for a neighbour in line, by inserting a node into the leg at the moved place.
    void CalculateOffsetedNeighbourNode(const Geometry::Vector3<double>& offset,
                                        const Geometry::Line3D& movedLine, const ODB::Ref<RoutingNode>& node,
                                        const ODB::Ref<RoutingSegment>& neighbour);

    ODB::Id pendingPreferenceTableId;
};

}  // namespace MEPElem
