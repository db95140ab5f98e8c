#pragma once

#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "FlowDevice/FlowDevice.hpp"
#include "FlowEquipment/FlowEquipmentDefault.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// A piece of equipment on a run: a fan, an air handling unit, a pump, a boiler. Its library part decides
/// which ports of which domains it has, so it reports the domain of its first port that has one, and its
/// ports keep the part's sizes when it is placed against another port.
///
/// It joins its element set before it is filled, and stays there when the filling fails.
class MEP_API FlowEquipment final : public PlacedElement<FlowEquipment, FlowDevice, FlowEquipmentDefault> {
public:
    static constexpr CreationOrder Creation{SetMembership::BeforeFilling, StoryNumber::FromStory};
    /// Any MEP settings fill it as they fill an MEP element.
    static constexpr SettingsCheck FillingCheck = SettingsCheck::Base;

    /// "MEPElem::FlowEquipment".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    FlowEquipment();
    FlowEquipment(const FlowEquipment& other);
    FlowEquipment(FlowEquipment&& other) noexcept;
    FlowEquipment& operator=(const FlowEquipment& other);
    ~FlowEquipment() override;
};

using FlowEquipmentNeigInfo = ElementNeigInfo<FlowEquipment>;

MEP_API Int16 GetFlowEquipmentIDElem();
MEP_API EDB::Tool GetFlowEquipmentTool();

}  // namespace MEPElem
