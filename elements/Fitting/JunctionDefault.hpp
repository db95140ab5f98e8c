#pragma once

#include "Export.hpp"
#include "Fitting/FittingDefault.hpp"

namespace MEPElem {

/// The observer interface of junction tool settings; it adds no notification.
class MEP_API IJunctionDefaultObserver : public IFittingDefaultObserver {
protected:
    IJunctionDefaultObserver() = default;
    IJunctionDefaultObserver(const IJunctionDefaultObserver&) = default;
    IJunctionDefaultObserver& operator=(const IJunctionDefaultObserver&) = default;
    ~IJunctionDefaultObserver() override = default;
};

/// The abstract tool settings of junctions: the fitting settings narrowed to their own class, with access
/// to the straight length of the default library part.
class MEP_API JunctionDefault : public FittingDefault {
public:
    /// Abstract; "JunctionDefault", version 1.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~JunctionDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    void Attach(IJunctionDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IJunctionDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using FittingDefault::Attach;
    using FittingDefault::Detach;

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;

    /// "MEP_StraightLength" of the default library part, metres; 0 when the part has none.
    double GetLength() const;
    /// Writes nothing when the part has no "MEP_StraightLength".
    void SetLength(double length);

protected:
    explicit JunctionDefault(const QZ::ClassInfo& ownClass);
    JunctionDefault(const JunctionDefault& other);
    /// The whole fitting assignment (with its guard and notification), then under its own guard
    /// UpdateAddpar and a notification with the full mask of this class.
    JunctionDefault& operator=(const JunctionDefault& other);

    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
};

}  // namespace MEPElem
