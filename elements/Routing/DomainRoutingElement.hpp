#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/HashSet.hpp"
#include "MEPElement/ConstructionParametersIdentity.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "MEPElement/ForeignInputPolicy.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"
#include "Routing/DomainRoutingIdentity.hpp"
#include "Routing/RoutingElement.hpp"
// Before the construction parameters, which use it.
#include "Routing/RoutingElementConstructionParameters.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"

namespace EDB {
class FloorStructure;
}

namespace XQES {
class ElemSet;
}

namespace MEPElem {

/// The run of one domain: which classes of nodes, segments and tool settings it makes, the tee that joins a
/// branch to it, the cross-section shapes it allows and its domain. `Self` declares
/// `static ODB::DynamicClass dynamicClass` and the tool numbers `elemTypeId`, `neig` and `onNeig`; `Settings`
/// is the domain's tool settings, whose node and segment tool settings are `Settings::NodeDefault` and
/// `Settings::SegmentDefault`; `Self::GetBranchElemClassInfoStatic()` names the domain's tee class.
///
/// Life cycle. Create makes the element, puts it on the home story of the tool settings, makes its template
/// segment and template node, fills it from the tool settings (all but the level) and builds its chain from
/// the construction parameters; only then does the element join the element set. The member bodies live in
/// DomainRoutingElementImpl.hpp and are instantiated once, by each domain's source.
template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
class DomainRoutingElement : public RoutingElement {
public:
    /// A complete new run on the tool settings' home story, in the element set; a null reference when the
    /// story is not in the floor structure, when no template segment or node can be made or when the
    /// settings cannot fill the element. A requested id that is null or already used is not taken.
    /// Parameters of any routing domain serve; their custom MEP system and connection type are not used.
    static ODB::Ref<Self> Create(const RoutingElementConstructionParameters& parameters,
                                 const RoutingElementDefault& settings,
                                 const ODB::Ref<XQES::ElemSet>& elemSet,
                                 const ODB::Ref<EDB::FloorStructure>& floorStructure, const ODB::Id& id);

    UInt32 GetNeig() const override { return Self::neig; }
    UInt32 GetOnNeig() const override { return Self::onNeig; }
    /// The class of the tee that joins a branch to a run of the domain.
    const QZ::ClassInfo* GetBranchElemClassInfo() const override;
    QZ::HashSet<ConnectorShape> GetSupportedShapes() const override;
    /// A segment with the settings of the template segment.
    ODB::Ref<RoutingSegment> CreateRoutingSegment(const ODB::Ref<RoutingNode>& begin,
                                                  const ODB::Ref<RoutingNode>& end) const override;
    /// A segment of this run from `begin` to `end`; a null reference, and nothing made, unless the nodes are
    /// two different nodes of this run.
    ODB::Ref<RoutingSegment> CreateRoutingSegment(const RoutingSegmentDefault& defaults,
                                                  const ODB::Ref<RoutingNode>& begin,
                                                  const ODB::Ref<RoutingNode>& end) const override;
    /// A node with the settings of the template node.
    ODB::Ref<RoutingNode> CreateRoutingNode() const override;
    /// A node of this run, not placed and not linked to a segment.
    ODB::Ref<RoutingNode> CreateRoutingNode(const RoutingNodeDefault& defaults) const override;
    XQAttr::MEPDomain GetDomain() const override { return Domain; }
    XQAttr::MEPDomain GetMEPDomain() const override { return Domain; }
    QZ::Owner<RoutingElementDefault> CreateDefault() const override;

protected:
    DomainRoutingElement();
    DomainRoutingElement(const DomainRoutingElement& other);
    ~DomainRoutingElement() override;

private:
    /// The template segment and node: the existing one, else a new one from the tool settings' segment or
    /// node settings, without add-on data.
    ODB::Ref<RoutingSegment> CreateDefaultRoutingSegment(const RoutingElementDefault& settings);
    ODB::Ref<RoutingNode> CreateDefaultRoutingNode(const RoutingElementDefault& settings);
};

/// The tool settings of the runs of one domain: they own the domain's node and segment tool settings and add
/// no values of their own. Their binary form is the base's record, then the segment's and the node's; their
/// object state holds only the segment's and the node's ("segmentDefault", "nodeDefault"). `Self` declares
/// `static QZ::ClassInfo classInfo`.
template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
class DomainRoutingElementDefault : public RoutingElementDefault {
public:
    using NodeDefault = NodeSettings;
    using SegmentDefault = SegmentSettings;

    /// Gives the schema its two fields; run once both embedded classes are registered.
    static void FillObjectStateSchema(QZ::ObjectState::Schema& schema);

    /// The first error of the three records.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// The base's state, then the segment's and the node's under their keys, so that the state restores.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;
    XQAttr::MEPDomain GetDomain() const override { return Domain; }
    Int32 GetMEPDomain() const override { return static_cast<Int32>(Domain); }

protected:
    DomainRoutingElementDefault();
    DomainRoutingElementDefault(const DomainRoutingElementDefault& other);
    DomainRoutingElementDefault& operator=(const DomainRoutingElementDefault& other) = default;
    ~DomainRoutingElementDefault() override;

    /// Restores the segment settings, then the node settings, from whichever of the two keys is there; the
    /// first error stops it. The run's own values are not part of the state.
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;
};

/// The construction parameters of a run of one domain: they add no data, only the class of element they
/// make. `Self` declares `static QZ::ClassInfo classInfo`.
template <class Self, class Element>
using DomainRoutingElementConstructionParameters =
    ConstructionParametersIdentity<Self, RoutingElementConstructionParameters, Element>;

/// The host's way to make runs of one domain from construction parameters: one static object, registered
/// for the element's class.
template <class Element, class Parameters, class Settings, ForeignInputPolicy Policy>
class DomainRoutingElementCreatorExtension final : public XQElem::ModelElementCreatorExtension {
public:
    DomainRoutingElementCreatorExtension() : ModelElementCreatorExtension(Element::GetClassInfoStatic()) {}

    ODB::Ref<EDB::GeneralElem> Create(const XQElem::ModelElementConstructionParameters& parameters,
                                      const EDB::DefaultElem& defaults,
                                      const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                      XQES::ElemSet* elemSet, const ODB::Id& id) const override;
};

}  // namespace MEPElem
