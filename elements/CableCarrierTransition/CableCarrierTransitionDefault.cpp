#include "CableCarrierTransition/CableCarrierTransitionDefault.hpp"

#include "AddParWrapper.hpp"
#include "CableCarrierTransition/CableCarrierTransition.hpp"
#include "Transition/TransitionRegistration.hpp"

namespace MEPElem {

namespace {

/// Filled on first use, once every base of the chain is registered.
QZ::ObjectState::Schema schema;

}  // namespace

QZ::ClassInfo CableCarrierTransitionDefault::classInfo = BuildTransitionVariantDefaultClassInfo(
    "CableCarrierTransitionDefault", QZ::Guid("{DAEA7BAD-3A8F-4877-8115-BE34064BFFE4}"), schema,
    &CableCarrierTransitionDefault::ConstructorFunction, &CableCarrierTransitionDefault::FieldMaskFunction);

CableCarrierTransitionDefault::CableCarrierTransitionDefault() {
    CompleteVariantSchema(schema);
}

CableCarrierTransitionDefault::CableCarrierTransitionDefault(const CableCarrierTransitionDefault& other) =
    default;
CableCarrierTransitionDefault& CableCarrierTransitionDefault::operator=(
    const CableCarrierTransitionDefault& other) = default;
CableCarrierTransitionDefault::~CableCarrierTransitionDefault() = default;

void CableCarrierTransitionDefault::SetLength(double length) {
    constexpr const char* TransitionLength = "MEP_TransitionLength";
    const auto setTransitionLength = [&] {
        KPS::Parameters parameters = GetMainSymbParameters();
        AddParWrapper::SetDouble(parameters, TransitionLength, length);
        SetMainSymbParameters(parameters);
    };
    // The part never sees a transition length above the straight length it holds.
    if (GetLength() > length) {
        setTransitionLength();
        TransitionDefault::SetLength(length);
    } else {
        TransitionDefault::SetLength(length);
        setTransitionLength();
    }
}

}  // namespace MEPElem
