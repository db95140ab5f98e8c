/*
 * Defines the abstract settings class of general fittings, which sits below FittingDefault in the
 * settings hierarchy and registers its own field mask function with its class info.
 */
#include "GeneralFitting/GeneralFittingDefault.hpp"

#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace MEPElem {

QZ::ClassInfo GeneralFittingDefault::classInfo = BuildAbstractDefaultClassInfo(
    "GeneralFittingDefault", QZ::Guid("{48376078-521E-43D9-A0E8-684F719D3571}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FittingDefault::classInfo,
    XQUtil::FieldMaskProperty(&GeneralFittingDefault::FieldMaskFunction, "FieldMaskFunction"));

// Hands the concrete settings' class info to the base, as this level is abstract and never
// describes an object by itself.
GeneralFittingDefault::GeneralFittingDefault(const QZ::ClassInfo& ownClass)
    : AbstractFamilyDefault(ownClass) {}
GeneralFittingDefault::GeneralFittingDefault(const GeneralFittingDefault& other) = default;
GeneralFittingDefault& GeneralFittingDefault::operator=(const GeneralFittingDefault& other) = default;
GeneralFittingDefault::~GeneralFittingDefault() = default;

}  // namespace MEPElem
