/*
 * Checks the solver layer, where a route is plain data: points, one section per leg, a default
 * section and offsets. It covers how RouteSolver orders what its methods propose, how a
 * RouteSolverSolution is measured, compared, extended, read from a run and written back to one,
 * and when a SolverContext has a connection at either end. FixedMethod stands in for a real
 * search, so the expected order follows from the lengths it is given. Route builds the data side
 * of a test and MakeRun the model side.
 */
#include <gtest/gtest.h>

#include "RouteGenerator/RouteSolver.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "elements/RouteGenerator/SolverTestConnection.hpp"

namespace {

using MEPElem::ConnectorShape;
using MEPElem::RoutingElement;
using MEPElem::Solver::RouteSolver;
using MEPElem::Solver::RouteSolverMethod;
using MEPElem::Solver::RouteSolverSolution;
using MEPElem::Solver::SolverContext;
using MEPElem::Solver::SolverContextData;
using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using Vector = Geometry::Vector3<double>;
using Testing::SolverTestConnection;
using XQElem::Anchor;

Section Rect(double width, double height) {
    return {width, height, ConnectorShape::Rectangular, {}};
}

Section Round(double diameter) {
    return {diameter, diameter, ConnectorShape::Circular, {}};
}

// With no sections given, each leg gets a 0.4 by 0.2 one. A list that is given is taken as it is,
// even when it does not match the number of legs; the test of an incomplete route relies on that.
RouteSolverSolution Route(QZ::Array<Vector> coords, QZ::Array<Section> sections = {}) {
    RouteSolverSolution solution;
    solution.coords = std::move(coords);
    solution.crossSections = std::move(sections);
    // The size check also keeps the subtraction below from wrapping round when there are no
    // points.
    if (solution.crossSections.empty() && solution.coords.size() > 1) {
        solution.crossSections.assign(solution.coords.size() - 1, Rect(0.4, 0.2));
    }
    return solution;
}

/// A straight route along x of the given length, so that a group's order shows in its lengths.
RouteSolverSolution Straight(double length) {
    return Route({{0, 0, 0}, {length, 0, 0}});
}

/// Proposes fixed routes and remembers what it was asked to solve.
class FixedMethod final : public RouteSolverMethod {
public:
    explicit FixedMethod(QZ::Array<RouteSolverSolution> proposals, QZ::Array<RouteSolverSolution>* asked)
        : proposals(std::move(proposals)), asked(asked) {}
    // Ignores the context and returns the same proposals each time, so a second solve differs from
    // the first by its initial route alone.
    QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& initial,
                                         const SolverContext&) const override {
        asked->push_back(initial);
        return proposals;
    }

private:
    QZ::Array<RouteSolverSolution> proposals;
    // Not owned. Solve is const and still has to record its input, hence the pointer. The test's
    // list is declared before the solver and so outlives the methods that write to it.
    QZ::Array<RouteSolverSolution>* asked;
};

QZ::Array<double> Lengths(const RouteSolver& solver) {
    QZ::Array<double> lengths;
    for (UInt32 i = 0; i < solver.GetSolutionCount(); ++i) {
        lengths.push_back(solver.GetSolution(i).CalcTotalLength());
    }
    return lengths;
}

