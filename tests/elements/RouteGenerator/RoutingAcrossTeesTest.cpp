#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "CableCarrierTee/CableCarrierTee.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTee/DuctTee.hpp"
#include "ElementSets/ElemSet.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "PipeTee/PipeTee.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementDisplay.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/Tee.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using MEPElem::RoutingElement;
using Vector = Geometry::Vector3<double>;
using Runs = QZ::Array<ODB::Ref<RoutingElement>>;

constexpr double SamePoint = 1e-10;

Workbench::RunLeg Rectangle(double width, double height) {
    return {{width, height, MEPElem::ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}};
}

Workbench::RunLeg Pipe(UInt32 dn, double diameter) {
    return {{diameter, diameter, MEPElem::ConnectorShape::Circular, dn}, XQElem::Anchor::Center, {}};
}

bool SamePlace(const Vector& a, const Vector& b) {
    return (a - b).GetLengthSqr() < SamePoint;
}

class RoutingAcrossTeesTest : public testing::Test {
protected:
    void SetUp() override {
        for (MEPElem::RoutingElementDefault* s : {static_cast<MEPElem::RoutingElementDefault*>(&duct),
                                                  static_cast<MEPElem::RoutingElementDefault*>(&pipe),
                                                  static_cast<MEPElem::RoutingElementDefault*>(&tray)}) {
            ASSERT_EQ(Workbench::SetUpRunSettings(*s, project.GetLibrarySet()), QZ::NoError);
        }
    }

    ODB::Ref<RoutingElement> Draw(const MEPElem::RoutingElementDefault& settings,
                                  const QZ::Array<Vector>& points, const QZ::Array<Workbench::RunLeg>& legs) {
        const auto run = Workbench::DrawRun(settings, {points, legs}, *project.GetProject());
        EXPECT_FALSE(run.IsNull());
        return run;
    }

    /// Ends the run on the leg of the other run that passes through its last (or first) node: a tee forms
    /// there.
    void EndOnLeg(const ODB::Ref<RoutingElement>& branch, const Vector& at, bool lastNode = true) {
        const ODB::Ref<MEPElem::RoutingNode> end =
            lastNode ? RoutingElement::GetLastNode(branch) : RoutingElement::GetFirstNode(branch);
        for (const ODB::Ref<RoutingElement>& run : AllRuns()) {
            for (const ODB::Ref<MEPElem::RoutingSegment>& segment : RoutingElement::GetSegments(run)) {
                if (run != branch && MEPElem::RoutingSegment::IsPointOnSegment(segment, at)) {
                    ASSERT_TRUE(Workbench::ConnectRunToSegment(end, segment).IsOk());
                    return;
                }
            }
        }
        FAIL() << "no leg passes there";
    }

    Runs AllRuns() const {
        Runs runs;
        for (const auto& element : project.GetProject()->GetMainElemSet()->GetElems()) {
            if (const auto run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
                runs.push_back(run);
            }
        }
        return runs;
    }

    /// The run that has a node at the point as its first (or last) node.
    ODB::Ref<RoutingElement> RunFrom(const Vector& point, bool atBegin = true) const {
        for (const ODB::Ref<RoutingElement>& run : AllRuns()) {
            const auto node = atBegin ? RoutingElement::GetFirstNode(run) : RoutingElement::GetLastNode(run);
            if (SamePlace(node->GetPosition(), point)) {
                return run;
            }
        }
        return nullptr;
    }

    /// The run that has a node at the point.
    ODB::Ref<RoutingElement> RunThrough(const Vector& point) const {
        for (const ODB::Ref<RoutingElement>& run : AllRuns()) {
            for (const auto& node : RoutingElement::GetNodes(run)) {
                if (SamePlace(node->GetPosition(), point)) {
                    return run;
                }
            }
        }
        return nullptr;
    }

    static ODB::Ref<MEPElem::Tee> TeeAtEnd(const ODB::Ref<RoutingElement>& run) {
        const auto port = RoutingElement::GetConnectedPortAtRoutingElementEnd(run);
        return port.IsNull() ? nullptr : MEPElem::AsTeeRef(ODB::Ref<EDB::GeneralElem>(port->GetMEPElement()));
    }

    static Runs Sorted(Runs runs) {
        std::ranges::sort(runs, {}, [](const auto& run) { return run.GetPointer(); });
        return runs;
    }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault duct;
    MEPElem::PipeRoutingElementDefault pipe;
    MEPElem::CableCarrierRoutingElementDefault tray;
};

