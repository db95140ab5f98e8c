/*
 * Builds MEP elements for tests, either from parameters put together in memory or from a part of
 * the stock library. Port rows become parameter arrays, the parameters go to a new element, and
 * its ports are created last. Both makers therefore keep one order: connect a library-part
 * reference, fill in its parameters, create the ports. The stock maker goes on to put the element
 * on a story and into the project's main set.
 */
#include "PlacedTestElement.hpp"

#include <string>

#include "Connector/ConnectionType.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Tools/StockProject.hpp"

namespace Testing {

ODB::DynamicClass PlacedTestElement::dynamicClass("Testing::PlacedTestElement",
                                                  {QZ::Guid("{6D2B8E41-93F7-4C05-A1E8-5B7C3F9D0A26}"),
                                                   MEPElem::MEPElement::GetDynamicClassStatic(),
                                                   QZ::Constructor{&QZ::Construct<PlacedTestElement>},
                                                   ODB::ClassHistory() +
                                                       *MEPElem::MEPElement::GetDynamicClassStatic()});

PlacedTestElement::PlacedTestElement() : MEPElem::MEPElement(&dynamicClass) {}

KPS::Parameters PartParameters(const QZ::Array<PartPortRow>& rows) {
    namespace Column = MEPElem::PortColumn;
    const Int32 count = static_cast<Int32>(rows.size());
    KPS::Parameters parameters;
    parameters.AddInteger(MEPElem::PortParameter::NumberConnections, count);
    // The arrays keep at least one row, so an empty list gives a connection count of 0 beside
    // arrays of one row that stays unwritten. The count parameter, not the array size, tells how
    // many ports there are.
    const Int32 numbers = parameters.AddNumberArray(MEPElem::PortParameter::NumConnectionData,
                                                    std::max(count, 1), Column::Count);
    const Int32 texts = parameters.AddTextArray(MEPElem::PortParameter::StrConnectionData, std::max(count, 1),
                                                Column::TextCount);
    // Parameter arrays count rows from 1 and `rows` counts from 0, so array row 1 is filled from
    // rows[0].
    for (Int32 row = 1; row <= count; ++row) {
        const PartPortRow& port = rows[static_cast<std::size_t>(row - 1)];
        // A vector takes three neighbouring columns, x in the one named and y and z in the next
        // two.
        const auto setVector = [&](int column, const Geometry::Vector3<double>& vector) {
            parameters.ModifyNumArrayVal(numbers, row, column, vector.x);
            parameters.ModifyNumArrayVal(numbers, row, column + 1, vector.y);
            parameters.ModifyNumArrayVal(numbers, row, column + 2, vector.z);
        };
        setVector(Column::Position, port.position);
        setVector(Column::DirectionVector, port.direction);
        setVector(Column::WidthVector, port.width);
        parameters.ModifyNumArrayVal(numbers, row, Column::ConnectorClass,
                                     static_cast<double>(port.connectorClass));
        // Every row gets the first available connection type, so that list must not be empty.
        parameters.ModifyUStrArrayVal(
            texts, row, Column::ConnectionType,
            MEPElem::ConnectionType::GetAvailableConnectionTypes().front().GetGuid().ToUniString());
        // The system index goes into the text array, so 3 is stored as "3" and none as "0".
        parameters.ModifyUStrArrayVal(texts, row, Column::MEPSystem,
                                      QZ::UniString(std::to_string(port.mepSystem)));
    }
    return parameters;
}

ODB::Ref<PlacedTestElement> MakeElement(const KPS::Parameters& parameters) {
    const ODB::Ref<PlacedTestElement> element = ODB::New<PlacedTestElement>();
    MEPElem::MEPElement::ConnectNewLibPart(element);
    element->UpdateAddPar(parameters);
    element->CreatePorts();
    return element;
}

ODB::Ref<PlacedTestElement> MakeStockElement(const Workbench::StockProject& project,
                                             Workbench::StockPart stockPart) {
    const LM::LibPart* part = Workbench::FindStockPart(project.GetLibrarySet(), stockPart);
    // The part is looked up before anything is made, so a missing one leaves the project
    // untouched.
    if (part == nullptr) {
        return nullptr;
    }
    const auto element = ODB::New<PlacedTestElement>();
    MEPElem::MEPElement::ConnectNewLibPart(element);
    XQElem::LibPartConnections::SetLibPartId(ODB::Ref<EDB::GeneralElem>(element), part->GetId(),
                                             &project.GetLibrarySet());
    element->UpdateAddPar(part->GetDefaultParameters());
    element->CreatePorts();
    MEPElem::MEPElement::UpdateDerivedDataInSymb(element);
    EDB::Floor::ConnectElementToHome(project.GetProject()->GetFloorStructure()->GetFloorRefFromNumber(0),
                                     element);
    // Null is also the answer when the set refuses the element.
    if (project.GetProject()->GetMainElemSet()->Add(element, true, false) != QZ::NoError) {
        return nullptr;
    }
    return element;
}

}  // namespace Testing
