/*
 * Answers whether runs, ports and defaults may be joined, only reading the model.
 * AreNodesConnectable is the full test for two nodes: it goes from checks on the nodes themselves
 * to their runs, compares what GetTeeAtFarEndOfRoute finds for both, and ends with
 * CheckDomainAndSystem on the owning elements. The domain checks count a null reference as a
 * mismatch, so they can be called without testing for null first.
 */
#include "RouteGenerator/RouteConnection.hpp"

#include "Foundation/Report.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "RouteGenerator/RoutingSegmentCalculationRuntimeData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingNode.hpp"
#include "Tee/Tee.hpp"

namespace MEPElem::RouteGeneration {

RouteConnection::~RouteConnection() = default;

bool CheckDomain(const RoutingElementDefault& defaults, const ODB::ConstRef<MEPPort>& port) {
    return port && defaults.GetMEPDomain() == static_cast<Int32>(port->GetMEPDomain());
}

bool CheckDomainAndSystem(const ODB::ConstRef<RoutingElement>& a, const ODB::ConstRef<RoutingElement>& b) {
    return a && b && a->GetMEPDomain() == b->GetMEPDomain() &&
           a->GetMEPSystemIndex() == b->GetMEPSystemIndex();
}

bool CheckDomainAndSystem(const ODB::ConstRef<RoutingElement>& element, const ODB::ConstRef<MEPPort>& port) {
    return element && port && element->GetMEPDomain() == port->GetMEPDomain() &&
           element->GetMEPSystemIndex() == port->GetMEPSystem();
}

bool CheckDomainAndSystem(const RoutingElementDefault& defaults,
                          const ODB::ConstRef<RoutingElement>& element) {
    return element && defaults.GetMEPDomain() == static_cast<Int32>(element->GetMEPDomain()) &&
           defaults.GetMEPSystemIndex() == element->GetMEPSystemIndex();
}

Geometry::Vector3<double> GetAlignmentVectorOfEndNode(const ODB::ConstRef<RoutingNode>& endNode) {
    if (!QZ::Precondition(!endNode.IsNull(), "endNode != nullptr") ||
        !QZ::Precondition(endNode->IsEndNode(), "endNode->IsEndNode ()")) {
        return {};
    }
    const ODB::ConstRef<RoutingElement> element = RoutingElement::GetOwnerRoutingElement(endNode);
    if (endNode == RoutingElement::GetFirstNode(element)) {
        return RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(
            RoutingElement::GetFirstSegment(element));
    }
    if (endNode == RoutingElement::GetLastNode(element)) {
        return RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(
            RoutingElement::GetLastSegment(element));
    }
    return {};
}

ODB::ConstRef<Tee> GetTeeAtFarEndOfRoute(const ODB::ConstRef<RoutingNode>& node) {
    const ODB::ConstRef<RoutingElement> element = RoutingElement::GetOwnerRoutingElement(node);
    if (!element) {
        return nullptr;
    }
    const ODB::ConstRef<RoutingNode> first = RoutingElement::GetFirstNode(element);
    // A node that is not the first has the first node as its far end, inner nodes included: with
    // nodes 0, 1, 2, node 0 looks at node 2, while nodes 1 and 2 both look at node 0.
    const ODB::ConstRef<RoutingNode> farNode = node == first ? RoutingElement::GetLastNode(element) : first;
    const ODB::ConstRef<MEPPort> port = RoutingElement::GetConnectedPortAtNode(farNode);
    if (!port) {
        return nullptr;
    }
    return AsTeeRef(port->GetMEPElement());
}

bool AreNodesConnectable(const ODB::ConstRef<RoutingNode>& a, const ODB::ConstRef<RoutingNode>& b) {
    if (!a || !b || a->IsDefaultSubElement() || b->IsDefaultSubElement()) {
        return false;
    }
    const bool aIsEnd = a->IsEndNode();
    const bool bIsEnd = b->IsEndNode();
    // One end node is enough, so a run may end on an inner node of another run.
    if (!aIsEnd && !bIsEnd) {
        return false;
    }
    // Both sides are squared lengths; a distance exactly at the limit already counts as apart.
    if ((a->GetPosition() - b->GetPosition()).GetLengthSqr() >= ZeroLengthSqrTolerance) {
        return false;
    }
    if (aIsEnd && bIsEnd) {
        // The null test has to come first: two runs with no tee at their far ends both give null,
        // which would compare equal and refuse an ordinary connection.
        const ODB::ConstRef<Tee> farTee = GetTeeAtFarEndOfRoute(a);
        if (farTee && farTee == GetTeeAtFarEndOfRoute(b)) {
            return false;
        }
    }
    const ODB::ConstRef<RoutingElement> elementA = RoutingElement::GetOwnerRoutingElement(a);
    const ODB::ConstRef<RoutingElement> elementB = RoutingElement::GetOwnerRoutingElement(b);
    // Also refuses joining the two ends of one run, which would close it into a ring.
    if (elementA == elementB) {
        return false;
    }
    return CheckDomainAndSystem(elementA, elementB);
}

}  // namespace MEPElem::RouteGeneration
