#pragma once

#include <string_view>

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class CableCarrierRigidSegment;

/// Hears of the changes of cable-carrier rigid-segment tool settings; it adds no notification.
class MEP_API ICableCarrierRigidSegmentDefaultObserver : public IRigidSegmentDefaultObserver {
protected:
    ICableCarrierRigidSegmentDefaultObserver() = default;
    ICableCarrierRigidSegmentDefaultObserver(const ICableCarrierRigidSegmentDefaultObserver&) = default;
    ICableCarrierRigidSegmentDefaultObserver& operator=(const ICableCarrierRigidSegmentDefaultObserver&) =
        default;
    ~ICableCarrierRigidSegmentDefaultObserver() override = default;
};

/// The tool settings of cable-carrier rigid segments, owned by the cable-carrier routing segment settings.
class MEP_API CableCarrierRigidSegmentDefault final
    : public DomainRigidSegmentDefault<CableCarrierRigidSegmentDefault, CableCarrierRigidSegment,
                                       ICableCarrierRigidSegmentDefaultObserver> {
public:
    /// "CableCarrierRigidSegmentDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "CABLE CARRIER - 001";

    CableCarrierRigidSegmentDefault();
    CableCarrierRigidSegmentDefault(const CableCarrierRigidSegmentDefault& other);
    CableCarrierRigidSegmentDefault& operator=(const CableCarrierRigidSegmentDefault& other);
    ~CableCarrierRigidSegmentDefault() override;
};

}  // namespace MEPElem
