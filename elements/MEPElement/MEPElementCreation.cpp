#include <cmath>
#include <numbers>

#include "Foundation/Report.hpp"
#include "Geometry/Matrix33.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"

namespace MEPElem {

namespace {

/// Angles within this of a quarter or three-quarter turn swap a rectangular port's width and height
/// (radians).
constexpr double AngleTolerance = 1e-5;
/// A vector not longer than this has no direction.
constexpr double ZeroVectorLength = 1e-12;

Geometry::Vector3<double> UnitOrXAxis(const Geometry::Vector3<double>& vector) {
    const double length = vector.GetLength();
    return length > ZeroVectorLength ? vector / length : Geometry::Vector3<double>(1.0, 0.0, 0.0);
}

bool IsNear(double value, double target) {
    return std::abs(value - target) <= AngleTolerance;
}

/// Width and height swap for a port whose section has two sides, turned a quarter or three quarters.
bool SwapsSides(ConnectorShape shape, double angle) {
    const bool twoSided = shape == ConnectorShape::Rectangular || shape == ConnectorShape::Oval;
    return twoSided && (IsNear(angle, std::numbers::pi / 2.0) || IsNear(angle, 3.0 * std::numbers::pi / 2.0));
}

/// A port's section as it was before a snap, so that a refused snap can put it back.
struct PortSection {
    ODB::Ref<MEPPort> port;
    ConnectorShape shape;
    double width;
    double height;
};

QZ::Array<PortSection> SaveSections(const ODB::RefList<MEPPort>& ports) {
    QZ::Array<PortSection> sections;
    for (const ODB::Ref<MEPPort>& port : ports) {
        if (!port.IsNull()) {
            sections.push_back({port, port->GetShape(), port->GetWidth(), port->GetHeight()});
        }
    }
    return sections;
}

/// Sets only what changed: a section that follows its partner is left alone when nothing changed it.
void RestoreSections(const QZ::Array<PortSection>& sections) {
    for (const PortSection& section : sections) {
        if (section.port.IsNull()) {
            continue;
        }
        if (section.port->GetShape() != section.shape) {
            section.port->SetShape(section.shape);
        }
        if (section.port->GetWidth() != section.width) {
            section.port->SetWidth(section.width);
        }
        if (section.port->GetHeight() != section.height) {
            section.port->SetHeight(section.height);
        }
    }
}

}  // namespace

void MEPElement::ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) {
    Geometry::Vector3<double> savedDirection;
    Geometry::Vector3<double> savedWidth;
    GetRotation(savedDirection, savedWidth);
    const double savedBaseRotation = GetBaseRotation();
    const bool savedReflected = GetReflected();

    // An element without ports, or a clicked port or node that is gone, cannot snap.
    bool connected = false;
    const QZ::Optional<ODB::Ref<MEPPort>> clickedPort = parameters.GetClickedPort();
    const QZ::Optional<ODB::Ref<RoutingNode>> clickedNode = parameters.GetClickedNode();
    if (clickedPort.has_value()) {
        if (!clickedPort->IsNull() && GetPortCount() > 0) {
            connected = AdjustPortToPortMain(GetPort(0), *clickedPort, 0.0);
        }
    } else if (clickedNode.has_value() && !clickedNode->IsNull() && GetPortCount() > 0) {
        connected = PlaceAtRoutingNode(*clickedNode);
    }

    if (!connected) {
        const QZ::Optional<Geometry::Vector3<double>> direction = parameters.GetDirectionVector();
        const QZ::Optional<Geometry::Vector3<double>> width = parameters.GetWidthVector();
        if (direction.has_value() && width.has_value()) {
            SetInnerRotation(UnitOrXAxis(*direction), UnitOrXAxis(*width));
        } else {
            // The saved vectors are model vectors: the frame they were taken in comes back first, so that the
            // base rotation is not applied to them twice.
            SetBaseRotation(savedBaseRotation);
            SetReflected(savedReflected);
            SetInnerRotation(savedDirection, savedWidth);
        }
        SetPosition(parameters.GetPosition());
    }
    UpdateDerivedDataInSymb(ThisMEPElement());
}

