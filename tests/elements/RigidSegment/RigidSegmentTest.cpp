/*
 * Checks the straight pieces that make up a routed duct, pipe or cable carrier run, using real
 * elements in a stock project. The fixture builds a run with one normal and one template routing
 * segment; tests then derive pieces from a segment and look at their ports, parameters, holes and
 * sizes. Many piece methods work on a parameter set passed in by the caller, so the usual sequence
 * is to take a copy with GetAddPar, change it, and hand it back with UpdateAddPar. Adding or
 * deleting a hole also changes the piece's ports at once, so the count in the parameters and the
 * number of ports are checked side by side.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "CableCarrierRigidSegment/CableCarrierRigidSegment.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"
#include "CableCarrierRouting/CableCarrierRoutingSegment.hpp"
#include "Connector/ConnectionType.hpp"
#include "DuctRigidSegment/DuctRigidSegment.hpp"
#include "DuctRouting/DuctRoutingElement.hpp"
#include "DuctRouting/DuctRoutingSegment.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ElementSets/ReferenceElemCache.hpp"
#include "Geometry/TRANMAT.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeRigidSegment/PipeRigidSegment.hpp"
#include "PipeRouting/PipeRoutingElement.hpp"
#include "PipeRouting/PipeRoutingSegment.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Port/MEPPortParameters.hpp"
#include "RigidSegment/AssociativeRigidSegmentCrossSectionData.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using MEPElem::AddParWrapper;
using MEPElem::MEPPort;
using MEPElem::RigidSegment;
using MEPElem::RigidSegmentConstructionParameters;
using MEPElem::RoutingElement;
using MEPElem::RoutingSegment;
using Vector = Geometry::Vector3<double>;
using Workbench::StockPart;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

// Absolute tolerance for coordinates and lengths that come out of calculations and may carry
// rounding errors.
constexpr double Tolerance = 1e-9;

// Start point, direction, width direction and length. The piece starts at x = 1 and is 2 long, so
// its ends lie at x = 1 and x = 3, with the width along y.
const RigidSegmentConstructionParameters AlongX({1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 2.0);

// Numbers and texts of a connection sit in two separate tables that share their row numbers; this
// one reads the numeric table and TextCell the other. Rows 1 and 2 are the ends, and holes follow
// from row 3.
double Cell(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column);
}

QZ::UniString TextCell(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetStringArrayOneValue(parameters, Parameter::StrConnectionData, row, column);
}

// The count held in the given parameters, which may differ from the piece's number of ports until
// the parameters are handed back with UpdateAddPar.
int Connections(const KPS::Parameters& parameters) {
    return AddParWrapper::GetInt(parameters, Parameter::NumberConnections);
}

/// Writes the number, adding the parameter when the part lacks it.
void SetNumber(KPS::Parameters& parameters, const char* name, double value) {
    if (AddParWrapper::IsParamAvailable(parameters, name)) {
        AddParWrapper::SetDouble(parameters, name, value);
    } else {
        parameters.AddNumber(name, value);
    }
}

void ExpectNear(const Vector& actual, const Vector& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

/// A run of each domain in a stock project, each with one segment and a template segment, whose rigid
/// segments draw with the stock straight parts.
class RigidSegmentTest : public testing::Test {
protected:
    // Keeps the run together with its two segments, which were created as its sub-elements.
    template <class Run>
    struct Leg {
        ODB::Ref<Run> run;
        ODB::Ref<RoutingSegment> segment;
        ODB::Ref<RoutingSegment> templateSegment;
    };

    /// The leg joins its parts with the plain joint of its trade, as the stock settings do.
    template <class Run, class Segment, class Settings>
    Leg<Run> MakeLeg(StockPart straight) {
        Leg<Run> leg;
        leg.run = ODB::New<Run>();
        Settings settings;
        // The first port class of the stock part decides the trade, so the joint chosen next fits
        // a duct, pipe or cable carrier alike. At least one plain type must exist for that class,
        // as the first one is taken.
        const MEPElem::ConnectorClass trade = Workbench::StockPortClasses(straight).front();
        settings.SetConnectionType(
            MEPElem::GetConnectionTypesOfStyleAndClass(MEPElem::ConnectionStyle::Plain, trade).front());
        // Must come before the segments are created: they receive these settings, and with them
        // the library part their rigid segments draw with.
        EXPECT_EQ(Workbench::SetUpToolSettings(settings.GetRigidSegmentDefault(), straight,
                                               project.GetLibrarySet()),
                  QZ::NoError);
        // Both segments get the same settings and the same run. The role alone makes one a normal
        // segment and the other the template.
        leg.segment =
            Segment::CreateSubElement(leg.run, RoutingElement::RoutingSegmentRole(), settings, ODB::NullId);
        leg.templateSegment = Segment::CreateSubElement(leg.run, RoutingElement::DefaultRoutingSegmentRole(),
                                                        settings, ODB::NullId);
        EXPECT_FALSE(leg.segment.IsNull());
        EXPECT_FALSE(leg.templateSegment.IsNull());
        return leg;
    }

    // Derives a piece from the fixture's normal duct segment. The result can be null, so callers
    // check it before use.
    ODB::Ref<MEPElem::DuctRigidSegment> DuctPiece(
        const RigidSegmentConstructionParameters& parameters = AlongX) {
        return MEPElem::DuctRigidSegment::CreateDerivedSubElement(duct.segment, parameters, ODB::NullId);
    }

    // Has to be declared before the leg: members are initialised in declaration order, and MakeLeg
    // already needs the project's library set.
    Workbench::StockProject project;
    Leg<MEPElem::DuctRoutingElement> duct =
        MakeLeg<MEPElem::DuctRoutingElement, MEPElem::DuctRoutingSegment, MEPElem::DuctRoutingSegmentDefault>(
            StockPart::DuctStraight);
};

TEST_F(RigidSegmentTest, ADerivedPieceTakesTheGeneratorsSettingsAndJoinsTheSegmentsList) {
    const ODB::Ref<RigidSegment> generator = RoutingSegment::GetRigidSegmentGenerator(duct.segment);
    ASSERT_TRUE(ODB::IsType<MEPElem::DuctRigidSegment>(generator));
    // Changed before the piece is made, so finding these values on the piece shows that it took
    // them from the generator and not from the tool's settings.
    generator->SetOwnInfoString(QZ::UniString("DUCT - 077"));
    generator->SetMainPen(21);
    const auto piece = DuctPiece();

    ASSERT_FALSE(piece.IsNull());
    EXPECT_EQ(piece->GetOwnInfoString(), QZ::UniString("DUCT - 077"));
    EXPECT_EQ(piece->GetMainPen(), 21);
    // The generator belongs to the segment too but is not in this list, so deriving one piece
    // gives a size of one.
    const ODB::RefList<RigidSegment> pieces = RoutingSegment::GetRigidSegments(duct.segment);
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_EQ(pieces[0], piece);
    EXPECT_EQ(piece->GetOwnerElem(), ODB::Ref<EDB::GeneralElem>(duct.segment));
    // The host asks any element for the source of its settings.
    EDB::GeneralElem& asElement = *piece;
    EXPECT_EQ(asElement.GetDerivationSource(), ODB::Ref<EDB::GeneralElem>(generator));
    EXPECT_DOUBLE_EQ(piece->GetLength(), 2.0);
    ExpectNear(piece->GetPosition(), {1.0, 0.0, 0.0});
    // The straight part's script puts the far end at the length along the direction.
    ExpectNear(piece->GetPort(0)->GetPosition(), {1.0, 0.0, 0.0});
    // The start at x = 1 plus the length of 2 gives x = 3. The port also points along +x, away
    // from the piece.
    ExpectNear(piece->GetPort(1)->GetPosition(), {3.0, 0.0, 0.0});
    ExpectNear(piece->GetPort(1)->GetDirectionVector(), {1.0, 0.0, 0.0});
    EXPECT_EQ(piece->GetPortCount(), 2U);
    EXPECT_EQ(piece->GetExtraPortCount(), 0U);
    EXPECT_TRUE(piece->IsSubElem());
}

TEST_F(RigidSegmentTest, OnlyGeneratorsAndPiecesOfATemplateSegmentAreDefaultSubElements) {
    const auto piece = DuctPiece();
    // Built with the same parameters as the normal piece, so the owning segment is the sole
    // difference behind the results below.
    const auto templatePiece =
        MEPElem::DuctRigidSegment::CreateDerivedSubElement(duct.templateSegment, AlongX, ODB::NullId);
    ASSERT_FALSE(piece.IsNull());
    ASSERT_FALSE(templatePiece.IsNull());

    EXPECT_TRUE(RoutingSegment::GetRigidSegmentGenerator(duct.segment)->IsDefaultSubElement());
    EXPECT_FALSE(piece->IsDefaultSubElement());
    EXPECT_TRUE(templatePiece->IsDefaultSubElement());
    EXPECT_TRUE(templatePiece->GetDerivationSource().IsNull());
    EXPECT_TRUE(RoutingSegment::GetRigidSegmentGenerator(duct.segment)->GetDerivationSource().IsNull());
    // A default sub-element keeps its own sizes.
    EXPECT_FALSE(
        MEPElem::IsAssociativeCrossSectionData(MEPPort::GetCrossSetionData(templatePiece->GetPort(0))));
}

// Once the run is in the cache, deriving a piece gives null and the segment's list stays empty.
// The run has to be added first, since the check happens at creation.
TEST_F(RigidSegmentTest, NothingIsCreatedInAReferenceElementCache) {
    const auto cache = ODB::New<XQES::ReferenceElemCache>();
    ASSERT_EQ(cache->Add(duct.run, false, false), QZ::NoError);
    EXPECT_TRUE(MEPElem::IsReferenceElemCache(cache));
    EXPECT_TRUE(DuctPiece().IsNull());
    EXPECT_EQ(RoutingSegment::GetRigidSegmentCount(duct.segment), 0U);
}

TEST_F(RigidSegmentTest, TheEndPortsFollowTheRoutingSegmentsCrossSection) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    const ODB::Ref<MEPElem::MEPCrossSectionData> begin = MEPPort::GetCrossSetionData(piece->GetPort(0));
    // A normal piece's port has no size of its own here; its section data is the associative kind
    // that reads the routing segment.
    ASSERT_TRUE(ODB::IsType<MEPElem::AssociativeRigidSegmentCrossSectionData>(begin));

    // A second piece on the same leg shows that a change to the leg reaches both, not just the
    // piece made first.
    const auto second = DuctPiece();
    ASSERT_FALSE(second.IsNull());

    // The leg's section alone is changed and no update is called on the pieces. The four ports
    // must show 0.65 by 0.35 right away.
    RoutingSegment::GetCrossSectionData(duct.segment)->SetWidth(0.65);
    RoutingSegment::GetCrossSectionData(duct.segment)->SetHeight(0.35);

    for (const auto& each : {piece, second}) {
        for (const UInt32 index : {0U, 1U}) {
            EXPECT_DOUBLE_EQ(each->GetPort(index)->GetWidth(), 0.65);
            EXPECT_DOUBLE_EQ(each->GetPort(index)->GetHeight(), 0.35);
        }
    }
    EXPECT_DOUBLE_EQ(piece->GetWidth(), 0.65);
    EXPECT_DOUBLE_EQ(piece->GetHeight(), 0.35);
    // A short-lived one, made from a read-only reference to the leg, reads the same size.
    const MEPElem::AssociativeRigidSegmentCrossSectionData reader(
        ODB::ConstRef<RoutingSegment>(duct.segment));
    EXPECT_DOUBLE_EQ(reader.GetWidth(), 0.65);
    EXPECT_DOUBLE_EQ(reader.GetHeight(), 0.35);
    // Calling this on ports that are already associative must keep the same section object and not
    // replace it with a new one.
    piece->UpdateAssociativePorts();
    EXPECT_EQ(MEPPort::GetCrossSetionData(piece->GetPort(0)), begin);
}

TEST_F(RigidSegmentTest, BothEndsTakeThePartnersSectionWhicheverPortIsMeant) {
    // Generators are used because they keep their own sizes; a derived piece would take its size
    // from the leg instead.
    const ODB::Ref<RigidSegment> own = RoutingSegment::GetRigidSegmentGenerator(duct.segment);
    auto other =
        MakeLeg<MEPElem::DuctRoutingElement, MEPElem::DuctRoutingSegment, MEPElem::DuctRoutingSegmentDefault>(
            StockPart::DuctStraight);
    const ODB::Ref<RigidSegment> partner = RoutingSegment::GetRigidSegmentGenerator(other.segment);
    ASSERT_FALSE(own.IsNull());
    ASSERT_FALSE(partner.IsNull());
    partner->GetPort(0)->SetWidth(0.6);
    partner->GetPort(0)->SetHeight(0.3);

    // Port 1 is named, yet both ends must change, as a straight piece has one section throughout.
    // In this call the sizes arrive crosswise: the partner's width of 0.6 becomes the height and
    // its height of 0.3 the width.
    own->AdjustPortToPort(own->GetPort(1), partner->GetPort(0), true);

    for (const UInt32 index : {0U, 1U}) {
        SCOPED_TRACE(index);
        EXPECT_DOUBLE_EQ(own->GetPort(index)->GetWidth(), 0.3);
        EXPECT_DOUBLE_EQ(own->GetPort(index)->GetHeight(), 0.6);
    }
}

TEST_F(RigidSegmentTest, TheSameConnectorFlagIsTheLibraryPartsOwn) {
    const ODB::Ref<RigidSegment> piece = RoutingSegment::GetRigidSegmentGenerator(duct.segment);
    ASSERT_FALSE(piece.IsNull());
    KPS::Parameters parameters = piece->GetAddPar();
    // The parameter may be missing from the stock part, so it is added if need be. The piece sees
    // it only after the copy is handed back on the next line.
    SetNumber(parameters, "same_con", 1.0);
    piece->UpdateAddPar(parameters);
    EXPECT_TRUE(piece->HasSameConnector());
}

TEST_F(RigidSegmentTest, DerivedDataCarriesTheLengthAndTheLegsConnection) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    // The catalogue's first entry is the flanged duct joint, which differs from the plain joint
    // the leg was made with, so the change can be seen in the rows.
    const MEPElem::ConnectionType flanged = MEPElem::ConnectionType::GetAvailableConnectionTypes()[0];
    duct.segment->SetConnectionType(flanged);
    duct.segment->SetFlangeWidth(0.03);
    duct.segment->SetWallThickness(0.0015);
    KPS::Parameters parameters = piece->GetAddPar();

    // Fills the passed parameters from two sources: the length comes from the piece itself, while
    // joint, flange width and wall thickness come from its routing segment and go into both end
    // rows.
    piece->UpdateDerivedDataInSymb(parameters);

    EXPECT_DOUBLE_EQ(AddParWrapper::GetDouble(parameters, "MEP_StraightLength"), 2.0);
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        // The type is stored as text, its GUID enclosed in braces. The flange width ends up in the
        // connector size column.
        EXPECT_EQ(TextCell(parameters, row, Column::ConnectionType),
                  QZ::UniString("{") + flanged.GetGuid().ToUniString() + QZ::UniString("}"));
        EXPECT_DOUBLE_EQ(Cell(parameters, row, Column::ConnectorSize), 0.03);
        EXPECT_DOUBLE_EQ(Cell(parameters, row, Column::WallThickness), 0.0015);
    }
}

TEST_F(RigidSegmentTest, ALegWithoutACatalogueTypeLeavesTheRowsTypes) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    KPS::Parameters parameters = piece->GetAddPar();
    // Taken from row 1 but compared with both rows, which works because the stock part uses the
    // same joint at its two ends.
    const QZ::UniString stockType = TextCell(parameters, 1, Column::ConnectionType);
    // A default-made type does not come from the catalogue, so there is nothing to write and the
    // type texts already in the rows must survive.
    duct.segment->SetConnectionType(MEPElem::ConnectionType());
    duct.segment->SetFlangeWidth(0.03);

    piece->UpdateDerivedDataInSymb(parameters);

    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(TextCell(parameters, row, Column::ConnectionType), stockType);
    }
}

TEST_F(RigidSegmentTest, HolesAreAddedAndRemovedAtTheEnd) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    duct.segment->SetWallThickness(0.002);
    KPS::Parameters parameters = piece->GetAddPar();

    // Each call appends a row to the passed parameters and a port to the piece. Two ends and two
    // holes make 4 connections and 4 ports, of which 2 are extra.
    piece->AddNewHole(parameters);
    piece->AddNewHole(parameters);

    EXPECT_EQ(Connections(parameters), 4);
    EXPECT_EQ(piece->GetPortCount(), 4U);
    EXPECT_EQ(piece->GetExtraPortCount(), 2U);
    // Row 4 is the second hole: rows count from 1 and the ends take the first two, so hole index 1
    // is row 4 and port index 3.
    EXPECT_EQ(TextCell(parameters, 4, Column::Name), QZ::UniString("Hole"));
    EXPECT_EQ(TextCell(parameters, 4, Column::ConnectionType),
              QZ::UniString("{179FC42C-A611-4465-9DF4-9926B7C64A8E}"));  // the plain duct joint
    EXPECT_DOUBLE_EQ(Cell(parameters, 4, Column::ConnectorClass), 1.0);
    // The wall thickness comes from the routing segment, whereas the system text on the next line
    // is taken over from the first end's row.
    EXPECT_DOUBLE_EQ(Cell(parameters, 4, Column::WallThickness), 0.002);
    EXPECT_EQ(TextCell(parameters, 4, Column::MEPSystem), TextCell(parameters, 1, Column::MEPSystem));

    piece->DeleteLastHole(parameters);
    EXPECT_EQ(Connections(parameters), 3);
    EXPECT_EQ(piece->GetPortCount(), 3U);
    // Stores the count of 3, so that the copy taken next starts from what the piece really holds.
    piece->UpdateAddPar(parameters);

    // The last hole goes, and with it the count the element's parameters hold; the piece stays.
    KPS::Parameters last = piece->GetAddPar();
    piece->DeleteLastHole(last);
    EXPECT_FALSE(ODB::Ref<RigidSegment>(piece).IsNull());
    EXPECT_EQ(Connections(last), 2);
    EXPECT_EQ(piece->GetPortCount(), 2U);
    piece->UpdateAddPar(last);

    // At two connections nothing is removed; a count above the ports is only lowered.
    KPS::Parameters ends = piece->GetAddPar();
    piece->DeleteLastHole(ends);
    EXPECT_EQ(ends, piece->GetAddPar());
    // Makes the count disagree with the piece: 3 connections against 2 ports. There is no hole
    // port to delete, so the count alone goes down and the end ports must remain.
    AddParWrapper::SetInt(ends, Parameter::NumberConnections, 3);
    piece->DeleteLastHole(ends);
    EXPECT_EQ(Connections(ends), 2);
    EXPECT_EQ(piece->GetPortCount(), 2U);
    EXPECT_FALSE(ODB::Ref<RigidSegment>(piece).IsNull());
}

TEST_F(RigidSegmentTest, LosingAHolePortKeepsThePieceButLosingAnEndDeletesIt) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    KPS::Parameters parameters = piece->GetAddPar();
    piece->AddNewHole(parameters);
    piece->UpdateAddPar(parameters);

    // Port index 2 is the hole, as the ends are 0 and 1. The piece drops the port from its list
    // and lives on.
    piece->GetPort(2)->Delete();
    ASSERT_FALSE(ODB::Ref<RigidSegment>(piece).IsNull());
    EXPECT_EQ(piece->GetPortCount(), 2U);

    // An end is essential: deleting it takes the whole piece along, so afterwards the reference
    // can only be tested for null.
    piece->GetPort(1)->Delete();
    EXPECT_TRUE(ODB::Ref<RigidSegment>(piece).IsNull());
}

TEST_F(RigidSegmentTest, WithoutBothEndPortsThePortAndDerivedDataStepsDoNothing) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    const ODB::Ref<MEPPort> end = piece->GetPort(1);
    // Takes the port out of the piece without deleting the piece, unlike the deletion of an end in
    // the test above. That leaves the one-port state needed here.
    piece->DisconnectPort(end);
    ASSERT_EQ(piece->GetPortCount(), 1U);
    const ODB::Ref<MEPElem::MEPCrossSectionData> begin = MEPPort::GetCrossSetionData(piece->GetPort(0));
    KPS::Parameters parameters = piece->GetAddPar();
    const KPS::Parameters before = parameters;

    // With an end missing, both steps must return early: the remaining port keeps its section
    // object and the parameters stay equal to the copy made before.
    piece->UpdateAssociativePorts();
    piece->UpdateDerivedDataInSymb(parameters);

    EXPECT_EQ(MEPPort::GetCrossSetionData(piece->GetPort(0)), begin);
    EXPECT_EQ(parameters, before);
    EXPECT_DOUBLE_EQ(piece->GetMinimumLength(false), 0.0);
}

TEST_F(RigidSegmentTest, PipeHolesTakeThePlainPipeJoint) {
    auto pipe =
        MakeLeg<MEPElem::PipeRoutingElement, MEPElem::PipeRoutingSegment, MEPElem::PipeRoutingSegmentDefault>(
            StockPart::PipeStraight);
    const auto piece = MEPElem::PipeRigidSegment::CreateDerivedSubElement(pipe.segment, AlongX, ODB::NullId);
    ASSERT_FALSE(piece.IsNull());
    KPS::Parameters parameters = piece->GetAddPar();
    piece->AddNewHole(parameters);
    // Row 3 is the first hole. Its connector class is 2 for a pipe, where a duct hole has 1, and
    // the joint's GUID differs accordingly.
    EXPECT_DOUBLE_EQ(Cell(parameters, 3, Column::ConnectorClass), 2.0);
    EXPECT_EQ(TextCell(parameters, 3, Column::ConnectionType),
              QZ::UniString("{B58525F9-A8D8-454D-A768-BF66DE95BC32}"));
}

// With one hole the only valid index is 0. Index 1 is a precondition failure that is reported and
// otherwise has no effect: the getter gives null, and the two changing calls leave port and
// parameters alone.
TEST_F(RigidSegmentTest, AHoleIndexPastTheLastHoleChangesNothing) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    KPS::Parameters parameters = piece->GetAddPar();
    piece->AddNewHole(parameters);
    const ODB::Ref<MEPElem::MEPCrossSectionData> hole = MEPPort::GetCrossSetionData(piece->GetPort(2));
    const KPS::Parameters before = parameters;

    // Expects three reports, one for each of the three calls below that use index 1. It has to
    // exist before them to receive the reports.
    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition,
                                            "holeIndex < GetExtraPortCount ()", 3);
    EXPECT_TRUE(piece->GetHoleCrossSection(1).IsNull());
    piece->SetHoleCrossSection(1, ODB::New<MEPElem::DuctCrossSectionData>());
    piece->UpdateHolePosition(parameters, 1, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0});

    EXPECT_EQ(MEPPort::GetCrossSetionData(piece->GetPort(2)), hole);
    EXPECT_EQ(piece->GetHoleCrossSection(0), ODB::ConstRef<MEPElem::MEPCrossSectionData>(hole));
    EXPECT_EQ(parameters, before);

    const auto section = ODB::New<MEPElem::DuctCrossSectionData>();
    // The same call with a valid index does replace the section, so the unchanged hole above is
    // due to the index.
    piece->SetHoleCrossSection(0, section);
    EXPECT_EQ(piece->GetHoleCrossSection(0), ODB::ConstRef<MEPElem::MEPCrossSectionData>(section));
}

TEST_F(RigidSegmentTest, SettingsOfAnotherClassAreReportedAndFilledAllTheSame) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    MEPElem::PipeRigidSegmentDefault pipe;
    const Testing::ExpectedReports reported(
        QZ::Report::Kind::Precondition, "IsCompatibleWith (DuctRigidSegmentDefault::GetClassInfoStatic ())");
    // The result is dropped on purpose. The test looks for the report about the wrong settings
    // class and for the call to come back in spite of it.
    static_cast<void>(piece->FillWithDefaults(pipe, XQUtil::FieldMask::Full(pipe.GetClassInfo())));
}

// The distance from the axis is half the size on that side plus the wall thickness: 0.4 / 2 +
// 0.002 = 0.202 along the width and 0.2 / 2 + 0.002 = 0.102 along the height.
TEST_F(RigidSegmentTest, AHoleSitsOnTheOuterFaceOfTheWall) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    RoutingSegment::GetCrossSectionData(duct.segment)->SetWidth(0.4);
    RoutingSegment::GetCrossSectionData(duct.segment)->SetHeight(0.2);
    duct.segment->SetWallThickness(0.002);
    const Vector point(2.0, 0.0, 0.0);
    // The square root of 0.5 in both y and z gives a direction of length 1, so multiplying by a
    // distance moves the point by exactly that distance.
    const double diagonal = std::sqrt(0.5);
    struct Case {
        const char* name;
        Vector side;
        double distance;
    };
    // The piece runs along x with its width along y.
    const Case cases[] = {
        {"along the width", {0.0, 1.0, 0.0}, 0.202},
        {"against the width", {0.0, -1.0, 0.0}, 0.202},
        {"up", {0.0, 0.0, 1.0}, 0.102},
        {"slanting", {0.0, diagonal, diagonal}, 0.102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(piece->ProjectRefLineCoordToSide(point, c.side), point + c.side * c.distance);
    }

    KPS::Parameters parameters = piece->GetAddPar();
    piece->AddNewHole(parameters);
    piece->AddNewHole(parameters);
    // Hole index 1 belongs to row 4. The point passed in lies on the axis, and the method itself
    // moves it out to the face along the given direction.
    piece->UpdateHolePosition(parameters, 1, point, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0});
    Vector position;
    Vector direction;
    Vector width;
    ASSERT_TRUE(AddParWrapper::GetVectorFromMatrix(parameters, Parameter::NumConnectionData, 4,
                                                   Column::Position, position));
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::NumConnectionData, 4, Column::DirectionVector,
                                       direction);
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::NumConnectionData, 4, Column::WidthVector,
                                       width);
    // The table stores positions relative to the piece. The hole lies at (2, 0, 0.102) and the
    // piece starts at (1, 0, 0), so the row holds (1, 0, 0.102).
    ExpectNear(position, Vector(2.0, 0.0, 0.102) - piece->GetPosition());
    ExpectNear(direction, {0.0, 0.0, 1.0});
    ExpectNear(width, {1.0, 0.0, 0.0});
}

TEST_F(RigidSegmentTest, TheRouteUpdaterComparesPortCountsAndInsulationOnly) {
    const auto piece = DuctPiece();
    // Differs from the first piece in start, direction and length, yet the two count as equal
    // because none of these is compared.
    const auto longer = DuctPiece(
        RigidSegmentConstructionParameters({5.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}, 7.0));
    ASSERT_FALSE(piece.IsNull());
    ASSERT_FALSE(longer.IsNull());
    EXPECT_TRUE(piece->IsEqualForRouteUpdater(longer));

    KPS::Parameters parameters = longer->GetAddPar();
    // Now there are three ports against two, which is enough to make the pieces unequal.
    longer->AddNewHole(parameters);
    longer->UpdateAddPar(parameters);
    EXPECT_FALSE(piece->IsEqualForRouteUpdater(longer));

    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition,
                                            "ODB::IsType<RigidSegment> (mepElementRef)");
    // A null reference is not a rigid segment, so the call reports its precondition and answers
    // false.
    EXPECT_FALSE(piece->IsEqualForRouteUpdater(ODB::ConstRef<MEPElem::MEPElement>()));
}

TEST_F(RigidSegmentTest, TheMinimumLengthIsWhatTheEndConnectorsTakeUp) {
    auto pipe =
        MakeLeg<MEPElem::PipeRoutingElement, MEPElem::PipeRoutingSegment, MEPElem::PipeRoutingSegmentDefault>(
            StockPart::PipeStraight);
    auto tray = MakeLeg<MEPElem::CableCarrierRoutingElement, MEPElem::CableCarrierRoutingSegment,
                        MEPElem::CableCarrierRoutingSegmentDefault>(StockPart::CableCarrierStraight);
    const auto ductPiece = DuctPiece();
    const auto pipePiece =
        MEPElem::PipeRigidSegment::CreateDerivedSubElement(pipe.segment, AlongX, ODB::NullId);
    const auto trayPiece =
        MEPElem::CableCarrierRigidSegment::CreateDerivedSubElement(tray.segment, AlongX, ODB::NullId);
    ASSERT_FALSE(ductPiece.IsNull());
    ASSERT_FALSE(pipePiece.IsNull());
    ASSERT_FALSE(trayPiece.IsNull());
    // The catalogue is used by position here: flanged duct, plain duct, flanged pipe, plain pipe,
    // then the cable carrier's type at index 4. A new entry in between would shift these.
    const auto& types = MEPElem::ConnectionType::GetAvailableConnectionTypes();
    const MEPElem::ConnectionType& flangedDuct = types[0];
    const MEPElem::ConnectionType& plainDuct = types[1];
    const MEPElem::ConnectionType& flangedPipe = types[2];
    const MEPElem::ConnectionType& plainPipe = types[3];

    // Depths as the connectors give them: a duct's wall thickness, a pipe's connector depth, none in a tray.
    KPS::Parameters ductRows = ductPiece->GetAddPar();
    KPS::Parameters pipeRows = pipePiece->GetAddPar();
    // The pipe's ends get different depths, 0.02 and 0.04. The sum of 0.06 shows that each end is
    // counted once; taking one end twice would give 0.04 or 0.08.
    for (const int row : {1, 2}) {
        AddParWrapper::SetDoubleArrayOneValue(ductRows, Parameter::NumConnectionData, row,
                                              Column::WallThickness, 0.01);
        AddParWrapper::SetDoubleArrayOneValue(pipeRows, Parameter::NumConnectionData, row,
                                              Column::ConnectorDepth, 0.02 * row);
    }
    // The minimum length is worked out from what the piece holds, so the changed rows must be
    // handed back before it is asked for.
    ductPiece->UpdateAddPar(ductRows);
    pipePiece->UpdateAddPar(pipeRows);
    struct Case {
        const char* name;
        ODB::Ref<RoutingSegment> segment;
        MEPElem::ConnectionType type;
        ODB::Ref<RigidSegment> piece;
        double expected;
    };
    // A plain joint takes up no length even though the rows hold depths. Flanged ends add up: 0.01
    // + 0.01 = 0.02 for the duct and 0.02 + 0.04 = 0.06 for the pipe.
    const Case cases[] = {
        {"plain duct", duct.segment, plainDuct, ductPiece, 0.0},
        {"flanged duct", duct.segment, flangedDuct, ductPiece, 0.02},
        {"plain pipe", pipe.segment, plainPipe, pipePiece, 0.0},
        {"flanged pipe", pipe.segment, flangedPipe, pipePiece, 0.06},
        {"tray", tray.segment, types[4], trayPiece, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The joint type is read from the routing segment, and cases share a segment, so it is set
        // anew before each measurement.
        c.segment->SetConnectionType(c.type);
        EXPECT_NEAR(c.piece->GetMinimumLength(true), c.expected, Tolerance);
        // The qualified call runs the base class's version even where a domain overrides it; with
        // false it must give 0.
        EXPECT_NEAR(c.piece->RigidSegment::GetMinimumLength(false), 0.0, Tolerance);
    }
}

TEST_F(RigidSegmentTest, ACableCarrierHasNoInsulation) {
    auto tray = MakeLeg<MEPElem::CableCarrierRoutingElement, MEPElem::CableCarrierRoutingSegment,
                        MEPElem::CableCarrierRoutingSegmentDefault>(StockPart::CableCarrierStraight);
    const auto piece =
        MEPElem::CableCarrierRigidSegment::CreateDerivedSubElement(tray.segment, AlongX, ODB::NullId);
    ASSERT_FALSE(piece.IsNull());
    KPS::Parameters parameters = piece->GetAddPar();
    // Both insulation parameters are switched on deliberately: the answer must stay false because
    // of the domain, not because the values happen to be missing.
    SetNumber(parameters, "MEP_InsShow", 1.0);
    SetNumber(parameters, "MEP_InsThickness", 0.03);
    piece->UpdateAddPar(parameters);
    EXPECT_FALSE(piece->HasInsulation());
    EXPECT_EQ(piece->GetDomain(), XQAttr::MEPDomain::CableCarrier);
}

// A piece ignores a transformation applied to it directly. The matrix carries an offset of 5 on
// each axis, and neither the parameters nor the position may change.
TEST_F(RigidSegmentTest, TransformingLeavesThePieceAsItIs) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    const KPS::Parameters before = piece->GetAddPar();
    const Vector position = piece->GetPosition();
    const TRANMAT move = TRANMAT::FromMatrix(Geometry::Matrix34(Geometry::Matrix33(), {5.0, 5.0, 5.0}));
    piece->Transform(move, nullptr, nullptr);
    EXPECT_EQ(piece->GetAddPar(), before);
    ExpectNear(piece->GetPosition(), position);
}

TEST_F(RigidSegmentTest, AnyStoredDisplayOptionButZeroIsDetailed) {
    const auto piece = DuctPiece();
    ASSERT_FALSE(piece.IsNull());
    KPS::Parameters parameters = piece->GetAddPar();
    // The option may be absent from the stock part, so it is either set or added. The value 2 is
    // used because the setter's own value for symbolic is 0 and anything else has to read as
    // detailed.
    if (AddParWrapper::IsParamAvailable(parameters, "qz_symb_display_option_id")) {
        AddParWrapper::SetInt(parameters, "qz_symb_display_option_id", 2);
    } else {
        parameters.AddInteger("qz_symb_display_option_id", 2);
    }
    piece->UpdateAddPar(parameters);
    EXPECT_EQ(piece->GetFloorPlanDisplayOption(), RigidSegment::FloorPlanDisplayOption::Detailed);
    // The setter writes to the piece's stored parameters itself, so no UpdateAddPar is needed
    // before reading the 0 back.
    piece->SetFloorPlanDisplayOption(RigidSegment::FloorPlanDisplayOption::Symbolic);
    EXPECT_EQ(AddParWrapper::GetInt(piece->GetAddPar(), "qz_symb_display_option_id"), 0);
    EXPECT_EQ(piece->GetFloorPlanDisplayOption(), RigidSegment::FloorPlanDisplayOption::Symbolic);
}

TEST_F(RigidSegmentTest, EachDomainRegistersItsToolUnderItsRun) {
    struct Case {
        const QZ::ClassInfo* element;
        const QZ::ClassInfo* settings;
        const QZ::ClassInfo* run;
        EDB::Tool tool;
    };
    const Case cases[] = {
        {MEPElem::DuctRigidSegment::GetClassInfoStatic(),
         MEPElem::DuctRigidSegmentDefault::GetClassInfoStatic(),
         MEPElem::DuctRoutingElement::GetClassInfoStatic(), MEPElem::GetDuctRigidSegmentTool()},
        {MEPElem::PipeRigidSegment::GetClassInfoStatic(),
         MEPElem::PipeRigidSegmentDefault::GetClassInfoStatic(),
         MEPElem::PipeRoutingElement::GetClassInfoStatic(), MEPElem::GetPipeRigidSegmentTool()},
        {MEPElem::CableCarrierRigidSegment::GetClassInfoStatic(),
         MEPElem::CableCarrierRigidSegmentDefault::GetClassInfoStatic(),
         MEPElem::CableCarrierRoutingElement::GetClassInfoStatic(),
         MEPElem::GetCableCarrierRigidSegmentTool()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element->GetName());
        const EDB::ToolRegistration* registration = EDB::ToolRegistry::FindByElementClass(c.element);
        // Fatal, because the registration is dereferenced right after.
        ASSERT_NE(registration, nullptr);
        EXPECT_EQ(registration->GetSettingsClass(), c.settings);
        EXPECT_EQ(registration->GetTool(), c.tool);
        EXPECT_NE(c.tool.elemType, 0);
        EXPECT_EQ(c.tool.variation, 0);
        // The main element is the run at the top, not the routing segment that directly owns the
        // piece.
        EXPECT_EQ(XQElem::GetHierarchicalMainElemClass(*c.element), c.run);
    }
    // The separate element id function has to agree with the tool's element type, as both name the
    // same kind of element.
    EXPECT_EQ(MEPElem::GetDuctRigidSegmentIDElem(), MEPElem::GetDuctRigidSegmentTool().elemType);
}

}  // namespace
