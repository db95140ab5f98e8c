#pragma once

#include <string_view>

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class DuctRigidSegment;

/// Hears of the changes of duct rigid-segment tool settings; it adds no notification.
class MEP_API IDuctRigidSegmentDefaultObserver : public IRigidSegmentDefaultObserver {
protected:
    IDuctRigidSegmentDefaultObserver() = default;
    IDuctRigidSegmentDefaultObserver(const IDuctRigidSegmentDefaultObserver&) = default;
    IDuctRigidSegmentDefaultObserver& operator=(const IDuctRigidSegmentDefaultObserver&) = default;
    ~IDuctRigidSegmentDefaultObserver() override = default;
};

/// The tool settings of duct rigid segments, owned by the duct routing segment settings.
class MEP_API DuctRigidSegmentDefault final
    : public DomainRigidSegmentDefault<DuctRigidSegmentDefault, DuctRigidSegment,
                                       IDuctRigidSegmentDefaultObserver> {
public:
    /// "DuctRigidSegmentDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "DUCT - 001";

    DuctRigidSegmentDefault();
    DuctRigidSegmentDefault(const DuctRigidSegmentDefault& other);
    DuctRigidSegmentDefault& operator=(const DuctRigidSegmentDefault& other);
    ~DuctRigidSegmentDefault() override;
};

}  // namespace MEPElem
