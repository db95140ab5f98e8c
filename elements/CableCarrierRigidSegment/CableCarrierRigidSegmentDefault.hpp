#pragma once

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class CableCarrierRigidSegment;
class CableCarrierRigidSegmentDefault;

/// Hears of the changes of cable-carrier rigid-segment tool settings.
class MEP_API ICableCarrierRigidSegmentDefaultObserver : public IRigidSegmentDefaultObserver {
protected:
    ICableCarrierRigidSegmentDefaultObserver() = default;
    ICableCarrierRigidSegmentDefaultObserver(const ICableCarrierRigidSegmentDefaultObserver&) = default;
    ICableCarrierRigidSegmentDefaultObserver& operator=(const ICableCarrierRigidSegmentDefaultObserver&) =
        default;
    ~ICableCarrierRigidSegmentDefaultObserver() override = default;
};

extern template class MEP_API DomainRigidSegmentDefault<
    CableCarrierRigidSegmentDefault, CableCarrierRigidSegment, ICableCarrierRigidSegmentDefaultObserver>;

/// The tool settings of cable-carrier rigid segments, version 2.0.
class MEP_API CableCarrierRigidSegmentDefault final
    : public DomainRigidSegmentDefault<CableCarrierRigidSegmentDefault, CableCarrierRigidSegment,
                                       ICableCarrierRigidSegmentDefaultObserver> {
public:
    static QZ::ClassInfo classInfo;
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::CableCarrier;
    static constexpr const char* DefaultInfoString = "CABLE CARRIER - 001";

    CableCarrierRigidSegmentDefault();
    CableCarrierRigidSegmentDefault(const CableCarrierRigidSegmentDefault& other);
    CableCarrierRigidSegmentDefault& operator=(const CableCarrierRigidSegmentDefault& other);
    ~CableCarrierRigidSegmentDefault() override;
};

}  // namespace MEPElem
