/*
 * Connects a bend to the routing node that owns it and to the segments on either side. The nested
 * GeneratedFamily functions answer who generates a bend and who owns it, by asking RoutingNode.
 * UpdateAssociativePorts ties the cross sections of ports 0 and 1 to the node, and
 * UpdateDerivedDataInSymb copies the legs' connection data into the parameters. Port 0 goes with
 * the incoming leg and parameter row 1, port 1 with the outgoing leg and row 2. Most methods give
 * up quietly when the bend has no owner node.
 */
#include <cmath>

#include "AddParWrapper.hpp"
#include "Bend/AssociativeBendCrossSectionData.hpp"
#include "Bend/Bend.hpp"
#include "Bend/BendGeometryCalculator.hpp"
#include "MEPUtils.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeSubElemRoles.hpp"
#include "Routing/RoutingSegment.hpp"

// What a bend does through the run it belongs to: its node, the node's legs and the node's generator.
namespace MEPElem {

namespace {

constexpr const char* AngleParam = "MEP_BendAngle";
/// Ports 0 and 1 own rows 1 and 2 of the connection arrays.
constexpr int InletRow = 1;
constexpr int OutletRow = 2;
constexpr UInt32 InletPort = 0;
constexpr UInt32 BendPortCount = 2;

const BendSubElemRole bendRole;
const GeneratorBendSubElemRole generatorBendRole;

// Copies one leg's connection type, flange size and wall thickness into the given row. The segment
// is dereferenced without a test, so callers first ask the node whether it has that leg.
void WriteLegConnection(MEPPortParamAccessor& accessor, const ODB::ConstRef<RoutingSegment>& segment,
                        int row) {
    accessor.SetConnectionType(segment->GetConnectionType(), row);
    accessor.SetFlangeSize(segment->GetFlangeWidth(), row);
    accessor.SetWallThickness(static_cast<unsigned int>(row), segment->GetWallThickness(false));
}

}  // namespace

const XQElem::SubElementRole& Bend::GeneratedFamily::GeneratorRole() {
    return generatorBendRole;
}

const XQElem::SubElementRole& Bend::GeneratedFamily::DerivedRole() {
    return bendRole;
}

ODB::ConstRef<EDB::GeneralElem> Bend::GeneratedFamily::GetGenerator(const ODB::ConstRef<RoutingNode>& node) {
    return node.IsNull() ? ODB::ConstRef<EDB::GeneralElem>()
                         : ODB::ConstRef<EDB::GeneralElem>(RoutingNode::GetBendGenerator(node));
}

ODB::Ref<RoutingNode> Bend::GeneratedFamily::GetOwner(const ODB::Ref<EDB::GeneralElem>& bend) {
    return RoutingNode::GetOwnerNode(ODB::DynamicCast<Bend>(bend));
}

// A null reference or an element that is no Bend yields false, and RoutingNode is asked only about
// a real bend.
bool Bend::GeneratedFamily::IsGenerator(const ODB::ConstRef<EDB::GeneralElem>& bend) {
    const ODB::ConstRef<Bend> typed = ODB::DynamicCast<Bend>(bend);
    return !typed.IsNull() && RoutingNode::IsGeneratorElem(typed);
}

ODB::ConstRef<RoutingNode> Bend::GetOwnerNode() const {
    return RoutingNode::GetOwnerNodeConst(ODB::ConstRef<Bend>(this));
}

// Calculates the cutback from angle, port width, radius and style, then adds the connector depth
// where the bend's class asks for it. Each missing piece, be it port, node or leg, ends the method
// with the plain calculated value, so the depth is an addition and never a condition for a result.
double Bend::GetCutbackLength(int portIndex) const {
    // The sign is tested before the cast, since -1 would turn into a huge unsigned number. An
    // index without a port is no error: the width is then taken as 0.
    const bool hasPort = portIndex >= 0 && static_cast<UInt32>(portIndex) < GetPortCount();
    const ODB::ConstRef<MEPPort> port =
        hasPort ? GetPort(static_cast<UInt32>(portIndex)) : ODB::ConstRef<MEPPort>();
    const double width = port.IsNull() ? 0.0 : port->GetWidth();
    const double cutback = CalculateCutbackLength(GetAngle(), width, GetRadius(), GetStyle());
    // The depth is added only when this virtual returns true. CableCarrierBend returns false, so
    // its cutback stays as calculated.
    if (!IsConnectorDepthExcludedFromCutback() || port.IsNull()) {
        return cutback;
    }
    const ODB::ConstRef<RoutingNode> node = GetOwnerNode();
    if (node.IsNull()) {
        return cutback;
    }
    // Port 0 looks at the incoming leg; an index other than 0 that has a port looks at the
    // outgoing one.
    const ODB::ConstRef<RoutingSegment> leg = portIndex == static_cast<int>(InletPort)
                                                  ? RoutingElement::GetIncomingSegmentOfNode(node)
                                                  : RoutingElement::GetOutgoingSegmentOfNode(node);
    if (leg.IsNull()) {
        return cutback;
    }
    // The leg's connection type selects the depth. A cutback of 0.20 with a depth of 0.03 gives
    // 0.23.
    return cutback + port->GetDepth(leg->GetConnectionType());
}

// A default sub-element is derived from nothing and returns null. Other bends name the bend
// generator of their owner node, or null when they have no node.
ODB::Ref<EDB::GeneralElem> Bend::GetDerivationSource() {
    if (IsDefaultSubElement()) {
        return {};
    }
    const ODB::Ref<RoutingNode> node = RoutingNode::GetOwnerNode(ODB::Ref<Bend>(this));
    return node.IsNull() ? ODB::Ref<EDB::GeneralElem>()
                         : ODB::Ref<EDB::GeneralElem>(RoutingNode::GetBendGenerator(node));
}

// Gives ports 0 and 1 an associative cross section that follows the owner node. Default
// sub-elements, bends at an end node and bends with fewer than two ports are left untouched.
void Bend::UpdateAssociativePorts() {
    const ODB::ConstRef<RoutingNode> node = GetOwnerNode();
    if (node.IsNull() || RoutingElement::GetOwnerRoutingElement(node).IsNull() || IsDefaultSubElement() ||
        node->IsEndNode() || GetPortCount() < BendPortCount) {
        return;
    }
    for (UInt32 index = 0; index < BendPortCount; ++index) {
        const ODB::Ref<MEPPort> port = GetPort(index);
        const ODB::Ref<AssociativeBendCrossSectionData> current =
            AsAssociativeBendCrossSectionDataRef(MEPPort::GetCrossSetionData(port));
        // An associative section already on the port is kept and only pointed at the current node,
        // so repeated calls do not pile up new sections. A section of another kind, or none, is
        // replaced by a new one.
        if (!current.IsNull()) {
            current->SetOwnerNode(node);
            continue;
        }
        MEPPort::ConnectCrossSectionToPort(ODB::New<AssociativeBendCrossSectionData>(node), port);
    }
}

bool Bend::DerivedDataCanBeUpdated(const KPS::ParameterGetter& parameters) const {
    const ODB::ConstRef<RoutingNode> node = GetOwnerNode();
    if (node.IsNull() || RoutingElement::GetOwnerRoutingElement(node).IsNull()) {
        return false;
    }
    // At an end node only the generator may be updated; a bend that is no generator is refused
    // there.
    if (!RoutingNode::IsGeneratorElem(ODB::ConstRef<Bend>(this)) && node->IsEndNode()) {
        return false;
    }
    return GetPortCount() >= BendPortCount && Fitting::DerivedDataCanBeUpdated(parameters);
}

// Writes the derived values into the parameters. The guard comes first because it also proves that
// the owner node exists, which the leg queries below rely on.
void Bend::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    if (!DerivedDataCanBeUpdated(parameters)) {
        return;
    }
    // The base class and the override parameters go first, so the leg, angle and radius values
    // written afterwards prevail wherever both touch the same parameter.
    Fitting::UpdateDerivedDataInSymb(parameters);
    MEPUtils::UpdateOverrideParametersInSymb(ThisMEPElement(), parameters);
    const ODB::ConstRef<RoutingNode> node = GetOwnerNode();
    MEPPortParamAccessor accessor(parameters);
    // A node may lack a leg on one side. That side's row is then not written here, and the other
    // row is still filled.
    if (RoutingElement::HasNodeIncomingSegment(node)) {
        WriteLegConnection(accessor, RoutingElement::GetIncomingSegmentOfNode(node), InletRow);
    }
    if (RoutingElement::HasNodeOutgoingSegment(node)) {
        WriteLegConnection(accessor, RoutingElement::GetOutgoingSegmentOfNode(node), OutletRow);
    }
    AddParWrapper::SetDouble(parameters, AngleParam, GetField(mBendAngleDeg));
    UpdateRadius(parameters);
}

}  // namespace MEPElem
