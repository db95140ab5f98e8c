#pragma once

#include <string_view>

#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"
#include "TakeOff/TakeOffDefault.hpp"

namespace MEPElem {

class DuctTakeOff;

/// Hears of the changes of duct take-off settings; it adds no notification.
class MEP_API IDuctTakeOffDefaultObserver : public ITakeOffDefaultObserver {
protected:
    IDuctTakeOffDefaultObserver() = default;
    IDuctTakeOffDefaultObserver(const IDuctTakeOffDefaultObserver&) = default;
    IDuctTakeOffDefaultObserver& operator=(const IDuctTakeOffDefaultObserver&) = default;
    ~IDuctTakeOffDefaultObserver() override = default;
};

/// The tool settings of duct take-offs. Unlike the other duct settings they report no domain (0).
///
/// Stored record, version 1: the own frame holding the take-off settings' framed record. Another version
/// reads nothing, keeps the values and succeeds.
class MEP_API DuctTakeOffDefault final
    : public FamilyDefault<DuctTakeOffDefault, TakeOffDefault, DuctTakeOff> {
public:
    /// "DuctTakeOffDefault", version 1.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "DUCT TakeOff - 001";

    DuctTakeOffDefault();
    DuctTakeOffDefault(const DuctTakeOffDefault& other);
    DuctTakeOffDefault& operator=(const DuctTakeOffDefault& other);
    ~DuctTakeOffDefault() override;

    void Attach(IDuctTakeOffDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IDuctTakeOffDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using TakeOffDefault::Attach;
    using TakeOffDefault::Detach;

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

protected:
    /// Settings of another class are reported; then copied as take-off settings copy, and UpdateAddpar.
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Settings of another class are reported; then compared as take-off settings compare.
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    /// An element of another class is reported; an MEP element is picked up all the same, anything else
    /// not at all. Under one guard: the MEP settings' pick-up, UpdateAddpar, one notification.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;
};

}  // namespace MEPElem
