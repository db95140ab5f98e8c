/*
 * Supplies what the flexible segment tests share: a concrete element and settings class, makers
 * for spline and line geometries, and a fixture with its own library set. SetUp makes that set the
 * default and TearDown puts the former one back, so the other fixture methods belong between the
 * two. Port rows become a library part in AddPart, and MakeSegment turns such a part into an
 * element with ports. UsePart writes a part into default settings instead.
 */
#include "FlexibleSegmentFixture.hpp"

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "PartRuntime/LoadedLibrary.hpp"
#include "Port/MEPPortParameters.hpp"

namespace FlexibleSegmentTests {

namespace {

namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

constexpr int PositionRows = 3;
constexpr int VectorColumns = 3;
constexpr double Width = 0.4;
constexpr double Height = 0.2;

const QZ::UnID Creator(QZ::Guid(5, 6), QZ::Guid(7, 8));

}  // namespace

// The history is an empty one plus that of the base class, so this class carries the base's steps;
// StoredWithControlPoints saves as of such a step.
ODB::DynamicClass TestFlexibleSegment::dynamicClass("FlexibleSegmentTests::TestFlexibleSegment",
                                                    {QZ::Guid("{3E0C5B7A-81D4-4F2B-9A6E-C47D20B9E513}"),
                                                     MEPElem::FlexibleSegment::GetDynamicClassStatic(),
                                                     QZ::Constructor{&QZ::Construct<TestFlexibleSegment>},
                                                     ODB::ClassHistory() +
                                                         *MEPElem::FlexibleSegment::GetDynamicClassStatic()});

TestFlexibleSegment::TestFlexibleSegment() : MEPElem::FlexibleSegment(&dynamicClass) {}

// The defaulted copy constructor takes geometryUpdates along: a clone made after two updates
// starts at 2, not 0.
QZ::Owner<QZ::Object> TestFlexibleSegment::Clone() const {
    return std::make_unique<TestFlexibleSegment>(*this);
}

QZ::ClassInfo TestFlexibleSettings::classInfo(
    "FlexibleSegmentTests::TestFlexibleSettings",
    {QZ::Guid("{9B41D6E2-07A3-4C58-B1F9-6E2A83C0D47F}"), QZ::ClassVersion{1, 0},
     static_cast<const QZ::ClassInfo*>(&MEPElem::FlexibleSegmentDefault::classInfo),
     QZ::Constructor{&QZ::Construct<TestFlexibleSettings>}});

QZ::Array<PortRow> StraightRows() {
    return {{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}, {{2, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
}

// Create gives no value for points it refuses. The expectation then fails the test, and the empty
// geometry lets it run on without reading an empty optional.
MEPElem::FlexibleSegmentGeometry Spline(const QZ::Array<Vector>& points) {
    QZ::Optional<MEPElem::FlexibleSegmentSplineGeometry> spline =
        MEPElem::FlexibleSegmentSplineGeometry::Create(points);
    EXPECT_TRUE(spline.has_value());
    return spline.has_value() ? MEPElem::FlexibleSegmentGeometry(*spline)
                              : MEPElem::FlexibleSegmentGeometry();
}

MEPElem::FlexibleSegmentGeometry Line(const Vector& start, const Vector& end) {
    using Polyline = MEPElem::FlexibleSegmentPolylineGeometry;
    QZ::Optional<Polyline> polyline = Polyline::Create({Polyline::LinePart(start, end)});
    EXPECT_TRUE(polyline.has_value());
    return polyline.has_value() ? MEPElem::FlexibleSegmentGeometry(*polyline)
                                : MEPElem::FlexibleSegmentGeometry();
}

void FlexibleSegmentTest::SetUp() {
    librarySet = std::make_shared<LM::LibrarySet>();
    library = &librarySet->AddLibrary("Flexible test library");
    // The call hands back the set that was the default until now; TearDown needs it.
    formerSet = LM::SetDefaultLibrarySet(librarySet);
}

void FlexibleSegmentTest::TearDown() {
    // The default set outlives a single test, so without this the next test in the process would
    // still find this one's set.
    LM::SetDefaultLibrarySet(formerSet);
}

const LM::LibPart& FlexibleSegmentTest::AddPart(const QZ::Array<PortRow>& rows) {
    const auto count = static_cast<Int32>(rows.size());
    KPS::Parameters parameters;
    parameters.AddInteger(Parameter::NumberConnections, count);
    // Row and column indices count from 1 here. Setting (2, 1) and (3, 2) to 1 gives a second row
    // along x and a third along y, so the part is unturned.
    const Int32 position = parameters.AddNumberArray(Parameter::Position, PositionRows, VectorColumns);
    parameters.ModifyNumArrayVal(position, 2, 1, 1.0);
    parameters.ModifyNumArrayVal(position, 3, 2, 1.0);
    // With no port rows the tables still get one row, while NumberConnections says 0.
    const Int32 numbers =
        parameters.AddNumberArray(Parameter::NumConnectionData, std::max(count, 1), Column::Count);
    parameters.AddNumberArray(Parameter::NumConnectedConnectionData, std::max(count, 1), Column::Count);
    const Int32 texts =
        parameters.AddTextArray(Parameter::StrConnectionData, std::max(count, 1), Column::TextCount);
    const QZ::UniString connectionType =
        MEPElem::ConnectionType::GetAvailableConnectionTypes().front().GetGuid().ToUniString();
    for (Int32 row = 1; row <= count; ++row) {
        // The tables count rows from 1 and the array from 0: table row 1 takes rows[0].
        const PortRow& port = rows[static_cast<std::size_t>(row - 1)];
        MEPElem::AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row,
                                                  Column::Position, port.position);
        MEPElem::AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row,
                                                  Column::DirectionVector, port.direction);
        MEPElem::AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row,
                                                  Column::WidthVector, port.width);
        parameters.ModifyNumArrayVal(numbers, row, Column::ConnectorClass,
                                     static_cast<double>(MEPElem::ConnectorClass::Duct));
        parameters.ModifyNumArrayVal(numbers, row, Column::Width, Width);
        parameters.ModifyNumArrayVal(numbers, row, Column::Height, Height);
        parameters.ModifyUStrArrayVal(texts, row, Column::ConnectionType, connectionType);
    }
    // The first port alone is marked. With no ports, the single spare row stays unmarked.
    if (count > 0) {
        parameters.ModifyNumArrayVal(numbers, 1, Column::Representative, 1.0);
    }
    parameters.AddInteger("SetProgram", 0);
    // Raised before use, so the first part gets 1 and the next 2. Both ids carry the number, which
    // keeps several parts of one test apart.
    ++partCount;
    const QZ::Guid mainGuid(0xF1E8'0000'0000'0000ULL, static_cast<UInt64>(partCount));
    const QZ::Guid revisionGuid(0xF1E8'FFFF'0000'0000ULL, static_cast<UInt64>(partCount));
    return *library->AddLibPart(
        LM::LibPart(LM::LibPartId(mainGuid, revisionGuid, "Flexible test part"), parameters, nullptr));
}

ODB::Ref<TestFlexibleSegment> FlexibleSegmentTest::MakeSegment(const LM::LibPart& part) {
    // The part id and the parameters holding the port rows go in before CreatePorts, and derived
    // data is updated last, once the ports have been made.
    const ODB::Ref<TestFlexibleSegment> segment = ODB::New<TestFlexibleSegment>();
    MEPElem::MEPElement::ConnectNewLibPart(segment);
    XQElem::LibPartConnections::SetLibPartId(ODB::Ref<EDB::GeneralElem>(segment), part.GetId(),
                                             librarySet.get());
    segment->UpdateAddPar(part.GetDefaultParameters());
    segment->CreatePorts();
    MEPElem::MEPElement::UpdateDerivedDataInSymb(segment);
    return segment;
}

void FlexibleSegmentTest::UsePart(MEPElem::MEPElementDefault& settings, const LM::LibPart& part) const {
    settings.SetMainSymbLibPartId(part.GetId());
    EXPECT_TRUE(settings.SetMainSymbParameters(part.GetDefaultParameters()));
    settings.SetCreatorToolUnID(Creator);
}

}  // namespace FlexibleSegmentTests
