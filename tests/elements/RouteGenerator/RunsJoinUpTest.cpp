/*
 * Draws duct, pipe and cable carrier runs and checks the parts generated along them: their kinds
 * in order, whether neighbours join, whether lengths add up and whether port values stay finite. A
 * table of scenarios feeds one test, while the others describe their runs in place. The runs pass
 * through one Draw helper, which prepares the settings of the scenario's domain, applies the
 * scenario's own choices and then draws. Project and settings belong to the fixture, so scenarios
 * looped over in one test share them and their runs gather in the same project.
 */
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "Bend/BendDefault.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "Port/MEPPort.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"
#include "Transition/Transition.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::ConnectorShape;
using MEPElem::RouteGeneration::PreferredTransitionPlacement;
using Workbench::RunLeg;

RunLeg Leg(double width, double height, XQElem::Anchor anchor = XQElem::Anchor::Center,
           Geometry::Vector2<double> offset = {}, ConnectorShape shape = ConnectorShape::Rectangular) {
    return {{width, height, shape, std::nullopt}, anchor, offset};
}

// A round section is stated as equal width and height; the shape alone tells it from a square one.
RunLeg Round(double diameter) {
    return Leg(diameter, diameter, XQElem::Anchor::Center, {}, ConnectorShape::Circular);
}

/// A run to draw and the parts expected along it.
struct Scenario {
    std::string name;
    XQAttr::MEPDomain domain;
    // One more than the legs, in metres and in run order.
    QZ::Array<Vector> points;
    QZ::Array<RunLeg> legs;
    // Part kinds in run order, separated by spaces. Draw does not read it, so tests that check
    // something else leave it empty.
    std::string kinds;
    // The fields from here on have defaults, so a scenario may stop before them. Initialisation
    // goes by position: one that sets the placement must spell out the style, and one that sets
    // the story must spell out both.
    MEPElem::BendStyle style = MEPElem::BendStyle::RadiusBased;
    PreferredTransitionPlacement placement = PreferredTransitionPlacement::Narrower;
    Int16 story = 0;
};

class RunsJoinUpTest : public testing::Test {
protected:
    // Returns the fixture's own object, so what a caller changes stays changed for later draws in
    // the same test. Domains other than pipe and cable carrier get the duct settings.
    MEPElem::RoutingElementDefault& SettingsOf(XQAttr::MEPDomain domain) {
        switch (domain) {
            case XQAttr::MEPDomain::Pipe: return pipe;
            case XQAttr::MEPDomain::CableCarrier: return tray;
            default: return duct;
        }
    }

    ODB::Ref<MEPElem::RoutingElement> Draw(const Scenario& scenario) {
        MEPElem::RoutingElementDefault& settings = SettingsOf(scenario.domain);
        // The stock setup comes first so that it cannot overwrite the scenario's choices below. It
        // is an EXPECT because this function returns a value, so drawing goes on after a failure.
        EXPECT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
        // Style, placement and story are written on each draw, defaults included. Otherwise the
        // throat-based style of one duct scenario could carry over into the next one.
        settings.GetRoutingNodeDefault().GetBendDefault().SetStyle(scenario.style);
        settings.GetRoutingNodeDefault().SetPreferredTransitionPlacement(scenario.placement);
        // The story does not shift the points: a scenario on another story gives its heights
        // itself, as the one at z = 4 does.
        settings.SetHomeStory(scenario.story);
        return Workbench::DrawRun(settings, {scenario.points, scenario.legs}, *project.GetProject());
    }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault duct;
    MEPElem::PipeRoutingElementDefault pipe;
    MEPElem::CableCarrierRoutingElementDefault tray;
};

const QZ::Array<Vector> Corner = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};
// The middle node does not turn, so a part is expected there only where the two legs differ in
// section or offset.
const QZ::Array<Vector> Straight = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}};
const QZ::Array<Vector> Riser = {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}, {6, 0, 3}};

