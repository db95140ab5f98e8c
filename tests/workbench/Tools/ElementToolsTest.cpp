/*
 * Sets up a stock project, fills tool settings from stock parts and places elements at ports,
 * checking what each step leaves behind. The settings take their part from the project's library
 * set, and placing uses those settings together with a clicked port, which may be null. The
 * project also becomes the source of the default library set while it exists, so its lifetime
 * matters to the first test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "ElementDatabase/FloorStructure.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPUtils.hpp"
#include "Port/MEPPort.hpp"
#include "PreferencesRoot.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

using Testing::TestElement;
using Testing::TestElementDefault;
using Workbench::StockPart;

TEST(StockProjectTest, ANewProjectHasItsStoriesPreferencesAndTheStockLibrary) {
    // Kept so that the end of the test can tell whether the earlier default set is back.
    const LM::LibrarySet* before = LM::GetDefaultLibrarySet();
    {
        // The inner block ends the project's life before the last check. Story index 2 is left out
        // on purpose of the lookup: level 9.0 must be found under index 3, although that story is
        // third in the list.
        Workbench::StockProject stock({{0, 0.0, 2.8}, {1, 2.8, 3.2}, {3, 9.0, 3.0}});
        const ODB::Ref<EDB::Project> project = stock.GetProject();
        EXPECT_EQ(project->GetFloorStructure()->GetFloorCount(), 3u);
        EXPECT_EQ(stock.GetStoryLevel(1), 2.8);
        EXPECT_EQ(stock.GetStoryLevel(3), 9.0);
        EXPECT_FALSE(MEPPreferences::PreferencesRoot::FindPreferencesRoot(project).IsNull());
        // Addresses are compared, so the project and the default must use this very set, not an
        // equal copy.
        EXPECT_EQ(project->GetLibrarySet(), &stock.GetLibrarySet());
        EXPECT_EQ(LM::GetDefaultLibrarySet(), &stock.GetLibrarySet());
        for (const StockPart part : Workbench::AllStockParts()) {
            EXPECT_NE(Workbench::FindStockPart(stock.GetLibrarySet(), part), nullptr);
        }
    }
    EXPECT_EQ(LM::GetDefaultLibrarySet(), before);
}

TEST(ElementToolsTest, ToolSettingsGetTheStockPartItsDefaultsAndACreatorTool) {
    const Workbench::StockProject stock;
    for (const StockPart part : Workbench::AllStockParts()) {
        SCOPED_TRACE(Workbench::StockPartId(part).GetName().ToUtf8());
        // New settings for every part, so a value left by the previous part can't satisfy a check.
        TestElementDefault settings;
        ASSERT_EQ(Workbench::SetUpToolSettings(settings, part, stock.GetLibrarySet()), QZ::NoError);
        const LM::LibPart* libPart = Workbench::FindStockPart(stock.GetLibrarySet(), part);
        EXPECT_EQ(settings.GetMainSymbLibPartId(), libPart->GetId());
        EXPECT_EQ(settings.GetMainSymbParameters(), libPart->GetDefaultParameters());
        EXPECT_EQ(settings.GetCreatorToolUnID(), Workbench::CreatorToolOf(settings));
        // Two null ids would also be equal, so the check above needs this one beside it.
        EXPECT_NE(settings.GetCreatorToolUnID(), QZ::UnID());
        EXPECT_EQ(settings.GetPortCount(), QZ::Count(Workbench::StockPortClasses(part)));
        // The module accepts the part for these settings.
        EXPECT_EQ(MEPUtils::CheckMEPElemKPSParameters(settings, libPart->GetDefaultParameters()), 0);
    }
}

TEST(ElementToolsTest, ASetWithoutThePartLeavesTheSettingsAsTheyWere) {
    const Workbench::StockProject stock;
    TestElementDefault settings;
    // A first, successful setup gives the settings a known part. The failed call must then leave
    // the Pump id in place.
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::Pump, stock.GetLibrarySet()), QZ::NoError);
    const LM::LibrarySet empty;
    EXPECT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctTerminal, empty),
              QZ::ErrorCode::BadParameter);
    EXPECT_EQ(settings.GetMainSymbLibPartId(), Workbench::StockPartId(StockPart::Pump));
}

// A port that cannot take the new element, or is taken already, leaves the new element unlinked.
TEST(ElementToolsTest, PlacingAtAPortThatCannotConnectLinksNothing) {
    const Workbench::StockProject stock;
    const auto settingsOf = [&](StockPart part) {
        TestElementDefault settings;
        // An EXPECT is used because the ASSERT macros return without a value, which a lambda that
        // returns settings can't do.
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, stock.GetLibrarySet()), QZ::NoError);
        return settings;
    };
    const auto place = [&](StockPart part, const ODB::Ref<MEPElem::MEPPort>& clicked) {
        return Workbench::PlaceAtPort(ODB::New<TestElement>(), settingsOf(part), clicked,
                                      stock.GetProject().Get());
    };
    // With no clicked port the pipe is placed on its own and gives the later steps a port to
    // connect to.
    const ODB::Ref<MEPElem::MEPElement> pipe = place(StockPart::PipeStraight, nullptr);
    ASSERT_TRUE(pipe);

    // A duct can't join a pipe port, yet the element is still created and returned. Both ports are
    // checked, so a link made from one side only would be noticed.
    const ODB::Ref<MEPElem::MEPElement> duct = place(StockPart::DuctStraight, pipe->GetPort(1));
    ASSERT_TRUE(duct);
    EXPECT_FALSE(duct->GetPort(0)->IsConnected());
    EXPECT_FALSE(pipe->GetPort(1)->IsConnected());

    // This link succeeds, which shows that the refused duct left the pipe's port free.
    const ODB::Ref<MEPElem::MEPElement> valve = place(StockPart::PipeAccessory, pipe->GetPort(1));
    ASSERT_TRUE(valve);
    ASSERT_TRUE(valve->GetPort(0)->IsConnected(pipe->GetPort(1)));
    // The same port is now taken. The second element must stay unlinked, and the valve's link must
    // not be replaced by it.
    const ODB::Ref<MEPElem::MEPElement> second = place(StockPart::PipeAccessory, pipe->GetPort(1));
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->GetPort(0)->IsConnected());
    EXPECT_TRUE(valve->GetPort(0)->IsConnected(pipe->GetPort(1)));
}