TEST(RouteSolver, GivesTheInitialRouteThenOneGroupPerMethodEachFromTheShortest) {
    QZ::Array<RouteSolverSolution> asked;
    RouteSolver solver;
    EXPECT_TRUE(solver.HasNoSolution());
    // Proposed out of order: 5, 2, 3 has to come out as 2, 3, 5. The last method's 1 is the
    // shortest of all and still stays behind this group, and the initial route comes first
    // although it is the longest.
    solver.AddMethod(std::make_unique<FixedMethod>(
        QZ::Array<RouteSolverSolution>{Straight(5), Straight(2), Straight(3)}, &asked));
    // Proposes nothing and so adds no group, but it is asked like the others, which makes three
    // entries in the list.
    solver.AddMethod(std::make_unique<FixedMethod>(QZ::Array<RouteSolverSolution>{}, &asked));
    solver.AddMethod(
        std::make_unique<FixedMethod>(QZ::Array<RouteSolverSolution>{Straight(4), Straight(1)}, &asked));
    const RouteSolverSolution initial = Straight(10);
    const SolverContext context{SolverContextData{}};

    solver.Solve(initial, context);
    EXPECT_EQ(Lengths(solver), (QZ::Array<double>{10, 2, 3, 5, 1, 4})) << "groups are not merged by length";
    ASSERT_EQ(asked.size(), 3U);
    for (const RouteSolverSolution& input : asked) {
        EXPECT_EQ(input, initial) << "every method starts from the initial route";
    }

    solver.Solve(Straight(7), context);
    EXPECT_EQ(Lengths(solver), (QZ::Array<double>{7, 2, 3, 5, 1, 4})) << "a new solve starts afresh";

    // Without methods the initial route is the one solution.
    RouteSolver bare;
    bare.Solve(initial, context);
    EXPECT_FALSE(bare.HasNoSolution());
    EXPECT_EQ(Lengths(bare), (QZ::Array<double>{10}));

    {
        const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition, "method != nullptr");
        bare.AddMethod(nullptr);
        EXPECT_EQ(bare.GetMethodCount(), 0U);
    }
    {
        const Testing::ExpectedReports passedOver(QZ::Report::Kind::Precondition, "method != nullptr");
        // AddMethod refuses null, so the empty place is put straight into the solver's list. Solve
        // has to step over it and still run the methods on either side.
        solver.methods.insert(solver.methods.begin() + 1, nullptr);
        solver.Solve(initial, context);
        EXPECT_EQ(Lengths(solver), (QZ::Array<double>{10, 2, 3, 5, 1, 4}))
            << "an empty place proposes nothing";
    }
    // The solver holds one solution, so index 1 is past the end: it is reported, and an empty
    // solution comes back.
    const Testing::ExpectedReports pastTheEnd(QZ::Report::Kind::Precondition, "i < solutions.GetSize ()");
    EXPECT_TRUE(bare.GetSolution(1).coords.empty());
}

TEST(RouteSolverSolution, LengthEqualityAndInsertion) {
    EXPECT_EQ(RouteSolverSolution().CalcTotalLength(), 0.0);
    EXPECT_EQ(Route({{1, 2, 3}}).CalcTotalLength(), 0.0);
    EXPECT_DOUBLE_EQ(Route({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}).CalcTotalLength(), 7.0);

    RouteSolverSolution a = Route({{0, 0, 0}, {1, 0, 0}}, {Rect(0.4, 0.2)});
    RouteSolverSolution b = a;
    b.defaultCrossSection = Round(0.1);
    b.reflineOffsets.Put(0, {0.1, 0.0});
    EXPECT_EQ(a, b) << "the default section and the offsets are not compared";
    b.coords[1].x = 1.0 + 1e-12;
    EXPECT_FALSE(a == b) << "coordinates compare exactly";
    b = a;
    b.crossSections[0] = Rect(0.4, 0.3);
    EXPECT_FALSE(a == b);
    b = a;
    // The points are still equal; one section more is enough to make the routes differ.
    b.crossSections.push_back(Rect(0.4, 0.2));
    EXPECT_FALSE(a == b);

    RouteSolverSolution route = Route({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, {Rect(0.4, 0.2), Rect(0.3, 0.2)});
    route.reflineOffsets.Put(1, {0.0, 0.1});
    // The new point becomes node 2 and the new section leg 1, from node 1 to the new node. The old
    // leg 1 with its 0.3 wide section moves up to leg 2. Offsets are not moved along, so the one
    // put at 1 now stands at the inserted leg's index.
    route.InsertSegmentAfterNode(1, {4, 2, 0}, Round(0.2));
    EXPECT_EQ(route.coords, (QZ::Array<Vector>{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, 4, 0}}));
    EXPECT_EQ(route.crossSections, (QZ::Array<Section>{Rect(0.4, 0.2), Round(0.2), Rect(0.3, 0.2)}));
    EXPECT_TRUE(route.reflineOffsets.ContainsKey(1) && !route.reflineOffsets.ContainsKey(2))
        << "the offsets keep their indices";

    const RouteSolverSolution before = route;
    const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition, "i < coords.GetSize ()");
    route.InsertSegmentAfterNode(4, {9, 9, 0}, Round(0.2));
    EXPECT_EQ(route, before) << "no node 4 to follow";
}