QZ::Array<Scenario> Scenarios() {
    using XQAttr::MEPDomain;
    QZ::Array<Scenario> scenarios;
    for (int anchor = 0; anchor <= 8; ++anchor) {
        // Relies on the anchors being numbered 0 to 8 without a gap.
        const auto a = static_cast<XQElem::Anchor>(anchor);
        scenarios.push_back({"corner on anchor " + std::to_string(anchor),
                             MEPDomain::Duct,
                             Corner,
                             {Leg(0.4, 0.2, a), Leg(0.4, 0.2, a)},
                             "straight bend straight"});
        // Away from the centre anchor the two sections have different centrelines. Hung by a
        // corner, the centre lies 0.2 and 0.1 m off the line before the node but 0.1 and 0.05 m
        // after it, so the transition must also shift sideways to join both.
        scenarios.push_back({"narrowing on anchor " + std::to_string(anchor),
                             MEPDomain::Duct,
                             Straight,
                             {Leg(0.4, 0.2, a), Leg(0.2, 0.1, a)},
                             "straight transition straight"});
    }
    // Both legs are offset alike, so the bend needs no transition beside it.
    scenarios.push_back({"offset corner",
                         MEPDomain::Duct,
                         Corner,
                         {Leg(0.4, 0.2, XQElem::Anchor::Center, {0.1, 0.05}),
                          Leg(0.4, 0.2, XQElem::Anchor::Center, {0.1, 0.05})},
                         "straight bend straight"});
    // The sizes are equal, but the second section lies 0.1 m to the side, which a transition has
    // to bridge.
    scenarios.push_back({"offset that changes at a straight node",
                         MEPDomain::Duct,
                         Straight,
                         {Leg(0.4, 0.2), Leg(0.4, 0.2, XQElem::Anchor::Center, {0.1, 0.0})},
                         "straight transition straight"});
    scenarios.push_back({"corner with throat lengths",
                         MEPDomain::Duct,
                         Corner,
                         {Leg(0.4, 0.2), Leg(0.4, 0.2)},
                         "straight bend straight",
                         MEPElem::BendStyle::ThroatBased});
    // This and the next scenario have the same points and legs; only the placement differs. Here
    // the transition comes before the bend, so the bend has the 0.2 m width; in the next the bend
    // keeps 0.4 m and the transition follows it.
    scenarios.push_back({"narrowing corner, bend on the narrower side",
                         MEPDomain::Duct,
                         Corner,
                         {Leg(0.4, 0.2), Leg(0.2, 0.2)},
                         "straight transition bend straight"});
    scenarios.push_back({"narrowing corner, bend on the wider side",
                         MEPDomain::Duct,
                         Corner,
                         {Leg(0.4, 0.2), Leg(0.2, 0.2)},
                         "straight bend transition straight",
                         MEPElem::BendStyle::RadiusBased,
                         PreferredTransitionPlacement::Wider});
    scenarios.push_back({"riser",
                         MEPDomain::Duct,
                         Riser,
                         {Leg(0.4, 0.2), Leg(0.4, 0.2), Leg(0.4, 0.2)},
                         "straight bend straight bend straight"});
    scenarios.push_back({"rectangle to round",
                         MEPDomain::Duct,
                         Straight,
                         {Leg(0.4, 0.2), Round(0.2)},
                         "straight transition straight"});
    scenarios.push_back({"on story 1",
                         MEPDomain::Duct,
                         {{0, 0, 4}, {3, 0, 4}, {3, 3, 4}},
                         {Leg(0.4, 0.2), Leg(0.4, 0.2)},
                         "straight bend straight",
                         MEPElem::BendStyle::RadiusBased,
                         PreferredTransitionPlacement::Narrower,
                         1});
    // The first inner node turns at equal sizes and the second narrows without turning, so each
    // calls for one part only.
    scenarios.push_back({"pipe corner and reduction",
                         MEPDomain::Pipe,
                         {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {3, 6, 0}},
                         {Round(0.06), Round(0.06), Round(0.04)},
                         "straight bend straight transition straight"});
    scenarios.push_back({"pipe riser",
                         MEPDomain::Pipe,
                         Riser,
                         {Round(0.06), Round(0.06), Round(0.06)},
                         "straight bend straight bend straight"});
    scenarios.push_back({"tray corner and narrowing",
                         MEPDomain::CableCarrier,
                         {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {3, 6, 0}},
                         {Leg(0.3, 0.1), Leg(0.3, 0.1), Leg(0.2, 0.1)},
                         "straight bend straight transition straight"});
    return scenarios;
}

