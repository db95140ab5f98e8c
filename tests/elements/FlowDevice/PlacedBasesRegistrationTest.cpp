#include <gtest/gtest.h>

#include "Accessory/Accessory.hpp"
#include "Accessory/AccessoryDefault.hpp"
#include "CableCarrierFitting/CableCarrierFitting.hpp"
#include "DuctAccessory/DuctAccessory.hpp"
#include "DuctFitting/DuctFitting.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/NeigStore.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "FlowDevice/FlowDevice.hpp"
#include "FlowDevice/FlowDeviceDefault.hpp"
#include "FlowEquipment/FlowEquipment.hpp"
#include "FlowTerminal/FlowTerminal.hpp"
#include "FlowTerminal/FlowTerminalDefault.hpp"
#include "GeneralFitting/GeneralFitting.hpp"
#include "GeneralFitting/GeneralFittingDefault.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeAccessory/PipeAccessory.hpp"
#include "PipeFitting/PipeFitting.hpp"
#include "PipeTerminal/PipeTerminal.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace {

/// The base class that a class history's only step names; null for another history.
const ODB::DynamicClass* OnlyHistoryBase(const ODB::DynamicClass& dynamicClass) {
    const auto& steps = dynamicClass.GetHistory().GetSteps();
    if (steps.size() != 1) {
        return nullptr;
    }
    const auto* step = std::get_if<ODB::ClassHistory::BaseClassStep>(&steps[0]);
    return step == nullptr ? nullptr : step->base;
}

}  // namespace

