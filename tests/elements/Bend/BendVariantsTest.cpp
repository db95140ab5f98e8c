/*
 * Checks what sets the duct, pipe and cable carrier bends apart, with the same steps run for each.
 * A table holds the expected identity of each variant, and settings objects are made through the
 * constructor registered with their class, so the registration itself is exercised. Other tests
 * write rows of the connection data into the settings' part parameters and read back the connector
 * depth. The last ones cover picking settings up from an existing bend and creating a bend without
 * a node.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "BendTestSupport.hpp"
#include "CableCarrierBend/CableCarrierBend.hpp"
#include "Connector/ConnectionType.hpp"
#include "DuctBend/DuctBend.hpp"
#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "Foundation/ObjectState.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeBend/PipeBend.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Routing/RoutingNode.hpp"

using MEPElem::AddParWrapper;
using Workbench::StockPart;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

namespace {

// What is expected of one variant: the names and GUIDs of its element and settings classes, the
// routing element class it belongs to, and the answers its settings give. The two class pointers
// lead to the registered data these are compared with.
struct Variant {
    const char* element;
    const char* elementGuid;
    const char* settings;
    const char* settingsGuid;
    const char* infoString;
    const char* owner;
    const char* neigInfoName;
    XQAttr::MEPDomain domain;
    bool depthExcluded;
    const QZ::ClassInfo* elementClass;
    const QZ::ClassInfo* settingsClass;
};

// The GUIDs and names are written out here and not read from the classes, so a changed identity
// makes the test fail. Pipe is the only variant that leaves the connector depth out of the
// cutback.
const Variant Variants[] = {
    {"MEP::DuctBend", "{15862A4F-FBE6-40F7-8BD2-54316537B2FE}", "DuctBendDefault",
     "{9C077080-CDB1-4200-88B0-C467735B0400}", "DUCT BEND - 001", "MEP::DuctRoutingElement",
     "DuctBendNeigInfoFunc", XQAttr::MEPDomain::Duct, false, &MEPElem::DuctBend::dynamicClass,
     &MEPElem::DuctBendDefault::classInfo},
    {"MEP::PipeBend", "{39BE9064-35BC-4582-99A8-E35EDF635D9E}", "PipeBendDefault",
     "{7AD32886-05FD-4B64-982C-2318AA039767}", "PIPE BEND - 001", "MEP::PipeRoutingElement",
     "PipeBendNeigInfoFunc", XQAttr::MEPDomain::Pipe, true, &MEPElem::PipeBend::dynamicClass,
     &MEPElem::PipeBendDefault::classInfo},
    {"MEP::CableCarrierBend", "{4B500481-FC0F-4822-B4F1-5F929F3C50A7}", "CableCarrierBendDefault",
     "{3ACBFB9C-4B83-47C6-A914-DD41C29EC5D0}", "CABLE CARRIER BEND - 001", "MEP::CableCarrierRoutingElement",
     "CableCarrierBendNeigInfoFunc", XQAttr::MEPDomain::CableCarrier, false,
     &MEPElem::CableCarrierBend::dynamicClass, &MEPElem::CableCarrierBendDefault::classInfo},
};

/// A new tool-settings object of the class, through its registered constructor.
QZ::Owner<MEPElem::BendDefault> Construct(const QZ::ClassInfo& classInfo) {
    // A class without a registered constructor gives null, so callers assert the result before
    // using it.
    const QZ::Constructor* constructor = classInfo.GetProperties().Find<QZ::Constructor>();
    if (constructor == nullptr) {
        return nullptr;
    }
    QZ::Owner<QZ::Object> object = constructor->function();
    return QZ::Owner<MEPElem::BendDefault>(dynamic_cast<MEPElem::BendDefault*>(object.release()));
}

}  // namespace

TEST(BendVariantsTest, EachVariantIsRegisteredWithItsIdentity) {
    for (const Variant& v : Variants) {
        SCOPED_TRACE(v.element);
        EXPECT_EQ(v.elementClass->GetName(), v.element);
        EXPECT_EQ(v.elementClass->GetGuid(), QZ::Guid(v.elementGuid));
        EXPECT_EQ(v.elementClass->GetVersion(), (QZ::ClassVersion{1, 0}));
        EXPECT_EQ(v.elementClass->GetBase(), &MEPElem::Bend::dynamicClass);
        EXPECT_EQ(v.settingsClass->GetName(), v.settings);
        EXPECT_EQ(v.settingsClass->GetGuid(), QZ::Guid(v.settingsGuid));
        EXPECT_EQ(v.settingsClass->GetVersion(), (QZ::ClassVersion{2, 0}));
        EXPECT_EQ(v.settingsClass->GetBase(), &MEPElem::BendDefault::classInfo);
        EXPECT_FALSE(v.settingsClass->GetProperties().Has(XQElem::IsFavoritableType));

        // The main element class is found through the class hierarchy data; for a bend it is the
        // routing element of the same domain.
        const QZ::ClassInfo* owner = XQElem::GetHierarchicalMainElemClass(*v.elementClass);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->GetName(), v.owner);
        const auto* neigInfo = v.elementClass->GetProperties().Find(EDB::XQElemNeigInfoFuncProperty);
        ASSERT_NE(neigInfo, nullptr);
        EXPECT_EQ(neigInfo->name, v.neigInfoName);
        // The property holds a function; calling it must give an object and not null.
        EXPECT_NE(neigInfo->value(), nullptr);
        // The tool is looked up by element class and must lead to the settings class of the same
        // variant, which ties the two halves of the table together.
        const EDB::ToolRegistration* tool = EDB::ToolRegistry::FindByElementClass(v.elementClass);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetSettingsClass(), v.settingsClass);

        const QZ::Owner<MEPElem::BendDefault> settings = Construct(*v.settingsClass);
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->GetInfoString(), QZ::UniString(v.infoString));
        EXPECT_EQ(settings->GetDomain(), v.domain);
        EXPECT_EQ(settings->IsConnectorDepthExcludedFromCutback(), v.depthExcluded);
        EXPECT_EQ(settings->GetRadiusFactor(), 1.0);
    }
    // The elements answer these questions themselves, even when newly constructed without a part
    // or settings.
    EXPECT_EQ(MEPElem::PipeBend().GetDomain(), XQAttr::MEPDomain::Pipe);
    EXPECT_TRUE(MEPElem::PipeBend().IsConnectorDepthExcludedFromCutback());
    EXPECT_FALSE(MEPElem::DuctBend().IsConnectorDepthExcludedFromCutback());
    EXPECT_TRUE(MEPElem::CableCarrierBend().IsSubElem());
}

// The schema is the bend settings' "factorRadius" followed by the fields of the MEP element settings.
TEST(BendVariantsTest, TheSchemaListsTheFactorBeforeTheElementSettingsFields) {
    for (const Variant& v : Variants) {
        SCOPED_TRACE(v.settings);
        const auto* schema = v.settingsClass->GetProperties().Find(QZ::ObjectStateSchema);
        ASSERT_NE(schema, nullptr);
        const auto& fields = schema->value->GetFields();
        // Two fields are read by index below, so a shorter schema has to stop the test here.
        ASSERT_GE(fields.size(), 2u);
        EXPECT_EQ(fields[0].key, "factorRadius");
        EXPECT_EQ(fields[0].type, QZ::ObjectState::Type::Real);
        EXPECT_EQ(fields[0].optionality, QZ::ObjectState::Optionality::Optional);
        EXPECT_EQ(fields[1].key, "libpart");
    }
}

// Duct bends reach as deep as the wall, pipe bends as their connector; cable carriers never; a plain
// connection type reaches nowhere.
TEST(BendVariantsTest, TheConnectorDepthOfAPortFollowsItsDomainAndConnectionType) {
    const Workbench::StockProject stock;
    struct Case {
        StockPart part;
        const QZ::ClassInfo* settingsClass;
        // The depth expected at port 1 once its row names a connection type with a connector. For
        // the duct this is the wall of 0.002 and not the 0.03 written into the row; for the cable
        // carrier it stays 0.
        double withConnector;
    };
    const Case cases[] = {
        {StockPart::DuctBend, &MEPElem::DuctBendDefault::classInfo, 0.002},
        {StockPart::PipeBend, &MEPElem::PipeBendDefault::classInfo, 0.03},
        {StockPart::CableCarrierBend, &MEPElem::CableCarrierBendDefault::classInfo, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settingsClass->GetName());
        const QZ::Owner<MEPElem::BendDefault> settings = Construct(*c.settingsClass);
        ASSERT_TRUE(settings);
        ASSERT_EQ(Workbench::SetUpToolSettings(*settings, c.part, stock.GetLibrarySet()), QZ::NoError);
        KPS::Parameters parameters(settings->GetMainSymbParameters());
        // Row 2 is port 1, since rows count from 1 and ports from 0. The depth is written while
        // the connection type is still plain, so the first check must give 0 in spite of the 0.03.
        AddParWrapper::SetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, 2,
                                              Column::ConnectorDepth, 0.03);
        ASSERT_TRUE(settings->SetMainSymbParameters(parameters));
        EXPECT_EQ(settings->GetConnectorDepth(1), 0.0) << "the stock part joins plainly";

        // Takes the first connection type that has a connector and whose connector class belongs
        // to the domain of these settings. If there were none, the row would stay plain and the
        // duct and pipe cases would fail with a depth of 0.
        for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
            if (type.GetStyle() == MEPElem::ConnectionStyle::WithConnector &&
                MEPElem::ClassToDomain(type.GetConnectorClass()) == settings->GetDomain()) {
                // The row names the connection type by its GUID as text in braces.
                AddParWrapper::SetStringArrayOneValue(
                    parameters, Parameter::StrConnectionData, 2, Column::ConnectionType,
                    QZ::UniString("{" + type.GetGuid().ToUniString().ToUtf8() + "}"));
                break;
            }
        }
        // The parameters have to be set again after the type is changed, as the settings work out
        // the depth from the parameters they were given.
        ASSERT_TRUE(settings->SetMainSymbParameters(parameters));
        EXPECT_DOUBLE_EQ(settings->GetConnectorDepth(1), c.withConnector);
    }
}

// The values the depth is made of are read from the port's row even where a plain joint makes the depth 0.
TEST(BendVariantsTest, TheDuctWallAndThePipeConnectorDepthAreReadFromThePortsRow) {
    const Workbench::StockProject stock;
    MEPElem::DuctBendDefault duct;
    MEPElem::PipeBendDefault pipe;
    ASSERT_EQ(Workbench::SetUpToolSettings(duct, StockPart::DuctBend, stock.GetLibrarySet()), QZ::NoError);
    ASSERT_EQ(Workbench::SetUpToolSettings(pipe, StockPart::PipeBend, stock.GetLibrarySet()), QZ::NoError);
    KPS::Parameters ductRows(duct.GetMainSymbParameters());
    // 0.004 is unlike the stock wall of 0.002, so the value read back must come from this row.
    AddParWrapper::SetDoubleArrayOneValue(ductRows, Parameter::NumConnectionData, 2, Column::WallThickness,
                                          0.004);
    ASSERT_TRUE(duct.SetMainSymbParameters(ductRows));
    KPS::Parameters pipeRows(pipe.GetMainSymbParameters());
    AddParWrapper::SetDoubleArrayOneValue(pipeRows, Parameter::NumConnectionData, 2, Column::ConnectorDepth,
                                          0.03);
    ASSERT_TRUE(pipe.SetMainSymbParameters(pipeRows));

    EXPECT_DOUBLE_EQ(duct.GetWallThickness(1), 0.004);
    EXPECT_DOUBLE_EQ(pipe.GetConnectorDepthValue(1), 0.03);
    // The connection types were left plain, so both depths are 0 although the values behind them
    // are filled in.
    EXPECT_EQ(duct.GetConnectorDepth(1), 0.0);
    EXPECT_EQ(pipe.GetConnectorDepth(1), 0.0);
}

namespace {

// GoogleTest does not allow TEST and TEST_F to share a suite name, so the test that needs the
// fixture gets a suite of its own.
class BendVariantPickupTest : public BendTests::StandaloneBendTest {};

}  // namespace

// Settings take over a bend of their own domain only.
TEST_F(BendVariantPickupTest, SettingsPickUpOnlyBendsOfTheirOwnDomain) {
    const ODB::Ref<MEPElem::DuctBend> duct =
        Make<MEPElem::DuctBend, MEPElem::DuctBendDefault>(StockPart::DuctBend);
    const ODB::Ref<MEPElem::CableCarrierBend> tray =
        Make<MEPElem::CableCarrierBend, MEPElem::CableCarrierBendDefault>(StockPart::CableCarrierBend);
    ASSERT_TRUE(duct);
    ASSERT_TRUE(tray);
    // Both factors differ from each other and from the default 1.0, so the factor in the settings
    // tells which bend was picked up.
    duct->SetRadiusFactor(1.5);
    tray->SetRadiusFactor(2.5);

    MEPElem::DuctBendDefault settings;
    // The bend of the other domain comes first: the factor must still be 1.0 afterwards, before
    // the duct bend changes it to 1.5.
    settings.PickupDefaults(tray, *settings.GetFullFieldMask());
    EXPECT_EQ(settings.GetRadiusFactor(), 1.0);
    settings.PickupDefaults(duct, *settings.GetFullFieldMask());
    EXPECT_EQ(settings.GetRadiusFactor(), 1.5);
    // No part was set on these settings, so the part id must have come from the duct bend.
    EXPECT_EQ(settings.GetMainSymbLibPartId(), Workbench::StockPartId(StockPart::DuctBend));
}

// With a null node both ways of creating a bend return an empty reference.
TEST(BendVariantsTest, ABendNeedsANodeToBeCreatedAt) {
    EXPECT_FALSE(MEPElem::DuctBend::CreateGeneratorSubElement(nullptr, MEPElem::BendConstructionParameters(),
                                                              MEPElem::DuctBendDefault(), ODB::NullId));
    EXPECT_FALSE(MEPElem::PipeBend::CreateDerivedSubElement(nullptr, MEPElem::BendConstructionParameters(),
                                                            ODB::NullId));
}