TEST_F(RoutingAcrossTeesTest, EachDomainBranchesWithItsOwnTee) {
    const struct {
        const char* name;
        const MEPElem::RoutingElementDefault* settings;
        Workbench::RunLeg leg;
        const QZ::ClassInfo* tee;
    } cases[] = {
        {"duct", &duct, Rectangle(0.4, 0.2), &MEPElem::DuctTee::dynamicClass},
        {"pipe", &pipe, Pipe(50, 0.0603), &MEPElem::PipeTee::dynamicClass},
        {"cable carrier", &tray, Rectangle(0.3, 0.1), &MEPElem::CableCarrierTee::dynamicClass},
    };
    double y = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        y += 10.0;
        const auto main = Draw(*c.settings, {{0, y, 0}, {6, y, 0}}, {c.leg});
        EXPECT_EQ(main->GetBranchElemClassInfo(), c.tee);
        const auto branch = Draw(*c.settings, {{3, y + 4, 0}, {3, y, 0}}, {c.leg});
        EndOnLeg(branch, {3, y, 0});
        const auto tee = TeeAtEnd(branch);
        ASSERT_FALSE(tee.IsNull());
        EXPECT_EQ(tee->GetClassInfo(), c.tee);

        // The tee is drawn as its branch run is.
        MEPElem::RoutingElementSubElemOverrideParameters overrides = branch->GetOverrideParameters();
        overrides.SetContourPen(static_cast<Int16>(overrides.GetContourPen() + 7));
        branch->SetOverrideParameters(overrides);
        const auto record =
            MEPElem::GetMEPRoutingElementAttributesDictParameters(ODB::ConstRef<MEPElem::Tee>(tee));
        EXPECT_EQ(record, MEPElem::GetMEPRoutingElementAttributesDictParameters(
                              ODB::ConstRef<RoutingElement>(branch)));
        EXPECT_NE(record, MEPElem::GetMEPRoutingElementAttributesDictParameters(
                              ODB::ConstRef<RoutingElement>(RunFrom({0, y, 0}))));
    }
}

TEST(RoutingAcrossTeesRecordTest, ATeeWithoutItsThreeRunsHasAnEmptyRecord) {
    const KPS::MEPRoutingElementAttributesDictParameters empty;
    EXPECT_EQ(MEPElem::GetMEPRoutingElementAttributesDictParameters(ODB::ConstRef<MEPElem::Tee>()), empty);
    const ODB::Ref<MEPElem::DuctTee> loose = ODB::New<MEPElem::DuctTee>();
    EXPECT_EQ(MEPElem::GetMEPRoutingElementAttributesDictParameters(ODB::ConstRef<MEPElem::Tee>(loose)),
              empty);
}

