#include "Port/MEPPort.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"

namespace MEPElem::RouteCalculation {

using Vector = Geometry::Vector3<double>;

RoutingElementRefLineAdapter::RoutingElementRefLineAdapter(const ODB::ConstRef<RoutingElement>& element)
    : element(element) {}

RoutingElementRefLineAdapter::RoutingElementRefLineAdapter(const ODB::ConstRef<RoutingNode>& node)
    : element(RoutingElement::GetOwnerRoutingElement(node)) {}

RoutingElementRefLineAdapter::RoutingElementRefLineAdapter(const ODB::ConstRef<RoutingSegment>& segment)
    : element(RoutingElement::GetOwnerRoutingElement(segment)) {}

RoutingElementRefLineAdapter::RoutingElementRefLineAdapter(const RoutingElementRefLineAdapter& other) =
    default;

RoutingElementRefLineAdapter::RoutingElementRefLineAdapter(RoutingElementRefLineAdapter&& other) noexcept
    : RefLineAdapter(other), element(std::move(other.element)) {}

RoutingElementRefLineAdapter& RoutingElementRefLineAdapter::operator=(
    const RoutingElementRefLineAdapter& other) = default;

RoutingElementRefLineAdapter& RoutingElementRefLineAdapter::operator=(
    RoutingElementRefLineAdapter&& other) noexcept {
    element = std::move(other.element);
    return *this;
}

RoutingElementRefLineAdapter::~RoutingElementRefLineAdapter() = default;

unsigned RoutingElementRefLineAdapter::GetLastSegmentIndex() const {
    return (element.IsNull() ? 0U : element->GetSegmentCount()) - 1U;
}

unsigned RoutingElementRefLineAdapter::GetLastNodeIndex() const {
    return (element.IsNull() ? 0U : element->GetNodeCount()) - 1U;
}

Vector RoutingElementRefLineAdapter::GetCoordOfNode(unsigned nodeIndex) const {
    return RoutingElement::GetNode(element, nodeIndex)->GetPosition();
}

Vector RoutingElementRefLineAdapter::GetBeginCoordOfSegment(unsigned segmentIndex) const {
    return RoutingElement::GetBeginNodeOfSegment(RoutingElement::GetSegment(element, segmentIndex))
        ->GetPosition();
}

Vector RoutingElementRefLineAdapter::GetEndCoordOfSegment(unsigned segmentIndex) const {
    return RoutingElement::GetEndNodeOfSegment(RoutingElement::GetSegment(element, segmentIndex))
        ->GetPosition();
}

// A port on a tee gives its own width vector here; looking through the tee to the run beyond it comes with
// the tees.
QZ::Optional<Vector> RoutingElementRefLineAdapter::GetWidthVectorFromEndConnection(bool) const {
    const ODB::ConstRef<MEPPort> port = RoutingElement::GetConnectedPortAtRoutingElementEnd(element);
    if (port.IsNull()) {
        return std::nullopt;
    }
    return port->GetWidthVector(false);
}

QZ::Optional<Vector> RoutingElementRefLineAdapter::GetWidthVectorFromBeginConnection(bool) const {
    const ODB::ConstRef<MEPPort> port = RoutingElement::GetConnectedPortAtRoutingElementBegin(element);
    if (port.IsNull()) {
        return std::nullopt;
    }
    return port->GetWidthVector(false);
}

const RefLineAnswers* RoutingElementRefLineAdapter::GetFixedAnswers() const {
    return FixedRefLineScope::Find(element.GetPointer());
}

namespace {

/// The innermost live scope; the scopes of one thread form a stack through their `outer` links.
FixedRefLineScope* innermostScope = nullptr;

}  // namespace

FixedRefLineScope::FixedRefLineScope(const ODB::ConstRef<RoutingElement>& element)
    : element(element),
      answers(RoutingElementRefLineAdapter(element).CalculateAnswers()),
      outer(innermostScope) {
    innermostScope = this;
}

FixedRefLineScope::~FixedRefLineScope() {
    innermostScope = outer;
}

const RefLineAnswers* FixedRefLineScope::Find(const RoutingElement* element) {
    for (const FixedRefLineScope* scope = innermostScope; scope != nullptr; scope = scope->outer) {
        if (element != nullptr && scope->element.GetPointer() == element) {
            return &scope->answers;
        }
    }
    return nullptr;
}

// Branch runs are found at tees along the main line; until runs end on tees, a run reaches no other.
ODB::RefList<RoutingElement> CollectRoutingElementsPastBranches(const ODB::Ref<RoutingElement>& element) {
    ODB::RefList<RoutingElement> collected;
    collected.push_back(element);
    return collected;
}

}  // namespace MEPElem::RouteCalculation
