/*
 * Drives edits of a drawn run (splits, merges of two runs, inserted nodes, nodes merged away,
 * reversals) and checks what becomes of its nodes, holes, links and generated parts. A test draws
 * a route through the fixture, adds holes by leg index and distance along the leg, applies the
 * edit and then reads the runs back. Geometry is compared on runs that have been generated again,
 * because the edits themselves change nodes and legs and the parts follow at the next refresh. An
 * edit may leave the route in another run object than the one drawn, so checks after an edit must
 * use the run it answers.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "Bend/Bend.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RouteGenerator/Routing.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "RoutingElementEditingFixture.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Tools/RunTools.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;
using MEPElem::SplitPointReferenceNode;
using Testing::Points;
using Vector = Geometry::Vector3<double>;
using RunRef = ODB::Ref<RoutingElement>;

class RoutingElementEditingSplitTest : public Testing::RunEditingFixture {
protected:
    // Matches by distance, not equality, so a coordinate that rounding moved by less than 1e-9 in
    // an edit is still found. The first match in node order wins; a position without a node gives
    // a null reference.
    static ODB::Ref<RoutingNode> NodeAt(const RunRef& run, const Vector& position) {
        for (const ODB::Ref<RoutingNode>& node : RoutingElement::GetNodes(run)) {
            if ((node->GetPosition() - position).GetLength() < 1e-9) {
                return node;
            }
        }
        return nullptr;
    }
};

// Tells which leg holds a hole after an edit. The lookup works on the split point base type, hence
// the explicit conversion.
ODB::Ref<RoutingSegment> OwnerOf(const ODB::Ref<MEPElem::RoutingHole>& hole) {
    return RoutingSegment::GetSplitPointOwnerSegment(ODB::Ref<MEPElem::RoutingSplitPoint>(hole));
}

// A flat zigzag of three legs, 3 m each, with corners at (3, 0) and (3, 3). Legs 0 and 2 run along
// x and leg 1 along y, so a split at either corner leaves parts of unequal length.
Points Corner(double z) {
    return {{0, 0, z}, {3, 0, z}, {3, 3, z}, {6, 3, z}};
}

// Each edit undoes itself; it answers the run that holds the whole route afterwards. Between its steps the
// runs touched are generated again, as the routing tool does after every edit.
struct RoundTrip {
    const char* name;
    // Gets the run and the absolute height of its route. The answer may be a different run from
    // the one passed in, as when the rest takes the run back.
    std::function<RunRef(const RunRef&, double z)> edit;
};

TEST_F(RoutingElementEditingSplitTest, EditsThatUndoThemselvesGiveBackTheSameRun) {
    const RoundTrip trips[] = {
        {"split at a corner and merged again",
         [](const RunRef& run, double z) {
             // The run keeps legs 0 and 1, and the rest gets leg 2 from (3, 3) to (6, 3). All
             // three holes sit on the legs that stay, so this trip moves none of them. MergeWith
             // answers 0 on success.
             const RunRef rest = RoutingElement::SplitRoutingElementAtCoord(run, {3, 3, z});
             EXPECT_FALSE(rest.IsNull());
             EXPECT_EQ(run->MergeWith(rest), 0);
             return run;
         }},
        {"split at a corner, the rest taking the run back",
         [](const RunRef& run, double z) {
             // The run keeps leg 0 with two holes; legs 1 and 2 go to the rest with the third. The
             // rest then takes in a run that lies before it, so the joined leg has to come first
             // for the nodes to match the original order.
             const RunRef rest = RoutingElement::SplitRoutingElementAtCoord(run, {3, 0, z});
             EXPECT_FALSE(rest.IsNull());
             EXPECT_EQ(rest->MergeWith(run), 0);
             return rest;
         }},
        {"split within a leg, merged, and the new node merged away",
         [](const RunRef& run, double z) {
             // No node exists at 1.5, so the split makes one. The holes at 1 and 2 on this leg end
             // up in different runs and have to come together again.
             const RunRef rest = RoutingElement::SplitRoutingElementAtCoord(run, {1.5, 0, z});
             EXPECT_FALSE(rest.IsNull());
             Workbench::RefreshRun(run);
             Workbench::RefreshRun(rest);
             EXPECT_EQ(run->MergeWith(rest), 0);
             Workbench::RefreshRun(run);
             // The merge leaves the split point behind as a node on a straight stretch. It is
             // looked up by position, since MergeWith answers a status and not a node.
             const ODB::Ref<RoutingNode> added = NodeAt(run, {1.5, 0, z});
             // The second argument is the node that goes; the first, here the corner at (3, 0),
             // stays where it is.
             run->MergeNodes(RoutingNode::GetNextNode(added), added);
             return run;
         }},
        {"a node inserted and merged away",
         [](const RunRef& run, double z) {
             const ODB::Ref<RoutingNode> added =
                 run->InsertNodeIntoSegment(RoutingElement::GetSegment(run, 0), {1.5, 0, z});
             Workbench::RefreshRun(run);
             // Merges towards the begin node at (0, 0), where the split trip above merges towards
             // the following one, so both neighbours are tried as the node that stays.
             run->MergeNodes(RoutingNode::GetPreviousNode(added), added);
             return run;
         }},
        {"reversed twice",
         [](const RunRef& run, double) {
             // One reversal would make (6, 3) the first node and count hole distances from the
             // other end. The second has to restore both.
             run->ReverseDirection();
             run->ReverseDirection();
             return run;
         }},
    };
    for (const RoundTrip& trip : trips) {
        for (const Int16 story : {0, 1}) {
            SCOPED_TRACE(std::string(trip.name) + (story == 0 ? " on story 0" : " on story 1"));
            // The route lies 1 above its story's level. Edits take this absolute z, in the same
            // space as the drawn points.
            const double z = project.GetStoryLevel(story) + 1.0;
            const RunRef run = Draw(Corner(z), story);
            ASSERT_FALSE(run.IsNull());
            // The holes at 1 and 2 lie on either side of the split at 1.5, and the third is on the
            // next leg. Their differing last arguments keep the two on the first leg
            // distinguishable.
            AddHole(run, 0, 1.0, 0.5);
            AddHole(run, 0, 2.0, 0.25);
            AddHole(run, 1, 2.0);
            // Positions are recorded as values before the edit, because the run drawn here need
            // not be the one that holds the route afterwards.
            const Points nodes = NodePositions(run);
            const auto holes = Holes(run);
            const Testing::RunGeometry parts = Refreshed(run);

            const RunRef result = trip.edit(run, z);
            ASSERT_FALSE(result.IsNull());
            EXPECT_TRUE(Testing::SamePoints(nodes, NodePositions(result)));
            EXPECT_TRUE(Testing::SameHoles(holes, Holes(result)));
            EXPECT_TRUE(Testing::SameGeometry(parts, Refreshed(result)));
        }
    }
}

// Follows everything attached to a run through a split at its first corner: the end port, a hole,
// the home floor, the element set and the size tables.
TEST_F(RoutingElementEditingSplitTest, SplittingAtANodeHandsTheRestOfTheRunToACopyOfIt) {
    const RunRef run = Draw(Corner(0.0));
    ASSERT_FALSE(run.IsNull());
    const ODB::Ref<MEPElem::MEPPort> port = SparePort();
    RoutingElement::ConnectRoutingElementEndToPort(run, port);
    // Leg 2 starts at (3, 3, 0), so a distance of 1 puts the hole at (4, 3, 0), the position
    // expected in the rest below.
    AddHole(run, 2, 1.0);
    const ODB::Ref<RoutingNode> corner = RoutingElement::GetNode(run, 1);
    // Bend settings hang on the default node, apart from the default segment and the run itself.
    // The table is therefore linked in three places, and the new run has to carry over each link.
    const ODB::Ref<MEPElem::Bend> templateBend =
        RoutingNode::GetBendGenerator(RoutingElement::GetDefaultRoutingNode(run));
    const ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("ducts"));
    ASSERT_EQ(project.GetProject()->Add(table), QZ::NoError);
    RoutingSegment::Connect(table, RoutingElement::GetDefaultRoutingSegment(run));
    MEPElem::Bend::Connect(table, templateBend);
    RoutingElement::ConnectBranchPreferenceTable(table, run);

    const RunRef rest = RoutingElement::SplitRoutingElementAtNode(run, corner);
    ASSERT_FALSE(rest.IsNull());
    // The original corner stays as the run's last node and the rest starts with a copy. Two
    // objects now share one position and one logical id.
    EXPECT_EQ(RoutingElement::GetLastNode(run), corner);
    const ODB::Ref<RoutingNode> copy = RoutingElement::GetFirstNode(rest);
    EXPECT_NE(copy, corner);
    EXPECT_EQ(copy->GetPosition(), corner->GetPosition());
    EXPECT_EQ(copy->GetLogicalRoutingElemId(), corner->GetLogicalRoutingElemId());
    EXPECT_TRUE(Testing::SamePoints({{3, 0, 0}, {3, 3, 0}, {6, 3, 0}}, NodePositions(rest)));
    // The port was connected at (6, 3, 0). That end now belongs to the rest, so the connection
    // moves with it and the run's new end at the corner is free.
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtRoutingElementEnd(run).IsNull());
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementEnd(rest), port);
    EXPECT_EQ(rest->GetHomeFloor(), run->GetHomeFloor());
    EXPECT_EQ(XQES::ElemSet::GetConnectedElemSet(rest), XQES::ElemSet::GetConnectedElemSet(run));
    EXPECT_TRUE(Testing::SameHoles({{{4, 3, 0}, 0.0}}, Holes(rest)));

    // The new run and its first node use the run's size tables.
    EXPECT_EQ(RoutingSegment::GetPreferenceTable(RoutingElement::GetDefaultRoutingSegment(rest)), table);
    EXPECT_EQ(RoutingElement::GetBranchPreferenceTable(rest), table);
    // The test linked the table to the template bend, not to the corner's own, yet the bend of the
    // copied corner has to answer it too.
    EXPECT_EQ(MEPElem::Bend::GetPreferenceTable(RoutingNode::GetBendGenerator(copy)), table);
    EXPECT_EQ(MEPElem::Bend::GetPreferenceTable(
                  RoutingNode::GetBendGenerator(RoutingElement::GetDefaultRoutingNode(rest))),
              table);

    // The copies own parts of their own: a shallow copy would share the run's bend settings or have none.
    for (const ODB::Ref<RoutingNode>& node : {copy, RoutingElement::GetDefaultRoutingNode(rest)}) {
        const ODB::Ref<MEPElem::Bend> bend = RoutingNode::GetBendGenerator(node);
        EXPECT_FALSE(bend.IsNull());
        EXPECT_NE(bend, RoutingNode::GetBendGenerator(corner));
        EXPECT_NE(bend, RoutingNode::GetBendGenerator(RoutingElement::GetDefaultRoutingNode(run)));
    }
    Refreshed(run);
    Refreshed(rest);
    // The corner is now an end of both runs and needs no bend. The run is left with one leg; the
    // rest has two, with a bend at (3, 3, 0).
    EXPECT_TRUE(Testing::RunJoinsUp(run, "straight"));
    EXPECT_TRUE(Testing::RunJoinsUp(rest, "straight bend straight"));
}

// A refused split answers a null reference and must leave neither a changed run nor a stray
// element in the set.
TEST_F(RoutingElementEditingSplitTest, ASplitThatCannotBeMadeChangesNothing) {
    const RunRef run = Draw(Corner(0.0));
    // Serves only to lend a node that does not belong to the run being split.
    const RunRef other = Draw({{0, 10, 0}, {3, 10, 0}, {3, 13, 0}});
    ASSERT_FALSE(run.IsNull());
    ASSERT_FALSE(other.IsNull());
    AddHole(run, 0, 2.0);
    struct Case {
        const char* name;
        // Held as a callable so that the split happens inside the loop, after the state before it
        // has been recorded.
        std::function<RunRef()> split;
    };
    const Case cases[] = {
        {"at the first node",
         [&] {
             // A split at an end would leave one of the two runs without a leg.
             return RoutingElement::SplitRoutingElementAtCoord(run, {0, 0, 0});
         }},
        {"at the last node",
         [&] {
             return RoutingElement::SplitRoutingElementAtCoord(run, {6, 3, 0});
         }},
        {"off the run",
         [&] {
             // The nearest leg runs along y = 0, so this point is 1 m away from it.
             return RoutingElement::SplitRoutingElementAtCoord(run, {1, 1, 0});
         }},
        {"at the first node itself",
         [&] { return RoutingElement::SplitRoutingElementAtNode(run, RoutingElement::GetFirstNode(run)); }},
        {"at the last node itself",
         [&] { return RoutingElement::SplitRoutingElementAtNode(run, RoutingElement::GetLastNode(run)); }},
        {"at another run's node",
         [&] { return RoutingElement::SplitRoutingElementAtNode(run, RoutingElement::GetNode(other, 1)); }},
        {"without a home story",
         [&] {
             // The same kind of point splits in the round trips above; here the missing home story
             // is the reason for refusal. The run stays disconnected afterwards, so this case must
             // remain last, or later ones would be refused for this reason instead of their own.
             EDB::Floor::DisconnectElementFromHome(run);
             return RoutingElement::SplitRoutingElementAtCoord(run, {1.5, 0, 0});
         }},
    };
    const XQES::ElemSet& set = *XQES::ElemSet::GetConnectedElemSet(run);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Testing::RunState before = StateOf(run);
        // The count would show a new run that was added to the set before the split was given up,
        // which the state of the old run cannot show.
        const UInt32 elements = set.GetElemCount();
        EXPECT_TRUE(c.split().IsNull());
        EXPECT_EQ(StateOf(run), before);
        EXPECT_EQ(set.GetElemCount(), elements);
    }
}

TEST_F(RoutingElementEditingSplitTest, AnInsertedNodeSplitsTheLegNearestToItAndHolesStayInPlace) {
    // A leg of 4 m with holes at 1, 2 and 3 m; the node goes to (2, 1, 0), off the leg: the leg splits at
    // (2, 0, 0), the hole there stays on the first part, and every hole keeps its distance from its far node.
    for (const SplitPointReferenceNode reference :
         {SplitPointReferenceNode::BeginNode, SplitPointReferenceNode::EndNode}) {
        SCOPED_TRACE(reference == SplitPointReferenceNode::BeginNode ? "measured from the begin"
                                                                     : "from the end");
        const RunRef run = Draw({{0, 0, 0}, {4, 0, 0}});
        ASSERT_FALSE(run.IsNull());
        const ODB::Ref<RoutingSegment> leg = RoutingElement::GetSegment(run, 0);
        // The reference is set before the holes are added, and the expected distances below are
        // the same for both settings.
        leg->SetSplitPointReferenceNode(reference);
        const auto first = AddHole(run, 0, 1.0);
        const auto middle = AddHole(run, 0, 2.0);
        const auto last = AddHole(run, 0, 3.0);

        const ODB::Ref<RoutingNode> node = run->InsertNodeIntoSegment(leg, {2, 1, 0});
        ASSERT_FALSE(node.IsNull());
        EXPECT_TRUE(Testing::SamePoints({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}}, NodePositions(run)));
        const ODB::Ref<RoutingSegment> second = RoutingElement::GetSegment(run, 1);
        // The existing segment object stays as the first part, and the new one follows it. A hole
        // exactly at the split point, 2 of 4 m, goes with the first part.
        EXPECT_EQ(OwnerOf(first), leg);
        EXPECT_EQ(OwnerOf(middle), leg);
        EXPECT_EQ(OwnerOf(last), second);
        EXPECT_NEAR(first->GetDistanceFromBegin(), 1.0, 1e-12);
        EXPECT_NEAR(middle->GetDistanceFromBegin(), 2.0, 1e-12);
        // Both parts are sqrt(5), about 2.236 m, long. The hole was 1 m from the end node at (4,
        // 0, 0) and stays so, which makes it 2.236 - 1 = 1.236 from the new node.
        EXPECT_NEAR(last->GetDistanceFromBegin(), std::sqrt(5.0) - 1.0, 1e-12);
    }
}

}  // namespace

TEST_F(RoutingElementEditingSplitTest, AHoleMovedOffItsLegAndBackKeepsItsPort) {
    // The node is inserted before the hole and merged away again without generating the run in between: the
    // hole leaves its leg's straight and comes back to it, and the straight still gives it its port.
    const RunRef run = Draw({{0, 0, 0}, {4, 0, 0}});
    ASSERT_FALSE(run.IsNull());
    const auto hole = AddHole(run, 0, 2.0);
    // Generates the straight and the hole's port before the edit, so that there is a port to keep.
    Refreshed(run);
    const ODB::Ref<RoutingNode> node =
        run->InsertNodeIntoSegment(RoutingElement::GetSegment(run, 0), {1, 0, 0});
    ASSERT_FALSE(node.IsNull());
    // With the node at 1 the hole belongs to the second leg, 1 m from its begin. Merging the node
    // into the end at (4, 0, 0) puts the hole back at 2 m on a single leg.
    run->MergeNodes(RoutingNode::GetNextNode(node), node);
    Refreshed(run);

    const auto straight = RoutingSegment::GetRigidSegmentAtIndex(RoutingElement::GetSegment(run, 0), 0);
    ASSERT_FALSE(straight.IsNull());
    // Exactly one: the port must be neither lost on the way out nor added a second time on the way
    // back.
    EXPECT_EQ(straight->GetExtraPortCount(), 1u);
    const ODB::ConstRef<MEPElem::MEPPort> port = MEPElem::RouteGeneration::GetHolePort(hole);
    ASSERT_FALSE(port.IsNull());
    EXPECT_EQ(port->GetIndex(), 2u);
    EXPECT_NEAR(port->GetPosition().x, 2.0, 1e-9);
}
