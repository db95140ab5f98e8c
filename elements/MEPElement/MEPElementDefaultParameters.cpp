/*
 * Answers questions about port sizes, shapes, connection styles and insulation straight from the
 * main symbol's parameter list. The getters read that list anew on each call, and the setters
 * change it through ChangeParameters. Callers count ports from 0 while the parameter arrays count
 * rows from 1, so each port getter shifts the index by one.
 */
#include "MEPElement/MEPElementDefaultParameters.hpp"

#include <algorithm>

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "MEPElement/MEPElementDefault.hpp"

namespace MEPElem {

namespace {

using MEPElementDefaultParameters::ConnectionTypeColumn;
using MEPElementDefaultParameters::HeightColumn;
using MEPElementDefaultParameters::InsShow;
using MEPElementDefaultParameters::InsThickness;
using MEPElementDefaultParameters::NumberConnections;
using MEPElementDefaultParameters::NumConnectionData;
using MEPElementDefaultParameters::SetProgramName;
using MEPElementDefaultParameters::ShapeColumn;
using MEPElementDefaultParameters::StrConnectionData;
using MEPElementDefaultParameters::WidthColumn;

}  // namespace

// MEP values in the parameters

UInt32 MEPElementDefault::GetPortCount() const {
    // Clamped before the cast: a stored -1 gives 0 ports, where a bare cast to an unsigned type
    // would give a huge count.
    return static_cast<UInt32>(
        std::max(0, AddParWrapper::GetInt(GetMainSymbParameters(), NumberConnections)));
}

// Port 0 is read from row 1, port 2 from row 3.
double MEPElementDefault::GetWidthOfPort(UInt32 portIndex) const {
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), NumConnectionData,
                                                 static_cast<int>(portIndex + 1), WidthColumn);
}

double MEPElementDefault::GetHeightOfPort(UInt32 portIndex) const {
    // A circular port has one size, so its width serves as its height and the height column is not
    // read.
    if (GetShapeOfPort(portIndex) == ConnectorShape::Circular) {
        return GetWidthOfPort(portIndex);
    }
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), NumConnectionData,
                                                 static_cast<int>(portIndex + 1), HeightColumn);
}

// The stored integer is cast directly to the enumeration, so renumbering ConnectorShape would
// change what existing parameters mean.
ConnectorShape MEPElementDefault::GetShapeOfPort(UInt32 portIndex) const {
    return static_cast<ConnectorShape>(AddParWrapper::GetIntArrayOneValue(
        GetMainSymbParameters(), NumConnectionData, static_cast<int>(portIndex + 1), ShapeColumn));
}

ConnectionStyle MEPElementDefault::GetConnectionStyleOfPort(UInt32 portIndex) const {
    const QZ::Guid guid(AddParWrapper::GetStringArrayOneValue(GetMainSymbParameters(), StrConnectionData,
                                                              static_cast<int>(portIndex + 1),
                                                              ConnectionTypeColumn)
                            .ToUtf8());
    // The array holds the GUID of a connection type, not its style; the style comes from the first
    // available type with that GUID.
    for (const ConnectionType& type : ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetGuid() == guid) {
            return type.GetStyle();
        }
    }
    // Reached when the stored GUID matches none of the available types.
    return ConnectionStyle::Unknown;
}

bool MEPElementDefault::HasInsulation() const {
    return AddParWrapper::GetBool(GetMainSymbParameters(), InsShow);
}

double MEPElementDefault::GetInsulationThickness() const {
    return AddParWrapper::GetDouble(GetMainSymbParameters(), InsThickness);
}

// Asks whether the parameter exists, not whether it is on: a part with insulation switched off
// still supports it.
bool MEPElementDefault::SupportsInsulation() const {
    return AddParWrapper::IsParamAvailable(GetMainSymbParameters(), InsShow);
}

// Setters share this read, change and store sequence; the closing SetMainSymbParameters call is
// what hands the edited list back to the default.
template <class Change>
void MEPElementDefault::ChangeParameters(Change change) {
    KPS::Parameters parameters = GetMainSymbParameters();
    change(parameters);
    SetMainSymbParameters(parameters);
}

void MEPElementDefault::SetInsulation(bool show) {
    ChangeParameters([&](KPS::Parameters& parameters) { AddParWrapper::SetBool(parameters, InsShow, show); });
}

void MEPElementDefault::SetInsulationThickness(double thickness) {
    ChangeParameters(
        [&](KPS::Parameters& parameters) { AddParWrapper::SetDouble(parameters, InsThickness, thickness); });
}

// Writes the same value, 1, that MEPElement::UpdateDerivedDataInSymb writes to this parameter
// after a port reported changed data.
void MEPElementDefault::SetProgram() {
    ChangeParameters(
        [](KPS::Parameters& parameters) { AddParWrapper::SetInt(parameters, SetProgramName, 1); });
}

// Empty because the getters above read the parameter list directly and have no member to refresh.
void MEPElementDefault::UpdateMembersFromAddpar() {}

}  // namespace MEPElem
