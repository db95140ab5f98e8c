#pragma once

#include "Export.hpp"
#include "PipeRouting/PipeRoutingNodeDefault.hpp"
#include "PipeRouting/PipeRoutingSegmentDefault.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

/// Hears of the changes of pipe run tool settings; it adds no call of its own.
class MEP_API IPipeRoutingElementDefaultObserver : public IRoutingElementDefaultObserver {
public:
    IPipeRoutingElementDefaultObserver() = default;
    IPipeRoutingElementDefaultObserver(const IPipeRoutingElementDefaultObserver&) = default;
    IPipeRoutingElementDefaultObserver& operator=(const IPipeRoutingElementDefaultObserver&) = default;
    ~IPipeRoutingElementDefaultObserver() override = default;
};

class PipeRoutingElementDefault;

extern template class MEP_API DomainRoutingElementDefault<PipeRoutingElementDefault, PipeRoutingNodeDefault,
                                                          PipeRoutingSegmentDefault, XQAttr::MEPDomain::Pipe>;

/// The tool settings of pipe runs: "PipeRoutingElementDefault", version 1.0.
class MEP_API PipeRoutingElementDefault final
    : public DomainRoutingSettingsIdentity<
          PipeRoutingElementDefault,
          DomainRoutingElementDefault<PipeRoutingElementDefault, PipeRoutingNodeDefault,
                                      PipeRoutingSegmentDefault, XQAttr::MEPDomain::Pipe>> {
public:
    static QZ::ClassInfo classInfo;

    PipeRoutingElementDefault();
    PipeRoutingElementDefault(const PipeRoutingElementDefault& other);
    PipeRoutingElementDefault& operator=(const PipeRoutingElementDefault& other);
    ~PipeRoutingElementDefault() override;
};

}  // namespace MEPElem