/// A test run along the points, with the given section on each leg.
ODB::Ref<Testing::TestRoutingElement> MakeRun(const QZ::Array<Vector>& points,
                                              const QZ::Array<Section>& sections) {
    ODB::Ref<Testing::TestRoutingElement> run = Testing::TestRoutingElement::NewChain(points);
    const ODB::Ref<RoutingElement> element = run;
    // Runs over the sections and not the legs: an empty list leaves the legs as the chain made
    // them, and a list must not be longer than the number of legs.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const ODB::Ref<MEPElem::RoutingSegment> segment =
            RoutingElement::GetSegment(element, static_cast<UInt32>(i));
        segment->SetCrossSectionShape(sections[i].GetShape());
        segment->SetCrossSectionWidth(sections[i].GetWidth());
        segment->SetCrossSectionHeight(sections[i].GetHeight());
    }
    return run;
}

QZ::Array<Vector> Positions(const ODB::ConstRef<RoutingElement>& element) {
    QZ::Array<Vector> positions;
    for (UInt32 i = 0; i < element->GetNodeCount(); ++i) {
        positions.push_back(RoutingElement::GetNode(element, i)->GetPosition());
    }
    return positions;
}

TEST(RouteSolverSolution, TakesTheNodesAndLegsOfARun) {
    const ODB::Ref<RoutingElement> run =
        MakeRun({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}, {Rect(0.4, 0.2), Round(0.25)});
    // The default segment is separate from the legs: its 0.5 shows up in the default section and
    // leaves the 0.4 and 0.25 of the legs alone.
    RoutingElement::GetDefaultRoutingSegment(run)->SetCrossSectionWidth(0.5);
    const RouteSolverSolution solution{ODB::ConstRef<RoutingElement>(run)};
    EXPECT_EQ(solution.coords, (QZ::Array<Vector>{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}));
    ASSERT_EQ(solution.crossSections.size(), 2U);
    EXPECT_EQ(solution.crossSections[0].GetWidth(), 0.4);
    EXPECT_EQ(solution.crossSections[1].GetShape(), ConnectorShape::Circular);
    EXPECT_EQ(solution.crossSections[1].GetWidth(), 0.25);
    EXPECT_EQ(solution.defaultCrossSection.GetWidth(), 0.5);
    EXPECT_TRUE(solution.reflineOffsets.IsEmpty());

    const RouteSolverSolution empty{ODB::ConstRef<RoutingElement>(Testing::TestRoutingElement::New())};
    EXPECT_TRUE(empty.coords.empty() && empty.crossSections.empty());
}

