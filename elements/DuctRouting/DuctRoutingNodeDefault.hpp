#pragma once

#include "Export.hpp"
#include "Routing/DomainRoutingNode.hpp"

namespace MEPElem {

class DuctBendDefault;
class DuctTransitionDefault;
class DuctRoutingNodeDefault;

/// Hears of the changes of duct node tool settings; it adds no call of its own.
class MEP_API IDuctRoutingNodeDefaultObserver : public IRoutingNodeDefaultObserver {
public:
    IDuctRoutingNodeDefaultObserver() = default;
    IDuctRoutingNodeDefaultObserver(const IDuctRoutingNodeDefaultObserver&) = default;
    IDuctRoutingNodeDefaultObserver& operator=(const IDuctRoutingNodeDefaultObserver&) = default;
    ~IDuctRoutingNodeDefaultObserver() override = default;
};

extern template class MEP_API DomainRoutingNodeDefault<DuctRoutingNodeDefault, DuctBendDefault,
                                                       DuctTransitionDefault, XQAttr::MEPDomain::Duct>;

/// The tool settings of the nodes of duct runs: "DuctRoutingNodeDefault", version 1.0.
class MEP_API DuctRoutingNodeDefault final
    : public DomainRoutingSettingsIdentity<
          DuctRoutingNodeDefault, DomainRoutingNodeDefault<DuctRoutingNodeDefault, DuctBendDefault,
                                                           DuctTransitionDefault, XQAttr::MEPDomain::Duct>> {
public:
    static QZ::ClassInfo classInfo;

    DuctRoutingNodeDefault();
    DuctRoutingNodeDefault(const DuctRoutingNodeDefault& other);
    DuctRoutingNodeDefault& operator=(const DuctRoutingNodeDefault& other);
    ~DuctRoutingNodeDefault() override;
};

}  // namespace MEPElem
