/*
 * Checks how a placed MEP element keeps and reports its attributes: insulation, materials, pens,
 * fills, port systems, section validity, domain and equality for route updating. Each test builds
 * part parameters from port rows, makes an element from them, changes it through setters and reads
 * the outcome through getters, collectors or the stored parameters. Where the result depends on
 * the input, a table of cases runs with new elements for each case, so no case sees the changes of
 * another, and the trace names the one that failed.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "Geometry/TRANMAT.hpp"
#include "ModelElements/AttributeTypes.hpp"
#include "PlacedTestElement.hpp"
#include "Port/MEPPort.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

using MEPElem::AddParWrapper;
using MEPElem::ConnectorClass;
using MEPElem::ConnectorShape;
using Testing::MakeElement;
using Testing::PartParameters;
using Testing::PartPortRow;
using Testing::PlacedTestElement;

ADB::AttributeIndex Index(Int32 number) {
    return ADB::CreateAttributeIndex(number);
}

// Having these parameters is what makes an element support insulation. The plain part lacks them,
// and its element answers false to SupportsInsulation.
KPS::Parameters InsulatedPart() {
    KPS::Parameters parameters = PartParameters({});
    parameters.AddNumber("MEP_InsShow", 0.0);
    parameters.AddNumber("MEP_InsThickness", 0.0);
    return parameters;
}

TEST(MEPElementAttributesTest, AThicknessSwitchesInsulationOnOnlyWhenPositive) {
    const struct {
        double thickness;
        bool insulated;
    } cases[] = {{0.05, true}, {0.0, false}};
    // The part starts with insulation off and no thickness. Setting 0.05 must therefore turn the
    // switch on as a side effect, while setting 0.0 leaves it off. The thickness reads back as
    // given in both cases.
    for (const auto& [thickness, insulated] : cases) {
        SCOPED_TRACE(thickness);
        const ODB::Ref<PlacedTestElement> element = MakeElement(InsulatedPart());
        ASSERT_TRUE(element->SupportsInsulation());
        element->SetInsulationThickness(thickness);
        EXPECT_EQ(element->HasInsulation(), insulated);
        EXPECT_DOUBLE_EQ(element->GetInsulationThickness(), thickness);
    }
}

TEST(MEPElementAttributesTest, InsulationOfAPartWithoutItIsReported) {
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    EXPECT_FALSE(element->SupportsInsulation());
    // Two reports are expected, one from each getter called below. Both getters still answer with
    // a neutral value, false and 0.0, instead of failing.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "SupportsInsulation ()", 2);
    EXPECT_FALSE(element->HasInsulation());
    EXPECT_EQ(element->GetInsulationThickness(), 0.0);
}

TEST(MEPElementAttributesTest, SystemMaterialAndIFCMappingAreLibraryPartParameters) {
    KPS::Parameters parameters = PartParameters({});
    parameters.AddNumber("useSysMat", 0.0);
    // Starts invalid, so the index 7 read back later can come only from SetIFCParameters.
    parameters.AddAttribute("ifc_material", ADB::InvalidAttributeIndex);
    parameters.AddNumberArray("map_xform", 4, 3);
    const ODB::Ref<PlacedTestElement> element = MakeElement(parameters);

    element->SetUseSystemMaterial(true);
    EXPECT_TRUE(element->GetUseSystemMaterial());

    // With the offset as fourth column, the matrix reads 1 to 12 row by row, so a transposed or
    // shifted cell gives a wrong number. For example, row 4, column 2 of the parameter expects 4 *
    // 1 + 4 = 8, the y offset, and row 1, column 3 expects 4 * 2 + 1 = 9.
    const Geometry::Matrix33 linear(Geometry::Matrix33::Rows{{{1, 2, 3}, {5, 6, 7}, {9, 10, 11}}});
    const TRANMAT tm = TRANMAT::FromMatrix({linear, {4, 8, 12}});
    element->SetIFCParameters({{Index(7), QZ::UniString("ifc_material")}}, tm);
    const KPS::Parameters& stored = element->GetAddPar();
    EXPECT_EQ(AddParWrapper::GetAttr(stored, "ifc_material"), Index(7));
    // Column j holds row j of the 3 × 4 matrix; its fourth row is the offset.
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(AddParWrapper::GetDoubleArrayOneValue(stored, "map_xform", row, column),
                      4.0 * (column - 1) + row)
                << row << ", " << column;
        }
    }
}

TEST(MEPElementAttributesTest, UsedPensAndAttributesAreThoseSet) {
    const ODB::Ref<PlacedTestElement> element =
        MakeElement(PartParameters({{.mepSystem = 9}, {.mepSystem = 0}}));
    element->SetCutLinePen(3);
    // Pen 0 stands for no pen: the expected collection holds 3, 5 and 7 but no 0.
    element->SetCutFillForegroundPen(0);
    element->SetCutFillBackgroundPen(5);
    element->SetMainPen(7);
    element->SetCutFill(Index(4));
    element->SetMaterial(Index(6));

    ADB::UsedPenCollection pens;
    element->CollectUsedPens(pens);
    EXPECT_EQ(pens.GetAll(), (QZ::Array<Int16>{3, 5, 7}));

    ADB::UsedAttrCollection attributes;
    element->CollectUsedAttrs(attributes);
    EXPECT_TRUE(attributes.Contains(XQAttr::idFill, Index(4)));
    EXPECT_TRUE(attributes.Contains(XQAttr::idMaterial, Index(6)));
    EXPECT_TRUE(attributes.Contains(XQAttr::idMEPSystem, Index(9)));
    // The line type was never set and the second port has system number 0. Neither may leave an
    // entry with an invalid index in the collection.
    for (const auto& [type, index] : attributes.GetAll()) {
        EXPECT_NE(type, XQAttr::idLineType) << "the line type is not set";
        EXPECT_TRUE(index.IsValid());
    }
}

TEST(MEPElementAttributesTest, ReindexingRenumbersThePortsOfMainElementsOnly) {
    ADB::AttributeNewIndexTable table;
    table.Set(XQAttr::idFill, Index(4), Index(14));
    table.Set(XQAttr::idLineType, Index(2), Index(12));
    table.Set(XQAttr::idMaterial, Index(6), Index(16));
    table.Set(XQAttr::idMEPSystem, Index(9), Index(19));
    for (const bool subElement : {false, true}) {
        SCOPED_TRACE(subElement ? "sub-element" : "main element");
        const ODB::Ref<PlacedTestElement> element = MakeElement(PartParameters({{.mepSystem = 9}}));
        // Having an owner makes the element a sub-element. Its own fill, line type and material
        // are still renumbered, but its port keeps system 9, where the port of a main element goes
        // to 19.
        if (subElement) {
            element->owner = MakeElement();
        }
        element->SetCutFill(Index(4));
        element->SetLineType(Index(2));
        element->SetMaterial(Index(6));

        element->ReindAttr(table);
        EXPECT_EQ(element->GetCutFill(), Index(14));
        EXPECT_EQ(element->GetLineType(), Index(12));
        EXPECT_EQ(element->GetMaterial(), Index(16));
        EXPECT_EQ(element->GetPort(0)->GetMEPSystem(), Index(subElement ? 9 : 19));
    }
}

TEST(MEPElementAttributesTest, AFlatSectionThatIsTiltedMakesTheElementInvalid) {
    // The tilted width (0, 0.6, 0.8) has length 1, as 0.36 + 0.64 = 1, and is perpendicular to the
    // direction, so the tilt alone decides the result. Level and upright widths pass for a
    // rectangle, and a circle passes at any tilt because turning it about its axis changes
    // nothing.
    const struct {
        const char* name;
        ConnectorShape shape;
        Geometry::Vector3<double> width;
        bool valid;
    } cases[] = {
        {"rectangular, tilted", ConnectorShape::Rectangular, {0.0, 0.6, 0.8}, false},
        {"oval, tilted", ConnectorShape::Oval, {0.0, 0.6, 0.8}, false},
        {"rectangular, upright", ConnectorShape::Rectangular, {0.0, 0.0, 1.0}, true},
        {"rectangular, level", ConnectorShape::Rectangular, {0.0, 1.0, 0.0}, true},
        {"circular, tilted", ConnectorShape::Circular, {0.0, 0.6, 0.8}, true},
    };
    for (const auto& [name, shape, width, valid] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<PlacedTestElement> element = MakeElement(PartParameters(
            {{}, {.position = {1.0, 0.0, 0.0}, .direction = {1.0, 0.0, 0.0}, .width = width}}));
        // The shape is set on the second port while the first keeps its defaults, so one bad port
        // is enough to make the whole element invalid.
        element->GetPort(1)->SetShape(shape);
        EXPECT_EQ(element->IsValid(), valid);
    }
    EXPECT_TRUE(MakeElement()->IsValid()) << "an element without ports";
}

TEST(MEPElementAttributesTest, TheDomainIsThatOfTheFirstPort) {
    // Without ports there is no first port to ask, and the answer is None rather than an error.
    EXPECT_EQ(MakeElement()->GetDomain(), XQAttr::MEPDomain::None);
    EXPECT_EQ(MakeElement(PartParameters({{.connectorClass = ConnectorClass::Pipe}, {}}))->GetDomain(),
              XQAttr::MEPDomain::Pipe);
    EXPECT_EQ(MakeElement(PartParameters({{.connectorClass = ConnectorClass::CableCarrier}}))->GetDomain(),
              XQAttr::MEPDomain::CableCarrier);
}

TEST(MEPElementAttributesTest, RouteUpdatingKeepsElementsWithTheSameFrameAndPorts) {
    const KPS::Parameters twoPorts = PartParameters({{}, {.position = {1.0, 0.0, 0.0}}});
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(PlacedTestElement&);
        bool equal;
    } cases[] = {
        {"unchanged", [](PlacedTestElement&) {}, true},
        {"inner position 1e-13 off",
         [](PlacedTestElement& e) {
             // Together with the next case this brackets the tolerance: a shift of 1e-13 still
             // counts as equal and one of 1e-11 does not.
             e.SetInnerPosition({1e-13, 0.0, 0.0});
         },
         true},
        {"inner position 1e-11 off",
         [](PlacedTestElement& e) {
             e.SetInnerPosition({1e-11, 0.0, 0.0});
         },
         false},
        {"turned",
         [](PlacedTestElement& e) {
             // Direction y with width -x is the default frame of x and y after a quarter turn
             // about z, so it is still a proper frame and differs by rotation alone.
             e.SetInnerRotation({0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0});
         },
         false},
        {"other MEP system", [](PlacedTestElement& e) { e.GetPort(1)->SetMEPSystem(Index(3)); }, false},
    };
    for (const auto& [name, change, equal] : cases) {
        SCOPED_TRACE(name);
        // Both elements come from the same parameters, so the change made to the second is the one
        // difference between them.
        const ODB::Ref<PlacedTestElement> element = MakeElement(twoPorts);
        const ODB::Ref<PlacedTestElement> other = MakeElement(twoPorts);
        change(*other);
        EXPECT_EQ(element->IsEqualForRouteUpdater(other), equal);
    }
    // Two ports against one: a different port count is enough to make the elements unequal.
    EXPECT_FALSE(MakeElement(twoPorts)->IsEqualForRouteUpdater(MakeElement(PartParameters({{}}))));
}

TEST(MEPElementAttributesTest, TheHostReadsTheNeighbourTypesAndInfoStringOfTheClass) {
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    EXPECT_EQ(element->GetNeigType(), PlacedTestElement::Neig);
    EXPECT_EQ(element->GetNeigLineType(), PlacedTestElement::OnNeig);

    element->SetOwnInfoString(QZ::UniString("AHU-2"));
    QZ::UniString infoString;
    // The cast to the base class selects the overload that fills an argument, whatever the derived
    // classes declare under the same name.
    static_cast<const XQElem::ModelElement&>(*element).GetOwnInfoString(infoString);
    EXPECT_EQ(infoString.ToUtf8(), "AHU-2");
    EXPECT_EQ(element->GetOwnInfoString().ToUtf8(), "AHU-2");

    element->SetMaterial(Index(5));
    // Turned on first, so the false read below must be the work of the combined setter, which also
    // replaces material 5 with 8.
    element->SetUseMaterial(true);
    element->SetMaterialAndForceUseMaterialOff(Index(8));
    EXPECT_FALSE(element->IsUseMaterial());
    EXPECT_EQ(element->GetMaterial(), Index(8));
}

}  // namespace