TEST(RouteSolverSolution, ApplyingGrowsOrShrinksTheRunAtItsEnd) {
    struct Case {
        const char* name;
        QZ::Array<Vector> runPoints;
        QZ::Array<Vector> route;
    };
    // Covers growth from two nodes to four, shrinking from four to two, a start from nothing, and
    // a route of a single node, which leaves a run without legs. The nodes that remain also have
    // to move, for example from (1, 0, 0) to (2, 0, 0) in the first case.
    const Case cases[] = {
        {"more nodes", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
        {"fewer nodes", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}, {{5, 0, 0}, {5, 3, 0}}},
        {"a run without nodes", {}, {{0, 0, 1}, {0, 4, 1}, {3, 4, 1}}},
        {"one node left", {{0, 0, 0}, {1, 0, 0}}, {{7, 7, 0}}},
    };
    for (const Case& c : cases) {
        const ODB::Ref<RoutingElement> run =
            c.runPoints.empty() ? ODB::Ref<RoutingElement>(Testing::TestRoutingElement::New())
                                : ODB::Ref<RoutingElement>(MakeRun(c.runPoints, {}));
        QZ::Array<Section> sections;
        // Widths rise by 0.1 from leg to leg, so a section written to the wrong leg shows. Adding
        // to i instead of subtracting from the size gives no section for a route of one point.
        for (std::size_t i = 0; i + 1 < c.route.size(); ++i) {
            sections.push_back(Rect(0.1 * static_cast<double>(i + 1), 0.2));
        }
        RouteSolverSolution route = Route(c.route, sections);
        // Round, while the legs are rectangular, so a default section written to a leg, or the
        // other way round, is noticed.
        route.defaultCrossSection = Round(0.3);
        route.ApplyToRoutingElement(run);

        EXPECT_EQ(Positions(run), c.route) << c.name;
        // Fatal, because the loop uses the leg's index to read the sections and the positions.
        ASSERT_EQ(run->GetSegmentCount(), c.route.size() - 1) << c.name;
        const QZ::Array<Vector> positions = Positions(run);
        for (UInt32 i = 0; i < run->GetSegmentCount(); ++i) {
            const ODB::Ref<MEPElem::RoutingSegment> segment = RoutingElement::GetSegment(run, i);
            // Positions alone would not show how the run is linked; each leg must also join two
            // neighbouring nodes in order.
            EXPECT_EQ(RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition(), positions[i]) << c.name;
            EXPECT_EQ(RoutingElement::GetEndNodeOfSegment(segment)->GetPosition(), positions[i + 1])
                << c.name;
            EXPECT_EQ(segment->GetCrossSectionWidth(), sections[i].GetWidth()) << c.name << " leg " << i;
            EXPECT_EQ(segment->GetCrossSectionShape(), ConnectorShape::Rectangular) << c.name;
        }
        const ODB::Ref<MEPElem::RoutingSegment> defaults = RoutingElement::GetDefaultRoutingSegment(run);
        EXPECT_EQ(defaults->GetCrossSectionShape(), ConnectorShape::Circular) << c.name;
        EXPECT_EQ(defaults->GetCrossSectionWidth(), 0.3) << c.name;
    }
}

TEST(RouteSolverSolution, ApplyingWritesShapeBeforeSizeAndLeavesDNAndOffsetsOut) {
    // Starts round, so that applying the route has to change the shape as well as the size.
    const ODB::Ref<RoutingElement> run = MakeRun({{0, 0, 0}, {3, 0, 0}}, {Round(0.2)});
    const ODB::Ref<MEPElem::RoutingSegment> segment = RoutingElement::GetSegment(run, 0);
    // Kept for comparison: the route's section carries a DN of 250, and the leg must still have
    // its own value afterwards.
    const QZ::Optional<UInt32> dnBefore = segment->GetCrossSectionDN();
    RouteSolverSolution route =
        Route({{0, 0, 0}, {3, 0, 0}}, {Section(0.5, 0.3, ConnectorShape::Rectangular, 250)});
    route.defaultCrossSection = Rect(0.6, 0.4);
    route.reflineOffsets.Put(0, {0.2, 0.1});
    route.ApplyToRoutingElement(run);

    EXPECT_EQ(segment->GetCrossSectionShape(), ConnectorShape::Rectangular);
    EXPECT_EQ(segment->GetCrossSectionWidth(), 0.5) << "a round leg made rectangular keeps the new width";
    EXPECT_EQ(segment->GetCrossSectionHeight(), 0.3);
    EXPECT_EQ(segment->GetCrossSectionDN(), dnBefore);
    EXPECT_EQ(RoutingElement::GetDefaultRoutingSegment(run)->GetCrossSectionWidth(), 0.6);
}

