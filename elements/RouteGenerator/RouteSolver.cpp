/*
 * Collects proposed routes and writes a chosen one into a run. RouteSolver::Solve hands the same
 * initial route and context to each method, so no method sees another's proposals, and gathers the
 * results in one list. A RouteSolverSolution holds its own positions and sections, so it can be
 * changed freely; the model changes only through ApplyToRoutingElement. SolverContext carries the
 * surroundings of the route and borrows its two connections, which must outlive its use.
 */
#include "RouteGenerator/RouteSolver.hpp"

#include <algorithm>

#include "Foundation/Report.hpp"
#include "PreferenceTable.hpp"
#include "RouteGenerator/RouteConnection.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"

namespace MEPElem::Solver {

namespace {

void ApplySection(const ODB::Ref<RoutingSegment>& segment, const RoutingSegmentCrossSectionData& section) {
    // The shape first: the width of a segment is read and kept according to its current shape.
    segment->SetCrossSectionShape(section.GetShape());
    segment->SetCrossSectionWidth(section.GetWidth());
    segment->SetCrossSectionHeight(section.GetHeight());
}

// Compares without tolerance and in order: points that differ only by rounding count as different,
// and so does the same list reversed.
bool SamePositions(const QZ::Array<Geometry::Vector3<double>>& a,
                   const QZ::Array<Geometry::Vector3<double>>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) {
            return false;
        }
    }
    return true;
}

}  // namespace

RouteSolverSolution::RouteSolverSolution(const ODB::ConstRef<RoutingElement>& element) {
    if (element.IsNull()) {
        return;
    }
    // Read before the node count is looked at, so an element without nodes still passes on its
    // default section.
    if (const ODB::ConstRef<RoutingSegment> defaults = RoutingElement::GetDefaultRoutingSegment(element);
        !defaults.IsNull()) {
        defaultCrossSection = RoutingSegmentCrossSectionData(defaults);
    }
    const UInt32 n = element->GetNodeCount();
    // Without this return, n - 1 below would wrap around to the largest UInt32, both as a size to
    // reserve and as the index of the last node.
    if (n == 0) {
        return;
    }
    coords.reserve(n);
    crossSections.reserve(n - 1);
    // There is one segment fewer than nodes: with 3 nodes the loop takes nodes 0 and 1 with
    // segments 0 and 1, and node 2 is added after it.
    for (UInt32 i = 0; i + 1 < n; ++i) {
        coords.push_back(RoutingElement::GetNode(element, i)->GetPosition());
        crossSections.emplace_back(RoutingElement::GetSegment(element, i));
    }
    coords.push_back(RoutingElement::GetNode(element, n - 1)->GetPosition());
}

bool RouteSolverSolution::operator==(const RouteSolverSolution& other) const {
    if (!SamePositions(coords, other.coords) || crossSections.size() != other.crossSections.size()) {
        return false;
    }
    // This form of std::equal takes its length from the first range alone; the count check above
    // keeps it from reading past the end of the second.
    return std::equal(crossSections.begin(), crossSections.end(), other.crossSections.begin());
}

double RouteSolverSolution::CalcTotalLength() const {
    double length = 0.0;
    for (std::size_t i = 1; i < coords.size(); ++i) {
        length += (coords[i] - coords[i - 1]).GetLength();
    }
    return length;
}

void RouteSolverSolution::InsertSegmentAfterNode(unsigned int i, const Geometry::Vector3<double>& coordinate,
                                                 const RoutingSegmentCrossSectionData& section) {
    // i may equal the number of sections, which is the case of the last node: the route is then
    // extended instead of split.
    if (!QZ::Precondition(i < coords.size() && i <= crossSections.size(),
                          "i < coords.GetSize () && i <= crossSections.GetSize ()")) {
        return;
    }
    // With nodes A, B and section s0, inserting C with section s gives A, C, B with s, s0 for i =
    // 0, and A, B, C with s0, s for i = 1.
    crossSections.insert(crossSections.begin() + i, section);
    coords.insert(coords.begin() + i + 1, coordinate);
}

