/*
 * Defines the class identity of the pipe transition settings and the schema of their stored state.
 * Both are static objects, and the class info is built from the schema. The constructors and the
 * assignment add nothing to the member-wise defaults.
 */
#include "PipeTransition/PipeTransitionDefault.hpp"

#include "ModelElements/Markers.hpp"
#include "PipeTransition/PipeTransition.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"

namespace MEPElem {

namespace {

// Must stay above classInfo, whose initialiser calls schema.Get(). The classes run from the most
// derived settings down to the MEP element settings.
const SettingsSchema schema({}, {&PipeTransitionDefault::classInfo, &TransitionDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

QZ::ClassInfo PipeTransitionDefault::classInfo = BuildNestedDefaultClassInfo(
    "PipeTransitionDefault", QZ::Guid("{879A73A8-40A4-4D12-A200-EA5F2FB157C9}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, TransitionDefault::classInfo, QZ::ObjectStateSchema(schema.Get()),
    &PipeTransitionDefault::ConstructorFunction,
    XQUtil::FieldMaskProperty(&PipeTransitionDefault::FieldMaskFunction, "FieldMaskFunction"));

PipeTransitionDefault::PipeTransitionDefault() = default;

PipeTransitionDefault::PipeTransitionDefault(const PipeTransitionDefault& other) = default;
PipeTransitionDefault& PipeTransitionDefault::operator=(const PipeTransitionDefault& other) = default;
PipeTransitionDefault::~PipeTransitionDefault() = default;

}  // namespace MEPElem
