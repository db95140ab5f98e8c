#include <cmath>

#include <gtest/gtest.h>

#include "DuctAccessory/DuctAccessory.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "FlowEquipment/FlowEquipment.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PipeTerminal/PipeTerminal.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using MEPElem::MEPElement;
using MEPElem::MEPPort;
using MEPElem::RoutingElement;
using Workbench::StockPart;

/// The run's section, unlike any stock part's own port sizes.
constexpr double RunWidth = 0.5;
constexpr double RunHeight = 0.25;
constexpr double SizeTolerance = 1e-9;

/// A duct run along x and then y on story 0, into which flow devices are placed.
class FlowDevicePlacementTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Workbench::SetUpRunSettings(runSettings, project.GetLibrarySet()), QZ::NoError);
        const MEPElem::RouteGeneration::RoutingSegmentCrossSectionData section{
            RunWidth, RunHeight, MEPElem::ConnectorShape::Rectangular, std::nullopt};
        run = Workbench::DrawRun(runSettings, {{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {{section}, {section}}},
                                 *project.GetProject());
        ASSERT_FALSE(run.IsNull());
    }

    template <class Settings>
    Settings SettingsOf(StockPart part) const {
        Settings settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, project.GetLibrarySet()), QZ::NoError);
        return settings;
    }

    /// The free port at the run's far end: port 1 of its last straight.
    ODB::Ref<MEPPort> RunEndPort() const {
        const auto parts = Workbench::PartsAlong(run);
        return ODB::ConstCast(parts.back()->GetPort(1));
    }

    ODB::Ref<EDB::Project> Project() const { return project.GetProject(); }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault runSettings;
    ODB::Ref<RoutingElement> run;
};

}  // namespace

// A terminal made with the run's end node clicked sits on that end, facing into the run, and the run knows
// it as the element at its end.
TEST_F(FlowDevicePlacementTest, ATerminalPlacedAtARunsEndNodeJoinsTheRun) {
    const auto settings = SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal);
    const ODB::Ref<MEPElem::RoutingNode> end = RoutingElement::GetNode(run, 2);
    MEPElem::MEPElementConstructionParameters parameters(Geometry::Vector3<double>(9, 9, 9));
    parameters.SetClickedNode(end);
    const ODB::Ref<MEPElem::DuctTerminal> terminal = MEPElem::DuctTerminal::Create(
        parameters, settings, Project()->GetMainElemSet(), Project()->GetFloorStructure(), ODB::NullId);
    ASSERT_TRUE(terminal);

    const ODB::Ref<MEPPort> port = terminal->GetPort(0);
    EXPECT_EQ(RoutingElement::GetConnectedNodeAtPort(port), end);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtNode(end), port);
    Workbench::RefreshRun(run);
    EXPECT_TRUE(Testing::PortsMeet(Testing::PoseOf(RunEndPort()), Testing::PoseOf(port)));
}

