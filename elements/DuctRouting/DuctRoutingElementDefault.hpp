/*
 * Declares the tool settings of duct runs and the observer interface for them. One template joins
 * the node and segment settings for the duct domain, an identity layer wraps it, and the final
 * class adds its class info and copying.
 */
#pragma once

#include "DuctRouting/DuctRoutingNodeDefault.hpp"
#include "DuctRouting/DuctRoutingSegmentDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

/// Hears of the changes of duct run tool settings; it adds no call of its own.
class MEP_API IDuctRoutingElementDefaultObserver : public IRoutingElementDefaultObserver {
public:
    // Public here, so a listener can also be destroyed through this interface; the destructor is
    // virtual and reaches the derived type.
    IDuctRoutingElementDefaultObserver() = default;
    IDuctRoutingElementDefaultObserver(const IDuctRoutingElementDefaultObserver&) = default;
    IDuctRoutingElementDefaultObserver& operator=(const IDuctRoutingElementDefaultObserver&) = default;
    ~IDuctRoutingElementDefaultObserver() override = default;
};

// The extern declaration below names the class as a template argument before it is defined.
class DuctRoutingElementDefault;

// Keeps each including file from generating the template's members. The arguments must equal those
// in the base list below; a differing one would name another specialisation, which this line does
// not cover.
extern template class MEP_API DomainRoutingElementDefault<DuctRoutingElementDefault, DuctRoutingNodeDefault,
                                                          DuctRoutingSegmentDefault, XQAttr::MEPDomain::Duct>;

/// The tool settings of duct runs: "DuctRoutingElementDefault", version 1.0.
class MEP_API DuctRoutingElementDefault final
    : public DomainRoutingSettingsIdentity<
          DuctRoutingElementDefault,
          DomainRoutingElementDefault<DuctRoutingElementDefault, DuctRoutingNodeDefault,
                                      DuctRoutingSegmentDefault, XQAttr::MEPDomain::Duct>> {
public:
    static QZ::ClassInfo classInfo;

    DuctRoutingElementDefault();
    DuctRoutingElementDefault(const DuctRoutingElementDefault& other);
    DuctRoutingElementDefault& operator=(const DuctRoutingElementDefault& other);
    ~DuctRoutingElementDefault() override;
};

}  // namespace MEPElem
