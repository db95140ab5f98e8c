/*
 * Defines the abstract settings class of terminals, whose class info names FlowDeviceDefault as
 * parent, so terminal settings inherit through the flow device level, not directly from
 * MEPElementDefault.
 */
#include "FlowTerminal/FlowTerminalDefault.hpp"

#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace MEPElem {

QZ::ClassInfo FlowTerminalDefault::classInfo = BuildAbstractDefaultClassInfo(
    "FlowTerminalDefault", QZ::Guid("{CB6A6B49-05D1-45A2-B300-0D7E57EA3893}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FlowDeviceDefault::classInfo,
    XQUtil::FieldMaskProperty(&FlowTerminalDefault::FieldMaskFunction, "FieldMaskFunction"));

// The class info given here belongs to the concrete settings; this class's own one only describes
// the abstract level.
FlowTerminalDefault::FlowTerminalDefault(const QZ::ClassInfo& ownClass) : AbstractFamilyDefault(ownClass) {}
FlowTerminalDefault::FlowTerminalDefault(const FlowTerminalDefault& other) = default;
FlowTerminalDefault& FlowTerminalDefault::operator=(const FlowTerminalDefault& other) = default;
FlowTerminalDefault::~FlowTerminalDefault() = default;

}  // namespace MEPElem
