/*
 * Checks how an element takes over a library part, its ports and its display values from tool
 * settings, and what happens when the part is switched directly. UsePart loads the settings with a
 * part and recognisable port sizes, SetDisplayValues adds pens, level and similar values, and
 * FillWithDefaults then applies whatever the field mask selects to an element from NewElement. The
 * tests compare port identity, sizes and script run counts before and after to tell a rebuild from
 * a plain update. Error codes and the state left behind by a refused filling are checked as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "ElementTestLibrary.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TestMEPSettings.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace ElementTests {
namespace {

using MEPElem::ConnectorClass;
using MEPElem::ConnectorShape;
using MEPElem::MEPElement;
using MEPElem::MEPElementDefault;
using MEPElem::MEPPort;
using Mask = XQUtil::FieldMaskT<MEPElementDefault>;
using KPSDefault = XQElem::KPSObjectDefault;

/// Sizes that the tool settings give port i: width 0.1 (i + 1), height 0.05 (i + 1), alternately
/// rectangular and circular.
double WidthOf(UInt32 port) {
    // Port 0 gets 0.1 and port 1 gets 0.2. No port gets 0, so a port that took no size can be told
    // from one that did. The tests compare with exact equality, which works because the expected
    // value comes from this same function.
    return 0.1 * (port + 1);
}
double HeightOf(UInt32 port) {
    return 0.05 * (port + 1);
}
ConnectorShape ShapeOf(UInt32 port) {
    return port % 2 == 0 ? ConnectorShape::Rectangular : ConnectorShape::Circular;
}

// Has to differ from QZ::NULLUnID, because filling from settings with a null creator raises an
// assertion report.
const QZ::UnID Creator(QZ::Guid(1, 2), QZ::Guid(3, 4));

class MEPElementFillingTest : public ElementTest {
protected:
    /// Settings of the part whose parameters carry the port sizes above, and some display values.
    void UsePart(Testing::TestMEPSettings& settings, const LM::LibPart& part) {
        KPS::Parameters parameters = part.GetDefaultParameters();
        const Int32 rows =
            MEPElem::AddParWrapper::GetInt(parameters, MEPElem::PortParameter::NumberConnections);
        // Array rows count from 1 and ports from 0, so row 1 carries the sizes of port 0.
        for (Int32 row = 1; row <= rows; ++row) {
            const auto port = static_cast<UInt32>(row - 1);
            const char* numbers = MEPElem::PortParameter::NumConnectionData;
            MEPElem::AddParWrapper::SetDoubleArrayOneValue(parameters, numbers, row,
                                                           MEPElem::PortColumn::Width, WidthOf(port));
            MEPElem::AddParWrapper::SetDoubleArrayOneValue(parameters, numbers, row,
                                                           MEPElem::PortColumn::Height, HeightOf(port));
            // The array holds only doubles, so the enum value is stored as a number.
            MEPElem::AddParWrapper::SetDoubleArrayOneValue(
                parameters, numbers, row, MEPElem::PortColumn::Shape, static_cast<double>(ShapeOf(port)));
        }
        settings.SetMainSymbLibPartId(part.GetId());
        // A failed assertion leaves only this helper: the creator is then not set, and the calling
        // test carries on with half-prepared settings.
        ASSERT_TRUE(settings.SetMainSymbParameters(parameters));
        settings.SetCreatorToolUnID(Creator);
    }

    void SetDisplayValues(Testing::TestMEPSettings& settings) {
        // A reference into the settings, so the setters below change the settings directly and
        // nothing has to be written back.
        XQElem::SymbDefault& symbol = settings.GetMainSymbDefault();
        symbol.SetLevel(1.25);
        // An element that took no display values reports pen 0 and level 0.0, so 4 here and 1.25
        // above show whether the values arrived.
        symbol.SetContourPen(4);
        symbol.SetPen(6);
        symbol.SetSideFill(ADB::CreateAttributeIndex(9));
        symbol.SetReflected(true);
        symbol.SetAngle(0.5);
        symbol.SetXRatioOrSize(0.8);
        settings.SetInfoString("supply");
    }

    static ODB::Ref<TestElement> NewElement() {
        const ODB::Ref<TestElement> element = ODB::New<TestElement>();
        // Gives the element its library part connection, which still names no part: the id stays
        // null until a filling sets it.
        MEPElement::ConnectNewLibPart(element);
        return element;
    }
};

TEST_F(MEPElementFillingTest, AFullMaskTakesThePartItsPortsAndTheDisplayValues) {
    // The two connector classes differ, so the class check on port 1 cannot pass with the data of
    // port 0.
    const LM::LibPart& part = AddPart(PartParameters({{ConnectorClass::Duct}, {ConnectorClass::Pipe}}));
    Testing::TestMEPSettings settings;
    UsePart(settings, part);
    SetDisplayValues(settings);
    const ODB::Ref<TestElement> element = NewElement();
    // Taken after the setup, so that a higher count later can only come from the filling.
    const int runsBefore = ScriptRuns();

    EXPECT_EQ(element->FillWithDefaults(settings, Mask::Full()), 0);

    EXPECT_EQ(XQElem::LibPartConnections::GetLibPartId(element), part.GetId());
    ASSERT_EQ(element->GetPortCount(), 2u);
    EXPECT_EQ(element->GetPort(1)->GetConnectorClass(), ConnectorClass::Pipe);
    for (UInt32 index = 0; index < 2; ++index) {
        EXPECT_EQ(element->GetPort(index)->GetShape(), ShapeOf(index));
        EXPECT_EQ(element->GetPort(index)->GetWidth(), WidthOf(index));
    }
    EXPECT_EQ(element->GetPort(0)->GetHeight(), HeightOf(0));
    EXPECT_EQ(element->GetRelativeLevel(), 1.25);
    // The names change on the way: contour pen becomes cut line pen, pen becomes main pen, side
    // fill becomes cut fill, angle becomes base rotation, and the x ratio or size becomes the x
    // size.
    EXPECT_EQ(element->GetCutLinePen(), 4);
    EXPECT_EQ(element->GetMainPen(), 6);
    EXPECT_EQ(element->GetCutFill(), ADB::CreateAttributeIndex(9));
    EXPECT_TRUE(element->GetReflected());
    EXPECT_EQ(element->GetBaseRotation(), 0.5);
    EXPECT_EQ(element->GetXSize(), 0.8);
    EXPECT_EQ(element->GetOwnInfoString(), QZ::UniString("supply"));
    EXPECT_GT(ScriptRuns(), runsBefore);
    // The filling leaves frame and ports in step with the stored parameters, so no further update
    // is due.
    EXPECT_FALSE(element->NeedDerivedDataUpdate());
}

TEST_F(MEPElementFillingTest, SettingsOfAnotherClassAreRefused) {
    const ODB::Ref<TestElement> element = NewElement();
    // The general symbol settings lack what MEPElementDefault adds, so the class check refuses
    // them.
    const XQElem::SymbDefault foreign;
    // One expectation spans both calls below, since each of them runs into the same precondition.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                            "IsCompatibleWith (MEPElementDefault");
    EXPECT_EQ(element->FillWithDefaults(foreign, Mask::Full()), -50);
    EXPECT_EQ(element->FillWithDefaultsFromLibPartData(foreign), -50);
    // The refusal comes before any change, so the element still names no part.
    EXPECT_TRUE(XQElem::LibPartConnections::GetLibPartId(element).IsNull());
}

TEST_F(MEPElementFillingTest, PortsAreRebuiltOnlyForANewPartOrPortCount) {
    const LM::LibPart& first = AddPart(PartParameters({{}, {}}));
    const LM::LibPart& second = AddPart(PartParameters({{}, {}}));
    Mask libPartIdOnly;
    // Selects a single field, the part id within the main symbol's sub-mask, and leaves the rest
    // of the mask empty.
    libPartIdOnly.GetSubMask(MEPElementDefault::MainSymbSubFieldMaskId).SetField(KPSDefault::LibPartId);
    // Both parts have two ports, so a changed port count cannot be the cause of a rebuild in these
    // cases.
    const struct {
        const char* name;
        const LM::LibPart& part;
        Mask mask;
        bool rebuilt;
    } cases[] = {
        {"empty mask", second, Mask(), false},
        {"same part", first, libPartIdOnly, false},
        {"new part", second, libPartIdOnly, true},
    };
    for (const auto& [name, part, mask, rebuilt] : cases) {
        SCOPED_TRACE(name);
        Testing::TestMEPSettings settings;
        UsePart(settings, first);
        const ODB::Ref<TestElement> element = NewElement();
        ASSERT_EQ(element->FillWithDefaults(settings, Mask::Full()), 0);
        // Identity has to be compared here, because both parts give port 0 the same sizes and a
        // rebuilt port would look alike.
        const ODB::Ref<MEPPort> before = element->GetPort(0);
        const int runsBefore = ScriptRuns();

        // In the empty mask case the settings now name the second part, but no field is selected,
        // so the element keeps its ports.
        UsePart(settings, part);
        EXPECT_EQ(element->FillWithDefaults(settings, mask), 0);
        EXPECT_EQ(element->GetPort(0) != before, rebuilt);
        // The script runs in every case, even when the mask is empty and the ports stay.
        EXPECT_GT(ScriptRuns(), runsBefore);
    }
}

TEST_F(MEPElementFillingTest, PartDataOfAnotherPartIsNotTakenButTheDisplayValuesAre) {
    const LM::LibPart& own = AddPart(PartParameters({{}, {}}));
    const LM::LibPart& other = AddPart(PartParameters({{}, {}, {}}));
    Testing::TestMEPSettings settings;
    UsePart(settings, own);
    const ODB::Ref<TestElement> element = NewElement();
    ASSERT_EQ(element->FillWithDefaults(settings, Mask::Full()), 0);
    // UsePart gives port 0 a width of 0.1, so finding 0.9 later proves that the settings' sizes
    // were not applied.
    element->GetPort(0)->SetWidth(0.9);

    UsePart(settings, other);
    SetDisplayValues(settings);
    Mask mask = Mask::Full();
    // All fields but the part id are selected. The element therefore stays with its own part, and
    // the parameters in the settings, which describe three ports of another part, do not fit it.
    mask.GetSubMask(MEPElementDefault::MainSymbSubFieldMaskId).ClearField(KPSDefault::LibPartId);
    EXPECT_EQ(element->FillWithDefaults(settings, mask), 0);
    EXPECT_EQ(XQElem::LibPartConnections::GetLibPartId(element), own.GetId());
    EXPECT_EQ(element->GetKPSPortCount(), 2u);
    EXPECT_EQ(element->GetPort(0)->GetWidth(), 0.9);
    EXPECT_EQ(element->GetCutLinePen(), 4);
}

TEST_F(MEPElementFillingTest, ANewPortCountRebuildsThePortsBeforeTheyTakeTheirSizes) {
    const KPS::Parameters twoPorts = PartParameters({{}, {}});
    const LM::LibPart& part = AddPart(twoPorts);
    Testing::TestMEPSettings settings;
    UsePart(settings, part);
    const ODB::Ref<TestElement> element = NewElement();
    ASSERT_EQ(element->FillWithDefaults(settings, Mask::Full()), 0);

    KPS::Parameters threePorts = settings.GetMainSymbParameters();
    // The part stays the same and only the count changes. The array is enlarged along with the
    // count, and the new third row receives a connector class but no sizes.
    MEPElem::AddParWrapper::SetInt(threePorts, MEPElem::PortParameter::NumberConnections, 3);
    MEPElem::AddParWrapper::ModifyArrayDimensions(threePorts, MEPElem::PortParameter::NumConnectionData, 3,
                                                  MEPElem::PortColumn::Count);
    MEPElem::AddParWrapper::SetDoubleArrayOneValue(threePorts, MEPElem::PortParameter::NumConnectionData, 3,
                                                   MEPElem::PortColumn::ConnectorClass, 1.0);
    ASSERT_TRUE(settings.SetMainSymbParameters(threePorts));
    ASSERT_EQ(element->FillWithDefaults(settings, Mask::Full()), 0);
    ASSERT_EQ(element->GetPortCount(), 3u);
    EXPECT_EQ(element->GetPort(2)->GetWidth(), 0.0);  // the settings' parameters give no size for row 3
    // Port 1 shows that ports with a filled row get their size after the rebuild: 0.2 from row 2.
    EXPECT_EQ(element->GetPort(1)->GetWidth(), WidthOf(1));
}

TEST_F(MEPElementFillingTest, ExtraPortsKeepTheirSizes) {
    const LM::LibPart& part = AddPart(PartParameters({{}, {}, {}}));
    Testing::TestMEPSettings settings;
    UsePart(settings, part);
    // The extra ports are the last ones. With one extra out of three, ports 0 and 1 take their
    // sizes; with five extra none does, although the unsigned difference 3 - 5 would wrap to a
    // huge number.
    const struct {
        const char* name;
        UInt32 extra;
        UInt32 sized;
    } cases[] = {{"one extra", 1, 2}, {"more extra than ports", 5, 0}};
    for (const auto& [name, extra, sized] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<TestElement> element = NewElement();
        element->extraPorts = extra;
        ASSERT_EQ(element->FillWithDefaults(settings, Mask::Full()), 0);
        for (UInt32 index = 0; index < 3; ++index) {
            // Compares two truth values, so a port at or beyond the limit must differ from its
            // settings width, not merely be left unchecked.
            EXPECT_EQ(element->GetPort(index)->GetWidth() == WidthOf(index), index < sized) << index;
        }
    }
}

TEST_F(MEPElementFillingTest, ASubElementKeepsItsLevel) {
    const LM::LibPart& part = AddPart(PartParameters({{}}));
    Testing::TestMEPSettings settings;
    UsePart(settings, part);
    SetDisplayValues(settings);
    const ODB::Ref<TestElement> element = NewElement();
    // An owner makes this a sub-element: the level 1.25 from the settings is skipped, while the
    // pen is still taken.
    element->owner = ODB::New<TestElement>();
    ASSERT_EQ(element->FillWithDefaults(settings, Mask::Full()), 0);
    EXPECT_EQ(element->GetRelativeLevel(), 0.0);
    EXPECT_EQ(element->GetCutLinePen(), 4);
}

TEST_F(MEPElementFillingTest, RefusedParametersFailAndStopTheFilling) {
    KPS::Parameters partDefaults = PartParameters({{}});
    // The part now has one parameter that the settings' parameter set lacks, and the filling
    // refuses that set.
    partDefaults.AddNumber("MEP_Colour", 1.0);
    const LM::LibPart& part = AddPart(partDefaults);
    Testing::TestMEPSettings settings;
    // UsePart would start from the part's own defaults, which include the additional parameter and
    // would fit, so the settings are put together by hand.
    settings.SetMainSymbLibPartId(part.GetId());
    ASSERT_TRUE(settings.SetMainSymbParameters(PartParameters({{}})));
    settings.SetCreatorToolUnID(Creator);
    SetDisplayValues(settings);
    const ODB::Ref<TestElement> element = NewElement();

    EXPECT_EQ(element->FillWithDefaults(settings, Mask::Full()), -7003);
    // The failure leaves a partly filled element: the part id is set before the parameters are
    // tried, while ports and display values would follow later and are never reached.
    EXPECT_EQ(XQElem::LibPartConnections::GetLibPartId(element), part.GetId());
    EXPECT_EQ(element->GetCutLinePen(), 0);
    EXPECT_EQ(element->GetPortCount(), 0u);
}

TEST_F(MEPElementFillingTest, SettingsWithoutCreatorToolAreReportedAndStillFill) {
    const LM::LibPart& part = AddPart(PartParameters({{}}));
    Testing::TestMEPSettings settings;
    UsePart(settings, part);
    // Must come after UsePart, which sets a valid creator.
    settings.SetCreatorToolUnID(QZ::NULLUnID);
    const ODB::Ref<TestElement> element = NewElement();
    // The missing creator is reported without stopping the filling, so the call returns 0 and the
    // port is created.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "creator != QZ::NULLUnID");
    EXPECT_EQ(element->FillWithDefaults(settings, Mask::Full()), 0);
    EXPECT_EQ(element->GetPortCount(), 1u);
}

TEST_F(MEPElementFillingTest, SwitchingThePartTakesItsSizesAndPorts) {
    const LM::LibPart& first = AddPart(PartParameters({{}}));
    KPS::Parameters threeRows = PartParameters({{}, {}, {ConnectorClass::Pipe}});
    // Only A is changed. B keeps the part's default, which is the 0.2 expected as the y size
    // below.
    MEPElem::AddParWrapper::SetDouble(threeRows, KPS::ParamAName, 0.6);
    const LM::LibPart& second = AddPart(threeRows);
    const ODB::Ref<TestElement> element = MakeElement(first);
    // A value other than 0 makes the reset visible: setting the same part again keeps 5, switching
    // to another part puts it back to 0.
    element->SetFixPoint(5);
    const ODB::Ref<MEPPort> firstPort = element->GetPort(0);

    element->SetValidLibPartId(first.GetId(), librarySet.get());
    EXPECT_EQ(element->GetPort(0), firstPort);
    EXPECT_EQ(element->GetFixPoint(), 5);

    // Without a library set in the call, the default one is used to find the part.
    element->SetValidLibPartId(second.GetId(), nullptr);
    EXPECT_EQ(XQElem::LibPartConnections::GetLibPartId(element), second.GetId());
    EXPECT_EQ(element->GetPortCount(), 3u);
    EXPECT_EQ(element->GetXSize(), 0.6);
    EXPECT_EQ(element->GetYSize(), 0.2);
    EXPECT_EQ(element->GetFixPoint(), 0);

    // Removes the default set and keeps the returned previous one, so that it can be put back for
    // the code that follows.
    const QZ::Ref<const LM::LibrarySet> set = LM::SetDefaultLibrarySet(nullptr);
    {
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "librarySet != nullptr");
        // With neither an argument nor a default set, the part cannot be looked up: an assertion
        // is reported and the element keeps its second part.
        element->SetValidLibPartId(first.GetId(), nullptr);
    }
    LM::SetDefaultLibrarySet(set);
    EXPECT_EQ(XQElem::LibPartConnections::GetLibPartId(element), second.GetId());
}

TEST_F(MEPElementFillingTest, SizesTakeAAndBBeyondTheTolerance) {
    const ODB::Ref<TestElement> element = ODB::New<TestElement>();
    // Both sizes start at 1.0 in each case. A difference of 5e-6 is ignored and leaves exactly
    // 1.0, while 2e-5 is taken over and gives 1.00002.
    const struct {
        double a;
        double expected;
    } cases[] = {{1.000005, 1.0}, {1.00002, 1.00002}};
    for (const auto& [a, expected] : cases) {
        element->SetXSize(1.0);
        element->SetYSize(1.0);
        KPS::Parameters parameters;
        parameters.AddNumber(KPS::ParamAName, a);
        parameters.AddNumber(KPS::ParamBName, a);
        MEPElement::CopyABParametersToMembers(element, parameters);
        EXPECT_EQ(element->GetXSize(), expected);
        EXPECT_EQ(element->GetYSize(), expected);
    }
    // A parameter set without A and B changes nothing, so the size from the last case remains.
    MEPElement::CopyABParametersToMembers(element, KPS::Parameters());
    EXPECT_EQ(element->GetXSize(), 1.00002);
}

}  // namespace
}  // namespace ElementTests
