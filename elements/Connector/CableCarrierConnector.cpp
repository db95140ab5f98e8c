/*
 * Supplies the constructors of the cable-carrier connector and its fixed depth of zero.
 */
#include "Connector/CableCarrierConnector.hpp"

namespace MEPElem {

CableCarrierConnector::CableCarrierConnector() : DomainConnector(&dynamicClass) {}
// The parameter hides the static member of the same name, so a derived class passes its own class
// object here, while the default constructor passes this class's.
CableCarrierConnector::CableCarrierConnector(const ODB::DynamicClass* dynamicClass)
    : DomainConnector(dynamicClass) {}
CableCarrierConnector::CableCarrierConnector(const CableCarrierConnector& other) = default;
CableCarrierConnector::CableCarrierConnector(CableCarrierConnector&& other) noexcept = default;
CableCarrierConnector& CableCarrierConnector::operator=(const CableCarrierConnector& other) = default;
CableCarrierConnector& CableCarrierConnector::operator=(CableCarrierConnector&& other) noexcept = default;
CableCarrierConnector::~CableCarrierConnector() = default;

// The type is ignored, so even a connection type of style WithConnector adds no depth.
double CableCarrierConnector::GetDepth(const ConnectionType& /*type*/) const {
    return 0.0;
}

}  // namespace MEPElem
