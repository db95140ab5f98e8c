#pragma once

#include <string_view>

#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegmentVariantDefault.hpp"

namespace MEPElem {

class DuctFlexibleSegment;

/// Hears of the changes of flexible duct settings; it adds no notification.
class MEP_API IDuctFlexibleSegmentDefaultObserver : public IFlexibleSegmentDefaultObserver {
protected:
    IDuctFlexibleSegmentDefaultObserver() = default;
    IDuctFlexibleSegmentDefaultObserver(const IDuctFlexibleSegmentDefaultObserver&) = default;
    IDuctFlexibleSegmentDefaultObserver& operator=(const IDuctFlexibleSegmentDefaultObserver&) = default;
    ~IDuctFlexibleSegmentDefaultObserver() override = default;
};

/// The tool settings of flexible ducts. Stored record version 2; version 1, whose class frame held the MEP
/// settings' body directly, is still read.
class MEP_API DuctFlexibleSegmentDefault final
    : public FlexibleSegmentVariantDefault<DuctFlexibleSegmentDefault, DuctFlexibleSegment> {
public:
    /// "DuctFlexibleSegmentDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "FLEXIBLE DUCT SEGMENT - 001";
    static constexpr UInt8 WrittenVersion = 2;
    static constexpr FlexibleFirstForm FirstForm = FlexibleFirstForm::Frameless;

    DuctFlexibleSegmentDefault();
    DuctFlexibleSegmentDefault(const DuctFlexibleSegmentDefault& other);
    DuctFlexibleSegmentDefault& operator=(const DuctFlexibleSegmentDefault& other);
    ~DuctFlexibleSegmentDefault() override;

    void Attach(IDuctFlexibleSegmentDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IDuctFlexibleSegmentDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using FlexibleSegmentDefault::Attach;
    using FlexibleSegmentDefault::Detach;
};

}  // namespace MEPElem
