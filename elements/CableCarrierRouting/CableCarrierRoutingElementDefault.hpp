/*
 * Declares the tool settings of a cable-carrier run and the observer type for them. The settings
 * class passes itself to the shared template along with its node and segment settings, so the
 * template can work with the concrete types. The template's members are compiled once, in the
 * matching source file, and other users link to them.
 */
#pragma once

#include "CableCarrierRouting/CableCarrierRoutingNodeDefault.hpp"
#include "CableCarrierRouting/CableCarrierRoutingSegmentDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

/// Hears of the changes of cable-carrier run tool settings; it adds no call of its own.
class MEP_API ICableCarrierRoutingElementDefaultObserver : public IRoutingElementDefaultObserver {
public:
    // The declared copy operations suppress the implicit moves, so moving an observer copies it.
    ICableCarrierRoutingElementDefaultObserver() = default;
    ICableCarrierRoutingElementDefaultObserver(const ICableCarrierRoutingElementDefaultObserver&) = default;
    ICableCarrierRoutingElementDefaultObserver& operator=(const ICableCarrierRoutingElementDefaultObserver&) =
        default;
    ~ICableCarrierRoutingElementDefaultObserver() override = default;
};

// Needed because the extern template below names the class before its definition.
class CableCarrierRoutingElementDefault;

// Keep the arguments equal to those in the source file; a mismatch leaves this instantiation
// without a definition.
extern template class MEP_API
    DomainRoutingElementDefault<CableCarrierRoutingElementDefault, CableCarrierRoutingNodeDefault,
                                CableCarrierRoutingSegmentDefault, XQAttr::MEPDomain::CableCarrier>;

/// The tool settings of cable-carrier runs: "CableCarrierRoutingElementDefault", version 1.0.
class MEP_API CableCarrierRoutingElementDefault final
    : public DomainRoutingSettingsIdentity<
          CableCarrierRoutingElementDefault,
          DomainRoutingElementDefault<CableCarrierRoutingElementDefault, CableCarrierRoutingNodeDefault,
                                      CableCarrierRoutingSegmentDefault, XQAttr::MEPDomain::CableCarrier>> {
public:
    static QZ::ClassInfo classInfo;

    CableCarrierRoutingElementDefault();
    CableCarrierRoutingElementDefault(const CableCarrierRoutingElementDefault& other);
    CableCarrierRoutingElementDefault& operator=(const CableCarrierRoutingElementDefault& other);
    ~CableCarrierRoutingElementDefault() override;
};

}  // namespace MEPElem
