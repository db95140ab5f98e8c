/*
 * Registers the test settings class and builds the parameter list of an MEP part, filling just the
 * cells that a port row carries.
 */
#include "TestMEPSettings.hpp"

namespace Testing {

namespace {

// The highest columns written below are 21 and 2, so both widths leave room.
constexpr Int32 NumColumns = 26;
constexpr Int32 StrColumns = 4;

}  // namespace

QZ::ClassInfo TestMEPSettings::classInfo("TestMEPSettings",
                                         {QZ::Guid("{3C1B7E52-9A40-4F6D-8E21-6B5D0C7A4F19}"),
                                          QZ::ClassVersion{1, 0},
                                          MEPElem::MEPElementDefault::GetClassInfoStatic()});

KPS::Parameters MakeMEPParameters(const QZ::Array<PortRow>& rows, Int32 declaredPorts, bool withInsulation) {
    KPS::Parameters parameters;
    // The declared count is independent of the rows: 3 declared ports with two rows give a count
    // of 3 and arrays of two rows.
    parameters.AddInteger("MEP_NumberConnections", declaredPorts);
    const auto rowCount = static_cast<Int32>(rows.size());
    const Int32 numbers = parameters.AddNumberArray("MEP_NumConnectionData", rowCount, NumColumns);
    const Int32 texts = parameters.AddTextArray("MEP_StrConnectionData", rowCount, StrColumns);
    // Array rows count from 1, hence the `row - 1` into `rows`.
    for (Int32 row = 1; row <= rowCount; ++row) {
        const PortRow& port = rows[static_cast<std::size_t>(row - 1)];
        parameters.ModifyNumArrayVal(numbers, row, 12, port.width);
        parameters.ModifyNumArrayVal(numbers, row, 13, port.height);
        parameters.ModifyNumArrayVal(numbers, row, 21, static_cast<double>(port.shape));
        parameters.ModifyUStrArrayVal(texts, row, 1, port.connectionType);
        parameters.ModifyUStrArrayVal(texts, row, 2, port.mepSystem);
    }
    // Without insulation both parameters are absent, not zero or false.
    if (withInsulation) {
        parameters.AddBoolean("MEP_InsShow", false);
        parameters.AddNumber("MEP_InsThickness", 0.02);
    }
    parameters.AddNumber("Colour", 3.0);
    return parameters;
}

}  // namespace Testing
