#pragma once

#include "Export.hpp"
#include "MEPElement/AbstractFamilyDefault.hpp"
#include "MEPElement/MEPElementDefault.hpp"

namespace MEPElem {

/// Hears of the changes of flow device settings; it adds no notification.
class MEP_API IFlowDeviceDefaultObserver : public IMEPElementDefaultObserver {
protected:
    IFlowDeviceDefaultObserver() = default;
    IFlowDeviceDefaultObserver(const IFlowDeviceDefaultObserver&) = default;
    IFlowDeviceDefaultObserver& operator=(const IFlowDeviceDefaultObserver&) = default;
    ~IFlowDeviceDefaultObserver() override = default;
};

/// The abstract tool settings of equipment, terminals and accessories.
class MEP_API FlowDeviceDefault : public AbstractFamilyDefault<FlowDeviceDefault, MEPElementDefault> {
public:
    /// Abstract; "FlowDeviceDefault", version 1.0.
    static QZ::ClassInfo classInfo;

    ~FlowDeviceDefault() override;

    void Attach(IFlowDeviceDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IFlowDeviceDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using MEPElementDefault::Attach;
    using MEPElementDefault::Detach;

protected:
    explicit FlowDeviceDefault(const QZ::ClassInfo& ownClass);
    FlowDeviceDefault(const FlowDeviceDefault& other);
    FlowDeviceDefault& operator=(const FlowDeviceDefault& other);
};

}  // namespace MEPElem
