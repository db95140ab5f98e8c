/*
 * Builds duct and pipe accessories from stock library parts in a stock project and checks that the
 * outlet's cross section reads through to another section, normally the inlet's. The fixture's
 * Create makes each element from settings prepared for a part, and FollowedByOutlet and
 * InletSection give the two ends of the link. The tests check the link after size changes, after
 * placement on a run, after refilling from another part and after a save and reopen. The last test
 * looks at the settings alone and records the field masks that they announce to an observer.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DuctAccessory/DuctAccessory.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeAccessory/PipeAccessory.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using MEPElem::Accessory;
using MEPElem::AssociativeCrossSectionData;
using MEPElem::DuctAccessory;
using MEPElem::MEPCrossSectionData;
using MEPElem::MEPPort;
using Workbench::StockPart;

// Wide enough for floating-point rounding, and far below the hundredths in which the tests set
// their sizes, so one test size cannot pass for another.
constexpr double SizeTolerance = 1e-9;

// gtest makes a new fixture object for each test, so each test has its own project and sees no
// elements of another.
class AccessoryTest : public testing::Test {
protected:
    // The part is chosen apart from the element type, so that a duct accessory can also be made
    // from a pipe part. The settings are checked with EXPECT because gtest's ASSERT macros do not
    // compile in a function that returns a value; callers check the returned reference themselves.
    template <class Element, class Settings>
    ODB::Ref<Element> Create(StockPart part) const {
        Settings settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, project.GetLibrarySet()), QZ::NoError);
        return Element::Create(MEPElem::MEPElementConstructionParameters(), settings,
                               project.GetProject()->GetMainElemSet(),
                               project.GetProject()->GetFloorStructure(), ODB::NullId);
    }

    /// The cross section that the outlet's cross section follows; null when it follows none.
    static ODB::Ref<MEPCrossSectionData> FollowedByOutlet(const ODB::Ref<Accessory>& accessory) {
        // The cast gives null when the outlet carries a cross section that is not associative,
        // which is the case reported as following none.
        const auto outlet = ODB::DynamicCast<AssociativeCrossSectionData>(
            MEPPort::GetCrossSetionData(accessory->GetPort(Accessory::OutletPort)));
        return outlet.IsNull() ? ODB::Ref<MEPCrossSectionData>()
                               : AssociativeCrossSectionData::GetOriginalCrossSectionData(outlet);
    }

    // Comparing this reference with that of FollowedByOutlet shows which section the outlet
    // follows, not just that the sizes agree.
    static ODB::Ref<MEPCrossSectionData> InletSection(const ODB::Ref<Accessory>& accessory) {
        return MEPPort::GetCrossSetionData(accessory->GetPort(Accessory::InletPort));
    }

    // Supplies both the library set that settings are prepared from and the project that receives
    // the elements.
    Workbench::StockProject project;
};

}  // namespace

// The outlet reports the inlet's shape, sizes and DN, whatever the inlet is changed to.
TEST_F(AccessoryTest, TheOutletFollowsTheInlet) {
    // Both domains pass through the same checks as their common base. The conversions to
    // ODB::Ref<Accessory> are needed because the elements of a braced list must share one type.
    for (const ODB::Ref<Accessory>& accessory :
         {ODB::Ref<Accessory>(Create<DuctAccessory, MEPElem::DuctAccessoryDefault>(StockPart::DuctAccessory)),
          ODB::Ref<Accessory>(
              Create<MEPElem::PipeAccessory, MEPElem::PipeAccessoryDefault>(StockPart::PipeAccessory))}) {
        // Comes before the trace, which already dereferences the accessory. A failure ends the
        // whole test, so the pipe accessory is not tried after a failed duct accessory.
        ASSERT_TRUE(accessory);
        SCOPED_TRACE(accessory->GetClassInfo()->GetName());
        ASSERT_EQ(accessory->GetPortCount(), 2u);
        EXPECT_EQ(FollowedByOutlet(accessory), InletSection(accessory));

        const ODB::Ref<MEPPort> inlet = accessory->GetPort(Accessory::InletPort);
        const ODB::Ref<MEPPort> outlet = accessory->GetPort(Accessory::OutletPort);
        // The width is set last and expected as 0.45, while the outlet's height is compared with
        // what the inlet then reports, not with 0.35. The check therefore also holds for a section
        // that ties its height to its width, as a round one does.
        inlet->SetHeight(0.35);
        inlet->SetWidth(0.45);
        EXPECT_NEAR(outlet->GetWidth(), 0.45, SizeTolerance);
        EXPECT_NEAR(outlet->GetHeight(), inlet->GetHeight(), SizeTolerance);
        EXPECT_EQ(outlet->GetShape(), inlet->GetShape());

        // A DN that is not set is an empty optional, not zero. Checking this first shows that the
        // 125 below comes from the change to the inlet's section.
        EXPECT_FALSE(accessory->GetPortDN(Accessory::OutletPort).has_value());
        InletSection(accessory)->SetDN(125);
        EXPECT_EQ(accessory->GetPortDN(Accessory::InletPort), QZ::Optional<UInt32>(125));
        EXPECT_EQ(accessory->GetPortDN(Accessory::OutletPort), QZ::Optional<UInt32>(125));
        // Index 2 is one past the last of the two ports and gives an empty optional.
        EXPECT_FALSE(accessory->GetPortDN(2).has_value());
    }
}

// Placed at the end of a run, the inlet takes the run's size, and so the outlet has it too.
TEST_F(AccessoryTest, AnAccessoryPlacedOnARunPassesTheRunsSizeOn) {
    MEPElem::DuctRoutingElementDefault runSettings;
    ASSERT_EQ(Workbench::SetUpRunSettings(runSettings, project.GetLibrarySet()), QZ::NoError);
    // Width and height differ, 0.5 and 0.25, so that swapped values would fail the checks at the
    // end.
    const MEPElem::RouteGeneration::RoutingSegmentCrossSectionData section{
        0.5, 0.25, MEPElem::ConnectorShape::Rectangular, std::nullopt};
    const auto run =
        Workbench::DrawRun(runSettings, {{{0, 0, 0}, {3, 0, 0}}, {{section}}}, *project.GetProject());
    ASSERT_TRUE(run);
    // The run is a single leg of length 3; port 1 of its last part serves as the free end.
    // ConstCast is needed because the port is reached through a const part, while placing the
    // accessory connects to it.
    const ODB::Ref<MEPPort> runEnd = ODB::ConstCast(Workbench::PartsAlong(run).back()->GetPort(1));
    MEPElem::DuctAccessoryDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctAccessory, project.GetLibrarySet()),
              QZ::NoError);
    // PlaceAtPort is given a new, still unfilled accessory. Should it return nothing or another
    // type, the cast gives null and the next line ends the test.
    const auto accessory = ODB::DynamicCast<DuctAccessory>(
        Workbench::PlaceAtPort(ODB::New<DuctAccessory>(), settings, runEnd, project.GetProject().Get()));
    ASSERT_TRUE(accessory);
    // Without this connection the sizes below would say nothing about the run.
    ASSERT_EQ(MEPPort::GetConnectedPort(accessory->GetPort(Accessory::InletPort)), runEnd);
    const ODB::Ref<MEPPort> outlet = accessory->GetPort(Accessory::OutletPort);
    EXPECT_NEAR(outlet->GetWidth(), 0.5, SizeTolerance);
    EXPECT_NEAR(outlet->GetHeight(), 0.25, SizeTolerance);
}

// Making the ports associative again keeps the outlet's cross section, whichever it follows.
TEST_F(AccessoryTest, AnOutletThatFollowsACrossSectionKeepsIt) {
    const ODB::Ref<DuctAccessory> accessory =
        Create<DuctAccessory, MEPElem::DuctAccessoryDefault>(StockPart::DuctAccessory);
    ASSERT_TRUE(accessory);
    // The reference itself is kept, so that a replacement section of equal size would be noticed.
    const ODB::Ref<MEPCrossSectionData> before =
        MEPPort::GetCrossSetionData(accessory->GetPort(Accessory::OutletPort));
    accessory->UpdateAssociativePorts();
    EXPECT_EQ(MEPPort::GetCrossSetionData(accessory->GetPort(Accessory::OutletPort)), before);
    // Creation has already linked the outlet, so the call above was a repeat. A second follower
    // added by it would make this count 2.
    EXPECT_EQ(AssociativeCrossSectionData::GetAssociatedCrossSectionDataList(InletSection(accessory)).size(),
              1u);

    const ODB::Ref<DuctAccessory> other =
        Create<DuctAccessory, MEPElem::DuctAccessoryDefault>(StockPart::DuctAccessory);
    ASSERT_TRUE(other);
    // The inlet of another accessory is a valid section to follow, but not the one that this
    // outlet would be given by default.
    const ODB::Ref<MEPCrossSectionData> elsewhere = InletSection(other);
    const ODB::Ref<AssociativeCrossSectionData> follower = ODB::New<AssociativeCrossSectionData>();
    // The follower is linked to its original first and then takes the place of the outlet's
    // section. The update must leave any existing link alone, so the outlet still follows the
    // other accessory and is not led back to its own inlet.
    AssociativeCrossSectionData::ConnectCrossSection(follower, elsewhere);
    MEPPort::ConnectCrossSectionToPort(follower, accessory->GetPort(Accessory::OutletPort));
    accessory->UpdateAssociativePorts();
    EXPECT_EQ(FollowedByOutlet(accessory), elsewhere);
}

// A part with one connection has no outlet: the accessory is made with its one port and nothing follows.
// Whatever the part's ports, an accessory reports its own domain.
TEST_F(AccessoryTest, AnAccessoryOfAnyPartIsMadeAndKeepsItsDomain) {
    const struct {
        const char* name;
        ODB::Ref<Accessory> accessory;
        UInt32 ports;
        XQAttr::MEPDomain domain;
    } cases[] = {
        {"one port", Create<DuctAccessory, MEPElem::DuctAccessoryDefault>(StockPart::DuctTerminal), 1,
         XQAttr::MEPDomain::Duct},
        {"duct accessory of pipe ports",
         Create<DuctAccessory, MEPElem::DuctAccessoryDefault>(StockPart::PipeAccessory), 2,
         XQAttr::MEPDomain::Duct},
        {"pipe accessory of duct ports",
         Create<MEPElem::PipeAccessory, MEPElem::PipeAccessoryDefault>(StockPart::DuctAccessory), 2,
         XQAttr::MEPDomain::Pipe},
    };
    // All three accessories are created while the table is built, so a failed creation shows only
    // here, under the name of its case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.accessory);
        EXPECT_EQ(c.accessory->GetPortCount(), c.ports);
        EXPECT_EQ(c.accessory->GetDomain(), c.domain);
        // With one port this call finds no outlet to link. With two it repeats the linking, and
        // the inlet must still hold a section of its own, since the link runs from outlet to inlet
        // only.
        c.accessory->UpdateAssociativePorts();
        EXPECT_FALSE(MEPElem::IsAssociativeCrossSectionData(InletSection(c.accessory)));
    }
}

// Filled again from a part with another number of connections, the accessory gets new ports, and the new
// outlet follows the new inlet.
TEST_F(AccessoryTest, NewPortsFollowAgainAfterAnotherPart) {
    const ODB::Ref<DuctAccessory> accessory =
        Create<DuctAccessory, MEPElem::DuctAccessoryDefault>(StockPart::DuctTerminal);
    ASSERT_TRUE(accessory);
    // Starting from one port makes sure that the refill below cannot keep the existing set of
    // ports.
    ASSERT_EQ(accessory->GetPortCount(), 1u);
    MEPElem::DuctAccessoryDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctAccessory, project.GetLibrarySet()),
              QZ::NoError);
    // The full field mask passes on all settings, the new part's among them; 0 means success.
    ASSERT_EQ(accessory->FillWithDefaults(settings, *settings.GetFullFieldMask()), 0);
    ASSERT_EQ(accessory->GetPortCount(), 2u);
    EXPECT_EQ(FollowedByOutlet(accessory), InletSection(accessory));
    // The ports are fetched again, since the refill has replaced those of the first part.
    accessory->GetPort(Accessory::InletPort)->SetWidth(0.65);
    EXPECT_NEAR(accessory->GetPort(Accessory::OutletPort)->GetWidth(), 0.65, SizeTolerance);
}

// A saved accessory opens with its outlet still following its inlet.
TEST_F(AccessoryTest, TheOutletStillFollowsTheInletAfterReopening) {
    const ODB::Ref<DuctAccessory> accessory =
        Create<DuctAccessory, MEPElem::DuctAccessoryDefault>(StockPart::DuctAccessory);
    ASSERT_TRUE(accessory);
    // The process id in the name keeps test processes that run side by side from writing the same
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("accessory-" + std::to_string(getpid()));
    auto reopened = project.SaveAndReopen(file);
    // Removed before the result is checked, so that a failed reopening leaves no file behind
    // either.
    std::filesystem::remove(file);
    ASSERT_TRUE(reopened.IsOk()) << reopened.UnwrapErr().GetMessage();
    const ODB::Ref<EDB::Project>& copyProject = reopened.Unwrap();
    // The id survives saving, so the original's id finds its copy in the reopened project's id
    // space.
    const auto copy = ODB::DynamicCast<DuctAccessory>(copyProject->GetIdSpace()->Find(accessory->GetId()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(FollowedByOutlet(copy), InletSection(copy));
    copy->GetPort(Accessory::InletPort)->SetWidth(0.7);
    EXPECT_NEAR(copy->GetPort(Accessory::OutletPort)->GetWidth(), 0.7, SizeTolerance);
    copyProject->Close();
}

namespace {

// Keeps the mask of each announcement in order, so that a test can count them and see which fields
// each one names. The sender is ignored because the test attaches the recorder to one settings
// object only.
struct Recorder : MEPElem::IDuctAccessoryDefaultObserver {
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& changes) override {
        masks.push_back(changes);
    }
    QZ::Array<XQUtil::FieldMask> masks;
};

}  // namespace

// Settings whose parameters are the part's own announce nothing; changed parameters are stored and
// announced once, as library-part data.
TEST_F(AccessoryTest, SettingsAnnounceParametersThatDifferFromTheirParts) {
    MEPElem::DuctAccessoryDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctAccessory, project.GetLibrarySet()),
              QZ::NoError);
    Recorder recorder;
    // Attached after the settings are prepared, so that changes made during the preparation are
    // not recorded.
    settings.Attach(recorder);
    settings.UpdateAddpar();
    EXPECT_TRUE(recorder.masks.empty());

    // Starts from a copy of the current parameters, so the added number is the one difference from
    // the part's own.
    KPS::Parameters changed(settings.GetMainSymbParameters());
    changed.AddNumber("Blade", 2.0);
    ASSERT_TRUE(settings.SetMainSymbParameters(changed));
    // Storing the parameters may announce a change of its own; clearing leaves only what
    // UpdateAddpar announces.
    recorder.masks.clear();
    settings.UpdateAddpar();
    ASSERT_EQ(recorder.masks.size(), 1u);
    // The masks are nested: the library-part data is a field of the main symbol's sub-mask, not of
    // the outer mask.
    EXPECT_TRUE(recorder.masks[0]
                    .GetSubMask(MEPElem::MEPElementDefault::MainSymbSubFieldMaskId)
                    .IsFieldSet(XQElem::KPSObjectDefault::LibraryPartData));
    // The recorder is declared after the settings and so is destroyed first; it has to be detached
    // before that.
    settings.Detach(recorder);
}
