#include "Connector/CableCarrierConnector.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"

namespace MEPElem {

namespace {
constexpr double SizeTolerance = 1e-5;
}  // namespace

CableCarrierConnector::CableCarrierConnector() : MEPPort(&dynamicClass) {}
CableCarrierConnector::CableCarrierConnector(const ODB::DynamicClass* dynamicClass) : MEPPort(dynamicClass) {}
CableCarrierConnector::CableCarrierConnector(const CableCarrierConnector& other) = default;
CableCarrierConnector::CableCarrierConnector(CableCarrierConnector&& other) noexcept = default;
CableCarrierConnector& CableCarrierConnector::operator=(const CableCarrierConnector& other) = default;
CableCarrierConnector& CableCarrierConnector::operator=(CableCarrierConnector&& other) noexcept = default;
CableCarrierConnector::~CableCarrierConnector() = default;

QZ::Owner<QZ::Object> CableCarrierConnector::ConstructorFunction() {
    return QZ::Construct<CableCarrierConnector>();
}

QZ::Owner<QZ::Object> CableCarrierConnector::Clone() const {
    return std::make_unique<CableCarrierConnector>(*this);
}

XQAttr::MEPDomain CableCarrierConnector::GetMEPDomain() const {
    return XQAttr::MEPDomain::CableCarrier;
}

double CableCarrierConnector::GetDepth(const ConnectionType& /*type*/) const {
    return 0.0;
}

bool CableCarrierConnector::TestPortType() const {
    return GetConnectorClass() == ConnectorClass::CableCarrier;
}

bool CableCarrierConnector::IsConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped,
                                          bool checkDirections, bool checkPosition) const {
    return ODB::IsType<CableCarrierConnector>(other) &&
           MEPPort::IsConnectable(other, swapped, checkDirections, checkPosition);
}

bool CableCarrierConnector::RowDiffersFromCrossSection() const {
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
                    GetHeight()) > SizeTolerance;
}

bool CableCarrierConnector::HasChangedDerivedData() const {
    return MEPPort::HasChangedDerivedData() || RowDiffersFromCrossSection();
}

bool CableCarrierConnector::NeedDerivedDataUpdate() const {
    return MEPPort::NeedDerivedDataUpdate() || RowDiffersFromCrossSection();
}

void CableCarrierConnector::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    MEPPort::UpdateDerivedDataInSymb(parameters);
    const char* array = PortParameter::NumConnectionData;
    const int row = GetRow();
    AddParWrapper::SetDoubleArrayOneValue(parameters, array, row, PortColumn::Width, GetWidth());
    AddParWrapper::SetDoubleArrayOneValue(parameters, array, row, PortColumn::Height, GetHeight());
}

}  // namespace MEPElem
