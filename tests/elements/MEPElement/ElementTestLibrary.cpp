/*
 * Makes library parts from hand-built parameters and puts test elements on them, so that element
 * code runs against a script with known results. PartParameters lays out the parameter tables,
 * AddPart joins them with the script in a library part, and MakeElement links a new element to
 * that part, creates its ports and updates its derived data. The script takes the frame and length
 * from the parameters and writes the port rows back into the same parameters. SetUp has to run
 * before AddPart or MakeElement, since both use the library set it creates.
 */
#include "ElementTestLibrary.hpp"

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "PartRuntime/LoadedLibrary.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"

namespace ElementTests {

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::AddParWrapper;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

constexpr const char* StraightLength = "MEP_StraightLength";
constexpr double DefaultLength = 2.0;
constexpr int PositionRows = 3;
constexpr int VectorColumns = 3;

// No fixture step resets this count, so a test learns what it caused only from the difference
// between two readings.
int scriptRuns = 0;

void SetRowVector(KPS::Parameters& parameters, int row, int column, const Vector& vector) {
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row, column, vector);
}

/// Writes each row's position, direction and width in the part's frame from "MEP_Position".
void StraightScript(KPS::Parameters& parameters, const LM::ScriptContext& /*context*/) {
    ++scriptRuns;
    Vector origin;
    Vector direction(1.0, 0.0, 0.0);
    Vector width(0.0, 1.0, 0.0);
    // Rows and columns count from 1. The three rows of the matrix hold the origin, the direction
    // and the width.
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 1, 1, origin);
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 2, 1, direction);
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 3, 1, width);
    const double length = AddParWrapper::GetDouble(parameters, StraightLength);
    const int rows = AddParWrapper::GetInt(parameters, Parameter::NumberConnections);
    // With the origin at zero, direction x, width y and a length of 2.0, row 1 lies at (0, 0, 0)
    // facing (-1, 0, 0), row 2 at (2, 0, 0) facing (1, 0, 0), and row 3 at (0, 0, 0) facing (0, 1,
    // 0).
    for (int row = 1; row <= rows; ++row) {
        if (row == 1) {
            SetRowVector(parameters, row, Column::Position, origin);
            SetRowVector(parameters, row, Column::DirectionVector, -direction);
            // Negating both axes keeps the product direction × width, so the third axis of the
            // section does not flip. Row 3 and later keep it too, as width × (-direction) is the
            // same vector.
            SetRowVector(parameters, row, Column::WidthVector, -width);
        } else if (row == 2) {
            SetRowVector(parameters, row, Column::Position, origin + length * direction);
            SetRowVector(parameters, row, Column::DirectionVector, direction);
            SetRowVector(parameters, row, Column::WidthVector, width);
        } else {
            SetRowVector(parameters, row, Column::Position, origin);
            SetRowVector(parameters, row, Column::DirectionVector, width);
            SetRowVector(parameters, row, Column::WidthVector, -direction);
        }
    }
    AddParWrapper::SetInt(parameters, "SetProgram", 0);
}

}  // namespace

ODB::DynamicClass TestElement::dynamicClass("ElementTests::TestElement",
                                            {QZ::Guid("{4A7C2E19-5B3D-4F80-9C61-E2D8B07F3A15}"),
                                             MEPElem::MEPElement::GetDynamicClassStatic(),
                                             QZ::Constructor{&QZ::Construct<TestElement>},
                                             ODB::ClassHistory() +
                                                 *MEPElem::MEPElement::GetDynamicClassStatic()});

TestElement::TestElement() : MEPElem::MEPElement(&dynamicClass) {}

void TestElement::AdjustPortToPort(const ODB::Ref<MEPElem::MEPPort>& ownPort,
                                   const ODB::ConstRef<MEPElem::MEPPort>& otherPort, bool swap) {
    // Stays empty until the first call, which lets a test tell "not called" from "called with
    // false".
    lastSwap = swap;
    ownPort->SetToConnectable(otherPort, swap);
}

