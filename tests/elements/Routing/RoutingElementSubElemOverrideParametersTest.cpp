#include <functional>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "FrozenBytes.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "ToolSettings/AttributeTypes.hpp"

namespace {

using MEPElem::AddParWrapper;
using Overrides = MEPElem::RoutingElementSubElemOverrideParameters;
using Mask = XQUtil::FieldMaskT<Overrides>;

/// Names the callbacks that the observer heard, in order.
class RecordingObserver : public MEPElem::RoutingElementSubElemOverrideParametersObserver {
public:
    void UseSystemAttributesChanged(const Parameters&) override { heard.push_back("UseSystemAttributes"); }
    void ContourPenChanged(const Parameters&) override { heard.push_back("ContourPen"); }
    void FillTypeChanged(const Parameters&) override { heard.push_back("FillType"); }
    void FillPenChanged(const Parameters&) override { heard.push_back("FillPen"); }
    void FillBackgroundPenChanged(const Parameters&) override { heard.push_back("FillBackgroundPen"); }
    void ShowCenterLineChanged(const Parameters&) override { heard.push_back("ShowCenterLine"); }
    void CenterLineTypeChanged(const Parameters&) override { heard.push_back("CenterLineType"); }
    void CenterLinePenChanged(const Parameters&) override { heard.push_back("CenterLinePen"); }
    void UseSystemSurfaceChanged(const Parameters&) override { heard.push_back("UseSystemSurface"); }
    void SurfaceMaterialChanged(const Parameters&) override { heard.push_back("SurfaceMaterial"); }
    void InsulationSurfaceMaterialChanged(const Parameters&) override {
        heard.push_back("InsulationSurfaceMaterial");
    }

    QZ::Array<QZ::String> heard;
};

struct Observed {
    Observed() { parameters.GetEventSource().Attach(observer); }

    XQUtil::ObservableFieldBasedData<Overrides> parameters;
    RecordingObserver observer;
};

Overrides MakeCustom() {
    Overrides custom;
    custom.SetUseSystemAttributes(true);
    custom.SetContourPen(3);
    custom.SetFillType(ADB::CreateAttributeIndex(5));
    custom.SetFillPen(7);
    custom.SetFillBackgroundPen(8);
    custom.SetShowCenterLine(false);
    custom.SetCenterLineType(ADB::CreateAttributeIndex(9));
    custom.SetCenterLinePen(10);
    custom.SetUseSystemSurface(true);
    custom.SetSurfaceMaterial(ADB::CreateAttributeIndex(11));
    custom.SetInsulationSurfaceMaterial(ADB::CreateAttributeIndex(12));
    return custom;
}

KPS::Parameters MakePenParameters() {
    KPS::Parameters parameters;
    parameters.AddInteger("qz_cont_pen", 0);
    parameters.AddAttribute("qz_fill_type", ADB::CreateAttributeIndex(0));
    parameters.AddInteger("qz_fill_pen", 0);
    parameters.AddInteger("qz_back_pen", 0);
    return parameters;
}

/// Renumbers every attribute by adding 100 to its number.
class ShiftingTable : public ADB::IAttributeNewIndexTable {
public:
    ADB::AttributeIndex GetNewIndex(ADB::AttributeTypeId type,
                                    const ADB::AttributeIndex& index) const override {
        types.push_back(type);
        return ADB::CreateAttributeIndex(index.ToQZAttributeIndex_Deprecated() + 100);
    }
    mutable QZ::Array<ADB::AttributeTypeId> types;
};

}  // namespace

TEST(RoutingElementSubElemOverrideParametersTest, NewParametersDrawAsTheGeneratedPartsDo) {
    const Overrides defaults;
    EXPECT_FALSE(defaults.GetUseSystemAttributes());
    EXPECT_EQ(defaults.GetContourPen(), 1);
    EXPECT_EQ(defaults.GetFillType(), ADB::CreateAttributeIndex(24));
    EXPECT_EQ(defaults.GetFillPen(), 39);
    EXPECT_EQ(defaults.GetFillBackgroundPen(), 39);
    EXPECT_TRUE(defaults.GetShowCenterLine());
    EXPECT_EQ(defaults.GetCenterLineType(), ADB::CreateAttributeIndex(6));
    EXPECT_EQ(defaults.GetCenterLinePen(), 1);
    EXPECT_FALSE(defaults.GetUseSystemSurface());
    EXPECT_EQ(defaults.GetSurfaceMaterial(), ADB::CreateAttributeIndex(1));
    EXPECT_EQ(defaults.GetInsulationSurfaceMaterial(), ADB::CreateAttributeIndex(1));
    EXPECT_EQ(defaults.GetAllFields().size(), 11u);
}

