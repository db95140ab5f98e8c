#include <gtest/gtest.h>

#include "MEPElement/MEPElement.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingSegment.hpp"
#include "RoutingElementEditingFixture.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Tools/RunTools.hpp"

namespace {

using MEPElem::RoutingElement;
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

}  // namespace
