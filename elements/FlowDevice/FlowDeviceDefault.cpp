/*
 * Defines the abstract settings class shared by flow device tools, placing its class info between
 * MEPElementDefault and the settings derived from it, with a field mask function registered
 * alongside.
 */
#include "FlowDevice/FlowDeviceDefault.hpp"

#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace MEPElem {

QZ::ClassInfo FlowDeviceDefault::classInfo = BuildAbstractDefaultClassInfo(
    "FlowDeviceDefault", QZ::Guid("{C0C66C56-D7BB-47BA-B2D2-2B9A4591D264}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, *MEPElementDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&FlowDeviceDefault::FieldMaskFunction, "FieldMaskFunction"));

// The derived settings pass their own class info up, so an object is described by its concrete
// class.
FlowDeviceDefault::FlowDeviceDefault(const QZ::ClassInfo& ownClass) : AbstractFamilyDefault(ownClass) {}
FlowDeviceDefault::FlowDeviceDefault(const FlowDeviceDefault& other) = default;
FlowDeviceDefault& FlowDeviceDefault::operator=(const FlowDeviceDefault& other) = default;
FlowDeviceDefault::~FlowDeviceDefault() = default;

}  // namespace MEPElem