KPS::Parameters PartParameters(const QZ::Array<Row>& rows, QZ::Optional<Int32> declared) {
    const auto count = static_cast<Int32>(rows.size());
    KPS::Parameters parameters;
    // An empty value leaves the parameter out altogether, which is a different part from one that
    // declares 0 ports.
    if (declared.has_value()) {
        parameters.AddInteger(Parameter::NumberConnections, *declared);
    }
    const Int32 position = parameters.AddNumberArray(Parameter::Position, PositionRows, VectorColumns);
    // Makes the direction the x axis and the width the y axis, the same frame that the script's
    // local variables start with.
    parameters.ModifyNumArrayVal(position, 2, 1, 1.0);
    parameters.ModifyNumArrayVal(position, 3, 2, 1.0);
    const Int32 numbers = parameters.AddNumberArray(Parameter::NumConnectionData, count, Column::Count);
    parameters.AddNumberArray(Parameter::NumConnectedConnectionData, count, Column::Count);
    const Int32 texts = parameters.AddTextArray(Parameter::StrConnectionData, count, Column::TextCount);
    // Takes the first available type for all rows, so at least one connection type must exist
    // here.
    const QZ::UniString connectionType =
        MEPElem::ConnectionType::GetAvailableConnectionTypes().front().GetGuid().ToUniString();
    for (Int32 row = 1; row <= count; ++row) {
        parameters.ModifyUStrArrayVal(texts, row, Column::ConnectionType, connectionType);
        parameters.ModifyNumArrayVal(
            numbers, row, Column::ConnectorClass,
            static_cast<double>(rows[static_cast<std::size_t>(row - 1)].connectorClass));
    }
    // Row 1 is the representative one. A part without rows has no such cell to write.
    if (count > 0) {
        parameters.ModifyNumArrayVal(numbers, 1, Column::Representative, 1.0);
    }
    parameters.AddInteger("SetProgram", 0);
    parameters.AddNumber(StraightLength, DefaultLength);
    parameters.AddNumber(KPS::ParamAName, 0.4);
    parameters.AddNumber(KPS::ParamBName, 0.2);
    return parameters;
}

int ScriptRuns() {
    return scriptRuns;
}

void ElementTest::SetUp() {
    librarySet = std::make_shared<LM::LibrarySet>();
    library = &librarySet->AddLibrary("Test library");
    // The former set is kept so that TearDown can restore it for tests outside this fixture.
    formerSet = LM::SetDefaultLibrarySet(librarySet);
}

void ElementTest::TearDown() {
    LM::SetDefaultLibrarySet(formerSet);
}

const LM::LibPart& ElementTest::AddPart(const KPS::Parameters& parameters, const char* name) {
    // Raised before use, so the first part gets number 1. The main and revision GUIDs share this
    // number and differ in their upper half, so they never coincide.
    ++partCount;
    const QZ::Guid mainGuid(0x7E57'0000'0000'0000ULL, static_cast<UInt64>(partCount));
    const QZ::Guid revisionGuid(0x7E57'FFFF'0000'0000ULL, static_cast<UInt64>(partCount));
    return *library->AddLibPart(
        LM::LibPart(LM::LibPartId(mainGuid, revisionGuid, name), parameters, &StraightScript));
}

ODB::Ref<TestElement> ElementTest::MakeElement(const LM::LibPart& part) {
    const ODB::Ref<TestElement> element = ODB::New<TestElement>();
    // The order matters: the element needs its library-part reference before that can name a part
    // and take parameters, and the ports are made from those parameters.
    MEPElem::MEPElement::ConnectNewLibPart(element);
    XQElem::LibPartConnections::SetLibPartId(ODB::Ref<EDB::GeneralElem>(element), part.GetId(),
                                             librarySet.get());
    element->UpdateAddPar(part.GetDefaultParameters());
    element->CreatePorts();
    MEPElem::MEPElement::UpdateDerivedDataInSymb(element);
    return element;
}

}  // namespace ElementTests
