/*
 * Keeps the sizes in a connector's parameter row in step with its cross section. DomainConnector
 * calls RowSizesDiffer from its change checks and WriteRowSizes when derived data is updated. Both
 * must cover the same columns for a given RowSizes: a column compared but not written would go on
 * being reported as changed.
 */
#include "Connector/DomainConnector.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"

namespace MEPElem {

namespace {

// A row width of 0.2 against a section width of 0.200005 counts as equal; against 0.2001 it counts
// as different.
constexpr double SizeTolerance = 1e-5;

// Every bit of the part must be set. Width against WidthAndHeight gives 1 & 3 = 1, not 3, so the
// height is left out.
bool Has(RowSizes sizes, RowSizes part) {
    return (static_cast<UInt8>(sizes) & static_cast<UInt8>(part)) == static_cast<UInt8>(part);
}

}  // namespace

bool DomainConnectorBase::RowSizesDiffer(RowSizes sizes) const {
    const ODB::ConstRef<MEPElement> element = GetMEPElement();
    if (element.IsNull()) {
        return false;
    }
    const KPS::Parameters& parameters = element->GetAddPar();
    const char* array = PortParameter::NumConnectionData;
    const int row = GetRow();
    const auto differs = [&](int column, double value) {
        return std::abs(AddParWrapper::GetDoubleArrayOneValue(parameters, array, row, column) - value) >
               SizeTolerance;
    };
    // Width belongs to every RowSizes value and needs no test. The shape is stored as an integer,
    // so it is compared exactly, without the tolerance.
    return differs(PortColumn::Width, GetWidth()) ||
           (Has(sizes, RowSizes::WidthAndHeight) && differs(PortColumn::Height, GetHeight())) ||
           (Has(sizes, RowSizes::WidthHeightAndShape) &&
            AddParWrapper::GetIntArrayOneValue(parameters, array, row, PortColumn::Shape) !=
                static_cast<int>(GetShape()));
}

void DomainConnectorBase::WriteRowSizes(KPS::Parameters& parameters, RowSizes sizes) const {
    const char* array = PortParameter::NumConnectionData;
    const int row = GetRow();
    AddParWrapper::SetDoubleArrayOneValue(parameters, array, row, PortColumn::Width, GetWidth());
    if (Has(sizes, RowSizes::WidthAndHeight)) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, array, row, PortColumn::Height, GetHeight());
    }
    if (Has(sizes, RowSizes::WidthHeightAndShape)) {
        AddParWrapper::SetIntArrayOneValue(parameters, array, row, PortColumn::Shape,
                                           static_cast<int>(GetShape()));
    }
}

}  // namespace MEPElem
