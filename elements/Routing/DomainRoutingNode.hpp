#pragma once

#include "Export.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ModelElements/SubElementRole.hpp"
#include "Routing/DomainRoutingIdentity.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"

namespace MEPElem {

class RoutingElement;

/// The routing node of one domain: it makes the domain's bends and transitions. `Self` declares
/// `static ODB::DynamicClass dynamicClass` and the tool numbers `elemTypeId`, `neig` and `onNeig`. The member
/// bodies live in DomainRoutingNodeImpl.hpp and are instantiated by each domain's source.
///
/// Life cycle. CreateSubElement makes a node under a run with its generator bend and generator transition
/// (none while the host shows feedback), the run's story and draw index and the values of the tool settings,
/// and then links it by the role, as a node of the run or as its template node.
template <class Self, class BendT, class TransitionT, class Settings>
class DomainRoutingNode : public RoutingNode {
public:
    /// A complete node under `owner`; a null reference, and nothing left behind, when the owner is null or
    /// lies in a reference element cache, when a generator cannot be made or the settings cannot fill it.
    /// The generator settings must be of the domain's classes (std::bad_cast otherwise).
    static ODB::Ref<RoutingNode> CreateSubElement(const ODB::Ref<RoutingElement>& owner,
                                                  const XQElem::SubElementRole& role,
                                                  const RoutingNodeDefault& defaults, const ODB::Id& id);

    /// Whether the node's settings differ from its run's template node; never for the template itself.
    bool IsCustomSubElement() const override;
    /// A bend derived from the node's generator bend.
    ODB::Ref<Bend> CreateBend(const BendConstructionParameters& parameters) override;
    /// A new generator bend with the settings of the template node's generator bend.
    ODB::Ref<Bend> CreateBendGenerator() override;
    ODB::Ref<Transition> CreateTransition(const TransitionConstructionParameters& parameters) override;
    ODB::Ref<Transition> CreateTransitionGenerator() override;

protected:
    DomainRoutingNode();
    DomainRoutingNode(const DomainRoutingNode& other);
    ~DomainRoutingNode() override;
};

/// The tool settings of the nodes of one domain: they own the domain's bend and transition settings and add
/// no values. Their binary and XML forms are the base's; their object state holds the bend's and the
/// transition's ("bendDefault", "transitionDefault"). `Self` declares `static QZ::ClassInfo classInfo`.
template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
class DomainRoutingNodeDefault : public RoutingNodeDefault {
public:
    using BendSettingsType = BendSettings;
    using TransitionSettingsType = TransitionSettings;

    /// Gives the schema its two fields; run once both embedded classes are registered.
    static void FillObjectStateSchema(QZ::ObjectState::Schema& schema);

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    /// The full mask.
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;
    /// The base's state, then the bend's and the transition's under their keys, so that the state restores.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;
    XQAttr::MEPDomain GetDomain() const override { return Domain; }

protected:
    DomainRoutingNodeDefault();
    DomainRoutingNodeDefault(const DomainRoutingNodeDefault& other);
    DomainRoutingNodeDefault& operator=(const DomainRoutingNodeDefault& other) = default;
    ~DomainRoutingNodeDefault() override;

    /// Restores the bend settings, then the transition settings, from whichever key is there; the first
    /// error stops it. The preferred transition placement is not part of the state.
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;
};

}  // namespace MEPElem
