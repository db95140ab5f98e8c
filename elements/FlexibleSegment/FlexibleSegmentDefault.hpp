#pragma once

#include "Export.hpp"
#include "MEPElement/AbstractFamilyDefault.hpp"
#include "Segment/SegmentDefault.hpp"

namespace MEPElem {

/// Hears of the changes of flexible segment settings; it adds no notification.
class MEP_API IFlexibleSegmentDefaultObserver : public ISegmentDefaultObserver {
protected:
    IFlexibleSegmentDefaultObserver() = default;
    IFlexibleSegmentDefaultObserver(const IFlexibleSegmentDefaultObserver&) = default;
    IFlexibleSegmentDefaultObserver& operator=(const IFlexibleSegmentDefaultObserver&) = default;
    ~IFlexibleSegmentDefaultObserver() override = default;
};

/// The abstract tool settings of flexible ducts and pipes. They hold nothing of their own: shape and sizes
/// are the segment settings', the centre line comes from the tool. Two settings of one library part match
/// when the parameters that shape the insulation and the curve agree (GetRelevantAddParInCompare).
class MEP_API FlexibleSegmentDefault : public AbstractFamilyDefault<FlexibleSegmentDefault, SegmentDefault> {
public:
    /// Abstract; "FlexibleSegmentDefault", version 1.0; object state "length", which no restoring reads.
    static QZ::ClassInfo classInfo;

    ~FlexibleSegmentDefault() override;

    void Attach(IFlexibleSegmentDefaultObserver& observer) { SegmentDefault::Attach(observer); }
    void Detach(IFlexibleSegmentDefaultObserver& observer) { SegmentDefault::Detach(observer); }
    using SegmentDefault::Attach;
    using SegmentDefault::Detach;

    /// The insulation ("MEP_InsShow", "MEP_InsThickness", "MEP_CoveredCableTray") and the curve
    /// ("MEP_ControlPoints", "MEP_Resolution", "MEP_FlexibleDuctPoints", "tangentVectors", "normaltVectors",
    /// "NumFlexibleDuctPoints"); every other parameter is ignored when library-part data are compared.
    const QZ::HashSet<QZ::UniString>& GetRelevantAddParInCompare() const override;

protected:
    explicit FlexibleSegmentDefault(const QZ::ClassInfo& ownClass);
    FlexibleSegmentDefault(const FlexibleSegmentDefault& other);
    FlexibleSegmentDefault& operator=(const FlexibleSegmentDefault& other);
};

}  // namespace MEPElem
