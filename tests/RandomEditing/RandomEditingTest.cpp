#include <filesystem>
#include <numbers>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"
#include "DuctFlexibleSegment/DuctFlexibleSegmentDefault.hpp"
#include "DuctTakeOff/DuctTakeOff.hpp"
#include "DuctTakeOff/DuctTakeOffDefault.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "DuctTerminal/DuctTerminalDefault.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Port/MEPPort.hpp"
#include "RandomEditing/ProjectChecker.hpp"
#include "RandomEditing/RandomEditor.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using MEPElem::MEPPort;
using MEPElem::RoutingElement;
using RandomEditing::Step;
using RandomEditing::StepKind;
using Testing::Rect;
using Vector = Geometry::Vector3<double>;
using XQAttr::MEPDomain;

/// A folder of the test's own: the test programs run their tests side by side.
std::filesystem::path FolderOf(const char* name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("RandomEditingTest-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::create_directories(folder);
    return folder;
}

// Every kind of step comes up, and a step list written out reads back as it was, so that a failure replays.
TEST(RandomEditingTest, TheStepsOfASeedComeAlikeAndReadBack) {
    const auto steps = RandomEditing::MakeSteps(7, 400);
    EXPECT_EQ(steps, RandomEditing::MakeSteps(7, 400));
    EXPECT_NE(steps, RandomEditing::MakeSteps(8, 400));
    for (UInt8 kind = 0; kind <= static_cast<UInt8>(StepKind::SaveAndReopen); ++kind) {
        EXPECT_NE(std::find_if(steps.begin(), steps.end(),
                               [&](const Step& step) { return step.kind == static_cast<StepKind>(kind); }),
                  steps.end())
            << RandomEditing::NameOf(static_cast<StepKind>(kind));
    }
    EXPECT_EQ(RandomEditing::ParseSteps(RandomEditing::DescribeSteps(steps)), steps);
    EXPECT_EQ(RandomEditing::ParseSteps("draw:1  save:4294967295\n"),
              (QZ::Array<Step>{{StepKind::Draw, 1}, {StepKind::SaveAndReopen, 4294967295U}}));
    for (const char* bad : {"draw", "draw:", "draw:x", "fly:1", "draw:1x", "save:4294967296"}) {
        EXPECT_FALSE(RandomEditing::ParseSteps(bad).has_value()) << bad;
    }
}

// The short version of the long runs of scripts/random-edit: a few seeds of a few hundred steps each, each
// seed a test of its own so that they run side by side.
class SeededEditingTest : public testing::TestWithParam<UInt64> {};

TEST_P(SeededEditingTest, KeepsTheProjectSoundAfterEveryStep) {
    const UInt64 seed = GetParam();
    const std::filesystem::path folder = FolderOf(("seed-" + std::to_string(seed)).c_str());
    const auto steps = RandomEditing::MakeSteps(seed, 200);
    const auto failure = RandomEditing::RunSteps(steps, folder);
    EXPECT_FALSE(failure.has_value()) << RandomEditing::DescribeFailure(seed, steps, *failure);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededEditingTest, testing::Values(1U, 2U, 3U));

/// A duct drawn along x, then up, with the stock tools, and the checker over its project.
class CheckedProjectTest : public Testing::TeeFormingFixture {
protected:
    void SetUp() override {
        TeeFormingFixture::SetUp();
        run = Draw(MEPDomain::Duct, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, {Rect(0.4, 0.2), Rect(0.4, 0.2)});
        ASSERT_FALSE(run.IsNull());
        ASSERT_EQ(Workbench::SetUpToolSettings(takeOffSettings, Workbench::StockPart::DuctTakeOff,
                                               project.GetLibrarySet()),
                  QZ::NoError);
    }

    ODB::Ref<MEPElem::DuctTakeOff> PlaceTakeOff(double distance) {
        const ODB::Ref<EDB::Project>& where = project.GetProject();
        const auto takeOff = MEPElem::DuctTakeOff::Create(
            {RoutingElement::GetFirstSegment(run), distance, std::numbers::pi / 2}, takeOffSettings,
            where->GetMainElemSet(), where->GetFloorStructure(), ODB::NullId);
        EXPECT_FALSE(takeOff.IsNull());
        Refresh();
        return takeOff;
    }

    void Refresh() {
        Workbench::RefreshAfterEdit(
            {{RoutingElement::GetFirstNode(run), RoutingElement::GetLastNode(run)}, {run}},
            *project.GetProject()->GetIdSpace());
    }

    /// The faults, one per line.
    std::string Faults() const {
        std::string text;
        for (const std::string& fault : checker.Check(project.GetProject())) {
            text += fault + "\n";
        }
        return text;
    }

    ODB::Ref<RoutingElement> run;
    MEPElem::DuctTakeOffDefault takeOffSettings;
    RandomEditing::ProjectChecker checker;
};

// The checker finds each kind of damage that an edit could leave.
TEST_F(CheckedProjectTest, TheCheckerFindsABrokenChainANaNAndALostTakeOff) {
    const auto takeOff = PlaceTakeOff(2.0);
    checker.Remember(project.GetProject());
    ASSERT_EQ(Faults(), "");

    const auto firstLeg = RoutingElement::GetFirstSegment(run);
    const auto middle = RoutingElement::GetNode(run, 1);
    const struct {
        const char* name;
        std::function<void()> damage;
        std::function<void()> mend;
        const char* found;
    } cases[] = {
        {"a leg that ends at its own begin",
         [&] { RoutingElement::SetEndNodeOfSegment(firstLeg, RoutingElement::GetFirstNode(run)); },
         [&] { RoutingElement::SetEndNodeOfSegment(firstLeg, middle); }, "does not run from node"},
        {"a node at NaN",
         [&] {
             middle->SetPosition({std::nan(""), 0, 0});
         },
         [&] {
             middle->SetPosition({4, 0, 0});
         },
         "lies at NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        EXPECT_NE(Faults().find(c.found), std::string::npos) << Faults();
        c.mend();
        Refresh();
        EXPECT_EQ(Faults(), "");
    }

    const ODB::Id takeOffId = takeOff->GetId();
    takeOff->Delete();
    EXPECT_NE(Faults().find("went while its leg"), std::string::npos) << Faults();
    const auto deletedOnPurpose = checker.Check(project.GetProject(), {takeOffId});
    EXPECT_EQ(deletedOnPurpose.size(), 0U)
        << "a take-off deleted on purpose is not lost: " << deletedOnPurpose.front();
}

// A terminal placed at the end of a run is linked to the run's end part. When an edit turns that part away,
// the link goes and the terminal stays where it was placed, instead of staying linked to a port it does not
// meet.
TEST_F(CheckedProjectTest, ATerminalThatTheRunsEndTurnsAwayFromIsLetGo) {
    MEPElem::DuctTerminalDefault terminalSettings;
    ASSERT_EQ(Workbench::SetUpToolSettings(terminalSettings, Workbench::StockPart::DuctTerminal,
                                           project.GetLibrarySet()),
              QZ::NoError);
    const auto endPort = ODB::ConstCast(Testing::EndPortOfRunAt(RoutingElement::GetLastNode(run)));
    const auto terminal = Workbench::PlaceAtPort(ODB::New<MEPElem::DuctTerminal>(), terminalSettings, endPort,
                                                 project.GetProject().Get());
    ASSERT_TRUE(terminal);
    ASSERT_TRUE(terminal->GetPort(0)->IsConnected());
    const Vector placedAt = terminal->GetPort(0)->GetPosition();

    // Moving the end node along the last leg keeps the end part facing the terminal, which stays linked once
    // the end comes back.
    RoutingElement::GetNode(run, 1)->SetPosition({4, 0, 1});
    Refresh();
    EXPECT_EQ(Faults(), "");
    // Moving the corner aside turns the last leg.
    RoutingElement::GetNode(run, 1)->SetPosition({4, 2, 0});
    Refresh();
    EXPECT_EQ(Faults(), "");
    EXPECT_FALSE(terminal->GetPort(0)->IsConnected());
    EXPECT_TRUE(Testing::VectorsNear(terminal->GetPort(0)->GetPosition(), placedAt));
}

// A take-off moves with its duct; a flexible segment linked to its outlet stays where it was drawn, and the
// link between them goes.
TEST_F(CheckedProjectTest, AFlexibleSegmentThatATakeOffMovesAwayFromIsLetGo) {
    const auto takeOff = PlaceTakeOff(2.0);
    MEPElem::DuctFlexibleSegmentDefault flexibleSettings;
    ASSERT_EQ(Workbench::SetUpToolSettings(flexibleSettings, Workbench::StockPart::DuctFlexibleSegment,
                                           project.GetLibrarySet()),
              QZ::NoError);
    const ODB::Ref<MEPPort> outlet = takeOff->GetPort(1);
    const Vector from = outlet->GetPosition();
    const Vector out = outlet->GetDirectionVector();
    const auto centreLine = MEPElem::FlexibleSegmentSplineGeometry::Create(
        {from, from + 0.8 * out, from + 1.6 * out + Vector{1, 0, 0}});
    ASSERT_TRUE(centreLine.has_value());
    MEPElem::FlexibleSegmentConstructionParameters parameters{MEPElem::FlexibleSegmentGeometry(*centreLine)};
    parameters.SetClickedPort(outlet);
    parameters.SetShape(outlet->GetShape());
    parameters.SetWidth(outlet->GetWidth());
    parameters.SetHeight(outlet->GetHeight());
    const ODB::Ref<EDB::Project>& where = project.GetProject();
    const auto flexible = MEPElem::DuctFlexibleSegment::Create(
        parameters, flexibleSettings, where->GetMainElemSet(), where->GetFloorStructure(), ODB::NullId);
    ASSERT_TRUE(flexible);
    ASSERT_TRUE(Workbench::ConnectPorts(outlet, flexible->GetPort(0)));
    checker.Remember(where);
    ASSERT_EQ(Faults(), "");

    RoutingElement::GetFirstSegment(run)->Offset({0, -1, 0});
    Refresh();
    EXPECT_EQ(Faults(), "");
    EXPECT_FALSE(flexible->GetPort(0)->IsConnected());
    EXPECT_TRUE(Testing::VectorsNear(flexible->GetPort(0)->GetPosition(), from));
}

}  // namespace
