#include <gtest/gtest.h>

#include "MEPElement/MEPElement.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingSegment.hpp"
#include "RoutingElementEditingFixture.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Tools/RunTools.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::SplitPointReferenceNode;
using Testing::Points;
using Vector = Geometry::Vector3<double>;

using RoutingSegmentOffsetTest = Testing::RunEditingFixture;

TEST_F(RoutingSegmentOffsetTest, AnOffsetLegSlidesItsNeighbours) {
    struct Case {
        const char* name;
        Points points;
        UInt32 leg;
        Vector offset;
        Points moved;
    };
    const Points corner = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};
    const Points trapezoid = {{0, 0, 0}, {2, 2, 0}, {4, 2, 0}, {6, 0, 0}};
    const Case cases[] = {
        {"an offset of 1e-5 is none", corner, 1, {1e-5, 0, 0}, corner},
        {"a last leg moves its free end by the offset and slides along the leg before",
         corner,
         1,
         {1, 0, 0},
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}},
        {"between neighbours at right angles both ends slide",
         {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}},
         1,
         {0, 1, 0},
         {{0, 0, 0}, {0, 4, 0}, {3, 4, 0}, {3, 0, 0}}},
        // The neighbours' lines meet at (3, 3, 0), 1 m above the leg: the offset stops there and the leg,
        // now of no length, loses a node.
        {"towards converging neighbours past their meeting point",
         trapezoid,
         1,
         {0, 2, 0},
         {{0, 0, 0}, {3, 3, 0}, {6, 0, 0}}},
        // Out of the neighbours' plane nothing limits the offset, and no neighbour meets the moved line: each
        // end gets a step up to it.
        {"out of the plane of the neighbours",
         trapezoid,
         1,
         {0, 0, 1},
         {{0, 0, 0}, {2, 2, 0}, {2, 2, 1}, {4, 2, 1}, {4, 2, 0}, {6, 0, 0}}},
        // The leg before runs in line: the neighbours' lines meet on the leg's own line, which limits
        // nothing.
        {"with the leg before in line and the one after at an angle",
         {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {6, 3, 0}},
         1,
         {0, 1, 0},
         {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {6, 1, 0}, {6, 3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<RoutingElement> run = Draw(c.points);
        ASSERT_FALSE(run.IsNull());
        RoutingElement::GetSegment(run, c.leg)->Offset(c.offset);
        EXPECT_TRUE(Testing::SamePoints(c.moved, NodePositions(run)));
        Refreshed(run);
        EXPECT_TRUE(Testing::ChainJoinsUp(Workbench::PartsAlong(run)));
    }
}

TEST_F(RoutingSegmentOffsetTest, AnOffsetLegTakesItsHolesAlongAndItsNeighboursKeepTheirs) {
    // Every hole lies 1 m from the begin of its leg; the moved leg's hole moves by the offset, whichever
    // node its leg measures from and however the leg's ends get to the moved line.
    struct Case {
        const char* name;
        Points points;
        UInt32 leg;
        SplitPointReferenceNode reference;
        Points holes;
    };
    const Case cases[] = {
        {"a lone leg", {{0, 0, 0}, {3, 0, 0}}, 0, SplitPointReferenceNode::EndNode, {{1, 1, 0}}},
        {"between neighbours at right angles",
         {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}},
         1,
         SplitPointReferenceNode::BeginNode,
         {{0, 1, 0}, {1, 4, 0}, {3, 2, 0}}},
        {"between neighbours in line",
         {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}},
         1,
         SplitPointReferenceNode::BeginNode,
         {{1, 0, 0}, {4, 1, 0}, {7, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<RoutingElement> run = Draw(c.points);
        ASSERT_FALSE(run.IsNull());
        RoutingElement::GetSegment(run, c.leg)->SetSplitPointReferenceNode(c.reference);
        for (UInt32 leg = 0; leg < run->GetSegmentCount(); ++leg) {
            AddHole(run, leg, 1.0);
        }
        RoutingElement::GetSegment(run, c.leg)->Offset({0, 1, 0});
        Points holes;
        for (const Testing::HolePlace& hole : Holes(run)) {
            holes.push_back(hole.position);
        }
        EXPECT_TRUE(Testing::SamePoints(c.holes, holes));
    }
}

}  // namespace