TEST(RoutingElementSubElemOverrideParametersTest, SettersAnnounceOnlyAChange) {
    Observed observed;
    Overrides& parameters = observed.parameters;
    parameters.SetFillPen(39);
    parameters.SetFillType(ADB::CreateAttributeIndex(24));
    EXPECT_TRUE(observed.observer.heard.empty());

    parameters = MakeCustom();  // assignment announces nothing
    EXPECT_TRUE(observed.observer.heard.empty());
    parameters = Overrides();
    const Overrides custom = MakeCustom();
    parameters.PartialCopy(custom, Mask::Full());
    EXPECT_EQ(parameters, custom);
    const QZ::Array<QZ::String> everyField{"UseSystemAttributes",
                                           "ContourPen",
                                           "FillType",
                                           "FillPen",
                                           "FillBackgroundPen",
                                           "ShowCenterLine",
                                           "CenterLineType",
                                           "CenterLinePen",
                                           "UseSystemSurface",
                                           "SurfaceMaterial",
                                           "InsulationSurfaceMaterial"};
    EXPECT_EQ(observed.observer.heard, everyField);
}

TEST(RoutingElementSubElemOverrideParametersTest, PartialCopyTakesTheMaskedFieldsOnly) {
    Observed observed;
    Mask mask;
    observed.parameters.PartialCopy(MakeCustom(), mask);
    EXPECT_EQ(static_cast<const Overrides&>(observed.parameters), Overrides());
    mask.SetField(Overrides::FillPen);
    mask.SetField(Overrides::SurfaceMaterial);
    observed.parameters.PartialCopy(MakeCustom(), mask);
    EXPECT_EQ(observed.parameters.GetFillPen(), 7);
    EXPECT_EQ(observed.parameters.GetSurfaceMaterial(), ADB::CreateAttributeIndex(11));
    EXPECT_EQ(observed.parameters.GetContourPen(), 1);
    EXPECT_EQ(observed.observer.heard, (QZ::Array<QZ::String>{"FillPen", "SurfaceMaterial"}));
}

TEST(RoutingElementSubElemOverrideParametersTest, WritesPensAndFillIntoALibraryPartsParameters) {
    const Overrides custom = MakeCustom();
    Mask onlyCenterLine;
    onlyCenterLine.SetField(Overrides::ShowCenterLine);
    KPS::Parameters parameters = MakePenParameters();
    custom.UpdateDerivedDataInMEPElementSymb(parameters, onlyCenterLine);
    EXPECT_EQ(parameters, MakePenParameters());

    custom.UpdateDerivedDataInMEPElementSymb(parameters, Mask::Full());
    EXPECT_EQ(AddParWrapper::GetInt(parameters, "qz_cont_pen"), 3);
    EXPECT_EQ(AddParWrapper::GetAttr(parameters, "qz_fill_type"), ADB::CreateAttributeIndex(5));
    EXPECT_EQ(AddParWrapper::GetInt(parameters, "qz_fill_pen"), 7);
    EXPECT_EQ(AddParWrapper::GetInt(parameters, "qz_back_pen"), 8);

    KPS::Parameters none;
    custom.UpdateDerivedDataInMEPElementSymb(none, Mask::Full());
    EXPECT_TRUE(none.IsNull());
}

TEST(RoutingElementSubElemOverrideParametersTest, TakesPensAndFillFromALibraryPartAnnouncingChangesOnly) {
    KPS::Parameters parameters = MakePenParameters();
    AddParWrapper::SetInt(parameters, "qz_cont_pen", 1);  // as it is already
    AddParWrapper::SetAttr(parameters, "qz_fill_type", ADB::CreateAttributeIndex(30));
    AddParWrapper::SetInt(parameters, "qz_fill_pen", 39);
    AddParWrapper::SetInt(parameters, "qz_back_pen", 65536 + 20);  // narrowed to 16 bits
    Observed observed;
    observed.parameters.FillFromKPSParameters(parameters);
    EXPECT_EQ(observed.parameters.GetFillType(), ADB::CreateAttributeIndex(30));
    EXPECT_EQ(observed.parameters.GetFillBackgroundPen(), 20);
    EXPECT_EQ(observed.observer.heard, (QZ::Array<QZ::String>{"FillType", "FillBackgroundPen"}));
}

