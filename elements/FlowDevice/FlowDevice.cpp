/*
 * Defines the abstract element class that placed flow devices derive from: its class description
 * names MEPElement as parent, and the defaulted members add no state or behaviour to that base.
 */
#include "FlowDevice/FlowDevice.hpp"

#include "ModelElements/Markers.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

ODB::DynamicClass FlowDevice::dynamicClass = BuildAbstractVersionedDynamicClass(
    "MEP::FlowDevice", QZ::Guid("{90251BB3-E2C4-45AC-B4F6-E780651C6AA1}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, MEPElement::dynamicClass, {JZ::JZClass});

// Receives the concrete class's description, because this class is itself abstract.
FlowDevice::FlowDevice(const ODB::DynamicClass* dynamicClass) : MEPElement(dynamicClass) {}
FlowDevice::FlowDevice(const FlowDevice& other) = default;
FlowDevice& FlowDevice::operator=(const FlowDevice& other) = default;
FlowDevice::~FlowDevice() = default;

}  // namespace MEPElem
