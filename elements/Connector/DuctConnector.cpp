/*
 * Gives duct ports a connector height and a wall thickness, both kept in the port's row of the
 * owner's parameters. The getters read the row through MEPPortParamGetter; the setters change it
 * inside WriteOwnerParameters and mark the geometry dirty in the same step. A plain connection
 * type makes the height and the depth zero, whatever the row holds.
 */
#include "Connector/DuctConnector.hpp"

#include "AddParWrapper.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"

namespace MEPElem {

DuctConnector::DuctConnector() : DomainConnector(&dynamicClass) {}
// The parameter hides the static member of the same name, so the class handed in by a derived type
// is the one passed on.
DuctConnector::DuctConnector(const ODB::DynamicClass* dynamicClass) : DomainConnector(dynamicClass) {}
DuctConnector::DuctConnector(const DuctConnector& other) = default;
DuctConnector::DuctConnector(DuctConnector&& other) noexcept = default;
DuctConnector& DuctConnector::operator=(const DuctConnector& other) = default;
DuctConnector& DuctConnector::operator=(DuctConnector&& other) noexcept = default;
DuctConnector::~DuctConnector() = default;

// Judges the type passed in, which need not be the port's own connection type.
double DuctConnector::GetDepth(const ConnectionType& type) const {
    return type.GetStyle() == ConnectionStyle::Plain ? 0.0 : GetWallThickness();
}

void DuctConnector::SetToConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped) {
    MEPPort::SetToConnectable(other, swapped);
    // For a port of another class the cast gives null and only the base step applies. A plain duct
    // partner reports 0.0, and that 0.0 is then written here.
    if (const ODB::ConstRef<DuctConnector> duct = ODB::DynamicCast<DuctConnector>(other)) {
        SetConnectorHeight(duct->GetConnectorHeight());
    }
}

double DuctConnector::GetConnectorHeight() const {
    if (GetConnectionType().GetStyle() == ConnectionStyle::Plain) {
        return 0.0;
    }
    return MEPPortParamGetter(*this).GetConnectorHeight(GetRow());
}

// Writes the row even when the port is plain; GetConnectorHeight still returns 0.0 until the
// connection type changes.
void DuctConnector::SetConnectorHeight(double height) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, GetRow(),
                                              PortColumn::ConnectorSize, height);
        SetAsDirty(parameters, DirtyFlagType::Geometry);
    });
}

double DuctConnector::GetWallThickness() const {
    return MEPPortParamGetter(*this).GetWallThickness(static_cast<unsigned int>(GetRow()));
}

void DuctConnector::SetWallThickness(double thickness) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, GetRow(),
                                              PortColumn::WallThickness, thickness);
        SetAsDirty(parameters, DirtyFlagType::Geometry);
    });
}

}  // namespace MEPElem
