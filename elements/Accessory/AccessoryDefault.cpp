/*
 * Defines the class info of the accessory settings, with that of FlowDeviceDefault as parent, and
 * the constructors that derived settings build on.
 */
#include "Accessory/AccessoryDefault.hpp"

#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace MEPElem {

QZ::ClassInfo AccessoryDefault::classInfo = BuildAbstractDefaultClassInfo(
    "AccessoryDefault", QZ::Guid("{253291B6-E8F9-4CAD-AC06-FA77B79A44AB}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FlowDeviceDefault::classInfo,
    XQUtil::FieldMaskProperty(&AccessoryDefault::FieldMaskFunction, "FieldMaskFunction"));

// A derived class hands in its own class info, which goes on to the base unchanged in place of
// this abstract one.
AccessoryDefault::AccessoryDefault(const QZ::ClassInfo& ownClass) : AbstractFamilyDefault(ownClass) {}
AccessoryDefault::AccessoryDefault(const AccessoryDefault& other) = default;
AccessoryDefault& AccessoryDefault::operator=(const AccessoryDefault& other) = default;
AccessoryDefault::~AccessoryDefault() = default;

}  // namespace MEPElem
