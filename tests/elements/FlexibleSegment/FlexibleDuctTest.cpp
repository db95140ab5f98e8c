/*
 * Tests a flexible duct placed between two drawn duct runs, and one read back from a stored form
 * made of control points. The fixture draws both runs with the same section and leaves a gap from
 * x = 3 to x = 6. The joining test hands the facing ports and their runs to the construction
 * parameters, creates the duct, and then checks the connection from both sides: from the runs and
 * from the duct's own ports. The store test needs no project, only a database.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "FlexibleSegment/FlexibleSegmentConstructionParameters.hpp"
#include "FlexibleSegmentFixture.hpp"
#include "Port/MEPPort.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace FlexibleSegmentTests {
namespace {

using MEPElem::ConnectorShape;
using MEPElem::MEPPort;
using MEPElem::RoutingElement;
using MEPElem::RoutingSegment;

/// Two duct runs along x, 0.4 x 0.2: one ending at (3, 0, 0), one beginning at (6, 0, 0).
class FlexibleDuctTest : public testing::Test {
protected:
    // The settings come first because drawing the runs uses them. A failed ASSERT here keeps the
    // test body from running, so tests may use both runs without checking them again.
    void SetUp() override {
        ASSERT_EQ(Workbench::SetUpRunSettings(runSettings, project.GetLibrarySet()), QZ::NoError);
        ASSERT_EQ(Workbench::SetUpToolSettings(settings, Workbench::StockPart::DuctFlexibleSegment,
                                               project.GetLibrarySet()),
                  QZ::NoError);
        // Both runs share this leg, so the two ends facing the gap have the same 0.4 x 0.2
        // rectangular section.
        const Workbench::RunLeg leg{
            {0.4, 0.2, ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}};
        before = Workbench::DrawRun(runSettings, {{{0, 0, 0}, {3, 0, 0}}, {leg}}, *project.GetProject());
        after = Workbench::DrawRun(runSettings, {{{6, 0, 0}, {9, 0, 0}}, {leg}}, *project.GetProject());
        ASSERT_FALSE(before.IsNull());
        ASSERT_FALSE(after.IsNull());
    }

    /// Port `index` of the straight that the run's only leg generates.
    static ODB::Ref<MEPPort> StraightPort(const ODB::Ref<RoutingElement>& run, UInt32 index) {
        const ODB::Ref<RoutingSegment> leg = RoutingElement::GetFirstSegment(run);
        const ODB::RefList<MEPElem::RigidSegment> straights = RoutingSegment::GetRigidSegments(leg);
        // Gives null unless the leg has exactly one straight, because with several it would be
        // unclear whose port is meant.
        return straights.GetSize() == 1 ? straights[0]->GetPort(index) : nullptr;
    }

    // Declared first and therefore destroyed last, after the settings and the references to the
    // runs.
    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault runSettings;
    MEPElem::DuctFlexibleSegmentDefault settings;
    ODB::Ref<RoutingElement> before;
    ODB::Ref<RoutingElement> after;
};

TEST_F(FlexibleDuctTest, AFlexibleDuctJoinsTheEndsOfTwoRuns) {
    // All three points lie on the x axis, so the centre line is straight and its length is 6 - 3 =
    // 3, the value checked below.
    MEPElem::FlexibleSegmentConstructionParameters parameters(Spline({{3, 0, 0}, {4, 0, 0}, {6, 0, 0}}));
    // The partners are the ends that face the gap: port 1 of the run ending at x = 3 and port 0 of
    // the run beginning at x = 6.
    const ODB::Ref<MEPPort> startPartner = StraightPort(before, 1);
    const ODB::Ref<MEPPort> endPartner = StraightPort(after, 0);
    parameters.SetClickedPort(startPartner);
    parameters.SetRoutingElementAtStart(before);
    parameters.SetEndPort(endPartner);
    parameters.SetRoutingElementAtEnd(after);
    parameters.SetShape(ConnectorShape::Rectangular);
    parameters.SetWidth(0.4);
    parameters.SetHeight(0.2);
    const ODB::Ref<MEPElem::DuctFlexibleSegment> flexible =
        MEPElem::DuctFlexibleSegment::Create(parameters, settings, project.GetProject()->GetMainElemSet(),
                                             project.GetProject()->GetFloorStructure(), ODB::Id());
    ASSERT_FALSE(flexible.IsNull());

    EXPECT_NEAR(flexible->GetLength(), 3.0, 1e-9);
    // Asks the runs rather than the duct, so a link known to only one side would be noticed. The
    // start run must lead to port 0 and the other to port 1.
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementEnd(ODB::ConstRef<RoutingElement>(before)),
              flexible->GetPort(0));
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementBegin(ODB::ConstRef<RoutingElement>(after)),
              flexible->GetPort(1));
    // The ends of the centre line carry the ports, and the far one is linked to its partner.
    EXPECT_THAT(flexible->GetPort(0)->GetPosition(), IsNear3(Vector(3, 0, 0)));
    EXPECT_THAT(flexible->GetPort(1)->GetPosition(), IsNear3(Vector(6, 0, 0)));
    EXPECT_EQ(flexible->GetPort(1)->GetConnectedPort(), endPartner);
    // Each port faces its partner with unit vectors.
    for (const auto& [index, partner] : {std::pair{0U, startPartner}, std::pair{1U, endPartner}}) {
        SCOPED_TRACE(index);
        const ODB::ConstRef<MEPPort> port = flexible->GetPort(index);
        // Facing ports look in opposite directions, hence the minus sign.
        EXPECT_THAT(port->GetDirectionVector(), IsNear3(-partner->GetDirectionVector()));
        EXPECT_NEAR(port->GetWidthVector().GetLength(), 1.0, 1e-9);
        // A dot product of zero means the width vector is perpendicular to the direction.
        EXPECT_NEAR(Geometry::Dot(port->GetWidthVector(), port->GetDirectionVector()), 0.0, 1e-9);
        // Both ports are compared with the system of the first run, including port 1, which
        // touches the second.
        EXPECT_EQ(port->GetMEPSystem(), before->GetMEPSystemIndex());
    }
}

TEST(FlexibleDuctStoreTest, AFlexibleDuctOpensFromItsOlderStoredForm) {
    // The points do not lie on one line, so a reader that lost or swapped one would give a
    // different curve.
    const QZ::Array<Vector> points = {{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0.5}};
    // Declared before the element read into it, so the database outlives that reference.
    ODB::Database target;
    const ODB::Ref<MEPElem::DuctFlexibleSegment> read =
        StoredWithControlPoints<MEPElem::DuctFlexibleSegment>(target, points);
    ASSERT_FALSE(read.IsNull());
    EXPECT_EQ(read->GetLocalGeometry(), Spline(points));
}

}  // namespace
}  // namespace FlexibleSegmentTests
