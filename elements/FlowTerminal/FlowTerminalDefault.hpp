#pragma once

#include "Export.hpp"
#include "FlowDevice/FlowDeviceDefault.hpp"
#include "MEPElement/AbstractFamilyDefault.hpp"

namespace MEPElem {

/// Hears of the changes of terminal settings; it adds no notification.
class MEP_API IFlowTerminalDefaultObserver : public IFlowDeviceDefaultObserver {
protected:
    IFlowTerminalDefaultObserver() = default;
    IFlowTerminalDefaultObserver(const IFlowTerminalDefaultObserver&) = default;
    IFlowTerminalDefaultObserver& operator=(const IFlowTerminalDefaultObserver&) = default;
    ~IFlowTerminalDefaultObserver() override = default;
};

/// The abstract tool settings of the duct and pipe terminals.
class MEP_API FlowTerminalDefault : public AbstractFamilyDefault<FlowTerminalDefault, FlowDeviceDefault> {
public:
    /// Abstract; "FlowTerminalDefault", version 1.0.
    static QZ::ClassInfo classInfo;

    ~FlowTerminalDefault() override;

    void Attach(IFlowTerminalDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IFlowTerminalDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using MEPElementDefault::Attach;
    using MEPElementDefault::Detach;

protected:
    explicit FlowTerminalDefault(const QZ::ClassInfo& ownClass);
    FlowTerminalDefault(const FlowTerminalDefault& other);
    FlowTerminalDefault& operator=(const FlowTerminalDefault& other);
};

}  // namespace MEPElem
