/*
 * Checks how an element's inner frame and port connection arrays reach its add-parameters, and
 * when that writing is refused, skipped or needed. Each test describes a part with PartParameters,
 * one braced entry per port, turns it into an element through AddPart and MakeElement, lets the
 * element update a parameter set obtained from GetAddPar, and reads the outcome back through
 * AddParWrapper. Two further groups cover the guard that suspends an element's parameter script
 * and the recovery of a damaged first connection type. Expected reports are bound to scopes, so
 * the placement of an ExpectedReports object decides which calls it covers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "ElementTestLibrary.hpp"
#include "MEPElement/SubElemCreationParamScriptGuard.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace ElementTests {
namespace {

using MEPElem::AddParWrapper;
using MEPElem::MEPElement;
using MEPElem::SubElemCreationParamScriptGuard;
using Vector = Geometry::Vector3<double>;
namespace Parameter = MEPElem::PortParameter;

class MEPElementDerivedDataTest : public ElementTest {
protected:
    static QZ::Pair<int, int> Dimensions(const KPS::Parameters& parameters, const char* name) {
        // Both counts start at 0, so a lookup that leaves them untouched comes back as the pair 0,
        // 0 instead of indeterminate values.
        int rows = 0;
        int columns = 0;
        AddParWrapper::GetVarType(parameters, name, nullptr, nullptr, &rows, &columns);
        return {rows, columns};
    }
};

TEST_F(MEPElementDerivedDataTest, AnElementWithoutPortsWritesItsFrameOnly) {
    const ODB::Ref<TestElement> element = MakeElement(AddPart(PartParameters({})));
    element->SetInnerPosition(Vector(0.5, 0.25, 0.0));
    element->SetInnerRotation(Vector(0, 0, 1), Vector(1, 0, 0));
    KPS::Parameters parameters = element->GetAddPar();

    EXPECT_EQ(MEPElement::SetDerivedDataToAddPars(element, parameters), XQElem::AdjustAddParResult::Adjusted);
    const Vector expected[] = {Vector(0.5, 0.25, 0.0), Vector(0, 0, 1), Vector(1, 0, 0)};
    // Matrix rows count from 1 and the expected array from 0: row 1 is the position, rows 2 and 3
    // are the two vectors given to SetInnerRotation, in that order.
    for (int row = 1; row <= 3; ++row) {
        Vector written;
        ASSERT_TRUE(AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, row, 1, written));
        EXPECT_EQ(written, expected[row - 1]);
    }
    EXPECT_EQ(AddParWrapper::GetInt(parameters, "SetProgram"), 0);
    // Without ports the array has no rows but keeps its full width of 26 columns.
    EXPECT_EQ(Dimensions(parameters, Parameter::NumConnectionData), (QZ::Pair<int, int>(0, 26)));

    // A null parameter set is answered with NotAdjusted and stays null; the update does not create
    // one.
    KPS::Parameters null;
    EXPECT_EQ(MEPElement::SetDerivedDataToAddPars(element, null), XQElem::AdjustAddParResult::NotAdjusted);
    EXPECT_TRUE(null.IsNull());
}

TEST_F(MEPElementDerivedDataTest, DerivedDataIsWrittenOnlyWhenThePortsMatchTheDeclaredCount) {
    const ODB::Ref<TestElement> withPort = MakeElement(AddPart(PartParameters({{}})));
    const ODB::Ref<TestElement> withoutPorts = MakeElement(AddPart(PartParameters({})));
    // The parameters under test describe one port in every case; only the declared count and the
    // element vary. A missing or negative count suits an element without ports, while an element
    // with one port needs exactly 1.
    const struct {
        const char* name;
        const ODB::Ref<TestElement>& element;
        QZ::Optional<Int32> declared;
        bool canUpdate;
    } cases[] = {
        {"one port, no count", withPort, {}, false},          {"one port, one declared", withPort, 1, true},
        {"one port, two declared", withPort, 2, false},       {"no ports, no count", withoutPorts, {}, true},
        {"no ports, negative count", withoutPorts, -1, true},
    };
    for (const auto& [name, element, declared, canUpdate] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(element->DerivedDataCanBeUpdated(PartParameters({{}}, declared)), canUpdate);
    }
}

TEST_F(MEPElementDerivedDataTest, ConnectionArraysGrowToThePortsButNeverShrink) {
    const ODB::Ref<TestElement> element = MakeElement(AddPart(PartParameters({{}, {}, {}})));
    // The element has three ports. Five stored rows survive, two rows of 30 columns become three
    // rows of 26, and an array that already fits stays as it is.
    const struct {
        QZ::Pair<int, int> stored;
        QZ::Pair<int, int> written;
    } cases[] = {{{5, 26}, {5, 26}}, {{2, 30}, {3, 26}}, {{3, 26}, {3, 26}}};
    for (const auto& [stored, written] : cases) {
        SCOPED_TRACE(stored.first);
        KPS::Parameters parameters = element->GetAddPar();
        for (const char* name : {Parameter::NumConnectionData, Parameter::NumConnectedConnectionData}) {
            // Both numeric arrays get the same stored size, so one expected pair serves for both.
            AddParWrapper::ModifyArrayDimensions(parameters, name, stored.first, stored.second);
        }
        element->UpdateDerivedDataInSymb(parameters);
        EXPECT_EQ(Dimensions(parameters, Parameter::NumConnectionData), written);
        EXPECT_EQ(Dimensions(parameters, Parameter::NumConnectedConnectionData), written);
        EXPECT_EQ(Dimensions(parameters, Parameter::StrConnectionData), (QZ::Pair<int, int>(3, 4)));
    }
}

TEST_F(MEPElementDerivedDataTest, AStoredFrameOffByMoreThanTheToleranceNeedsAnUpdate) {
    const ODB::Ref<TestElement> element = MakeElement(AddPart(PartParameters({{}})));
    // A fresh element is up to date, so a true answer further down comes from the change made
    // there.
    ASSERT_FALSE(element->NeedDerivedDataUpdate());
    // An offset of 2e-5 on one axis counts as a change. One of 5e-6 on each axis, about 8.7e-6
    // long, does not.
    const struct {
        Vector offset;
        bool needsUpdate;
    } cases[] = {{Vector(0.0, 2e-5, 0.0), true}, {Vector(5e-6, 5e-6, 5e-6), false}};
    for (const auto& [offset, needsUpdate] : cases) {
        SCOPED_TRACE(offset.y);
        element->SetInnerPosition(offset);
        EXPECT_EQ(element->NeedDerivedDataUpdate(), needsUpdate);
        // Puts the frame back, so that the next case and the port check after the loop start from
        // a matching frame.
        element->SetInnerPosition(Vector(0, 0, 0));
    }
    // The frame matches again here, so the added port alone makes the update necessary.
    element->ConnectPort(MEPElem::CreatePortForConnectorClass(MEPElem::ConnectorClass::Duct));
    EXPECT_TRUE(element->NeedDerivedDataUpdate());
}

TEST_F(MEPElementDerivedDataTest, AGuardSuspendsTheScriptOfItsElementOnly) {
    const LM::LibPart& part = AddPart(PartParameters({{}}));
    const ODB::Ref<TestElement> guarded = MakeElement(part);
    // Both elements share one part, which shows that the suspension is tied to the element and not
    // to its part.
    const ODB::Ref<TestElement> other = MakeElement(part);
    {
        const SubElemCreationParamScriptGuard guard(guarded);
        EXPECT_TRUE(SubElemCreationParamScriptGuard::ParamScriptSuspended(guarded));
        // Read after the elements are built, so script runs caused by their creation do not count.
        const int runs = ScriptRuns();
        MEPElement::CallElemParamScript(guarded);
        EXPECT_EQ(ScriptRuns(), runs);
        MEPElement::CallElemParamScript(other);
        EXPECT_EQ(ScriptRuns(), runs + 1);
        {
            const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                                    "!ParamScriptSuspended (guardedMEPElement)");
            // A second guard on the same element breaks the guard's precondition and is reported.
            const SubElemCreationParamScriptGuard second(guarded);
        }
        // The second guard is already destroyed at this point, and its end must not lift the
        // suspension that the first one still holds.
        EXPECT_TRUE(SubElemCreationParamScriptGuard::ParamScriptSuspended(guarded));
    }
    EXPECT_FALSE(SubElemCreationParamScriptGuard::ParamScriptSuspended(guarded));
    const int runs = ScriptRuns();
    MEPElement::CallElemParamScript(guarded);
    EXPECT_EQ(ScriptRuns(), runs + 1);
}

// A damaged file can leave the first port without a known connection type; the derived-data update takes the
// part's type back, while a part that has none itself is still reported.
TEST_F(MEPElementDerivedDataTest, AFirstConnectionTypeThatNamesNothingComesBackFromThePart) {
    const QZ::UniString unknown("{00000000-0000-0000-0000-0000000000AB}");
    // Row 1, column 1 of the string array holds the connection type of the first port.
    const auto firstType = [](const KPS::Parameters& parameters) {
        return AddParWrapper::GetStringArrayOneValue(parameters, Parameter::StrConnectionData, 1, 1);
    };
    const ODB::Ref<TestElement> element = MakeElement(AddPart(PartParameters({{}, {}})));
    const QZ::UniString known = firstType(element->GetAddPar());
    const struct {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, which is why the unknown
        // type is passed in as an argument.
        void (*damage)(KPS::Parameters&, const QZ::UniString&);
    } cases[] = {
        {"a type outside the catalogue",
         [](KPS::Parameters& p, const QZ::UniString& text) {
             AddParWrapper::SetStringArrayOneValue(p, Parameter::StrConnectionData, 1, 1, text);
         }},
        {"no rows left",
         [](KPS::Parameters& p, const QZ::UniString&) {
             // With no rows left there is no cell to correct, so the update has to restore the row
             // before the type can be read again.
             AddParWrapper::ModifyArrayDimensions(p, Parameter::StrConnectionData, 0, 4);
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        KPS::Parameters damaged = element->GetAddPar();
        damage(damaged, unknown);
        {
            const Testing::ExpectedReports repaired(QZ::Report::Kind::LogWarning, "first connection type");
            MEPElement::SetDerivedDataToAddPars(element, damaged);
        }
        EXPECT_EQ(firstType(damaged), known);
        MEPElem::MEPPortParamGetter(damaged).GetFlangeSize(2);  // reads row 1's type without a report
    }

    // Here the part itself carries the unknown type, so the update has nothing valid to take over
    // and leaves the text unchanged.
    KPS::Parameters withoutType = PartParameters({{}, {}});
    AddParWrapper::SetStringArrayOneValue(withoutType, Parameter::StrConnectionData, 1, 1, unknown);
    const ODB::Ref<TestElement> ofFaultyPart = MakeElement(AddPart(withoutType));
    KPS::Parameters parameters = ofFaultyPart->GetAddPar();
    MEPElement::SetDerivedDataToAddPars(ofFaultyPart, parameters);
    EXPECT_EQ(firstType(parameters), unknown);
    // Both expectations start after the update, so they cover the getter alone: it logs the
    // invalid type and then fails its precondition.
    const Testing::ExpectedReports invalid(QZ::Report::Kind::LogError, "InvalidConnectionType");
    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "connectionType.has_value ()");
    MEPElem::MEPPortParamGetter(parameters).GetFlangeSize(2);
}

}  // namespace
}  // namespace ElementTests
