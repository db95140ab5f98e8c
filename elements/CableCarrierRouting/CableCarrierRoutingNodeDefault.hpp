/*
 * Declares the tool settings of cable-carrier nodes and their observer type. Bend and transition
 * settings are only forward-declared, which keeps their headers away from users of this one. The
 * source file includes the full definitions before it compiles the shared template and the special
 * members.
 */
#pragma once

#include "Export.hpp"
#include "Routing/DomainRoutingNode.hpp"

namespace MEPElem {

class CableCarrierBendDefault;
class CableCarrierTransitionDefault;
class CableCarrierRoutingNodeDefault;

/// Hears of the changes of cable-carrier node tool settings; it adds no call of its own.
class MEP_API ICableCarrierRoutingNodeDefaultObserver : public IRoutingNodeDefaultObserver {
public:
    // Public here, while the fitting and rigid-segment observers keep theirs protected.
    ICableCarrierRoutingNodeDefaultObserver() = default;
    ICableCarrierRoutingNodeDefaultObserver(const ICableCarrierRoutingNodeDefaultObserver&) = default;
    ICableCarrierRoutingNodeDefaultObserver& operator=(const ICableCarrierRoutingNodeDefaultObserver&) =
        default;
    ~ICableCarrierRoutingNodeDefaultObserver() override = default;
};

extern template class MEP_API
    DomainRoutingNodeDefault<CableCarrierRoutingNodeDefault, CableCarrierBendDefault,
                             CableCarrierTransitionDefault, XQAttr::MEPDomain::CableCarrier>;

/// The tool settings of the nodes of cable-carrier runs: "CableCarrierRoutingNodeDefault", version 1.0.
class MEP_API CableCarrierRoutingNodeDefault final
    : public DomainRoutingSettingsIdentity<
          CableCarrierRoutingNodeDefault,
          DomainRoutingNodeDefault<CableCarrierRoutingNodeDefault, CableCarrierBendDefault,
                                   CableCarrierTransitionDefault, XQAttr::MEPDomain::CableCarrier>> {
public:
    static QZ::ClassInfo classInfo;

    // Defaulted in the source file and not here, because the embedded settings types are
    // incomplete at this point. No moves are declared, so moving copies the settings.
    CableCarrierRoutingNodeDefault();
    CableCarrierRoutingNodeDefault(const CableCarrierRoutingNodeDefault& other);
    CableCarrierRoutingNodeDefault& operator=(const CableCarrierRoutingNodeDefault& other);
    ~CableCarrierRoutingNodeDefault() override;
};

}  // namespace MEPElem