TEST(RoutingElementSubElemOverrideParametersTest, ReportsAndRenumbersItsAttributes) {
    Overrides parameters = MakeCustom();
    ADB::UsedAttrCollection attributes;
    parameters.CollectUsedAttrs(attributes);
    const QZ::Array<QZ::Pair<ADB::AttributeTypeId, ADB::AttributeIndex>> used{
        {XQAttr::idFill, ADB::CreateAttributeIndex(5)},
        {XQAttr::idLineType, ADB::CreateAttributeIndex(9)},
        {XQAttr::idMaterial, ADB::CreateAttributeIndex(11)},
        {XQAttr::idMaterial, ADB::CreateAttributeIndex(12)}};
    EXPECT_EQ(attributes.GetAll(), used);
    ADB::UsedPenCollection pens;
    parameters.CollectUsedPens(pens);
    EXPECT_EQ(pens.GetAll(), (QZ::Array<Int16>{3, 7, 8, 10}));

    Observed observed;
    static_cast<Overrides&>(observed.parameters) = parameters;
    const ShiftingTable table;
    observed.parameters.ReindAttr(table);
    EXPECT_EQ(observed.parameters.GetFillType(), ADB::CreateAttributeIndex(105));
    EXPECT_EQ(observed.parameters.GetCenterLineType(), ADB::CreateAttributeIndex(109));
    EXPECT_EQ(observed.parameters.GetSurfaceMaterial(), ADB::CreateAttributeIndex(111));
    EXPECT_EQ(observed.parameters.GetInsulationSurfaceMaterial(), ADB::CreateAttributeIndex(112));
    EXPECT_EQ(table.types, (QZ::Array<ADB::AttributeTypeId>{XQAttr::idFill, XQAttr::idLineType,
                                                            XQAttr::idMaterial, XQAttr::idMaterial}));
    EXPECT_TRUE(observed.observer.heard.empty());
}

TEST(RoutingElementSubElemOverrideParametersTest, ReadsBothStoredVersions) {
    Testing::FrozenBytes tenFields;
    tenFields.Int16(3).Int32(5).Int16(7).Int16(8).Bool(false).Int32(9).Int16(10).Bool(true).Int32(11).Int32(
        12);
    Testing::FrozenBytes current = tenFields;
    current.Bool(true);
    Overrides expected = MakeCustom();
    const std::tuple<UInt8, Testing::FrozenBytes, bool> cases[] = {{0, tenFields, false}, {1, current, true}};
    for (const auto& [minor, body, useSystemAttributes] : cases) {
        SCOPED_TRACE(minor);
        const Testing::FrozenBytes frozen = Testing::FrozenBytes().Frame(1, minor, body);
        QZ::IChannel ic(frozen.Get());
        Overrides read;
        read.SetUseSystemAttributes(true);
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        EXPECT_EQ(ic.GetRemaining(), 0u);
        expected.SetUseSystemAttributes(useSystemAttributes);
        EXPECT_EQ(read, expected);
    }

    QZ::OChannel oc;
    ASSERT_EQ(MakeCustom().Write(oc), QZ::NoError);
    const Testing::FrozenBytes written = Testing::FrozenBytes().Frame(1, 1, current);
    EXPECT_EQ(QZ::Array<UInt8>(oc.GetBytes().begin(), oc.GetBytes().end()), written.Get());
}

TEST(RoutingElementSubElemOverrideParametersTest, RefusesOtherMainVersionsAndCutBlocks) {
    const Testing::FrozenBytes version2 = Testing::FrozenBytes().Frame(2, 0, Testing::FrozenBytes().Int16(3));
    QZ::IChannel ic(version2.Get());
    Overrides read;
    EXPECT_EQ(read.Read(ic), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(read, Overrides());

    QZ::OChannel oc;
    ASSERT_EQ(MakeCustom().Write(oc), QZ::NoError);
    const QZ::Array<UInt8> cut(oc.GetBytes().begin(), oc.GetBytes().end() - 3);
    QZ::IChannel cutChannel(cut);
    EXPECT_TRUE(QZ::Failed(read.Read(cutChannel)));

    QZ::OChannel old;
    old.RequestVersion(&Overrides::classInfo, {2, 0});
    EXPECT_EQ(MakeCustom().Write(old), QZ::ErrorCode::BadParameter);
}

TEST(RoutingElementSubElemOverrideParametersTest, RoundTripsThroughXML) {
    QZ::XMLOChannel ox;
    ASSERT_EQ(MakeCustom().WriteXML(ox), QZ::NoError);
    EXPECT_LT(ox.GetText().find("<UseSystemAttributes>"), ox.GetText().find("<ContourPen>"));
    QZ::XMLIChannel ix(ox.GetText());
    Overrides read;
    ASSERT_EQ(read.ReadXML(ix), QZ::NoError);
    EXPECT_EQ(read, MakeCustom());

    QZ::XMLIChannel wrong(
        "<RoutingElementSubElemOverrideParameters><ContourPen>2</ContourPen>"
        "</RoutingElementSubElemOverrideParameters>");
    EXPECT_TRUE(QZ::Failed(Overrides().ReadXML(wrong)));
}

TEST(RoutingElementSubElemOverrideParametersTest, HasNoObjectState) {
    QZ::ObjectState os;
    EXPECT_EQ(MakeCustom().Store(os).GetCode(), QZ::ErrorCode::BadParameter);
    Overrides restored;
    EXPECT_EQ(restored.Restore(os).GetCode(), QZ::ErrorCode::BadParameter);
}
