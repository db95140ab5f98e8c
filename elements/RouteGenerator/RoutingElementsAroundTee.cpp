/*
 * Decides which of three runs meeting at a point form the straight main line of a tee and which
 * one branches off. A record is classified once, in its constructor: the runs' end nodes are
 * matched to the position, their end segments are tested for lying on one line, and the distance
 * to the branch's far end orders the two mains. Both constructors feed the same classification,
 * one with given runs and the other with the runs found at an element's ports. The free functions
 * supply the matching by position and the line test, and a separate static check answers for an
 * end node that meets an inner node, before any record exists.
 */
#include "RouteGenerator/RoutingElementsAroundTee.hpp"

#include "Foundation/Report.hpp"
#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/RouteConnection.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/Tee.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

namespace {

/// The ports of a tee that join the first main, the second main and the branch.
constexpr UInt32 TeePortCount = 3;

// Compares squares, so no root is taken. With the limit of 1e-24 the points must be less than
// 1e-12 apart: an offset of 1e-13 gives 1e-26 and matches, one of 1e-11 gives 1e-22 and does not.
bool IsAt(const Vector& a, const Vector& b) {
    return (a - b).GetLengthSqr() < ZeroLengthSqrTolerance;
}

// One body for const and mutable references. The return type has to be spelled out, because the
// branches return both `nullptr` and a node reference, from which `auto` alone could not deduce
// one type. On a run whose two ends share the point, the first node wins.
template <class ElementRef>
auto EndNodeAt(const ElementRef& element, const Vector& point)
    -> decltype(RoutingElement::GetFirstNode(element)) {
    if (!element) {
        return nullptr;
    }
    if (auto first = RoutingElement::GetFirstNode(element); first && IsAt(first->GetPosition(), point)) {
        return first;
    }
    if (auto last = RoutingElement::GetLastNode(element); last && IsAt(last->GetPosition(), point)) {
        return last;
    }
    return nullptr;
}

// An element with fewer ports than asked for gives null instead of an access past its last port;
// the classification then turns that null into an invalid record.
ODB::ConstRef<RoutingElement> RunAtPort(const ODB::ConstRef<MEPElement>& element, UInt32 index) {
    if (!element || index >= element->GetPortCount()) {
        return nullptr;
    }
    return RoutingElement::GetConnectedRoutingElementAtPort(MEPElement::GetPort(element, index));
}

}  // namespace

ODB::ConstRef<RoutingNode> GetEndNodeAtPosition(const ODB::ConstRef<RoutingElement>& element,
                                                const Vector& point) {
    return EndNodeAt(element, point);
}

ODB::Ref<RoutingNode> GetEndNodeAtPosition(const ODB::Ref<RoutingElement>& element, const Vector& point) {
    return EndNodeAt(element, point);
}

ODB::ConstRef<RoutingSegment> GetEndSegmentAtPosition(const ODB::ConstRef<RoutingElement>& element,
                                                      const Vector& point) {
    if (!element) {
        return nullptr;
    }
    // The first node is tested before the last, in the same order as in `EndNodeAt`, so that the
    // node and the segment found for one point belong to the same end of the run.
    if (const auto first = RoutingElement::GetFirstNode(element);
        first && IsAt(first->GetPosition(), point)) {
        return RoutingElement::GetFirstSegment(element);
    }
    if (const auto last = RoutingElement::GetLastNode(element); last && IsAt(last->GetPosition(), point)) {
        return RoutingElement::GetLastSegment(element);
    }
    return nullptr;
}

bool AreSegmentsColinear(const ODB::ConstRef<RoutingSegment>& first,
                         const ODB::ConstRef<RoutingSegment>& second) {
    // A segment without length has no direction to build a line from, so it counts as in line with
    // nothing.
    if (!first || !second || IsZeroLengthSegment(first) || IsZeroLengthSegment(second)) {
        return false;
    }
    return GetRoutingSegmentLine(first).IsColinearWith(GetRoutingSegmentLine(second));
}

double GetAngleBetweenSegments(const ODB::ConstRef<RoutingSegment>& first,
                               const ODB::ConstRef<RoutingSegment>& second) {
    // The tee measures its own branch angle the same way, so the two agree.
    return GetAngleOfSegments(first, second);
}

RoutingElementsAroundTee::RoutingElementsAroundTee(const ODB::ConstRef<RoutingElement>& a,
                                                   const ODB::ConstRef<RoutingElement>& b,
                                                   const ODB::ConstRef<RoutingElement>& c,
                                                   const Vector& position)
    : position(position) {
    // `Classify` reads `position`, so it can run only after the initializer list has set it.
    Classify(a, b, c);
}

