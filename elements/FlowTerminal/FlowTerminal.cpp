/*
 * Defines the abstract terminal element, a child of FlowDevice whose one behaviour of its own is
 * to adapt a port to the port it is placed against.
 */
#include "FlowTerminal/FlowTerminal.hpp"

#include "MEPElement/FamilySteps.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

ODB::DynamicClass FlowTerminal::dynamicClass = BuildAbstractVersionedDynamicClass(
    "MEP::FlowTerminal", QZ::Guid("{FC867784-3AC0-446C-902F-2734C59897DA}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FlowDevice::dynamicClass, {JZ::JZClass});

FlowTerminal::FlowTerminal(const ODB::DynamicClass* dynamicClass) : FlowDevice(dynamicClass) {}
FlowTerminal::FlowTerminal(const FlowTerminal& other) = default;
FlowTerminal& FlowTerminal::operator=(const FlowTerminal& other) = default;
FlowTerminal::~FlowTerminal() = default;

// Only the own port can be changed here; the partner comes in as a const reference.
void FlowTerminal::AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                                    bool swap) {
    // The shared family step does the whole adjustment, and swap is passed on unchanged.
    FamilySteps::MakePortConnectable(ownPort, otherPort, swap);
}

}  // namespace MEPElem
