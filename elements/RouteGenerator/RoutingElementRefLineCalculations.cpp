#include <source_location>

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
/// through, gives that of the run on the tee's other main port, seen from the tee, or its own when no run is
/// there (deleted past the tee, or lost from a damaged file).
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
    if (otherNode.IsNull()) {
        return width;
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

bool RoutingElementRefLineAdapter::IsSeenFromEndNode(unsigned segmentIndex) const {
    return RoutingElement::GetSegment(element, segmentIndex)->GetSplitPointReferenceNode() ==
           SplitPointReferenceNode::EndNode;
}

namespace {

/// The innermost live scope; the scopes of one thread form a stack through their `outer` links.
FixedRefLineScope* innermostScope = nullptr;

}  // namespace

UInt64 FixedRefLineScope::epoch = 0;

FixedRefLineScope::FixedRefLineScope(const ODB::ConstRef<RoutingElement>& element)
    : element(element),
      answers(RoutingElementRefLineAdapter(element).CalculateAnswers()),
      outer(innermostScope) {
    innermostScope = this;
    ++epoch;
}

FixedRefLineScope::~FixedRefLineScope() {
    innermostScope = outer;
    ++epoch;
}

const RefLineAnswers* FixedRefLineScope::Find(const RoutingElement* element) {
    for (const FixedRefLineScope* scope = innermostScope; scope != nullptr; scope = scope->outer) {
        if (element != nullptr && scope->element.GetPointer() == element) {
            return &scope->answers;
        }
    }
    return nullptr;
}

FixedNodeAnswers* FixedRefLineScope::FindNodeAnswers(const RoutingNode& node) {
    if (innermostScope == nullptr) {
        return nullptr;
    }
    for (FixedRefLineScope* scope = innermostScope; scope != nullptr; scope = scope->outer) {
        if (const auto found = scope->nodeAnswers.find(&node); found != scope->nodeAnswers.end()) {
            return &found->second;
        }
    }
    const RoutingElement* owner =
        RoutingElement::GetOwnerRoutingElement(ODB::ConstRef<RoutingNode>(&node)).Get();
    for (FixedRefLineScope* scope = innermostScope; scope != nullptr; scope = scope->outer) {
        if (owner != nullptr && scope->element.GetPointer() == owner) {
            return &scope->nodeAnswers[&node];
        }
    }
    return nullptr;
}

void FixedRefLineScope::ForgetNodeAnswers() {
    ++epoch;
    for (FixedRefLineScope* scope = innermostScope; scope != nullptr; scope = scope->outer) {
        if (!scope->nodeAnswers.empty()) {
            scope->nodeAnswers.clear();
        }
    }
}

namespace {

/// The run on the other side of a tee, and whether the walk leaves the tee along it (forward, from its first
/// node) or against it.
struct WalkOn {
    ODB::Ref<RoutingElement> run;
    bool forward;
};

/// One step of a walk along a main line from the run's begin (or end): at a tee whose main axis the run
/// runs along, the branch run met there is collected and the walk goes on with the run on the tee's other
/// main port. Nothing when the run ends on no tee, on a tee that was visited (a ring of tees), as the
/// tee's branch, or on a tee without the other main node (its run deleted past the tee, or lost from a
/// damaged file); a tee without branching node is reported under the walk's name.
QZ::Optional<WalkOn> StepThroughTee(const ODB::Ref<RoutingElement>& run, bool fromBegin,
                                    QZ::HashSet<const Tee*>& visited, ODB::RefList<RoutingElement>& collected,
                                    const std::source_location& where) {
    const ODB::Ref<MEPPort> port = fromBegin ? RoutingElement::GetConnectedPortAtRoutingElementBegin(run)
                                             : RoutingElement::GetConnectedPortAtRoutingElementEnd(run);
    if (port.IsNull()) {
        return std::nullopt;
    }
    const ODB::Ref<Tee> tee = AsTeeRef(ODB::Ref<EDB::GeneralElem>(port->GetMEPElement()));
    if (tee.IsNull()) {
        return std::nullopt;
    }
    const ODB::ConstRef<RoutingElement> constRun(run);
    const ODB::ConstRef<RoutingNode> endNode =
        fromBegin ? RoutingElement::GetFirstNode(constRun) : RoutingElement::GetLastNode(constRun);
    // Only a pass along the main axis marks the tee: a walk that met it from its branch has not yet
    // collected what lies beyond it.
    if (Tee::IsBranchingRoutingNode(tee, endNode) || !visited.Add(tee.Get())) {
        return std::nullopt;
    }
    const ODB::Ref<RoutingNode> branchNode = Tee::GetBranchingRoutingNode(tee);
    if (QZ::Assert(!branchNode.IsNull(), "branchNode != nullptr", {}, where)) {
        collected.push_back(RoutingElement::GetOwnerRoutingElement(branchNode));
    }
    const ODB::Ref<RoutingNode> otherNode = Tee::GetOtherRoutingNodeOfMainAxis(tee, endNode);
    if (otherNode.IsNull()) {
        return std::nullopt;
    }
    const ODB::Ref<RoutingElement> other = RoutingElement::GetOwnerRoutingElement(otherNode);
    if (other.IsNull()) {
        return std::nullopt;
    }
    return WalkOn{other, RoutingElement::GetFirstNode(other) == otherNode};
}

void CollectRoutingElementLookBackward(const ODB::Ref<RoutingElement>& element,
                                       QZ::HashSet<const Tee*>& visited,
                                       ODB::RefList<RoutingElement>& collected);
void CollectRoutingElementLookForward(const ODB::Ref<RoutingElement>& element,
                                      QZ::HashSet<const Tee*>& visited,
                                      ODB::RefList<RoutingElement>& collected);

/// Goes on from the run beyond a tee, in the sense in which the walk leaves the tee.
void ContinueWalk(const QZ::Optional<WalkOn>& on, QZ::HashSet<const Tee*>& visited,
                  ODB::RefList<RoutingElement>& collected) {
    if (!on.has_value()) {
        return;
    }
    if (on->forward) {
        CollectRoutingElementLookForward(on->run, visited, collected);
    } else {
        CollectRoutingElementLookBackward(on->run, visited, collected);
    }
}

void CollectRoutingElementLookBackward(const ODB::Ref<RoutingElement>& element,
                                       QZ::HashSet<const Tee*>& visited,
                                       ODB::RefList<RoutingElement>& collected) {
    constexpr bool fromBegin = true;
    ContinueWalk(StepThroughTee(element, fromBegin, visited, collected, std::source_location::current()),
                 visited, collected);
}

void CollectRoutingElementLookForward(const ODB::Ref<RoutingElement>& element,
                                      QZ::HashSet<const Tee*>& visited,
                                      ODB::RefList<RoutingElement>& collected) {
    constexpr bool fromBegin = false;
    ContinueWalk(StepThroughTee(element, fromBegin, visited, collected, std::source_location::current()),
                 visited, collected);
}

}  // namespace

ODB::RefList<RoutingElement> CollectRoutingElementsPastBranches(const ODB::Ref<RoutingElement>& element) {
    ODB::RefList<RoutingElement> collected;
    collected.push_back(element);
    // One set for both walks: on a ring the first walk passes every tee, and the second stops at once.
    QZ::HashSet<const Tee*> visited;
    CollectRoutingElementLookBackward(element, visited, collected);
    CollectRoutingElementLookForward(element, visited, collected);
    return collected;
}

}  // namespace MEPElem::RouteCalculation