TEST_F(RunsJoinUpTest, PartsOfARunJoinUp) {
    for (const Scenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        const ODB::Ref<MEPElem::RoutingElement> run = Draw(scenario);
        // An EXPECT, so that one bad scenario does not hide those after it; the trace above names
        // the one that failed.
        EXPECT_TRUE(Testing::RunJoinsUp(run, scenario.kinds));
    }
}

// A run that begins at a damper's outlet (0.4 x 0.2) with a larger leg widens from the port: the chain from
// the damper on joins up.
TEST_F(RunsJoinUpTest, ARunConnectedToAPortBeginsOnIt) {
    Testing::TestElementDefault damperSettings;
    ASSERT_EQ(Workbench::SetUpToolSettings(damperSettings, Workbench::StockPart::DuctAccessory,
                                           project.GetLibrarySet()),
              QZ::NoError);
    const ODB::Ref<MEPElem::MEPElement> damper =
        Workbench::CreateElement(ODB::New<Testing::TestElement>(), damperSettings,
                                 MEPElem::MEPElementConstructionParameters({0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                                 project.GetProject().Get());
    ASSERT_FALSE(damper.IsNull());
    const ODB::Ref<MEPElem::MEPPort> outlet = MEPElem::MEPElement::GetPort(damper, 1);
    // Taken from the port, so the run's first point coincides with the outlet wherever the
    // damper's part puts it.
    const Vector start = outlet->GetPosition();
    const ODB::Ref<MEPElem::RoutingElement> run =
        Draw({"from the damper",
              XQAttr::MEPDomain::Duct,
              {start, start + Vector{3, 0, 0}, start + Vector{3, 3, 0}},
              {Leg(0.5, 0.3), Leg(0.5, 0.3)},
              {}});
    ASSERT_FALSE(run.IsNull());
    MEPElem::RoutingElement::ConnectRoutingElementBeginToPort(run, outlet);
    // The run was drawn before it was connected, so it has to be refreshed before its parts are
    // read; the leading transition, from 0.4 x 0.2 to 0.5 x 0.3, depends on the port.
    Workbench::RefreshRun(run);
    EXPECT_EQ(Testing::KindsAlong(run), "transition straight bend straight");
    // The damper heads the chain so that its joint with the run's first part is checked too, which
    // the run's own parts would not cover.
    Testing::PartChain chain = {damper};
    for (const auto& part : Workbench::PartsAlong(run)) {
        chain.push_back(part);
    }
    EXPECT_TRUE(Testing::ChainJoinsUp(chain));
}

// Along a centred straight run the straights, the transitions and the bends' cutbacks share the reference
// line between them: their lengths along it add up to the polyline's.
TEST_F(RunsJoinUpTest, LengthsAlongACentredRunAddUpToThePolyline) {
    const QZ::Array<Vector> points = {{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {12, 0, 0}};
    const ODB::Ref<MEPElem::RoutingElement> run = Draw(
        {"three legs", XQAttr::MEPDomain::Duct, points, {Leg(0.4, 0.2), Leg(0.3, 0.2), Leg(0.5, 0.3)}, {}});
    ASSERT_FALSE(run.IsNull());
    double length = 0.0;
    for (const auto& part : Workbench::PartsAlong(run)) {
        // The casts give null for a part of another kind. Such a part adds nothing, so an
        // unexpected bend would leave the sum short.
        if (const auto straight = MEPElem::AsRigidSegmentRef(part); !straight.IsNull()) {
            length += straight->GetLength();
        } else if (const auto transition = MEPElem::AsTransitionRef(part); !transition.IsNull()) {
            length += transition->GetLength();
        }
    }
    // The legs measure 3, 4 and 5 m. What a transition takes from the straights beside it comes
    // back as its own length.
    EXPECT_NEAR(length, 12.0, 1e-9);
}

// A corner's straights end where the bend's cutback begins: legs minus two cutbacks of radius x tan(45).
TEST_F(RunsJoinUpTest, StraightsAndCutbacksOfACornerAddUpToTheLegs) {
    const ODB::Ref<MEPElem::RoutingElement> run =
        Draw({"corner", XQAttr::MEPDomain::Duct, Corner, {Leg(0.4, 0.2), Leg(0.4, 0.2)}, {}});
    ASSERT_FALSE(run.IsNull());
    double straights = 0.0;
    for (const auto& part : Workbench::PartsAlong(run)) {
        if (const auto straight = MEPElem::AsRigidSegmentRef(part); !straight.IsNull()) {
            straights += straight->GetLength();
        }
    }
    // As tan(45) is 1, the cutback equals the bend radius, 0.4 m here. Each 3 m leg keeps a
    // straight of 2.6 m, and 5.2 + 0.8 gives 6. The bend's own length is left out, since its arc
    // is not the two cutbacks.
    EXPECT_NEAR(straights + 2 * 0.4, 6.0, 1e-9);
}

bool IsFinite(const Vector& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST_F(RunsJoinUpTest, DegenerateRunsGiveNeitherCrashNorNaN) {
    // The repeated point makes a leg of no length, which has no direction. The fold turns by 180
    // degrees, where a cutback of radius x tan(half the turn) has no finite value. The last run's
    // legs of 0.1 m are shorter than the 0.4 m cutback of an ordinary corner of this size.
    const QZ::Array<Scenario> runs = {
        {"no node", XQAttr::MEPDomain::Duct, {}, {}, {}},
        {"one node", XQAttr::MEPDomain::Duct, {{1, 1, 0}}, {}, {}},
        {"repeated points",
         XQAttr::MEPDomain::Duct,
         {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {6, 0, 0}},
         {Leg(0.4, 0.2), Leg(0.4, 0.2), Leg(0.4, 0.2)},
         {}},
        {"a fold",
         XQAttr::MEPDomain::Duct,
         {{0, 0, 0}, {3, 0, 0}, {0, 0, 0}},
         {Leg(0.4, 0.2), Leg(0.4, 0.2)},
         {}},
        {"no room for the bend",
         XQAttr::MEPDomain::Duct,
         {{0, 0, 0}, {0.1, 0, 0}, {0.1, 0.1, 0}},
         {Leg(0.4, 0.2), Leg(0.4, 0.2)},
         {}},
    };
    for (const Scenario& scenario : runs) {
        SCOPED_TRACE(scenario.name);
        // No point has no leg before it: the construction reports the mismatch and goes on.
        std::optional<Testing::ExpectedReports> mismatch;
        if (scenario.points.empty()) {
            // The text has to match the reported condition. No legs plus one makes 1 against 0
            // points; a single point satisfies it, so that case expects no report. The optional
            // lives to the end of the iteration and so spans the drawing.
            mismatch.emplace(QZ::Report::Kind::Precondition, "params.GetCrossSectionData ().GetSize () + 1");
        }
        const ODB::Ref<MEPElem::RoutingElement> run = Draw(scenario);
        // Refusing such a run is an accepted outcome; only a run that was made has its ports
        // checked.
        if (run.IsNull()) {
            continue;
        }
        for (const auto& part : Workbench::PartsAlong(run)) {
            for (const auto& port : MEPElem::MEPElement::GetPorts(part)) {
                EXPECT_TRUE(IsFinite(port->GetPosition()));
                EXPECT_TRUE(std::isfinite(port->GetWidth()) && std::isfinite(port->GetHeight()));
            }
        }
    }
}

}  // namespace
