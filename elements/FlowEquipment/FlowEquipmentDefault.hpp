#pragma once

#include <string_view>

#include "Export.hpp"
#include "FlowDevice/FlowDeviceDefault.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

class FlowEquipment;

/// Hears of the changes of equipment settings; it adds no notification.
class MEP_API IFlowEquipmentDefaultObserver : public IFlowDeviceDefaultObserver {
protected:
    IFlowEquipmentDefaultObserver() = default;
    IFlowEquipmentDefaultObserver(const IFlowEquipmentDefaultObserver&) = default;
    IFlowEquipmentDefaultObserver& operator=(const IFlowEquipmentDefaultObserver&) = default;
    ~IFlowEquipmentDefaultObserver() override = default;
};

/// The tool settings of flow equipment. They report no domain, have no object-state schema of their own,
/// and compare with any flow device settings, as their base does.
class MEP_API FlowEquipmentDefault final
    : public FamilyDefault<FlowEquipmentDefault, FlowDeviceDefault, FlowEquipment> {
public:
    /// "FlowEquipmentDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "FLOW EQUIPMENT - 001";
    static constexpr ComparedSettings Comparison = ComparedSettings::Base;

    FlowEquipmentDefault();
    FlowEquipmentDefault(const FlowEquipmentDefault& other);
    FlowEquipmentDefault& operator=(const FlowEquipmentDefault& other);
    ~FlowEquipmentDefault() override;

    void Attach(IFlowEquipmentDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IFlowEquipmentDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using FlowDeviceDefault::Attach;
    using FlowDeviceDefault::Detach;
};

}  // namespace MEPElem
