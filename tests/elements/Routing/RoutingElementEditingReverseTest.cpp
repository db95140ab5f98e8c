/*
 * Checks that turning a run round changes its direction and nothing about where things are, and
 * that resetting custom members touches only their settings. Places are recorded, ReverseDirection
 * is called, and the same places are looked for again; a second reversal has to restore the start.
 * ReverseDirection works on the run's nodes and legs, so the tests that look at parts refresh the
 * run after each reversal and before reading them. Ports are sorted so that they compare in either
 * direction, while kinds and width vectors are compared in run order.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include <gtest/gtest.h>

#include "DuctTakeOff/DuctTakeOff.hpp"
#include "DuctTakeOff/DuctTakeOffDefault.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Port/MEPPort.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "RoutingElementEditingFixture.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "TakeOff/TakeOffConstructionParameters.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;
using MEPElem::SplitPointReferenceNode;
using Testing::Points;
using RunRef = ODB::Ref<RoutingElement>;

using Vector = Geometry::Vector3<double>;

using RoutingElementEditingReverseTest = Testing::RunEditingFixture;

/// Every port of the parts along the run, in an order that does not depend on the run's direction.
Points SortedPorts(const RunRef& run) {
    Points ports;
    for (const ODB::ConstRef<MEPElem::MEPElement>& part : Workbench::PartsAlong(run)) {
        for (UInt32 i = 0; i < part->GetPortCount(); ++i) {
            ports.push_back(MEPElem::MEPElement::GetPort(part, i)->GetPosition());
        }
    }
    // Rounds to steps of 1e-6 for ordering only. Two ports at x = 3 that differ by rounding noise
    // then tie in x and are ordered by y; with raw values the noise could order them differently
    // after a reversal, and SamePoints would compare the wrong pairs. The positions returned stay
    // unrounded.
    const auto key = [](const Vector& v) {
        constexpr double Grid = 1e6;
        return std::make_tuple(std::round(v.x * Grid), std::round(v.y * Grid), std::round(v.z * Grid));
    };
    std::sort(ports.begin(), ports.end(), [&](const Vector& a, const Vector& b) { return key(a) < key(b); });
    return ports;
}

// Gives one vector for each straight in run order and passes over bends and transitions. The
// result has the same type as Points, so SamePoints can compare directions too.
QZ::Array<Vector> StraightWidthVectors(const RunRef& run) {
    QZ::Array<Vector> widths;
    for (const ODB::ConstRef<MEPElem::MEPElement>& part : Workbench::PartsAlong(run)) {
        if (ODB::IsType<MEPElem::RigidSegment>(part)) {
            widths.push_back(part->GetWidthVector());
        }
    }
    return widths;
}

TEST_F(RoutingElementEditingReverseTest, AReversedRunRunsBackOverTheSameNodesAndHoles) {
    const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {6, 3, 0}});
    ASSERT_FALSE(run.IsNull());
    // Two calls give two distinct ports, so an exchange of begin and end can be told from no
    // change at all.
    const ODB::Ref<MEPElem::MEPPort> begin = SparePort();
    const ODB::Ref<MEPElem::MEPPort> end = SparePort();
    RoutingElement::ConnectRoutingElementBeginToPort(run, begin);
    RoutingElement::ConnectRoutingElementEndToPort(run, end);
    AddHole(run, 0, 1.0, 0.5);
    AddHole(run, 1, 1.5);
    AddHole(run, 2, 2.0, 0.25);
    // The middle leg hangs on its left edge and the last one beside the line. Reversed, their width vectors
    // turn, so the sections keep their places with the anchor and the offset across mirrored.
    const ODB::Ref<RoutingSegment> middle = RoutingElement::GetSegment(run, 1);
    const ODB::Ref<RoutingSegment> last = RoutingElement::GetSegment(run, 2);
    middle->SetAnchor(XQElem::Anchor::LeftCenter);
    last->SetReferenceOffsetX(0.1);
    last->SetReferenceOffsetY(0.05);
    // Taken once ports, holes, anchor and offsets are all set, because the second reversal has to
    // come back to exactly this.
    const Testing::RunState state = StateOf(run);
    const auto holes = Holes(run);
    const Points nodes = NodePositions(run);

    run->ReverseDirection();
    // The reverse iterators build the expected list: (6,3,0), (3,3,0), (3,0,0), (0,0,0).
    EXPECT_TRUE(Testing::SamePoints({nodes.rbegin(), nodes.rend()}, NodePositions(run)));
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementBegin(run), end);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementEnd(run), begin);
    // Leg 0 is now the former last leg, running from (6,3,0) to (3,3,0). Measuring from its end
    // node means measuring from (3,3,0), the node it used to begin at.
    EXPECT_EQ(RoutingElement::GetSegment(run, 0)->GetSplitPointReferenceNode(),
              SplitPointReferenceNode::EndNode);
    // The references follow the segments and not their indices: last is now leg 0. Across the leg
    // the offset changes sign, from 0.1 to -0.1, while 0.05 in the other direction stays.
    EXPECT_EQ(middle->GetAnchor(), XQElem::Anchor::RightCenter);
    EXPECT_EQ(last->GetReferenceOffset(), (Geometry::Vector2<double>{-0.1, 0.05}));
    // Rotations are set to 0 on both sides so that only positions count here, as a rotation reads
    // differently on a leg that runs the other way. They are compared in full after the second
    // reversal.
    QZ::Array<Testing::HolePlace> places;
    for (const Testing::HolePlace& hole : Holes(run)) {
        places.push_back({hole.position, 0.0});
    }
    QZ::Array<Testing::HolePlace> expected;
    for (const Testing::HolePlace& hole : holes) {
        expected.push_back({hole.position, 0.0});
    }
    EXPECT_TRUE(Testing::SameHoles(expected, places));

    run->ReverseDirection();
    // Holds only if the second reversal restores the same objects in the same order and exactly
    // the same numbers, with no tolerance.
    EXPECT_EQ(StateOf(run), state);
    EXPECT_TRUE(Testing::SameHoles(holes, Holes(run)));
    // The recorded state holds neither anchor nor offset, so both are checked on their own.
    EXPECT_EQ(middle->GetAnchor(), XQElem::Anchor::LeftCenter);
    EXPECT_EQ(last->GetReferenceOffset(), (Geometry::Vector2<double>{0.1, 0.05}));
}

TEST_F(RoutingElementEditingReverseTest, AReversedRunIsGeneratedBackwards) {
    const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {6, 3, 0}});
    ASSERT_FALSE(run.IsNull());
    AddHole(run, 0, 1.0);
    // Hung off the line on the middle leg, the parts step aside there and back: the same parts, met the other
    // way round.
    RoutingElement::GetSegment(run, 1)->SetAnchor(XQElem::Anchor::LeftTop);
    // The ports and kinds to compare with must come from parts generated with the new anchor.
    Refreshed(run);
    const Points ports = SortedPorts(run);
    ASSERT_EQ(Testing::KindsAlong(run), "straight bend transition straight bend transition straight");
    run->ReverseDirection();
    Refreshed(run);
    // Exactly the earlier sequence read from its far end, so each transition stays at the same
    // side of its bend in space.
    EXPECT_TRUE(Testing::RunJoinsUp(run, "straight transition bend straight transition bend straight"));
    EXPECT_TRUE(Testing::SamePoints(ports, SortedPorts(run)));
    const auto parts = Workbench::PartsAlong(run);
    // Fatal, because front and back need at least one part.
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(MEPElem::MEPElement::GetPort(parts.front(), 0)->GetPosition(),
              Geometry::Vector3<double>(6, 3, 0));
    EXPECT_EQ(MEPElem::MEPElement::GetPort(parts.back(), 1)->GetPosition(),
              Geometry::Vector3<double>(0, 0, 0));
}

// A riser between level legs at a right angle takes its section's width from the leg before it, and the
// twist to the next leg's section sits at its top. Reversed, the run keeps every part where it was and each
// straight's width vector on its line; take-offs on the legs stay where they were placed.
TEST_F(RoutingElementEditingReverseTest, AReversedRunKeepsItsPartsAndWhatSitsOnItsLegsInPlace) {
    // Half of the 0.4 width: the distance from a leg's line to the surface that its width vector
    // points at.
    constexpr double HalfWidth = 0.2;
    // How far the outlet port of the take-off stands off from its inlet port.
    constexpr double Outlet = 0.15;
    MEPElem::DuctTakeOffDefault takeOffSettings;
    ASSERT_EQ(Workbench::SetUpToolSettings(takeOffSettings, Workbench::StockPart::DuctTakeOff,
                                           project.GetLibrarySet()),
              QZ::NoError);
    const RunRef run = Draw({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {4, 4, 4}});
    ASSERT_FALSE(run.IsNull());
    // A take-off as it is placed, by leg, distance and rotation, and where it must then be found:
    // the point on the leg's line and the direction in which it leaves. The first three describe
    // the run as drawn and are not used again once the take-offs exist.
    struct Placed {
        UInt32 leg;
        double distance;
        double rotation;
        Vector centre;
        Vector out;
    };
    // The riser's width vector is Z x (1, 0, 0); the last leg's, Z x (0, 1, 0).
    const Placed placed[] = {
        {1, 1.0, 0.0, {4, 0, 1}, {0, 1, 0}},
        {1, 3.0, std::numbers::pi / 2, {4, 0, 3}, {-1, 0, 0}},
        {0, 1.0, std::numbers::pi, {1, 0, 0}, {0, -1, 0}},
        {2, 2.0, 0.0, {4, 2, 4}, {-1, 0, 0}},
    };
    QZ::Array<ODB::Ref<MEPElem::DuctTakeOff>> takeOffs;
    for (const Placed& place : placed) {
        const MEPElem::TakeOffConstructionParameters parameters(RoutingElement::GetSegment(run, place.leg),
                                                                place.distance, place.rotation);
        // Added in the order of the table, which lets the check below pair both by index.
        takeOffs.push_back(
            MEPElem::DuctTakeOff::Create(parameters, takeOffSettings, project.GetProject()->GetMainElemSet(),
                                         project.GetProject()->GetFloorStructure(), ODB::NullId));
        ASSERT_FALSE(takeOffs.back().IsNull());
    }
    // Has to run after each reversal and before the checks, which read the ports of the parts and
    // of the take-offs.
    const auto refresh = [&] {
        Workbench::RefreshAfterEdit({{}, {run}}, *project.GetProject()->GetIdSpace());
    };
    const auto expectTakeOffsInPlace = [&] {
        for (std::size_t i = 0; i < takeOffs.size(); ++i) {
            SCOPED_TRACE(i);
            const Placed& place = placed[i];
            const Testing::PortPose inlet = Testing::PoseOf(takeOffs[i]->GetPort(0));
            const Testing::PortPose outlet = Testing::PoseOf(takeOffs[i]->GetPort(1));
            // The depth of 0.2 faces the ways at a right angle to the width vector.
            const double surface =
                place.rotation == 0.0 || place.rotation == std::numbers::pi ? HalfWidth : HalfWidth / 2;
            // For the take-off at 3.0 on the riser, turned a quarter, the surface is 0.1 from the
            // line: the inlet is at (3.9,0,3) and the outlet, 0.15 further, at (3.75,0,3). The
            // first one leaves along the width, so its inlet is at (4,0.2,1) and its outlet at
            // (4,0.35,1).
            EXPECT_TRUE(Testing::VectorsNear(inlet.position, place.centre + surface * place.out));
            EXPECT_TRUE(Testing::VectorsNear(inlet.direction, -1.0 * place.out));
            EXPECT_TRUE(Testing::VectorsNear(outlet.position, place.centre + (surface + Outlet) * place.out));
            EXPECT_TRUE(Testing::VectorsNear(outlet.direction, place.out));
        }
    };
    refresh();
    expectTakeOffsInPlace();
    const std::string kinds = Testing::KindsAlong(run);
    ASSERT_EQ(kinds, "straight bend straight bend transition straight");
    const Points ports = SortedPorts(run);
    // Z x (1,0,0) gives (0,1,0) for the first leg, the riser takes over the same vector, and Z x
    // (0,1,0) gives (-1,0,0) for the last leg. The change between the last two is the twist that
    // the transition makes.
    const QZ::Array<Vector> widths{{0, 1, 0}, {0, 1, 0}, {-1, 0, 0}};
    EXPECT_TRUE(Testing::SamePoints(widths, StraightWidthVectors(run)));

    run->ReverseDirection();
    refresh();
    // The expected places are those from before the reversal, although distances and rotations now
    // belong to legs that run the other way.
    expectTakeOffsInPlace();
    EXPECT_EQ(Testing::KindsAlong(run), "straight transition bend straight bend straight");
    EXPECT_TRUE(Testing::SamePoints(ports, SortedPorts(run)));
    // The former last leg comes first and has turned from (-1,0,0) to (1,0,0). The riser has
    // (0,-1,0), on its old line, and does not take (1,0,0) from the leg now before it; otherwise
    // the twist would move from its top to its bottom.
    EXPECT_TRUE(Testing::SamePoints({{1, 0, 0}, {0, -1, 0}, {0, -1, 0}}, StraightWidthVectors(run)));

    run->ReverseDirection();
    refresh();
    expectTakeOffsInPlace();
    EXPECT_EQ(Testing::KindsAlong(run), kinds);
    EXPECT_TRUE(Testing::SamePoints(ports, SortedPorts(run)));
    EXPECT_TRUE(Testing::SamePoints(widths, StraightWidthVectors(run)));
}

TEST_F(RoutingElementEditingReverseTest, ResettingRefillsOnlyTheMembersWithSettingsOfTheirOwn) {
    using MEPElem::RouteGeneration::PreferredTransitionPlacement;
    const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_FALSE(run.IsNull());
    const ODB::Ref<RoutingNode> templateNode = RoutingElement::GetDefaultRoutingNode(run);
    const ODB::Ref<RoutingSegment> templateSegment = RoutingElement::GetDefaultRoutingSegment(run);
    const ODB::Ref<RoutingNode> corner = RoutingElement::GetNode(run, 1);
    const ODB::Ref<RoutingSegment> leg = RoutingElement::GetSegment(run, 1);
    // A precondition: if the template already had Wider, the next line would set nothing that
    // differs and the reset could not be seen.
    ASSERT_EQ(templateNode->GetPreferredTransitionPlacement(), PreferredTransitionPlacement::Narrower);
    corner->SetPreferredTransitionPlacement(PreferredTransitionPlacement::Wider);
    // Derived from the template's value, so it differs from it whatever that value is.
    leg->SetFlangeWidth(templateSegment->GetFlangeWidth() + 0.05);
    ASSERT_TRUE(corner->IsCustomSubElement());
    ASSERT_TRUE(leg->IsCustomSubElement());
    // Node positions are not settings to be reset, so they are kept for a comparison after both
    // resets.
    const Points nodes = NodePositions(run);

    run->ResetCustomNodes();
    EXPECT_FALSE(corner->IsCustomSubElement());
    EXPECT_EQ(corner->GetPreferredTransitionPlacement(), PreferredTransitionPlacement::Narrower);
    EXPECT_TRUE(leg->IsCustomSubElement()) << "segments wait for their own reset";

    run->ResetCustomSegments();
    EXPECT_FALSE(leg->IsCustomSubElement());
    // Clearing the custom mark is not enough; the value itself has to be the template's again.
    EXPECT_DOUBLE_EQ(leg->GetFlangeWidth(), templateSegment->GetFlangeWidth());
    EXPECT_TRUE(Testing::SamePoints(nodes, NodePositions(run)));
}

}  // namespace