RoutingElementsAroundTee::RoutingElementsAroundTee(const ODB::ConstRef<MEPElement>& element,
                                                   const Vector& position)
    : position(position) {
    Classify(RunAtPort(element, 0), RunAtPort(element, 1), RunAtPort(element, TeePortCount - 1));
}

RoutingElementsAroundTee::RoutingElementsAroundTee(const RoutingElementsAroundTee& other) = default;
RoutingElementsAroundTee& RoutingElementsAroundTee::operator=(const RoutingElementsAroundTee& other) =
    default;
RoutingElementsAroundTee::~RoutingElementsAroundTee() = default;

// Looked up anew at each call, while the classification stays as constructed: if the run's end is
// moved away from the position later, this gives null although the record still says it is valid.
ODB::ConstRef<RoutingSegment> RoutingElementsAroundTee::GetBranchSegment() const {
    return GetEndSegmentAtPosition(branch, position);
}

ODB::ConstRef<RoutingSegment> RoutingElementsAroundTee::GetFirstMainSegment() const {
    return GetEndSegmentAtPosition(firstMain, position);
}

ODB::ConstRef<RoutingSegment> RoutingElementsAroundTee::GetSecondMainSegment() const {
    return GetEndSegmentAtPosition(secondMain, position);
}

// Resets the record first and fills it only on success, so an early return leaves it invalid with
// null references. The arguments are references: passing this record's own members would null them
// before they are read.
void RoutingElementsAroundTee::Classify(const ODB::ConstRef<RoutingElement>& a,
                                        const ODB::ConstRef<RoutingElement>& b,
                                        const ODB::ConstRef<RoutingElement>& c) {
    valid = false;
    branch = firstMain = secondMain = nullptr;
    if (!a || !b || !c || !GetEndNodeAtPosition(a, position) || !GetEndNodeAtPosition(b, position) ||
        !GetEndNodeAtPosition(c, position) || a == b || b == c || !CheckDomainAndSystem(a, b) ||
        !CheckDomainAndSystem(b, c)) {
        return;
    }
    struct Candidate {
        const ODB::ConstRef<RoutingElement>& x;
        const ODB::ConstRef<RoutingElement>& y;
        const ODB::ConstRef<RoutingElement>& z;
    };
    // A run reduced to a single node (a damaged file) ends at the position without a leg to join there.
    if (!GetEndSegmentAtPosition(a, position) || !GetEndSegmentAtPosition(b, position) ||
        !GetEndSegmentAtPosition(c, position)) {
        return;
    }
    // The first pair in line decides. With the position at the origin and legs to a (-5,0,0), b
    // (0,5,0) and c (5,0,0), the pair a, b fails, a, c matches and b becomes the branch.
    for (const Candidate& candidate : {Candidate{a, b, c}, Candidate{a, c, b}, Candidate{b, c, a}}) {
        if (!AreInLineAtPosition(candidate.x, candidate.y)) {
            continue;
        }
        branch = candidate.z;
        secondMain = SelectSecondMain(candidate.x, candidate.y, candidate.z);
        firstMain = secondMain == candidate.x ? candidate.y : candidate.x;
        // The branch must be in line with neither main. Three legs on one line pass the pair test
        // above but fail here, and the references are cleared again to keep them null in an
        // invalid record.
        valid = branch && firstMain && secondMain && !AreInLineAtPosition(branch, firstMain) &&
                !AreInLineAtPosition(branch, secondMain);
        if (!valid) {
            branch = firstMain = secondMain = nullptr;
        }
        return;
    }
}

bool RoutingElementsAroundTee::AreInLineAtPosition(const ODB::ConstRef<RoutingElement>& x,
                                                   const ODB::ConstRef<RoutingElement>& y) const {
    const ODB::ConstRef<RoutingSegment> xSegment = GetEndSegmentAtPosition(x, position);
    const ODB::ConstRef<RoutingSegment> ySegment = GetEndSegmentAtPosition(y, position);
    // A segment is colinear with itself, so without the inequality one segment reached through
    // both arguments would pass as a main line.
    return xSegment && ySegment && xSegment != ySegment && AreSegmentsColinear(xSegment, ySegment);
}