bool MEPElement::PlaceAtRoutingNode(const ODB::Ref<RoutingNode>& node) {
    const ODB::ConstRef<RoutingNode> constNode(node);
    const RouteCalculation::RoutingElementRefLineAdapter adapter(constNode);
    // Port 0 points away from the run: against the segment that ends at the node, along the one that
    // starts there; the latter wins at an inner node.
    Geometry::Vector3<double> direction;
    Geometry::Vector3<double> width;
    ODB::ConstRef<RoutingSegment> segmentToConnectTo;
    if (RoutingElement::HasNodeIncomingSegment(constNode)) {
        segmentToConnectTo = RoutingElement::GetIncomingSegmentOfNode(constNode);
        const UInt32 index = RoutingSegment::GetIndex(segmentToConnectTo);
        direction = -adapter.GetDirectionVector(index);
        width = -adapter.GetWidthVector(index);
    }
    if (RoutingElement::HasNodeOutgoingSegment(constNode)) {
        segmentToConnectTo = RoutingElement::GetOutgoingSegmentOfNode(constNode);
        const UInt32 index = RoutingSegment::GetIndex(segmentToConnectTo);
        direction = adapter.GetDirectionVector(index);
        width = adapter.GetWidthVector(index);
    }
    const ODB::Ref<MEPPort> port = GetPort(0);
    SetPositionAndRotation(port, node->GetPosition(), direction, width);
    if (!segmentToConnectTo.IsNull()) {
        const ODB::ConstRef<RoutingElement> owner =
            RoutingElement::GetOwnerRoutingElement(segmentToConnectTo);
        if (QZ::Assert(!owner.IsNull(),
                       "RoutingElement::GetOwnerRoutingElement (segmentToConnectTo) != nullptr")) {
            port->SetConnectionType(segmentToConnectTo->GetConnectionType());
            port->SetMEPSystem(owner->GetMEPSystemIndex());
        }
    }
    UpdateDerivedDataInSymb(ThisMEPElement());

    RouteGeneration::PortConnection connection(port);
    if (!connection.IsConnectableToNode(constNode)) {
        return false;
    }
    // Connectable means placed: a refused link leaves the element where it now stands.
    (void)connection.TryConnectToNode(node);
    return true;
}

void MEPElement::AdjustPortToPort(const ODB::Ref<MEPPort>& /*ownPort*/,
                                  const ODB::ConstRef<MEPPort>& /*otherPort*/, bool /*swap*/) {}

bool MEPElement::AdjustPortToPortMain(const ODB::Ref<MEPPort>& ownPort,
                                      const ODB::ConstRef<MEPPort>& otherPort, double angle) {
    if (ownPort.IsNull() || otherPort.IsNull()) {
        return false;
    }
    SetProgram();
    const KPS::Parameters savedParameters = GetAddPar();
    const QZ::Array<PortSection> savedSections = SaveSections(GetPorts());

    const bool swap = SwapsSides(otherPort->GetShape(), angle);
    AdjustPortToPort(ownPort, otherPort, swap);
    constexpr bool checkDirections = false;
    constexpr bool checkPosition = false;
    if (ownPort->IsConnectable(otherPort, swap, checkDirections, checkPosition)) {
        SetPositionAndRotation(ownPort, otherPort, angle);
        CallElemParamScript(ThisMEPElement());
        return true;
    }
    UpdateAddPar(savedParameters);
    RestoreSections(savedSections);
    return false;
}

void MEPElement::SetPositionAndRotation(const ODB::ConstRef<MEPPort>& ownPort,
                                        const ODB::ConstRef<MEPPort>& otherPort, double angle) {
    if (ownPort.IsNull() || otherPort.IsNull()) {
        return;
    }
    Geometry::Vector3<double> direction;
    Geometry::Vector3<double> width;
    otherPort->GetDirection(direction, width, false);
    if (angle != 0.0) {
        // Keeps the direction and turns the width vector about it by the angle.
        const Geometry::Matrix33 turned = Geometry::Matrix33::RotationXMatrix(-angle) *
                                          Geometry::Matrix33::RowVectorsMatrix(direction, width);
        direction = turned.GetRowVectors3d()[0];
        width = turned.GetRowVectors3d()[1];
    }
    SetPositionAndRotation(ownPort, otherPort->GetPosition(), -direction, -width);
}

void MEPElement::SetPositionAndRotation(const ODB::ConstRef<MEPPort>& port,
                                        const Geometry::Vector3<double>& position,
                                        const Geometry::Vector3<double>& direction,
                                        const Geometry::Vector3<double>& width) {
    if (port.IsNull()) {
        return;
    }
    SetReflected(false);
    SetBaseRotation(0.0);

    const Geometry::Matrix33 target = Geometry::Matrix33::RowVectorsMatrix(direction, width);
    Geometry::Vector3<double> portDirection;
    Geometry::Vector3<double> portWidth;
    port->GetDirection(portDirection, portWidth, false);
    Geometry::Matrix33 inverse = Geometry::Matrix33::RowVectorsMatrix(portDirection, portWidth);
    if (!inverse.InvMatrix()) {
        // A port without a frame (parallel or zero vectors) is taken as lying along the axes.
        inverse = Geometry::Matrix33();
    }
    // Turns the port's direction and width vectors into the given ones: transposed(turn) * portDirection is
    // the given direction.
    const Geometry::Matrix33 turn = inverse * target;
    const Geometry::Matrix33 turnT = turn.GetTransposed();

    Geometry::Vector3<double> innerDirection;
    Geometry::Vector3<double> innerWidth;
    GetInnerRotation(innerDirection, innerWidth);
    const Geometry::Matrix33 turnedInner =
        Geometry::Matrix33::RowVectorsMatrix(innerDirection, innerWidth) * turn;

    const Geometry::Vector3<double> innerPosition = GetInnerPosition();
    const Geometry::Vector3<double> turnedPort =
        innerPosition + turnT * (port->GetLocalPosition() - innerPosition);
    SetInnerRotation(turnedInner.GetRowVectors3d()[0], turnedInner.GetRowVectors3d()[1]);
    SetPosition(position - turnedPort);
}

}  // namespace MEPElem
