#include <gtest/gtest.h>

#include "CableCarrierFitting/CableCarrierFittingDefault.hpp"
#include "DuctFitting/DuctFittingDefault.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PipeAccessory/PipeAccessoryDefault.hpp"
#include "PipeTerminal/PipeTerminal.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using Workbench::StockPart;

struct Recorder : MEPElem::IMEPElementDefaultObserver {
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& changes) override {
        masks.push_back(changes);
    }
    QZ::Array<XQUtil::FieldMask> masks;
};

class PlacedSettingsTest : public testing::Test {
protected:
    template <class Settings>
    Settings SettingsOf(StockPart part, const char* name) const {
        Settings settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, project.GetLibrarySet()), QZ::NoError);
        settings.SetInfoString(QZ::UniString(name));
        return settings;
    }

    /// Assigned settings take the source's values and tell their observers once, with the full mask of their
    /// class; assigned themselves, they tell no one.
    template <class Settings>
    void ExpectAssignmentNotifiesOnce(StockPart part) const {
        SCOPED_TRACE(Settings::classInfo.GetName());
        const Settings source = SettingsOf<Settings>(part, "ASSIGNED - 003");
        Settings target;
        Recorder recorder;
        target.Attach(recorder);
        const Settings& same = target;
        target = same;
        EXPECT_TRUE(recorder.masks.empty());
        target = source;
        EXPECT_EQ(target.GetInfoString(), QZ::UniString("ASSIGNED - 003"));
        EXPECT_EQ(target.GetMainSymbLibPartId(), source.GetMainSymbLibPartId());
        ASSERT_EQ(recorder.masks.size(), 1u);
        EXPECT_EQ(recorder.masks[0].GetClassInfo(), &Settings::classInfo);
        EXPECT_TRUE(recorder.masks[0].IsFull());
        target.Detach(recorder);
    }

    Workbench::StockProject project;
};

}  // namespace

TEST_F(PlacedSettingsTest, AssignedSettingsNotifyOnceWithTheirFullMask) {
    ExpectAssignmentNotifiesOnce<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal);
    ExpectAssignmentNotifiesOnce<MEPElem::PipeAccessoryDefault>(StockPart::PipeAccessory);
    ExpectAssignmentNotifiesOnce<MEPElem::CableCarrierFittingDefault>(StockPart::CableCarrierFitting);
}

// Settings of the family copy and compare; those of another family are neither copied nor compared, even
// where both come from one abstract base.
TEST_F(PlacedSettingsTest, SettingsCopyAndCompareWithinTheirFamilyOnly) {
    const auto ducts = SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal, "DUCTS - 001");
    const auto pipes = SettingsOf<MEPElem::PipeTerminalDefault>(StockPart::PipeTerminal, "PIPES - 001");
    const auto fittings = SettingsOf<MEPElem::DuctFittingDefault>(StockPart::DuctFitting, "FITTINGS - 001");
    const auto otherDucts = SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal, "OTHER - 002");

    EXPECT_EQ(ducts.Compare(otherDucts), EDB::DefaultElem::Different);
    EXPECT_EQ(ducts.Compare(MEPElem::DuctTerminalDefault(ducts)), EDB::DefaultElem::Equal);
    EXPECT_EQ(ducts.Compare(pipes), EDB::DefaultElem::Equal);
    EXPECT_EQ(ducts.Compare(fittings), EDB::DefaultElem::Equal);

    const struct {
        const char* name;
        const MEPElem::MEPElementDefault& source;
        const char* infoString;
    } cases[] = {
        {"the family's settings", otherDucts, "OTHER - 002"},
        {"a terminal of another domain", pipes, "DUCTS - 001"},
        {"a fitting", fittings, "DUCTS - 001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MEPElem::DuctTerminalDefault target(ducts);
        Recorder recorder;
        target.Attach(recorder);
        target.Copy(c.source, *target.GetFullFieldMask());
        EXPECT_EQ(target.GetInfoString(), QZ::UniString(c.infoString));
        if (&c.source != &otherDucts) {
            EXPECT_TRUE(recorder.masks.empty());
        }
        target.Detach(recorder);
    }
}

// Picking up from an element of another family changes nothing, so no observer hears of it; from one of the
// family the observers hear once.
TEST_F(PlacedSettingsTest, OnlyAPickUpFromTheFamilyIsAnnounced) {
    const auto pipes = SettingsOf<MEPElem::PipeTerminalDefault>(StockPart::PipeTerminal, "PIPES - 001");
    const auto ducts = SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal, "DUCTS - 001");
    const ODB::Ref<EDB::Project> project = this->project.GetProject();
    const auto pipe =
        MEPElem::PipeTerminal::Create(MEPElem::MEPElementConstructionParameters(), pipes,
                                      project->GetMainElemSet(), project->GetFloorStructure(), ODB::NullId);
    const auto duct =
        MEPElem::DuctTerminal::Create(MEPElem::MEPElementConstructionParameters(), ducts,
                                      project->GetMainElemSet(), project->GetFloorStructure(), ODB::NullId);
    ASSERT_TRUE(pipe);
    ASSERT_TRUE(duct);

    MEPElem::DuctTerminalDefault settings;
    Recorder recorder;
    settings.Attach(recorder);
    settings.PickupDefaults(pipe, *settings.GetFullFieldMask());
    EXPECT_TRUE(recorder.masks.empty());
    EXPECT_EQ(settings.GetInfoString(), QZ::UniString("DUCT TERMINAL - 001"));
    settings.PickupDefaults(duct, *settings.GetFullFieldMask());
    EXPECT_EQ(recorder.masks.size(), 1u);
    EXPECT_EQ(settings.GetMainSymbLibPartId(), ducts.GetMainSymbLibPartId());
    settings.Detach(recorder);
}
