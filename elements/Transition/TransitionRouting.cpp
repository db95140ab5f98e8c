/*
 * Ties a transition to the run it belongs to. Its owning node leads to the segments on both sides,
 * to the run and to the ports the run meets at its ends. From these, UpdateAssociativePorts gives
 * each of the two ports a cross-section bound to the node, and UpdateDerivedDataInSymb fills the
 * part's parameters. DerivedDataCanBeUpdated guards the latter, so a transition without a node or
 * run is left unchanged.
 */
#include "AddParWrapper.hpp"
#include "MEPUtils.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeSubElemRoles.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Transition/AssociativeTransitionCrossSectionData.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionConstructionParameters.hpp"

// What a transition does as the part of a run: follow the node's sections, take the connection data of its
// ends, and answer to its node.
namespace MEPElem {

namespace {

constexpr UInt32 BeginPort = 0;
constexpr UInt32 EndPort = 1;
constexpr UInt32 PortCount = 2;
constexpr int BeginRow = 1;
constexpr int EndRow = 2;

/// Writes the connection data of one end: those of the segment on that side, or else of the port the run
/// is connected to there; nothing without either.
void WriteEndConnection(MEPPortParamAccessor& accessor, int row, const ODB::ConstRef<RoutingSegment>& segment,
                        const ODB::ConstRef<MEPPort>& port) {
    // The segment takes precedence; returning here keeps a port on the same side from overwriting
    // its data.
    if (!segment.IsNull()) {
        accessor.SetConnectionType(segment->GetConnectionType(), row);
        accessor.SetFlangeSize(segment->GetFlangeWidth(), row);
        accessor.SetWallThickness(row, segment->GetWallThickness(false));
        return;
    }
    if (port.IsNull()) {
        return;
    }
    const ODB::ConstRef<MEPElement> element = MEPElement::GetMEPElement(port);
    if (element.IsNull()) {
        return;
    }
    const MEPPortParamGetter getter(*element);
    // Ports count from 0 and parameter rows from 1: the data of the partner's port 1 stand in its
    // row 2.
    const int partnerRow = static_cast<int>(port->GetIndex()) + 1;
    const QZ::Optional<ConnectionType> type = getter.GetConnectionType(partnerRow);
    // The partner may give no type for this row; its fallback type is written then, so that the
    // row does not keep an outdated one.
    accessor.SetConnectionType(type.has_value() ? *type : getter.GetFallbackConnectionType(), row);
    accessor.SetFlangeSize(getter.GetFlangeSize(partnerRow), row);
    accessor.SetWallThickness(row, getter.GetWallThickness(static_cast<unsigned>(partnerRow)));
}

}  // namespace

// The family

const XQElem::SubElementRole& Transition::GeneratedFamily::GeneratorRole() {
    static const GeneratorTransitionSubElemRole role;
    return role;
}

const XQElem::SubElementRole& Transition::GeneratedFamily::DerivedRole() {
    static const TransitionSubElemRole role;
    return role;
}

ODB::ConstRef<EDB::GeneralElem> Transition::GeneratedFamily::GetGenerator(
    const ODB::ConstRef<RoutingNode>& node) {
    return RoutingNode::GetTransitionGenerator(node);
}

ODB::Ref<RoutingNode> Transition::GeneratedFamily::GetOwner(const ODB::Ref<EDB::GeneralElem>& transition) {
    const ODB::Ref<Transition> own = ODB::DynamicCast<Transition>(transition);
    // An element of another class casts to null and yields a null node.
    return own.IsNull() ? ODB::Ref<RoutingNode>() : RoutingNode::GetOwnerNode(own);
}

bool Transition::GeneratedFamily::IsGenerator(const ODB::ConstRef<EDB::GeneralElem>& transition) {
    const ODB::ConstRef<Transition> own = ODB::DynamicCast<Transition>(transition);
    return !own.IsNull() && RoutingNode::IsGeneratorElem(own);
}

// Life cycle

Transition::Transition(const ODB::DynamicClass* dynamicClass) : Fitting(dynamicClass) {}

Transition::Transition(const Transition& other) = default;

Transition& Transition::operator=(const Transition& other) = default;

Transition::~Transition() = default;

// The node

ODB::ConstRef<RoutingNode> Transition::GetOwnerNodeOfThis() const {
    return RoutingNode::GetOwnerNodeConst(ODB::StaticCast<const Transition>(ThisMEPElement()));
}

ODB::Ref<EDB::GeneralElem> Transition::GetDerivationSource() {
    // A default sub-element has no derivation source, so its node is not even looked up.
    if (IsDefaultSubElement()) {
        return {};
    }
    const ODB::Ref<RoutingNode> node = ODB::ConstCast(GetOwnerNodeOfThis());
    if (node.IsNull()) {
        return {};
    }
    return RoutingNode::GetTransitionGenerator(node);
}

// May run repeatedly: a port that already has a section of this class keeps it and has it updated,
// so no second one is attached.
void Transition::UpdateAssociativePorts() {
    const ODB::ConstRef<RoutingNode> node = GetOwnerNodeOfThis();
    if (node.IsNull() || RoutingElement::GetOwnerRoutingElement(node).IsNull() || IsDefaultSubElement() ||
        GetPortCount() < PortCount) {
        return;
    }
    for (const UInt32 index : {BeginPort, EndPort}) {
        const ODB::Ref<MEPPort> port = GetPort(index);
        const ODB::Ref<AssociativeTransitionCrossSectionData> existing =
            ODB::DynamicCast<AssociativeTransitionCrossSectionData>(MEPPort::GetCrossSetionData(port));
        if (!existing.IsNull()) {
            // Sections stored before they knew their side read as end sections; the port's side decides.
            if (existing->IsBeginCrossSection() != (index == BeginPort)) {
                existing->SetField(AssociativeTransitionCrossSectionData::mIsBeginCrossSection,
                                   index == BeginPort);
            }
            existing->Update(node);
            continue;
        }
        // Reached when the port has no section, or one of another class, which the cast above
        // turns to null. Port 0 gets a begin section, port 1 an end section.
        const ODB::Ref<AssociativeTransitionCrossSectionData> section =
            ODB::New<AssociativeTransitionCrossSectionData>(node, index == BeginPort);
        MEPPort::ConnectCrossSectionToPort(section, port);
    }
}

// The node is tested for null first because the later lookups use it. The generator is exempt from
// the run-end test: at an open end it goes on to the base class check, while a derived transition
// is refused.
bool Transition::DerivedDataCanBeUpdated(const KPS::ParameterGetter& parameters) const {
    const ODB::ConstRef<RoutingNode> node = GetOwnerNodeOfThis();
    if (node.IsNull() || RoutingElement::GetOwnerRoutingElement(node).IsNull() ||
        GetPortCount() < PortCount) {
        return false;
    }
    // A derived transition at a run end that meets nothing has nothing to span to.
    if (!RoutingNode::IsGeneratorElem(ODB::StaticCast<const Transition>(ThisMEPElement())) &&
        node->IsEndNode() && RoutingElement::GetConnectedPortAtNode(node).IsNull()) {
        return false;
    }
    return MEPElement::DerivedDataCanBeUpdated(parameters);
}

void Transition::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    if (!DerivedDataCanBeUpdated(parameters)) {
        return;
    }
    // The check above has already returned for a missing node or run, so both are used without
    // another test.
    const ODB::ConstRef<RoutingNode> node = GetOwnerNodeOfThis();
    const ODB::ConstRef<RoutingElement> run = RoutingElement::GetOwnerRoutingElement(node);
    {
        // The block ends the accessor's life before the same parameters go to the base class.
        MEPPortParamAccessor accessor(parameters);
        // Row 1 looks towards the run's begin and row 2 towards its end. With segments on both
        // sides the run's connected ports are not consulted; without an incoming segment, row 1
        // takes its data from the port at the run's begin.
        WriteEndConnection(accessor, BeginRow, RoutingElement::GetIncomingSegmentOfNode(node),
                           RoutingElement::GetConnectedPortAtRoutingElementBegin(run));
        WriteEndConnection(accessor, EndRow, RoutingElement::GetOutgoingSegmentOfNode(node),
                           RoutingElement::GetConnectedPortAtRoutingElementEnd(run));
    }
    MEPElement::UpdateDerivedDataInSymb(parameters);
    MEPUtils::UpdateOverrideParametersInSymb(ThisMEPElement(), parameters);
    // The offsets follow the base update and the overrides, so neither of those can replace them
    // with other values. The length comes last, when the parameters already hold the new
    // connection data and offsets.
    AddParWrapper::SetDouble(parameters, "MEP_offset_y", GetOffsetY());
    AddParWrapper::SetDouble(parameters, "MEP_offset_z", GetOffsetZ());
    UpdateLength(parameters);
}

}  // namespace MEPElem
