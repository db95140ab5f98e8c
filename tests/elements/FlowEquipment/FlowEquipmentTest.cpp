#include <gtest/gtest.h>

#include "DuctFitting/DuctFittingDefault.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "FlowEquipment/FlowEquipment.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using MEPElem::FlowEquipment;
using MEPElem::FlowEquipmentDefault;
using MEPElem::MEPElement;
using MEPElem::MEPElementDefault;
using Workbench::StockPart;

class FlowEquipmentTest : public testing::Test {
protected:
    static constexpr Geometry::Vector3<double> Placement{2.0, 1.0, 0.5};

    template <class Settings>
    Settings SettingsOf(StockPart part) const {
        Settings settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, project.GetLibrarySet()), QZ::NoError);
        return settings;
    }

    /// Settings whose parameters the element refuses: they lack the parameters of the part.
    template <class Settings>
    Settings RefusedSettingsOf(StockPart part) const {
        Settings settings = SettingsOf<Settings>(part);
        KPS::Parameters parameters;
        parameters.AddNumber("MEP_NumberConnections", 0.0);
        EXPECT_TRUE(settings.SetMainSymbParameters(parameters));
        return settings;
    }

    template <class Element, class Settings>
    ODB::Ref<Element> Create(const Settings& settings, const ODB::Id& id = ODB::NullId) const {
        return Element::Create(MEPElem::MEPElementConstructionParameters(Placement), settings,
                               project.GetProject()->GetMainElemSet(),
                               project.GetProject()->GetFloorStructure(), id);
    }

    /// How many elements have their home on the story of new settings.
    std::size_t ElementsOnHomeStory() const {
        const ODB::Ref<EDB::Floor> story = project.GetProject()->GetFloorStructure()->GetFloorRefFromNumber(
            FlowEquipmentDefault().GetHomeStory());
        return story ? story->GetHomeElements().size() : 0;
    }

    XQES::ElemSet& Set() const { return *project.GetProject()->GetMainElemSet(); }

    Workbench::StockProject project;
};

}  // namespace

// The part decides the domain: that of the first port that has one, none without ports. The settings have
// no domain.
TEST_F(FlowEquipmentTest, EquipmentHasTheDomainOfItsFirstPort) {
    const struct {
        const char* name;
        StockPart part;
        XQAttr::MEPDomain domain;
    } cases[] = {
        {"duct ports, then a pipe port", StockPart::AirHandlingUnit, XQAttr::MEPDomain::Duct},
        {"pipe ports", StockPart::Pump, XQAttr::MEPDomain::Pipe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto settings = SettingsOf<FlowEquipmentDefault>(c.part);
        EXPECT_EQ(settings.GetDomain(), XQAttr::MEPDomain::None);
        const ODB::Ref<FlowEquipment> equipment = Create<FlowEquipment>(settings);
        ASSERT_TRUE(equipment);
        EXPECT_EQ(equipment->GetDomain(), c.domain);
    }
    EXPECT_EQ(FlowEquipment().GetDomain(), XQAttr::MEPDomain::None);
}

// Equipment joins its set before it is filled: when the filling fails it stays there, on its story, not
// placed where the parameters say, while a terminal whose filling fails leaves nothing behind: no element in
// the set, no id taken, no element on the story.
TEST_F(FlowEquipmentTest, EquipmentWhoseFillingFailsStaysInItsSet) {
    const UInt32 before = Set().GetElemCount();
    const std::size_t onStory = ElementsOnHomeStory();
    EXPECT_FALSE(Create<FlowEquipment>(RefusedSettingsOf<FlowEquipmentDefault>(StockPart::Pump)));
    ASSERT_EQ(Set().GetElemCount(), before + 1);
    EXPECT_EQ(ElementsOnHomeStory(), onStory + 1);
    const auto stayed = ODB::DynamicCast<FlowEquipment>(Set().GetElems()[before]);
    ASSERT_TRUE(stayed);
    EXPECT_GT((stayed->GetPosition() - Placement).GetLengthSqr(), 1e-6);

    const ODB::Id id = ODB::Id::Generate();
    EXPECT_FALSE(Create<MEPElem::DuctTerminal>(
        RefusedSettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal), id));
    EXPECT_EQ(Set().GetElemCount(), before + 1);
    EXPECT_FALSE(project.GetProject()->GetIdSpace()->Contains(id));
    EXPECT_EQ(ElementsOnHomeStory(), onStory + 1);
}

// Equipment settings compare with the settings of any flow device, as their base does; settings of other
// elements count as equal. Terminal settings compare with their own class only.
TEST_F(FlowEquipmentTest, EquipmentSettingsCompareWithAnyFlowDevicesSettings) {
    const auto equipment = SettingsOf<FlowEquipmentDefault>(StockPart::Pump);
    const auto terminal = SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal);
    const auto fitting = SettingsOf<MEPElem::DuctFittingDefault>(StockPart::DuctFitting);
    EXPECT_EQ(equipment.Compare(terminal), EDB::DefaultElem::Different);
    EXPECT_EQ(equipment.Compare(fitting), EDB::DefaultElem::Equal);
    EXPECT_EQ(terminal.Compare(equipment), EDB::DefaultElem::Equal);
    EXPECT_EQ(equipment.Compare(FlowEquipmentDefault(equipment)), EDB::DefaultElem::Equal);
}
