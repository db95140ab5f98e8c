#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElementDefault.hpp"

namespace MEPElem {

/// The observer interface of fitting tool settings; it adds no notification.
class MEP_API IFittingDefaultObserver : public IMEPElementDefaultObserver {
protected:
    IFittingDefaultObserver() = default;
    IFittingDefaultObserver(const IFittingDefaultObserver&) = default;
    IFittingDefaultObserver& operator=(const IFittingDefaultObserver&) = default;
    ~IFittingDefaultObserver() override = default;
};

/// The abstract tool settings of every fitting. Nothing persistent of their own: copying, comparing and
/// notifying are narrowed to fitting settings, and every copy ends with UpdateAddpar of the concrete class,
/// so that the library part's parameters follow the copied values.
class MEP_API FittingDefault : public MEPElementDefault {
public:
    /// Abstract; "FittingDefault", version 1.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    /// A new mask of this class: a copy of `source`, or an empty mask.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~FittingDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// Nothing: concrete classes set their own values.
    void Init() override;

    void Attach(IFittingDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IFittingDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using MEPElementDefault::Attach;
    using MEPElementDefault::Detach;

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    /// The full mask.
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;
    /// None: the domain variants answer 1, 2 or 4.
    XQAttr::MEPDomain GetDomain() const override;

protected:
    explicit FittingDefault(const QZ::ClassInfo& ownClass);
    FittingDefault(const FittingDefault& other);
    /// Nothing for itself; otherwise, under one guard, the MEP settings' assignment, UpdateAddpar and one
    /// notification with the full mask of this class.
    FittingDefault& operator=(const FittingDefault& other);

    /// Copies from other fitting settings only, then UpdateAddpar; nothing for itself or another class.
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Different only when the MEP settings compare different. Settings of another class throw the
    /// runtime's bad cast.
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    /// Only with both masks given.
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
};

}  // namespace MEPElem
