#pragma once

#include "Export.hpp"
#include "Fitting/FittingDefault.hpp"
#include "MEPElement/AbstractFamilyDefault.hpp"

namespace MEPElem {

/// Hears of the changes of take-off settings; it adds no notification.
class MEP_API ITakeOffDefaultObserver : public IFittingDefaultObserver {
protected:
    ITakeOffDefaultObserver() = default;
    ITakeOffDefaultObserver(const ITakeOffDefaultObserver&) = default;
    ITakeOffDefaultObserver& operator=(const ITakeOffDefaultObserver&) = default;
    ~ITakeOffDefaultObserver() override = default;
};

/// The abstract tool settings of take-offs. They hold nothing of their own and report no domain.
///
/// Stored record, version 1: the own frame holding the MEP settings' framed record. Another version reads
/// nothing, keeps the values and succeeds.
class MEP_API TakeOffDefault : public AbstractFamilyDefault<TakeOffDefault, FittingDefault> {
public:
    /// Abstract; "TakeOffDefault", version 1.0.
    static QZ::ClassInfo classInfo;

    ~TakeOffDefault() override;

    void Attach(ITakeOffDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(ITakeOffDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using MEPElementDefault::Attach;
    using MEPElementDefault::Detach;

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

protected:
    explicit TakeOffDefault(const QZ::ClassInfo& ownClass);
    TakeOffDefault(const TakeOffDefault& other);
    TakeOffDefault& operator=(const TakeOffDefault& other);

    /// Settings of another class are reported; fitting settings are copied all the same, others not at all.
    /// Ends with UpdateAddpar.
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Settings of another class are reported; fitting settings are compared all the same, others answer
    /// Equal (0).
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
};

}  // namespace MEPElem