// Expects an end segment at the position for each of the three runs and dereferences them
// unchecked; `Classify` makes sure of that before it calls.
ODB::ConstRef<RoutingElement> RoutingElementsAroundTee::SelectSecondMain(
    const ODB::ConstRef<RoutingElement>& x, const ODB::ConstRef<RoutingElement>& y,
    const ODB::ConstRef<RoutingElement>& z) const {
    const ODB::ConstRef<RoutingSegment> xSegment = GetEndSegmentAtPosition(x, position);
    const ODB::ConstRef<RoutingSegment> ySegment = GetEndSegmentAtPosition(y, position);
    const ODB::ConstRef<RoutingSegment> zSegment = GetEndSegmentAtPosition(z, position);
    const auto sector = [](const ODB::ConstRef<RoutingSegment>& segment) {
        return Geometry::Sector3D(RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition(),
                                  RoutingElement::GetEndNodeOfSegment(segment)->GetPosition());
    };
    // The far point is the branch segment's node away from the tee. Which node that is depends on
    // whether the branch run starts or ends here.
    const Vector zBegin = RoutingElement::GetBeginNodeOfSegment(zSegment)->GetPosition();
    const Vector farPoint =
        IsAt(zBegin, position) ? RoutingElement::GetEndNodeOfSegment(zSegment)->GetPosition() : zBegin;
    const double xDistance = sector(xSegment).GetDistance(farPoint, LineTolerance);
    const double yDistance = sector(ySegment).GetDistance(farPoint, LineTolerance);
    // For mains from the origin to (-10,0,0) as x and (10,0,0) as y, a branch reaching (3,4,0) is
    // 5 from x and 4 from y, so y is chosen. A square branch is equally far from both, and the tie
    // goes to y, the later argument.
    return yDistance > xDistance ? x : y;
}

bool RoutingElementsAroundTee::CanFormTeeAtNodes(const ODB::ConstRef<RoutingNode>& a,
                                                 const ODB::ConstRef<RoutingNode>& b,
                                                 const Vector& position) {
    // Exactly one of the two must be an end node: the inner node brings two segments and the end
    // node the third.
    if (!a || !b || a == b || a->IsEndNode() == b->IsEndNode()) {
        return false;
    }
    // Closeness within a tolerance does not carry over, so the three pairs are compared
    // separately: nodes 0.8e-12 to either side of the position each match it, yet lie 1.6e-12
    // apart and do not match each other.
    if (!IsAt(a->GetPosition(), b->GetPosition()) || !IsAt(a->GetPosition(), position) ||
        !IsAt(b->GetPosition(), position)) {
        return false;
    }
    const ODB::ConstRef<RoutingElement> elementA = RoutingElement::GetOwnerRoutingElement(a);
    const ODB::ConstRef<RoutingElement> elementB = RoutingElement::GetOwnerRoutingElement(b);
    if (!elementA || !elementB || elementA == elementB || !CheckDomainAndSystem(elementA, elementB)) {
        return false;
    }
    const ODB::ConstRef<RoutingNode>& inner = a->IsEndNode() ? b : a;
    const ODB::ConstRef<RoutingNode>& end = a->IsEndNode() ? a : b;
    const ODB::ConstRef<RoutingSegment> segmentA = RoutingElement::GetOutgoingSegmentOfNode(inner);
    const ODB::ConstRef<RoutingSegment> segmentB = RoutingElement::GetIncomingSegmentOfNode(inner);
    const ODB::ConstRef<RoutingElement> endElement = RoutingElement::GetOwnerRoutingElement(end);
    // A run of a single node (a damaged file, or one drawn to a point) brings no leg to branch off.
    if (endElement->GetSegmentCount() == 0) {
        return false;
    }
    const ODB::ConstRef<RoutingSegment> segmentC = GetEndSegmentAtPosition(endElement, end->GetPosition());
    if (!QZ::Assert(!segmentA.IsNull() && !segmentB.IsNull() && !segmentC.IsNull(),
                    "segmentA != nullptr && segmentB != nullptr && segmentC != nullptr",
                    "There must be three intersecting segments at this point!")) {
        return false;
    }
    // Any of the three pairs may form the main line. If the inner node is a corner with legs to
    // (-5,0,0) and (0,5,0), an end run leaving to (5,0,0) continues the first leg, and the second
    // leg is the one that branches off.
    return AreSegmentsColinear(segmentC, segmentB) || AreSegmentsColinear(segmentC, segmentA) ||
           AreSegmentsColinear(segmentB, segmentA);
}

}  // namespace MEPElem::RouteGeneration
