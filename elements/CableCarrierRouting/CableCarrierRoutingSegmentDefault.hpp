#pragma once

#include "Export.hpp"
#include "Routing/DomainRoutingSegment.hpp"

namespace MEPElem {

class CableCarrierRigidSegmentDefault;
class CableCarrierRoutingSegmentDefault;

/// Hears of the changes of cable-carrier segment tool settings; it adds no call of its own.
class MEP_API CableCarrierRoutingSegmentDefaultObserver : public IRoutingSegmentDefaultObserver {
public:
    CableCarrierRoutingSegmentDefaultObserver() = default;
    CableCarrierRoutingSegmentDefaultObserver(const CableCarrierRoutingSegmentDefaultObserver&) = default;
    CableCarrierRoutingSegmentDefaultObserver& operator=(const CableCarrierRoutingSegmentDefaultObserver&) =
        default;
    ~CableCarrierRoutingSegmentDefaultObserver() override = default;
};

extern template class MEP_API
    DomainRoutingSegmentDefault<CableCarrierRoutingSegmentDefault, CableCarrierRigidSegmentDefault,
                                SegmentSizes::WidthAndHeight, XQAttr::MEPDomain::CableCarrier>;

/// The tool settings of the segments of cable-carrier runs: "CableCarrierRoutingSegmentDefault", version 1.1.
class MEP_API CableCarrierRoutingSegmentDefault final
    : public DomainRoutingSettingsIdentity<
          CableCarrierRoutingSegmentDefault,
          DomainRoutingSegmentDefault<CableCarrierRoutingSegmentDefault, CableCarrierRigidSegmentDefault,
                                      SegmentSizes::WidthAndHeight, XQAttr::MEPDomain::CableCarrier>> {
public:
    static QZ::ClassInfo classInfo;
    static constexpr double InitialWidth = 0.8;
    static constexpr double InitialHeight = 0.4;
    static constexpr ConnectorShape InitialShape = ConnectorShape::Rectangular;
    /// The DN is left as it is.
    static constexpr UInt32 InitialDN = 0;

    CableCarrierRoutingSegmentDefault();
    CableCarrierRoutingSegmentDefault(const CableCarrierRoutingSegmentDefault& other);
    CableCarrierRoutingSegmentDefault& operator=(const CableCarrierRoutingSegmentDefault& other);
    ~CableCarrierRoutingSegmentDefault() override;
};

}  // namespace MEPElem