// Placed at a clicked port, terminals and accessories take the clicked port's shape, connection type and
// sizes, so their port 0 lies on it, faces it and is linked to it. Equipment keeps the sizes of its part, so
// a port of another size is not joined.
TEST_F(FlowDevicePlacementTest, AFlowDevicePlacedAtAPortJoinsItAndTakesItsSizeUnlessItIsEquipment) {
    const auto terminalSettings = SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal);
    const auto accessorySettings = SettingsOf<MEPElem::DuctAccessoryDefault>(StockPart::DuctAccessory);
    const auto equipmentSettings = SettingsOf<MEPElem::FlowEquipmentDefault>(StockPart::AirHandlingUnit);
    const struct {
        const char* name;
        ODB::Ref<MEPElement> element;
        const MEPElem::MEPElementDefault& settings;
        bool takesTheSize;
    } cases[] = {
        {"duct terminal", ODB::New<MEPElem::DuctTerminal>(), terminalSettings, true},
        {"duct accessory", ODB::New<MEPElem::DuctAccessory>(), accessorySettings, true},
        {"equipment", ODB::New<MEPElem::FlowEquipment>(), equipmentSettings, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each device goes onto a run end of its own.
        const ODB::Ref<MEPPort> clicked = RunEndPort();
        Workbench::RefreshRun(run);
        const ODB::Ref<MEPElement> placed =
            Workbench::PlaceAtPort(c.element, c.settings, clicked, Project().Get());
        ASSERT_TRUE(placed);
        const ODB::Ref<MEPPort> own = placed->GetPort(0);
        const double partWidth = c.settings.GetWidthOfPort(0);
        const double partHeight = c.settings.GetHeightOfPort(0);
        ASSERT_TRUE(std::abs(partWidth - RunWidth) > SizeTolerance ||
                    std::abs(partHeight - RunHeight) > SizeTolerance)
            << "the stock part must differ from the run";
        if (c.takesTheSize) {
            EXPECT_TRUE(Testing::PortsMeet(Testing::PoseOf(own), Testing::PoseOf(clicked)));
            EXPECT_EQ(MEPPort::GetConnectedPort(own), clicked);
            EXPECT_NEAR(own->GetWidth(), RunWidth, SizeTolerance);
            EXPECT_NEAR(own->GetHeight(), RunHeight, SizeTolerance);
            EXPECT_EQ(own->GetShape(), clicked->GetShape());
            EXPECT_EQ(own->GetConnectionType(), clicked->GetConnectionType());
        } else {
            EXPECT_FALSE(own->IsConnected());
            EXPECT_NEAR(own->GetWidth(), partWidth, SizeTolerance);
            EXPECT_NEAR(own->GetHeight(), partHeight, SizeTolerance);
        }
        placed->Delete();
    }
}

// Deleting a terminal unlinks it from the run; the run keeps its nodes and legs and generates its parts as
// before.
TEST_F(FlowDevicePlacementTest, DeletingATerminalLeavesItsRun) {
    const auto settings = SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal);
    const ODB::Ref<MEPElem::RoutingNode> begin = RoutingElement::GetNode(run, 0);
    MEPElem::MEPElementConstructionParameters parameters;
    parameters.SetClickedNode(begin);
    const ODB::Ref<MEPElem::DuctTerminal> terminal = MEPElem::DuctTerminal::Create(
        parameters, settings, Project()->GetMainElemSet(), Project()->GetFloorStructure(), ODB::NullId);
    ASSERT_TRUE(terminal);
    ASSERT_EQ(RoutingElement::GetConnectedPortAtNode(begin), terminal->GetPort(0));
    const std::string kinds = Testing::KindsAlong(run);

    terminal->Delete();
    ASSERT_FALSE(run.IsNull());
    EXPECT_FALSE(Project()->GetMainElemSet()->Contains(terminal));
    EXPECT_EQ(run->GetNodeCount(), 3u);
    EXPECT_EQ(run->GetSegmentCount(), 2u);
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtNode(begin).IsNull());
    Workbench::RefreshRun(run);
    EXPECT_TRUE(Testing::RunJoinsUp(run, kinds));
}

// A terminal reports its own domain, whatever ports its part gives it.
TEST_F(FlowDevicePlacementTest, ATerminalKeepsItsDomainWhateverItsPart) {
    const auto ductTerminal = MEPElem::DuctTerminal::Create(
        {}, SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::PipeTerminal), Project()->GetMainElemSet(),
        Project()->GetFloorStructure(), ODB::NullId);
    const auto pipeTerminal = MEPElem::PipeTerminal::Create(
        {}, SettingsOf<MEPElem::PipeTerminalDefault>(StockPart::DuctTerminal), Project()->GetMainElemSet(),
        Project()->GetFloorStructure(), ODB::NullId);
    ASSERT_TRUE(ductTerminal);
    ASSERT_TRUE(pipeTerminal);
    EXPECT_EQ(ductTerminal->GetPort(0)->GetMEPDomain(), XQAttr::MEPDomain::Pipe);
    EXPECT_EQ(ductTerminal->GetDomain(), XQAttr::MEPDomain::Duct);
    EXPECT_EQ(pipeTerminal->GetPort(0)->GetMEPDomain(), XQAttr::MEPDomain::Duct);
    EXPECT_EQ(pipeTerminal->GetDomain(), XQAttr::MEPDomain::Pipe);
}