void RouteSolverSolution::ApplyToRoutingElement(const ODB::Ref<RoutingElement>& element) const {
    const auto c = static_cast<UInt32>(coords.size());
    // Nothing to give the element, or not a section for every leg: leave it as it is.
    if (element.IsNull() || c == 0 || crossSections.size() + 1 < c) {
        return;
    }
    // The loop below starts each new segment at the current last node, so an empty element needs
    // one node to begin with.
    if (element->GetNodeCount() == 0) {
        element->CreateRoutingNode();
    }
    while (element->GetNodeCount() < c) {
        const ODB::Ref<RoutingNode> last = RoutingElement::GetLastNode(element);
        const ODB::Ref<RoutingNode> added = element->CreateRoutingNode();
        element->CreateRoutingSegment(last, added);
    }
    // The segment goes first, while its end node is still there to find it by. Since c is at least
    // 1, the first node is never deleted.
    while (element->GetNodeCount() > c) {
        const ODB::Ref<RoutingNode> last = RoutingElement::GetLastNode(element);
        RoutingElement::GetIncomingSegmentOfNode(last).Delete();
        last.Delete();
    }
    if (const ODB::Ref<RoutingSegment> defaults = RoutingElement::GetDefaultRoutingSegment(element);
        !defaults.IsNull()) {
        ApplySection(defaults, defaultCrossSection);
    }
    // Node counts now match, so each index is valid in both the element and the solution. Sections
    // beyond the first c - 1 are ignored.
    for (UInt32 i = 0; i + 1 < c; ++i) {
        RoutingElement::GetNode(element, i)->SetPosition(coords[i]);
        ApplySection(RoutingElement::GetSegment(element, i), crossSections[i]);
    }
    RoutingElement::GetNode(element, c - 1)->SetPosition(coords[c - 1]);
}

SolverContext::SolverContext(SolverContextData data)
    : supportedShapes(std::move(data.supportedShapes)),
      segmentPreferenceTable(std::move(data.segmentPreferenceTable)),
      segmentAlignments(std::move(data.segmentAlignments)),
      defaultSegmentAlignment(data.defaultSegmentAlignment),
      begConnection(data.begConnection),
      endConnection(data.endConnection) {}

SolverContext::~SolverContext() = default;

bool SolverContext::HasBegConnection() const {
    return begConnection != nullptr;
}

bool SolverContext::HasEndConnection() const {
    if (endConnection == nullptr) {
        return false;
    }
    // The same target given for both ends has equal positions and so counts as a begin connection
    // only. With no begin set there is nothing to coincide with, and the end counts by itself.
    return begConnection == nullptr ||
           !SamePositions(begConnection->GetPosition(), endConnection->GetPosition());
}

RouteGeneration::RouteConnection* SolverContext::GetBegConnection() const {
    QZ::Precondition(HasBegConnection(), "HasBegConnection ()");
    return begConnection;
}

RouteGeneration::RouteConnection* SolverContext::GetEndConnection() const {
    QZ::Precondition(HasEndConnection(), "HasEndConnection ()");
    return endConnection;
}

XQElem::Anchor SolverContext::GetSegmentAlignment(unsigned int i) const {
    return i < segmentAlignments.size() ? segmentAlignments[i] : defaultSegmentAlignment;
}

const ODB::ConstRef<MEPPreferences::PreferenceTable>& SolverContext::GetSegmentPreferenceTable() const {
    return segmentPreferenceTable;
}

RouteSolverMethod::~RouteSolverMethod() = default;

RouteSolver::~RouteSolver() = default;

void RouteSolver::AddMethod(QZ::Owner<RouteSolverMethod> method) {
    if (QZ::Precondition(method != nullptr, "method != nullptr")) {
        methods.push_back(std::move(method));
    }
}

UInt32 RouteSolver::GetMethodCount() const {
    return static_cast<UInt32>(methods.size());
}

// Clearing the list ends the life of the earlier solutions, so references from GetSolution do not
// survive a new call, and the initial route must not be passed as a reference into that list. The
// initial route then takes index 0.
void RouteSolver::Solve(const RouteSolverSolution& initial, const SolverContext& context) {
    solutions.clear();
    solutions.push_back(initial);
    for (const QZ::Owner<RouteSolverMethod>& method : methods) {
        // The list is the caller's to fill; an empty place in it proposes nothing.
        if (!QZ::Precondition(method != nullptr, "method != nullptr")) {
            continue;
        }
        QZ::Array<RouteSolverSolution> group = method->Solve(initial, context);
        // Stable, so that routes of equal length keep the order in which the method proposed them.
        std::stable_sort(group.begin(), group.end(),
                         [](const RouteSolverSolution& a, const RouteSolverSolution& b) {
                             return a.CalcTotalLength() < b.CalcTotalLength();
                         });
        // Groups are appended whole, so lengths rise within one method's group but not across the
        // list: methods proposing lengths 7, 5 and then 3 give the initial route, 5, 7, 3. The
        // group is discarded afterwards, so its routes are moved.
        solutions.insert(solutions.end(), std::make_move_iterator(group.begin()),
                         std::make_move_iterator(group.end()));
    }
}

UInt32 RouteSolver::GetSolutionCount() const {
    return static_cast<UInt32>(solutions.size());
}

const RouteSolverSolution& RouteSolver::GetSolution(unsigned int i) const {
    if (!QZ::Precondition(i < solutions.size(), "i < solutions.GetSize ()")) {
        // The function returns a reference, so the empty route has to outlive the call; one static
        // object serves every index out of range.
        static const RouteSolverSolution none;
        return none;
    }
    return solutions[i];
}

bool RouteSolver::HasNoSolution() const {
    return solutions.empty();
}

}  // namespace MEPElem::Solver
