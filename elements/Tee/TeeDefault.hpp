#pragma once

#include "Export.hpp"
#include "Fitting/JunctionDefault.hpp"
#include "Tee/TeeSizingMethod.hpp"

namespace MEPElem {

class TeeDefault;

/// Hears of the tee settings' own change; the call does nothing unless overridden.
class MEP_API ITeeDefaultObserver : public IJunctionDefaultObserver {
public:
    virtual void SizingMethodChanged(const TeeDefault& /*settings*/) {}

protected:
    ITeeDefaultObserver() = default;
    ITeeDefaultObserver(const ITeeDefaultObserver&) = default;
    ITeeDefaultObserver& operator=(const ITeeDefaultObserver&) = default;
    ~ITeeDefaultObserver() override = default;
};

/// The abstract tool settings of tees: the junction settings and the sizing method, which decides whether
/// the larger or the smaller main run sizes a tee. A tee takes the method when it is filled from the
/// settings; picking up defaults from a tee copies it back.
///
/// Stored record, version 1.1: in the own frame the MEP settings' record, then the method as one byte
/// (version 1.0 had no byte). Only 1 (the smaller main run) is kept as such; any other byte reads as 0.
class MEP_API TeeDefault : public JunctionDefault {
public:
    /// Abstract; "MEPElem::TeeDefault", version 1.1.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    static const XQUtil::Field SizingMethod;

    ~TeeDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// The larger main run, without notification.
    void Init() override;

    void Attach(ITeeDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(ITeeDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using JunctionDefault::Attach;
    using JunctionDefault::Detach;

    RouteGeneration::TeeSizingMethod GetSizingMethod() const { return mSizingMethod; }
    /// Stores and announces a different method; an equal one changes nothing.
    void SetSizingMethod(RouteGeneration::TeeSizingMethod method);

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;

    // Stored forms.

    /// Versions 1.0 and 1.1; another main version reads nothing and succeeds. The first error otherwise,
    /// and then the method keeps its value.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// Version 1.1; another main version writes nothing and succeeds. The first error otherwise.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// Element "BranchDefault": the MEP settings, then "SizingMethod" (the byte).
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    /// The method is taken only when the MEP settings and "SizingMethod" both read; the first error.
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

protected:
    explicit TeeDefault(const QZ::ClassInfo& ownClass);
    TeeDefault(const TeeDefault& other);
    /// Nothing for itself; otherwise, under one guard, the junction's assignment, the method, UpdateAddpar
    /// and one notification with the full mask of this class.
    TeeDefault& operator=(const TeeDefault& other);

    /// From other tee settings only: the junction's copy, the method under the mask, UpdateAddpar.
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Settings that are not tee settings compare as equal, as those of the other fittings do.
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    /// Under one guard: the MEP settings' pick-up, the method of the tee under the mask and one
    /// notification with the mask. The caller makes sure that the element is a tee.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;

private:
    RouteGeneration::TeeSizingMethod mSizingMethod;
};

}  // namespace MEPElem
