#include "Foundation/HashSet.hpp"
#include "Foundation/Report.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/AssociativeTeeCrossSectionData.hpp"
#include "Tee/Tee.hpp"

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

namespace {

/// The tees that the look-throughs in progress have passed: runs stacked end to end through tee main axes
/// may lead back to where they began, and a tee passed twice ends the look.
QZ::HashSet<const Tee*>& TeesBeingLookedThrough() {
    static QZ::HashSet<const Tee*> tees;
    return tees;
}

/// Passes a tee for the time of one look-through; `IsFirst` is false when the tee is being passed already.
class TeeLookThrough {
public:
    explicit TeeLookThrough(const Tee* tee) : tee(tee), first(TeesBeingLookedThrough().Add(tee)) {}
    TeeLookThrough(const TeeLookThrough&) = delete;
    TeeLookThrough& operator=(const TeeLookThrough&) = delete;
    ~TeeLookThrough() {
        if (first) {
            TeesBeingLookedThrough().Delete(tee);
        }
    }

    bool IsFirst() const { return first; }

private:
    const Tee* tee;
    bool first;
};

/// The width vector that the port at one end of a run gives it. A tee's branch port gives its own, turned
/// a quarter about its direction when the tee's sizes are swapped; a tee's main port, when asked to look
/// through, gives that of the run on the tee's other main port, seen from the tee.
QZ::Optional<Vector> GetWidthVectorFromConnection(const ODB::ConstRef<MEPPort>& port, bool lookThroughTees) {
    if (port.IsNull()) {
        return std::nullopt;
    }
    const Vector width = port->GetWidthVector(false);
    const ODB::ConstRef<AssociativeTeeCrossSectionData> teeSection =
        AsAssociativeTeeCrossSectionDataRef(MEPPort::GetCrossSetionData(port));
    if (teeSection.IsNull()) {
        return width;
    }
    if (teeSection->IsBranchCrossSection()) {
        return teeSection->DimensionsAreSwapped() ? Geometry::Cross(width, port->GetDirectionVector(false))
                                                  : width;
    }
    const ODB::ConstRef<Tee> tee = AsTeeRef(ODB::ConstRef<EDB::GeneralElem>(port->GetMEPElement()));
    if (!lookThroughTees || tee.IsNull()) {
        return width;
    }
    const TeeLookThrough pass(tee.Get());
    if (!pass.IsFirst()) {
        return std::nullopt;
    }
    // The main ports are 0 and 1: the other one of the two.
    const ODB::ConstRef<MEPPort> otherPort = tee->GetPort((port->GetIndex() - 1U) & 1U);
    const ODB::ConstRef<RoutingNode> otherNode = RoutingElement::GetConnectedNodeAtPort(otherPort);
    if (!QZ::Assert(!otherNode.IsNull(), "otherNode != nullptr")) {
        return std::nullopt;
    }
    const RoutingElementRefLineAdapter other(otherNode);
    if (RoutingElement::GetFirstNode(other.GetRoutingElement()) == otherNode) {
        return other.GetWidthVectorLookForwards(0);
    }
    return other.GetWidthVectorLookBackwards(other.GetLastSegmentIndex());
}

}  // namespace

QZ::Optional<Vector> RoutingElementRefLineAdapter::GetWidthVectorFromEndConnection(
    bool lookThroughTees) const {
    return GetWidthVectorFromConnection(RoutingElement::GetConnectedPortAtRoutingElementEnd(element),
                                        lookThroughTees);
}

QZ::Optional<Vector> RoutingElementRefLineAdapter::GetWidthVectorFromBeginConnection(
    bool lookThroughTees) const {
    return GetWidthVectorFromConnection(RoutingElement::GetConnectedPortAtRoutingElementBegin(element),
                                        lookThroughTees);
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

namespace {

enum class WalkDirection { Backward, Forward };

/// One walk along a main line: from the run's begin (backward) or end (forward) through the tees whose
/// main axis it runs along, collecting the branch runs met there. The set of visited tees is shared by
/// both walks from one run, so that a ring of tees ends them; a tee that lacks a node it should have is
/// reported, and its branch or the rest of the walk is left out.
void CollectRoutingElements(const ODB::Ref<RoutingElement>& element, WalkDirection direction,
                            QZ::HashSet<const Tee*>& visited, ODB::RefList<RoutingElement>& collected) {
    ODB::Ref<RoutingElement> run = element;
    while (!run.IsNull()) {
        const bool backward = direction == WalkDirection::Backward;
        const ODB::Ref<MEPPort> port = backward ? RoutingElement::GetConnectedPortAtRoutingElementBegin(run)
                                                : RoutingElement::GetConnectedPortAtRoutingElementEnd(run);
        if (port.IsNull()) {
            return;
        }
        const ODB::Ref<Tee> tee = AsTeeRef(ODB::Ref<EDB::GeneralElem>(port->GetMEPElement()));
        if (tee.IsNull() || !visited.Add(tee.Get())) {
            return;
        }
        const ODB::ConstRef<RoutingNode> endNode =
            backward ? RoutingElement::GetFirstNode(ODB::ConstRef<RoutingElement>(run))
                     : RoutingElement::GetLastNode(ODB::ConstRef<RoutingElement>(run));
        // The run is the tee's branch: the walk ends here.
        if (Tee::IsBranchingRoutingNode(tee, endNode)) {
            return;
        }
        const ODB::Ref<RoutingNode> branchNode = Tee::GetBranchingRoutingNode(tee);
        if (QZ::Assert(!branchNode.IsNull(), "branchNode != nullptr")) {
            collected.push_back(RoutingElement::GetOwnerRoutingElement(branchNode));
        }
        const ODB::Ref<RoutingNode> otherNode = Tee::GetOtherRoutingNodeOfMainAxis(tee, endNode);
        if (!QZ::Assert(!otherNode.IsNull(), "otherNode != nullptr")) {
            return;
        }
        run = RoutingElement::GetOwnerRoutingElement(otherNode);
        // Leaving the tee: forward when the run starts there, backward when it ends there.
        direction = RoutingElement::GetFirstNode(ODB::ConstRef<RoutingElement>(run)) == otherNode
                        ? WalkDirection::Forward
                        : WalkDirection::Backward;
    }
}

}  // namespace

ODB::RefList<RoutingElement> CollectRoutingElementsPastBranches(const ODB::Ref<RoutingElement>& element) {
    ODB::RefList<RoutingElement> collected;
    collected.push_back(element);
    QZ::HashSet<const Tee*> visited;
    CollectRoutingElements(element, WalkDirection::Backward, visited, collected);
    CollectRoutingElements(element, WalkDirection::Forward, visited, collected);
    return collected;
}

}  // namespace MEPElem::RouteCalculation
