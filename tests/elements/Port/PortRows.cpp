/*
 * Turns a list of test rows into library-part parameters and builds a plain test element whose
 * ports come from them. MakePortParameters first sizes the arrays by the number of rows, then
 * fills them row by row. MakeElementWithPorts connects a library part, stores the parameters on
 * the element and only then creates the ports, so the row data is in place when CreatePorts runs.
 */
#include "PortRows.hpp"

#include "AddParWrapper.hpp"
#include "Port/MEPPortParameters.hpp"

namespace PortTests {

KPS::Parameters MakePortParameters(const QZ::Array<TestPortRow>& rows) {
    using MEPElem::AddParWrapper;
    namespace Column = MEPElem::PortColumn;
    namespace Name = MEPElem::PortParameter;
    const auto count = static_cast<Int32>(rows.size());
    KPS::Parameters parameters;
    parameters.AddInteger(Name::NumberConnections, count);
    parameters.AddNumberArray(Name::Position, 3, 3);
    parameters.AddNumberArray(Name::NumConnectionData, count, Column::Count);
    // Gets the same shape as NumConnectionData, but no cell of it is set here.
    parameters.AddNumberArray(Name::NumConnectedConnectionData, count, Column::Count);
    parameters.AddTextArray(Name::StrConnectionData, count, Column::TextCount);
    AddParWrapper::SetVectorInMatrix(parameters, Name::Position, 2, 1, {1.0, 0.0, 0.0});
    AddParWrapper::SetVectorInMatrix(parameters, Name::Position, 3, 1, {0.0, 1.0, 0.0});
    // Parameter rows count from 1 and the array from 0, so row 1 takes rows[0]. An empty list
    // gives count 0 and the loop is skipped.
    for (Int32 row = 1; row <= count; ++row) {
        const TestPortRow& port = rows[static_cast<std::size_t>(row - 1)];
        AddParWrapper::SetVectorInMatrix(parameters, Name::NumConnectionData, row, Column::Position,
                                         port.position);
        AddParWrapper::SetVectorInMatrix(parameters, Name::NumConnectionData, row, Column::DirectionVector,
                                         port.direction);
        AddParWrapper::SetVectorInMatrix(parameters, Name::NumConnectionData, row, Column::WidthVector,
                                         port.width);
        // The class goes into a number array, so the enum value is stored as a double.
        AddParWrapper::SetDoubleArrayOneValue(parameters, Name::NumConnectionData, row,
                                              Column::ConnectorClass,
                                              static_cast<double>(port.connectorClass));
        AddParWrapper::SetStringArrayOneValue(parameters, Name::StrConnectionData, row,
                                              Column::ConnectionType, port.connectionType);
        AddParWrapper::SetStringArrayOneValue(parameters, Name::StrConnectionData, row, Column::MEPSystem,
                                              port.mepSystem);
    }
    return parameters;
}

ODB::Ref<Testing::TestElement> MakeElementWithPorts(const QZ::Array<TestPortRow>& rows) {
    const ODB::Ref<Testing::TestElement> element = ODB::New<Testing::TestElement>();
    MEPElem::MEPElement::ConnectNewLibPart(element);
    element->UpdateAddPar(MakePortParameters(rows));
    element->CreatePorts();
    return element;
}

}  // namespace PortTests
