#pragma once

#include "Export.hpp"
#include "Segment/SegmentDefault.hpp"

namespace MEPElem {

/// Hears of the changes of rigid-segment tool settings; adds nothing to the segment observer.
class MEP_API IRigidSegmentDefaultObserver : public ISegmentDefaultObserver {
protected:
    IRigidSegmentDefaultObserver() = default;
    IRigidSegmentDefaultObserver(const IRigidSegmentDefaultObserver&) = default;
    IRigidSegmentDefaultObserver& operator=(const IRigidSegmentDefaultObserver&) = default;
    ~IRigidSegmentDefaultObserver() override = default;
};

/// The tool-settings base of rigid segments: the segment's sizes and the straight length, which is the
/// library part's "MEP_StraightLength" (metres) in the main-symbol parameters.
class MEP_API RigidSegmentDefault : public SegmentDefault {
public:
    /// "RigidSegmentDefault", version 1.0; object state "length".
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~RigidSegmentDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    void Init() override;

    void Attach(IRigidSegmentDefaultObserver& observer) { SegmentDefault::Attach(observer); }
    void Detach(IRigidSegmentDefaultObserver& observer) { SegmentDefault::Detach(observer); }
    using SegmentDefault::Attach;
    using SegmentDefault::Detach;

    /// The segment settings' assignment, then UpdateAddpar, announced once with the full mask; the routing
    /// segment settings assign the rigid-segment settings they own through it.
    RigidSegmentDefault& operator=(const RigidSegmentDefault& other);

    double GetLength() const;
    /// Stores the parameters again even for an equal length; never sets "SetProgram".
    void SetLength(double length);

    /// "MEP_InsShow", "MEP_InsThickness" and "MEP_CoveredCableTray".
    const QZ::HashSet<QZ::UniString>& GetRelevantAddParInCompare() const override;
    XQAttr::MEPDomain GetDomain() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;

    /// The segment's state with "length".
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;

protected:
    // The wall thickness of the domains' settings: column 14 of rows 1 and 2, metres.
    double GetEndRowsWallThickness() const;
    void SetEndRowsWallThickness(double thickness);
    /// RestoreValidated, then "wallThickness" when the state has it.
    QZ::ErrorStatus RestoreWithWallThickness(const QZ::ObjectState& os);
    /// Store, then "wallThickness".
    QZ::ErrorStatus StoreWithWallThickness(QZ::ObjectState& os) const;

    explicit RigidSegmentDefault(const QZ::ClassInfo& ownClass);
    RigidSegmentDefault(const RigidSegmentDefault& other);

    /// The segment's values, then "length".
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Different only when the segment settings find settings of this kind different; 0 (Equal) for another.
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
};

}  // namespace MEPElem
