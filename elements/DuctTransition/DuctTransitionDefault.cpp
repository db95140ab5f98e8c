#include "DuctTransition/DuctTransitionDefault.hpp"

#include "DuctTransition/DuctTransition.hpp"
#include "Transition/TransitionRegistration.hpp"

namespace MEPElem {

namespace {

/// Filled on first use, once every base of the chain is registered.
QZ::ObjectState::Schema schema;

}  // namespace

QZ::ClassInfo DuctTransitionDefault::classInfo = BuildTransitionVariantDefaultClassInfo(
    "DuctTransitionDefault", QZ::Guid("{00F21562-D8BD-476C-84BC-38A21847BB60}"), schema,
    &DuctTransitionDefault::ConstructorFunction, &DuctTransitionDefault::FieldMaskFunction);

DuctTransitionDefault::DuctTransitionDefault() {
    CompleteVariantSchema(schema);
}

DuctTransitionDefault::DuctTransitionDefault(const DuctTransitionDefault& other) = default;
DuctTransitionDefault& DuctTransitionDefault::operator=(const DuctTransitionDefault& other) = default;
DuctTransitionDefault::~DuctTransitionDefault() = default;

}  // namespace MEPElem
