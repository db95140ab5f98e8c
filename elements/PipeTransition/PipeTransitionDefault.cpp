#include "PipeTransition/PipeTransitionDefault.hpp"

#include "PipeTransition/PipeTransition.hpp"
#include "Transition/TransitionRegistration.hpp"

namespace MEPElem {

namespace {

/// Filled on first use, once every base of the chain is registered.
QZ::ObjectState::Schema schema;

}  // namespace

QZ::ClassInfo PipeTransitionDefault::classInfo = BuildTransitionVariantDefaultClassInfo(
    "PipeTransitionDefault", QZ::Guid("{879A73A8-40A4-4D12-A200-EA5F2FB157C9}"), schema,
    &PipeTransitionDefault::ConstructorFunction, &PipeTransitionDefault::FieldMaskFunction);

PipeTransitionDefault::PipeTransitionDefault() {
    CompleteVariantSchema(schema);
}

PipeTransitionDefault::PipeTransitionDefault(const PipeTransitionDefault& other) = default;
PipeTransitionDefault& PipeTransitionDefault::operator=(const PipeTransitionDefault& other) = default;
PipeTransitionDefault::~PipeTransitionDefault() = default;

}  // namespace MEPElem