TEST(RouteSolverSolution, ApplyingAnIncompleteRouteLeavesTheRunAlone) {
    const QZ::Array<Vector> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    const ODB::Ref<RoutingElement> run = MakeRun(points, {Rect(0.4, 0.2), Rect(0.4, 0.2)});
    // The first route has no points. The second has four points, which need three sections, but
    // only one. Its points, its node count and its 0.1 width all differ from the run's, so a route
    // applied in part would show.
    const RouteSolverSolution cases[] = {
        RouteSolverSolution(), Route({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {7, 1, 0}}, {Rect(0.1, 0.1)})};
    for (const RouteSolverSolution& route : cases) {
        route.ApplyToRoutingElement(run);
        EXPECT_EQ(Positions(run), points);
        EXPECT_EQ(RoutingElement::GetSegment(run, 0)->GetCrossSectionWidth(), 0.4);
    }
}

TEST(SolverContext, ConnectionsAlignmentsAndTheirPreconditions) {
    const SolverContextData fresh;
    EXPECT_EQ(fresh.begConnection, nullptr);
    EXPECT_EQ(fresh.endConnection, nullptr);
    EXPECT_EQ(fresh.defaultSegmentAlignment, Anchor::Center);
    EXPECT_TRUE(fresh.segmentPreferenceTable.IsNull());

    // The contexts hold plain pointers to these connections, which therefore live until the end of
    // the test.
    SolverTestConnection p({{0, 0, 0}});
    SolverTestConnection q({{5, 0, 0}});
    // A different object from p at the same place. As the end of a route that begins at p it does
    // not count, so it is the position that matters and not the address. The next connection
    // shares p's point but has a second one, and does count.
    SolverTestConnection atP({{0, 0, 0}});
    SolverTestConnection segmentFromP({{0, 0, 0}, {0, 3, 0}});
    struct Case {
        const char* name;
        SolverTestConnection* beg;
        SolverTestConnection* end;
        bool hasBeg;
        bool hasEnd;
    };
    const Case cases[] = {
        {"free", nullptr, nullptr, false, false},     {"both", &p, &q, true, true},
        {"end only", nullptr, &q, false, true},       {"begin only", &p, nullptr, true, false},
        {"both at one place", &p, &atP, true, false}, {"end with more points", &p, &segmentFromP, true, true},
    };
    for (const Case& c : cases) {
        SolverContextData data;
        data.begConnection = c.beg;
        data.endConnection = c.end;
        const SolverContext context(data);
        EXPECT_EQ(context.HasBegConnection(), c.hasBeg) << c.name;
        EXPECT_EQ(context.HasEndConnection(), c.hasEnd) << c.name;
    }

    SolverContextData data;
    data.begConnection = &p;
    data.endConnection = &atP;
    // Sections for legs 0 and 1 only; asking for leg 2 gives the default alignment.
    data.segmentAlignments = {Anchor::LeftBottom, Anchor::RightTop};
    data.defaultSegmentAlignment = Anchor::CenterTop;
    const SolverContext context(data);
    EXPECT_EQ(context.GetBegConnection(), &p);
    {
        const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "HasEndConnection ()");
        EXPECT_EQ(context.GetEndConnection(), &atP) << "the end at the begin is still given";
    }
    EXPECT_EQ(context.GetSegmentAlignment(1), Anchor::RightTop);
    EXPECT_EQ(context.GetSegmentAlignment(2), Anchor::CenterTop);

    const SolverContext free{SolverContextData{}};
    // With no connection set, the call is reported and gives null, whereas the end at the begin
    // above was reported and still returned.
    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "HasBegConnection ()");
    EXPECT_EQ(free.GetBegConnection(), nullptr);
}

}  // namespace