// The abstract bases are stored by name and GUID: they are registered without a constructor, at version 1.0,
// on their base. The element bases are shared-project classes; the general fitting alone has a history.
TEST(PlacedBasesRegistrationTest, TheAbstractBasesAreRegisteredWithTheirIdentity) {
    const struct {
        const QZ::ClassInfo& registered;
        const char* name;
        const char* guid;
        const QZ::ClassInfo* base;
    } cases[] = {
        {MEPElem::FlowDevice::dynamicClass, "MEP::FlowDevice", "{90251BB3-E2C4-45AC-B4F6-E780651C6AA1}",
         &MEPElem::MEPElement::dynamicClass},
        {MEPElem::FlowTerminal::dynamicClass, "MEP::FlowTerminal", "{FC867784-3AC0-446C-902F-2734C59897DA}",
         &MEPElem::FlowDevice::dynamicClass},
        {MEPElem::Accessory::dynamicClass, "MEP::Accessory", "{1503F428-9AFE-4ECC-8171-A890B2FFD85B}",
         &MEPElem::FlowDevice::dynamicClass},
        {MEPElem::GeneralFitting::dynamicClass, "MEP::GeneralFitting",
         "{4FAE8600-541E-4D16-859D-ECA980999EE1}", &MEPElem::Fitting::dynamicClass},
        {MEPElem::FlowDeviceDefault::classInfo, "FlowDeviceDefault", "{C0C66C56-D7BB-47BA-B2D2-2B9A4591D264}",
         MEPElem::MEPElementDefault::GetClassInfoStatic()},
        {MEPElem::FlowTerminalDefault::classInfo, "FlowTerminalDefault",
         "{CB6A6B49-05D1-45A2-B300-0D7E57EA3893}", &MEPElem::FlowDeviceDefault::classInfo},
        {MEPElem::AccessoryDefault::classInfo, "AccessoryDefault", "{253291B6-E8F9-4CAD-AC06-FA77B79A44AB}",
         &MEPElem::FlowDeviceDefault::classInfo},
        {MEPElem::GeneralFittingDefault::classInfo, "GeneralFittingDefault",
         "{48376078-521E-43D9-A0E8-684F719D3571}", &MEPElem::FittingDefault::classInfo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QZ::PropertyList& properties = c.registered.GetProperties();
        EXPECT_EQ(c.registered.GetName(), c.name);
        EXPECT_TRUE(c.registered.GetGuid() == QZ::Guid(c.guid));
        EXPECT_TRUE(c.registered.GetVersion() == (QZ::ClassVersion{1, 0}));
        EXPECT_EQ(c.registered.GetBase(), c.base);
        EXPECT_TRUE(properties.Has(XQUtil::ClassSinceVQ27));
        EXPECT_EQ(properties.Find<QZ::Constructor>(), nullptr);
        if (const auto* element = dynamic_cast<const ODB::DynamicClass*>(&c.registered)) {
            EXPECT_TRUE(properties.Has(JZ::JZClass));
            const bool hasHistory = element == &MEPElem::GeneralFitting::dynamicClass;
            EXPECT_EQ(OnlyHistoryBase(*element), hasHistory ? c.base : nullptr);
        } else {
            const auto* fieldMask = properties.Find(XQUtil::FieldMaskProperty);
            ASSERT_NE(fieldMask, nullptr);
            EXPECT_EQ(fieldMask->name, "FieldMaskFunction");
        }
    }
}

// The concrete elements are shared-project classes; the fittings carry a history that names their base,
// which the terminals, the equipment and the accessories do not.
TEST(PlacedBasesRegistrationTest, OnlyTheFittingsCarryAClassHistory) {
    const struct {
        const ODB::DynamicClass& element;
        bool history;
    } cases[] = {
        {MEPElem::FlowEquipment::dynamicClass, false}, {MEPElem::DuctTerminal::dynamicClass, false},
        {MEPElem::PipeTerminal::dynamicClass, false},  {MEPElem::DuctAccessory::dynamicClass, false},
        {MEPElem::PipeAccessory::dynamicClass, false}, {MEPElem::DuctFitting::dynamicClass, true},
        {MEPElem::PipeFitting::dynamicClass, true},    {MEPElem::CableCarrierFitting::dynamicClass, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.GetName());
        EXPECT_TRUE(c.element.GetProperties().Has(JZ::JZClass));
        EXPECT_TRUE(c.element.GetProperties().Has(XQUtil::ClassSinceVQ27));
        EXPECT_EQ(c.element.GetHistoryStepCount(), c.history ? 1u : 0u);
        if (c.history) {
            EXPECT_EQ(OnlyHistoryBase(c.element), &MEPElem::GeneralFitting::dynamicClass);
        }
    }
}

// The neighbour information that each element class names stores the class's element type with its
// neighbour type, then with its on-neighbour type; the section's on-neighbour is the on-neighbour. The host's
// store holds the two once the tools are resolved.
TEST(PlacedBasesRegistrationTest, EachElementClassStoresItsTwoNeighbourTypes) {
    const struct {
        const ODB::DynamicClass& element;
        Int16 (*elemTypeId)();
        UInt32 neig;
        UInt32 onNeig;
    } cases[] = {
        {MEPElem::FlowEquipment::dynamicClass, &MEPElem::GetFlowEquipmentIDElem, MEPElem::FlowEquipment::neig,
         MEPElem::FlowEquipment::onNeig},
        {MEPElem::DuctTerminal::dynamicClass, &MEPElem::GetDuctTerminalIDElem, MEPElem::DuctTerminal::neig,
         MEPElem::DuctTerminal::onNeig},
        {MEPElem::PipeTerminal::dynamicClass, &MEPElem::GetPipeTerminalIDElem, MEPElem::PipeTerminal::neig,
         MEPElem::PipeTerminal::onNeig},
        {MEPElem::DuctAccessory::dynamicClass, &MEPElem::GetDuctAccessoryIDElem, MEPElem::DuctAccessory::neig,
         MEPElem::DuctAccessory::onNeig},
        {MEPElem::PipeAccessory::dynamicClass, &MEPElem::GetPipeAccessoryIDElem, MEPElem::PipeAccessory::neig,
         MEPElem::PipeAccessory::onNeig},
        {MEPElem::DuctFitting::dynamicClass, &MEPElem::GetDuctFittingIDElem, MEPElem::DuctFitting::neig,
         MEPElem::DuctFitting::onNeig},
        {MEPElem::PipeFitting::dynamicClass, &MEPElem::GetPipeFittingIDElem, MEPElem::PipeFitting::neig,
         MEPElem::PipeFitting::onNeig},
        {MEPElem::CableCarrierFitting::dynamicClass, &MEPElem::GetCableCarrierFittingIDElem,
         MEPElem::CableCarrierFitting::neig, MEPElem::CableCarrierFitting::onNeig},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.GetName());
        ASSERT_NE(c.neig, 0u) << "the host hands out the neighbour types";
        ASSERT_NE(c.onNeig, c.neig);
        const Int16 type = c.elemTypeId();
        const QZ::Array<UInt32> both{c.neig, c.onNeig};
        EXPECT_EQ(EDB::ToolRegistry::GetNeigStore().GetElemNeigs(type), both);

        const auto* function = c.element.GetProperties().Find(EDB::XQElemNeigInfoFuncProperty);
        ASSERT_NE(function, nullptr);
        const EDB::INeigInfo* info = function->value();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(function->value(), info) << "one object";

        EDB::NeigStore store;
        EXPECT_TRUE(info->StoreNeigs(store));
        EXPECT_EQ(store.GetElemNeigs(type), both);

        EDB::NeigStore separate;
        EXPECT_TRUE(info->StoreElemNeig(separate));
        EXPECT_EQ(separate.GetElemNeigs(type), QZ::Array<UInt32>{c.neig});
        EXPECT_TRUE(info->StoreSectionOnNeig(separate));
        EXPECT_EQ(separate.GetElemNeigs(type), both);
        EXPECT_FALSE(info->StoreOnNeig(separate)) << "stored already";
    }
}
