#pragma once

#include "Export.hpp"
#include "FlowDevice/FlowDeviceDefault.hpp"
#include "MEPElement/AbstractFamilyDefault.hpp"

namespace MEPElem {

/// Hears of the changes of accessory settings; it adds no notification.
class MEP_API IAccessoryDefaultObserver : public IFlowDeviceDefaultObserver {
protected:
    IAccessoryDefaultObserver() = default;
    IAccessoryDefaultObserver(const IAccessoryDefaultObserver&) = default;
    IAccessoryDefaultObserver& operator=(const IAccessoryDefaultObserver&) = default;
    ~IAccessoryDefaultObserver() override = default;
};

/// The abstract tool settings of the duct and pipe accessories.
class MEP_API AccessoryDefault : public AbstractFamilyDefault<AccessoryDefault, FlowDeviceDefault> {
public:
    /// Abstract; "AccessoryDefault", version 1.0.
    static QZ::ClassInfo classInfo;

    ~AccessoryDefault() override;

    void Attach(IAccessoryDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IAccessoryDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using MEPElementDefault::Attach;
    using MEPElementDefault::Detach;

protected:
    explicit AccessoryDefault(const QZ::ClassInfo& ownClass);
    AccessoryDefault(const AccessoryDefault& other);
    AccessoryDefault& operator=(const AccessoryDefault& other);
};

}  // namespace MEPElem