TEST_F(RoutingAcrossTeesTest, WalksCollectTheBranchesAlongTheMainLine) {
    Draw(duct, {{0, 0, 0}, {12, 0, 0}}, {Rectangle(0.4, 0.2)});
    const auto first = Draw(duct, {{3, 4, 0}, {3, 0, 0}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(first, {3, 0, 0});
    const auto second = Draw(duct, {{8, -4, 0}, {8, 0, 0}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(second, {8, 0, 0});
    const auto left = RunFrom({0, 0, 0});
    const auto middle = RunFrom({3, 0, 0});
    const auto right = RunFrom({12, 0, 0}, false);
    ASSERT_FALSE(left.IsNull());
    ASSERT_FALSE(middle.IsNull());
    ASSERT_FALSE(right.IsNull());

    const struct {
        const char* name;
        ODB::Ref<RoutingElement> from;
        Runs expected;
    } cases[] = {
        {"from the left end", left, {left, first, second}},
        {"from the middle", middle, {middle, first, second}},
        {"from the right end", right, {right, second, first}},
        {"from a branch", first, {first}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MEPElem::RouteCalculation::CollectRoutingElementsPastBranches(c.from), c.expected);
    }
}

TEST_F(RoutingAcrossTeesTest, WalksRoundARingOfTeesEnd) {
    // A square loop whose ends meet at the origin, three branches on its sides, then the ends joined.
    Draw(duct, {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}, {0, 0, 0}},
         {Rectangle(0.4, 0.2), Rectangle(0.4, 0.2), Rectangle(0.4, 0.2), Rectangle(0.4, 0.2)});
    const auto b1 = Draw(duct, {{3, -4, 0}, {3, 0, 0}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(b1, {3, 0, 0});
    const auto b2 = Draw(duct, {{3, 10, 0}, {3, 6, 0}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(b2, {3, 6, 0});
    const auto b3 = Draw(duct, {{-4, 3, 0}, {0, 3, 0}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(b3, {0, 3, 0});
    const auto closing = RunFrom({0, 0, 0}, false);
    const auto opening = RunFrom({0, 0, 0});
    ASSERT_FALSE(closing.IsNull());
    ASSERT_FALSE(opening.IsNull());
    ASSERT_TRUE(Workbench::ConnectRunToNode(RoutingElement::GetLastNode(closing),
                                            RoutingElement::GetFirstNode(opening))
                    .IsOk());

    // Every run of the ring reaches the three branches once, whichever run the walk starts from.
    for (const ODB::Ref<RoutingElement>& run : AllRuns()) {
        if (run == b1 || run == b2 || run == b3) {
            continue;
        }
        SCOPED_TRACE(RoutingElement::GetFirstNode(run)->GetPosition().x);
        const Runs collected = MEPElem::RouteCalculation::CollectRoutingElementsPastBranches(run);
        EXPECT_EQ(Sorted(collected), Sorted({run, b1, b2, b3}));
    }
}

TEST_F(RoutingAcrossTeesTest, AWalkThatMeetsATeeFromItsBranchStillPassesItAlongTheMain) {
    // A main line with a branch c at x = 2, and a loop that leaves its end at x = 9, has a branch b at
    // x = 12 and comes back to the main line at x = 5 as a branch. The loop's far part is turned to begin at
    // x = 5: the walk from it meets that tee from its branch before it passes it along the main line.
    Draw(duct, {{0, 0, 0}, {9, 0, 0}}, {Rectangle(0.4, 0.2)});
    const auto c = Draw(duct, {{2, -4, 0}, {2, 0, 0}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(c, {2, 0, 0});
    const auto loop =
        Draw(duct, {{9, 0, 0}, {14, 0, 0}, {14, 4, 0}, {5, 4, 0}, {5, 0, 0}},
             {Rectangle(0.4, 0.2), Rectangle(0.4, 0.2), Rectangle(0.4, 0.2), Rectangle(0.4, 0.2)});
    EndOnLeg(loop, {5, 0, 0});
    const auto b = Draw(duct, {{12, -4, 0}, {12, 0, 0}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(b, {12, 0, 0});
    const auto mainEnd = RunFrom({5, 0, 0});
    const auto loopStart = RunFrom({9, 0, 0});
    ASSERT_FALSE(mainEnd.IsNull());
    ASSERT_FALSE(loopStart.IsNull());
    ASSERT_TRUE(Workbench::ConnectRunToNode(RoutingElement::GetLastNode(mainEnd),
                                            RoutingElement::GetFirstNode(loopStart))
                    .IsOk());
    const auto loopBack = RunThrough({14, 4, 0});
    ASSERT_FALSE(loopBack.IsNull());
    loopBack->ReverseDirection();
    ASSERT_TRUE(SamePlace(RoutingElement::GetFirstNode(loopBack)->GetPosition(), {5, 0, 0}));

    Runs mains;
    for (const ODB::Ref<RoutingElement>& run : AllRuns()) {
        if (run != b && run != c) {
            mains.push_back(run);
        }
    }
    ASSERT_EQ(mains.size(), 4u);
    // Each run of the main line and the loop reaches all three branches.
    for (const ODB::Ref<RoutingElement>& run : mains) {
        SCOPED_TRACE(RoutingElement::GetFirstNode(run)->GetPosition().x);
        Runs collected = Sorted(MEPElem::RouteCalculation::CollectRoutingElementsPastBranches(run));
        collected.erase(std::unique(collected.begin(), collected.end()), collected.end());
        Runs expected = Sorted({run, loopBack, b, c});
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(collected, expected);
    }
}

TEST_F(RoutingAcrossTeesTest, ARiserIntoATeeBranchTakesTheBranchPortsWidthVector) {
    // Risers that end on the branch of a level main along x. A rectangular main is turned to the riser, so
    // the riser's width vector is the port's turned a quarter about its direction; a round one is not.
    const struct {
        const char* name;
        const MEPElem::RoutingElementDefault* settings;
        Workbench::RunLeg main;
        Workbench::RunLeg riser;
        bool turned;
    } cases[] = {
        {"rectangular", &duct, Rectangle(0.4, 0.2), Rectangle(0.3, 0.2), true},
        {"round", &pipe, Pipe(50, 0.0603), Pipe(32, 0.0424), false},
    };
    double y = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        y += 10.0;
        Draw(*c.settings, {{0, y, 0}, {6, y, 0}}, {c.main});
        const auto riser = Draw(*c.settings, {{3, y, -4}, {3, y, 0}}, {c.riser});
        EndOnLeg(riser, {3, y, 0});
        const auto port = RoutingElement::GetConnectedPortAtRoutingElementEnd(riser);
        ASSERT_FALSE(port.IsNull());
        const Vector width = port->GetWidthVector(false);
        const Vector expected = c.turned ? Geometry::Cross(width, port->GetDirectionVector(false)) : width;
        const MEPElem::RouteCalculation::RoutingElementRefLineAdapter adapter{
            ODB::ConstRef<RoutingElement>(riser)};
        EXPECT_TRUE(SamePlace(adapter.GetWidthVector(0), expected));
        // Turned, the riser's width lies across the main; else along it.
        EXPECT_NEAR(std::abs(adapter.GetWidthVector(0).x), c.turned ? 0.0 : 1.0, 1e-9);
    }
}

TEST_F(RoutingAcrossTeesTest, ARiserTakesItsWidthVectorThroughATeeOnItsMainAxis) {
    // A riser that turns level at its top, and a branch that joins it halfway up.
    Draw(duct, {{0, 0, 0}, {0, 0, 6}, {0, 5, 6}}, {Rectangle(0.4, 0.2), Rectangle(0.4, 0.2)});
    const auto branch = Draw(duct, {{-4, 0, 3}, {0, 0, 3}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(branch, {0, 0, 3});
    const auto lower = RunFrom({0, 0, 0});
    ASSERT_FALSE(lower.IsNull());
    ASSERT_EQ(lower->GetSegmentCount(), 1u);
    // The upper run's level leg runs along +y, whose width vector is -x.
    const MEPElem::RouteCalculation::RoutingElementRefLineAdapter adapter{
        ODB::ConstRef<RoutingElement>(lower)};
    EXPECT_TRUE(SamePlace(adapter.GetWidthVector(0), {-1, 0, 0}));
}

// A riser whose run past the tee is gone (deleted without the delete tool, which would dissolve the tee, or
// lost from a damaged file) takes the width vector of the tee's own main port; the walk along the main line
// stops at the tee with its branch. Neither is reported.
TEST_F(RoutingAcrossTeesTest, ATeeWithoutItsOtherMainRunEndsTheLookThroughIt) {
    Draw(duct, {{0, 0, 0}, {0, 0, 6}}, {Rectangle(0.4, 0.2)});
    const auto branch = Draw(duct, {{-4, 0, 3}, {0, 0, 3}}, {Rectangle(0.3, 0.2)});
    EndOnLeg(branch, {0, 0, 3});
    const auto lower = RunFrom({0, 0, 0});
    const auto upper = RunFrom({0, 0, 6}, false);
    ASSERT_FALSE(lower.IsNull());
    ASSERT_FALSE(upper.IsNull());
    ASSERT_NE(lower, upper);
    const ODB::Ref<MEPElem::MEPPort> teePort = RoutingElement::GetConnectedPortAtRoutingElementEnd(lower);
    ASSERT_FALSE(TeeAtEnd(lower).IsNull());

    upper.Delete();
    ASSERT_FALSE(TeeAtEnd(lower).IsNull()) << "the tee stays on the runs it still has";
    const MEPElem::RouteCalculation::RoutingElementRefLineAdapter adapter{
        ODB::ConstRef<RoutingElement>(lower)};
    EXPECT_TRUE(SamePlace(adapter.GetWidthVector(0), teePort->GetWidthVector(false)));
    EXPECT_EQ(Sorted(MEPElem::RouteCalculation::CollectRoutingElementsPastBranches(lower)),
              Sorted({lower, RunFrom({-4, 0, 3})}));
    Workbench::RefreshRun(lower);
}

}  // namespace
