#pragma once

#include "Export.hpp"
#include "Routing/DomainRoutingSegment.hpp"

namespace MEPElem {

class PipeRigidSegmentDefault;
class PipeRoutingSegmentDefault;

/// Hears of the changes of pipe segment tool settings; it adds no call of its own.
class MEP_API PipeRoutingSegmentDefaultObserver : public IRoutingSegmentDefaultObserver {
public:
    PipeRoutingSegmentDefaultObserver() = default;
    PipeRoutingSegmentDefaultObserver(const PipeRoutingSegmentDefaultObserver&) = default;
    PipeRoutingSegmentDefaultObserver& operator=(const PipeRoutingSegmentDefaultObserver&) = default;
    ~PipeRoutingSegmentDefaultObserver() override = default;
};

extern template class MEP_API DomainRoutingSegmentDefault<PipeRoutingSegmentDefault, PipeRigidSegmentDefault,
                                                          SegmentSizes::Diameter, XQAttr::MEPDomain::Pipe>;

/// The tool settings of the segments of pipe runs: "PipeRoutingSegmentDefault", version 1.1.
class MEP_API PipeRoutingSegmentDefault final
    : public DomainRoutingSettingsIdentity<
          PipeRoutingSegmentDefault,
          DomainRoutingSegmentDefault<PipeRoutingSegmentDefault, PipeRigidSegmentDefault,
                                      SegmentSizes::Diameter, XQAttr::MEPDomain::Pipe>> {
public:
    static QZ::ClassInfo classInfo;
    /// The diameter.
    static constexpr double InitialWidth = 0.028;
    static constexpr double InitialHeight = InitialWidth;
    static constexpr ConnectorShape InitialShape = ConnectorShape::Circular;
    static constexpr UInt32 InitialDN = 25;

    PipeRoutingSegmentDefault();
    PipeRoutingSegmentDefault(const PipeRoutingSegmentDefault& other);
    PipeRoutingSegmentDefault& operator=(const PipeRoutingSegmentDefault& other);
    ~PipeRoutingSegmentDefault() override;
};

}  // namespace MEPElem
