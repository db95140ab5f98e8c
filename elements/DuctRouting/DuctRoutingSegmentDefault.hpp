#pragma once

#include "Export.hpp"
#include "Routing/DomainRoutingSegment.hpp"

namespace MEPElem {

class DuctRigidSegmentDefault;
class DuctRoutingSegmentDefault;

/// Hears of the changes of duct segment tool settings; it adds no call of its own.
class MEP_API DuctRoutingSegmentDefaultObserver : public IRoutingSegmentDefaultObserver {
public:
    DuctRoutingSegmentDefaultObserver() = default;
    DuctRoutingSegmentDefaultObserver(const DuctRoutingSegmentDefaultObserver&) = default;
    DuctRoutingSegmentDefaultObserver& operator=(const DuctRoutingSegmentDefaultObserver&) = default;
    ~DuctRoutingSegmentDefaultObserver() override = default;
};

extern template class MEP_API
    DomainRoutingSegmentDefault<DuctRoutingSegmentDefault, DuctRigidSegmentDefault,
                                SegmentSizes::WidthHeightAndShape, XQAttr::MEPDomain::Duct>;

/// The tool settings of the segments of duct runs: "DuctRoutingSegmentDefault", version 1.1.
class MEP_API DuctRoutingSegmentDefault final
    : public DomainRoutingSettingsIdentity<
          DuctRoutingSegmentDefault,
          DomainRoutingSegmentDefault<DuctRoutingSegmentDefault, DuctRigidSegmentDefault,
                                      SegmentSizes::WidthHeightAndShape, XQAttr::MEPDomain::Duct>> {
public:
    static QZ::ClassInfo classInfo;
    static constexpr double InitialWidth = 0.8;
    static constexpr double InitialHeight = 0.5;
    static constexpr ConnectorShape InitialShape = ConnectorShape::Rectangular;
    static constexpr UInt32 InitialDN = 500;

    DuctRoutingSegmentDefault();
    DuctRoutingSegmentDefault(const DuctRoutingSegmentDefault& other);
    DuctRoutingSegmentDefault& operator=(const DuctRoutingSegmentDefault& other);
    ~DuctRoutingSegmentDefault() override;
};

}  // namespace MEPElem
