#pragma once

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class PipeRigidSegment;
class PipeRigidSegmentDefault;

/// Hears of the changes of pipe rigid-segment tool settings.
class MEP_API IPipeRigidSegmentDefaultObserver : public IRigidSegmentDefaultObserver {
protected:
    IPipeRigidSegmentDefaultObserver() = default;
    IPipeRigidSegmentDefaultObserver(const IPipeRigidSegmentDefaultObserver&) = default;
    IPipeRigidSegmentDefaultObserver& operator=(const IPipeRigidSegmentDefaultObserver&) = default;
    ~IPipeRigidSegmentDefaultObserver() override = default;
};

extern template class MEP_API
    DomainRigidSegmentDefault<PipeRigidSegmentDefault, PipeRigidSegment, IPipeRigidSegmentDefaultObserver>;

/// The tool settings of pipe rigid segments, version 2.0.
class MEP_API PipeRigidSegmentDefault final
    : public DomainRigidSegmentDefault<PipeRigidSegmentDefault, PipeRigidSegment,
                                       IPipeRigidSegmentDefaultObserver> {
public:
    static QZ::ClassInfo classInfo;
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;
    static constexpr const char* DefaultInfoString = "PIPE - 001";

    PipeRigidSegmentDefault();
    PipeRigidSegmentDefault(const PipeRigidSegmentDefault& other);
    PipeRigidSegmentDefault& operator=(const PipeRigidSegmentDefault& other);
    ~PipeRigidSegmentDefault() override;
};

}  // namespace MEPElem
