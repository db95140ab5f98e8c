#pragma once

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class DuctRigidSegment;
class DuctRigidSegmentDefault;

/// Hears of the changes of duct rigid-segment tool settings.
class MEP_API IDuctRigidSegmentDefaultObserver : public IRigidSegmentDefaultObserver {
protected:
    IDuctRigidSegmentDefaultObserver() = default;
    IDuctRigidSegmentDefaultObserver(const IDuctRigidSegmentDefaultObserver&) = default;
    IDuctRigidSegmentDefaultObserver& operator=(const IDuctRigidSegmentDefaultObserver&) = default;
    ~IDuctRigidSegmentDefaultObserver() override = default;
};

extern template class MEP_API
    DomainRigidSegmentDefault<DuctRigidSegmentDefault, DuctRigidSegment, IDuctRigidSegmentDefaultObserver>;

/// The tool settings of duct rigid segments, version 2.0.
class MEP_API DuctRigidSegmentDefault final
    : public DomainRigidSegmentDefault<DuctRigidSegmentDefault, DuctRigidSegment,
                                       IDuctRigidSegmentDefaultObserver> {
public:
    static QZ::ClassInfo classInfo;
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;
    static constexpr const char* DefaultInfoString = "DUCT - 001";

    DuctRigidSegmentDefault();
    DuctRigidSegmentDefault(const DuctRigidSegmentDefault& other);
    DuctRigidSegmentDefault& operator=(const DuctRigidSegmentDefault& other);
    ~DuctRigidSegmentDefault() override;
};

}  // namespace MEPElem
