#include "Connector/DuctConnector.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"

namespace MEPElem {

namespace {
constexpr double SizeTolerance = 1e-5;
}  // namespace

DuctConnector::DuctConnector() : MEPPort(&dynamicClass) {}
DuctConnector::DuctConnector(const ODB::DynamicClass* dynamicClass) : MEPPort(dynamicClass) {}
DuctConnector::DuctConnector(const DuctConnector& other) = default;
DuctConnector::DuctConnector(DuctConnector&& other) noexcept = default;
DuctConnector& DuctConnector::operator=(const DuctConnector& other) = default;
DuctConnector& DuctConnector::operator=(DuctConnector&& other) noexcept = default;
DuctConnector::~DuctConnector() = default;

QZ::Owner<QZ::Object> DuctConnector::ConstructorFunction() {
    return QZ::Construct<DuctConnector>();
}

QZ::Owner<QZ::Object> DuctConnector::Clone() const {
    return std::make_unique<DuctConnector>(*this);
}

XQAttr::MEPDomain DuctConnector::GetMEPDomain() const {
    return XQAttr::MEPDomain::Duct;
}

double DuctConnector::GetDepth(const ConnectionType& type) const {
    return type.GetStyle() == ConnectionStyle::Plain ? 0.0 : GetWallThickness();
}

bool DuctConnector::TestPortType() const {
    return GetConnectorClass() == ConnectorClass::Duct;
}

void DuctConnector::SetToConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped) {
    MEPPort::SetToConnectable(other, swapped);
    if (const ODB::ConstRef<DuctConnector> duct = ODB::DynamicCast<DuctConnector>(other)) {
        SetConnectorHeight(duct->GetConnectorHeight());
    }
}

bool DuctConnector::IsConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped, bool checkDirections,
                                  bool checkPosition) const {
    return ODB::IsType<DuctConnector>(other) &&
           MEPPort::IsConnectable(other, swapped, checkDirections, checkPosition);
}

bool DuctConnector::RowDiffersFromCrossSection() const {
    const ODB::ConstRef<MEPElement> element = GetMEPElement();
    if (element.IsNull()) {
        return false;
    }
    const KPS::Parameters& parameters = element->GetAddPar();
    const char* array = PortParameter::NumConnectionData;
    const int row = GetRow();
    return std::abs(AddParWrapper::GetDoubleArrayOneValue(parameters, array, row, PortColumn::Width) -
                    GetWidth()) > SizeTolerance ||
           std::abs(AddParWrapper::GetDoubleArrayOneValue(parameters, array, row, PortColumn::Height) -
                    GetHeight()) > SizeTolerance ||
           AddParWrapper::GetIntArrayOneValue(parameters, array, row, PortColumn::Shape) !=
               static_cast<int>(GetShape());
}

bool DuctConnector::HasChangedDerivedData() const {
    return MEPPort::HasChangedDerivedData() || RowDiffersFromCrossSection();
}

bool DuctConnector::NeedDerivedDataUpdate() const {
    return MEPPort::NeedDerivedDataUpdate() || RowDiffersFromCrossSection();
}

void DuctConnector::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    MEPPort::UpdateDerivedDataInSymb(parameters);
    const char* array = PortParameter::NumConnectionData;
    const int row = GetRow();
    AddParWrapper::SetDoubleArrayOneValue(parameters, array, row, PortColumn::Width, GetWidth());
    AddParWrapper::SetDoubleArrayOneValue(parameters, array, row, PortColumn::Height, GetHeight());
    AddParWrapper::SetIntArrayOneValue(parameters, array, row, PortColumn::Shape,
                                       static_cast<int>(GetShape()));
}

double DuctConnector::GetConnectorHeight() const {
    if (GetConnectionType().GetStyle() == ConnectionStyle::Plain) {
        return 0.0;
    }
    return MEPPortParamGetter(*this).GetConnectorHeight(GetRow());
}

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
