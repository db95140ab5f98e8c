/*
 * Checks how two runs become one and how two neighbouring nodes of a run become one. MergeWith
 * answers 0 and uses up the other run, or answers an error and leaves both runs as they were;
 * MergeNodes is judged by the run it leaves behind. Each test draws fresh runs through the
 * fixture, edits them, and compares nodes, holes, ports or the whole recorded state. Where parts
 * are checked, they are generated again first, since merging is done on nodes and legs.
 */
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "RoutingElementEditingFixture.hpp"
#include "Support/Elements/RunCheckers.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;
using Testing::Points;
using Vector = Geometry::Vector3<double>;
using RunRef = ODB::Ref<RoutingElement>;

// MergeWith answers a plain integer, so the error code is converted once here for the comparison.
constexpr Int32 Refused = static_cast<Int32>(QZ::ErrorCode::BadParameter);

using RoutingElementEditingMergeTest = Testing::RunEditingFixture;

TEST_F(RoutingElementEditingMergeTest, RunsJoinWhereTheirEndsMeetInThisRunsDirection) {
    // This run goes from (0,0,0) to (3,0,0); the other lies beyond either end in either direction, its far
    // end on a port that the merged run takes over at the same side.
    constexpr double Close = 1e-13;
    // A case name gives this run's end first and the other run's end second. In "end to end" the
    // other run goes from (3,3,0) to (3,0,0) and has to be turned, so its begin at (3,3,0) becomes
    // the end of the merged run.
    struct Case {
        const char* name;
        Points other;
        Points merged;
        // Tells on which side of the merged run the port is expected, which is not always the side
        // it had on the other run.
        bool portAtEnd;
    };
    const Case cases[] = {
        {"end to begin", {{3 + Close, 0, 0}, {3, 3, 0}}, {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, true},
        {"begin to end", {{0, 3, 0}, {0, Close, 0}}, {{0, 3, 0}, {0, 0, 0}, {3, 0, 0}}, false},
        {"end to end", {{3, 3, 0}, {3, 0, Close}}, {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, true},
        {"begin to begin", {{0, 0, 0}, {0, 3, 0}}, {{0, 3, 0}, {0, 0, 0}, {3, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}});
        const RunRef other = Draw(c.other);
        ASSERT_FALSE(run.IsNull());
        ASSERT_FALSE(other.IsNull());
        const ODB::Ref<MEPElem::MEPPort> port = SparePort();
        // The other run's end away from this run.
        const bool otherFarEndIsItsEnd =
            std::string(c.name) == "end to begin" || std::string(c.name) == "begin to begin";
        // The choice depends on the text of the case names, so renaming a case can put the port on
        // the meeting end, where the merge is refused.
        if (otherFarEndIsItsEnd) {
            RoutingElement::ConnectRoutingElementEndToPort(other, port);
        } else {
            RoutingElement::ConnectRoutingElementBeginToPort(other, port);
        }

        ASSERT_EQ(run->MergeWith(other), 0);
        // The reference reads null once its object is deleted, which shows that the other run did
        // not survive the merge.
        EXPECT_TRUE(other.IsNull());
        EXPECT_TRUE(Testing::SamePoints(c.merged, NodePositions(run)));
        EXPECT_EQ(c.portAtEnd ? RoutingElement::GetConnectedPortAtRoutingElementEnd(run)
                              : RoutingElement::GetConnectedPortAtRoutingElementBegin(run),
                  port);
        // Called for its side effect: RunJoinsUp looks at the parts, which have to follow the
        // merged legs.
        Refreshed(run);
        EXPECT_TRUE(Testing::RunJoinsUp(run, "straight bend straight"));
    }
}

TEST_F(RoutingElementEditingMergeTest, AMergeThatCannotBeMadeChangesNothing) {
    struct Case {
        const char* name;
        Points other;
        /// Called before merging; answers the run to merge with.
        std::function<RunRef(const RunRef& run, const RunRef& other)> prepare;
    };
    // For the cases that need no preparation beyond their points.
    const auto asDrawn = [](const RunRef&, const RunRef& other) { return other; };
    const Case cases[] = {
        {"ends 1e-11 apart", {{3 + 1e-11, 0, 0}, {3, 3, 0}}, asDrawn},
        {"with itself", {{3, 0, 0}, {3, 3, 0}}, [](const RunRef& run, const RunRef&) { return run; }},
        {"with a run without a leg",
         {{3, 0, 0}, {3, 3, 0}},
         [](const RunRef&, const RunRef& other) {
             // Takes away the only leg, while the run itself stays in the model and can still be
             // compared afterwards.
             RoutingElement::GetSegment(other, 0)->Delete();
             return other;
         }},
        // The first pairing that meets decides, though the second would be free.
        {"a port at the meeting end",
         {{3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {0, 0, 0}},
         [this](const RunRef& run, const RunRef& other) {
             // This run's end and the other's begin meet at (3,0,0), where the port now sits. This
             // run's begin and the other's end also meet, at (0,0,0), without a port, yet the
             // merge is still refused.
             RoutingElement::ConnectRoutingElementEndToPort(run, SparePort());
             return other;
         }},
        {"a port at the other run's meeting end",
         {{3, 0, 0}, {3, 3, 0}},
         [this](const RunRef&, const RunRef& other) {
             RoutingElement::ConnectRoutingElementBeginToPort(other, SparePort());
             return other;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}});
        const RunRef drawn = Draw(c.other);
        ASSERT_FALSE(run.IsNull());
        ASSERT_FALSE(drawn.IsNull());
        // The holes put split points into the recorded states, so a refusal that had already moved
        // one would show.
        AddHole(run, 0, 1.0);
        if (drawn->GetSegmentCount() > 0) {
            AddHole(drawn, 0, 1.0);
        }
        const RunRef other = c.prepare(run, drawn);
        // Recorded after prepare, so that the port or the deleted leg of a case is part of the
        // starting state and not taken for a change by the merge.
        const Testing::RunState runBefore = StateOf(run);
        const Testing::RunState otherBefore = StateOf(drawn);

        EXPECT_EQ(run->MergeWith(other), Refused);
        // Fatal, because StateOf would go on to read a run that no longer exists.
        ASSERT_FALSE(run.IsNull());
        ASSERT_FALSE(drawn.IsNull());
        EXPECT_EQ(StateOf(run), runBefore);
        EXPECT_EQ(StateOf(drawn), otherBefore);
    }
}

TEST_F(RoutingElementEditingMergeTest, RunsOnDifferentStoriesMergeWithTheirNodesAndHolesInPlace) {
    // A riser from story 0 up to 4 m, continued by a run drawn on story 1 (level 3): the merged run is the
    // one drawn whole, with the upper run's hole where it was.
    const RunRef lower = Draw({{0, 0, 1}, {3, 0, 1}, {3, 0, 4}}, 0);
    const RunRef upper = Draw({{3, 0, 4}, {6, 0, 4}, {6, 3, 4}}, 1);
    const RunRef whole = Draw({{0, 0, 1}, {3, 0, 1}, {3, 0, 4}, {6, 0, 4}, {6, 3, 4}}, 0);
    ASSERT_FALSE(lower.IsNull());
    ASSERT_FALSE(upper.IsNull());
    ASSERT_FALSE(whole.IsNull());
    // The lower run has two legs, so leg 1 of the upper run becomes leg 3 of the merged one. Both
    // holes lie 1.0 from (6,0,4) towards (6,3,4).
    AddHole(upper, 1, 1.0, 0.5);
    AddHole(whole, 3, 1.0, 0.5);

    ASSERT_EQ(lower->MergeWith(upper), 0);
    EXPECT_TRUE(Testing::SamePoints(NodePositions(whole), NodePositions(lower)));
    EXPECT_TRUE(Testing::SameHoles(Holes(whole), Holes(lower)));
    EXPECT_TRUE(Testing::SameGeometry(Refreshed(whole), Refreshed(lower)));
}

TEST_F(RoutingElementEditingMergeTest, MergingNodesMovesTheRemovedLegsHolesToTheLegThatStays) {
    // Along x through 0, 3, 6 and 9: the leg from 3 to 6 goes. Its hole measures from its end node, so its
    // rotation reads mirrored: it must still read the same on the leg that takes it over.
    struct Case {
        const char* name;
        UInt32 keep;
        UInt32 remove;
        Points nodes;
    };
    const Case cases[] = {
        {"remove before keep", 2, 1, {{0, 0, 0}, {6, 0, 0}, {9, 0, 0}}},
        {"remove after keep", 1, 2, {{0, 0, 0}, {3, 0, 0}, {9, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}});
        ASSERT_FALSE(run.IsNull());
        RoutingElement::GetSegment(run, 1)->SetSplitPointReferenceNode(
            MEPElem::SplitPointReferenceNode::EndNode);
        AddHole(run, 0, 1.0, 0.25);
        // Lies at x = 4.5, the middle of its leg, so the place is the same from either end and
        // only the rotation depends on the reference node. The three rotations differ, so
        // exchanged holes would show.
        AddHole(run, 1, 1.5, 0.5);
        AddHole(run, 2, 1.0, 0.75);
        const auto holes = Holes(run);
        const ODB::Ref<RoutingNode> keep = RoutingElement::GetNode(run, c.keep);
        const ODB::Ref<RoutingNode> remove = RoutingElement::GetNode(run, c.remove);

        // With node 1 removed, the first leg stretches to 6 and takes over the hole at 4.5. With
        // node 2 removed, the last leg begins at 3 instead of 6, so its own hole at x = 7 is then
        // 4.0 from the begin instead of 1.0.
        run->MergeNodes(keep, remove);
        EXPECT_TRUE(remove.IsNull());
        EXPECT_EQ(run->GetSegmentCount(), 2U);
        EXPECT_TRUE(Testing::SamePoints(c.nodes, NodePositions(run)));
        EXPECT_TRUE(Testing::SameHoles(holes, Holes(run)));
        Refreshed(run);
        EXPECT_TRUE(Testing::RunJoinsUp(run, "straight straight"));
    }
}

TEST_F(RoutingElementEditingMergeTest, NodesThatAreNoNeighboursAreNotMerged) {
    const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}});
    const RunRef other = Draw({{0, 5, 0}, {3, 5, 0}});
    ASSERT_FALSE(run.IsNull());
    ASSERT_FALSE(other.IsNull());
    AddHole(run, 1, 1.0);
    const Testing::RunState before = StateOf(run);
    // Node 1 lies between these two. The next pair belongs to two different runs. One comparison
    // afterwards covers both calls.
    run->MergeNodes(RoutingElement::GetNode(run, 0), RoutingElement::GetNode(run, 2));
    run->MergeNodes(RoutingElement::GetNode(run, 1), RoutingElement::GetNode(other, 0));
    EXPECT_EQ(StateOf(run), before);
}

}  // namespace
