#pragma once

#include <string_view>

#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegmentVariantDefault.hpp"

namespace MEPElem {

class PipeFlexibleSegment;

/// Hears of the changes of flexible pipe settings; it adds no notification.
class MEP_API IPipeFlexibleSegmentDefaultObserver : public IFlexibleSegmentDefaultObserver {
protected:
    IPipeFlexibleSegmentDefaultObserver() = default;
    IPipeFlexibleSegmentDefaultObserver(const IPipeFlexibleSegmentDefaultObserver&) = default;
    IPipeFlexibleSegmentDefaultObserver& operator=(const IPipeFlexibleSegmentDefaultObserver&) = default;
    ~IPipeFlexibleSegmentDefaultObserver() override = default;
};

/// The tool settings of flexible pipes. Stored record version 1, laid out as version 2 of the flexible duct
/// settings; no other version is read.
class MEP_API PipeFlexibleSegmentDefault final
    : public FlexibleSegmentVariantDefault<PipeFlexibleSegmentDefault, PipeFlexibleSegment> {
public:
    /// "PipeFlexibleSegmentDefault", version 1.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "FLEXIBLE PIPE SEGMENT - 001";
    static constexpr UInt8 WrittenVersion = 1;
    static constexpr FlexibleFirstForm FirstForm = FlexibleFirstForm::Framed;

    PipeFlexibleSegmentDefault();
    PipeFlexibleSegmentDefault(const PipeFlexibleSegmentDefault& other);
    PipeFlexibleSegmentDefault& operator=(const PipeFlexibleSegmentDefault& other);
    ~PipeFlexibleSegmentDefault() override;

    void Attach(IPipeFlexibleSegmentDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IPipeFlexibleSegmentDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using FlexibleSegmentDefault::Attach;
    using FlexibleSegmentDefault::Detach;
};

}  // namespace MEPElem
