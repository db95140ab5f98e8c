/*
 * Describes the duct transition settings to the class system, with the schema of their stored
 * state and the function that makes their field masks.
 */
#include "DuctTransition/DuctTransitionDefault.hpp"

#include "DuctTransition/DuctTransition.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"

namespace MEPElem {

namespace {

// Has to be defined before the class info below, whose initialiser calls schema.Get(); objects in
// one source file are built in the order of their definitions.
const SettingsSchema schema({}, {&DuctTransitionDefault::classInfo, &TransitionDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

QZ::ClassInfo DuctTransitionDefault::classInfo = BuildNestedDefaultClassInfo(
    "DuctTransitionDefault", QZ::Guid("{00F21562-D8BD-476C-84BC-38A21847BB60}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, TransitionDefault::classInfo, QZ::ObjectStateSchema(schema.Get()),
    &DuctTransitionDefault::ConstructorFunction,
    XQUtil::FieldMaskProperty(&DuctTransitionDefault::FieldMaskFunction, "FieldMaskFunction"));

DuctTransitionDefault::DuctTransitionDefault() = default;

DuctTransitionDefault::DuctTransitionDefault(const DuctTransitionDefault& other) = default;
// The declared copy operations suppress the implicit moves, so moving such settings copies them.
DuctTransitionDefault& DuctTransitionDefault::operator=(const DuctTransitionDefault& other) = default;
DuctTransitionDefault::~DuctTransitionDefault() = default;

}  // namespace MEPElem
