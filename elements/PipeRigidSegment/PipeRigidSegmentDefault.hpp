#pragma once

#include <string_view>

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class PipeRigidSegment;

/// Hears of the changes of pipe rigid-segment tool settings; it adds no notification.
class MEP_API IPipeRigidSegmentDefaultObserver : public IRigidSegmentDefaultObserver {
protected:
    IPipeRigidSegmentDefaultObserver() = default;
    IPipeRigidSegmentDefaultObserver(const IPipeRigidSegmentDefaultObserver&) = default;
    IPipeRigidSegmentDefaultObserver& operator=(const IPipeRigidSegmentDefaultObserver&) = default;
    ~IPipeRigidSegmentDefaultObserver() override = default;
};

/// The tool settings of pipe rigid segments, owned by the pipe routing segment settings.
class MEP_API PipeRigidSegmentDefault final
    : public DomainRigidSegmentDefault<PipeRigidSegmentDefault, PipeRigidSegment,
                                       IPipeRigidSegmentDefaultObserver> {
public:
    /// "PipeRigidSegmentDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "PIPE - 001";

    PipeRigidSegmentDefault();
    PipeRigidSegmentDefault(const PipeRigidSegmentDefault& other);
    PipeRigidSegmentDefault& operator=(const PipeRigidSegmentDefault& other);
    ~PipeRigidSegmentDefault() override;
};

}  // namespace MEPElem
