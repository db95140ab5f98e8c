#pragma once

#include "Export.hpp"
#include "Routing/DomainRoutingNode.hpp"

namespace MEPElem {

class PipeBendDefault;
class PipeTransitionDefault;
class PipeRoutingNodeDefault;

/// Hears of the changes of pipe node tool settings; it adds no call of its own.
class MEP_API IPipeRoutingNodeDefaultObserver : public IRoutingNodeDefaultObserver {
public:
    IPipeRoutingNodeDefaultObserver() = default;
    IPipeRoutingNodeDefaultObserver(const IPipeRoutingNodeDefaultObserver&) = default;
    IPipeRoutingNodeDefaultObserver& operator=(const IPipeRoutingNodeDefaultObserver&) = default;
    ~IPipeRoutingNodeDefaultObserver() override = default;
};

extern template class MEP_API DomainRoutingNodeDefault<PipeRoutingNodeDefault, PipeBendDefault,
                                                       PipeTransitionDefault, XQAttr::MEPDomain::Pipe>;

/// The tool settings of the nodes of pipe runs: "PipeRoutingNodeDefault", version 1.0.
class MEP_API PipeRoutingNodeDefault final
    : public DomainRoutingSettingsIdentity<
          PipeRoutingNodeDefault, DomainRoutingNodeDefault<PipeRoutingNodeDefault, PipeBendDefault,
                                                           PipeTransitionDefault, XQAttr::MEPDomain::Pipe>> {
public:
    static QZ::ClassInfo classInfo;

    PipeRoutingNodeDefault();
    PipeRoutingNodeDefault(const PipeRoutingNodeDefault& other);
    PipeRoutingNodeDefault& operator=(const PipeRoutingNodeDefault& other);
    ~PipeRoutingNodeDefault() override;
};

}  // namespace MEPElem
