/*
 * Registers the tool settings of cable-carrier transitions and keeps two lengths of the library
 * part in step. The schema is built first because the class info reads it during static
 * initialisation. SetLength compares the new length with the stored one and chooses the order of
 * its two writes from that.
 */
#include "CableCarrierTransition/CableCarrierTransitionDefault.hpp"

#include "AddParWrapper.hpp"
#include "CableCarrierTransition/CableCarrierTransition.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"

namespace MEPElem {

namespace {

// Has to be defined before the class info below, which calls schema.Get() in its initialiser.
const SettingsSchema schema({}, {&CableCarrierTransitionDefault::classInfo, &TransitionDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

QZ::ClassInfo CableCarrierTransitionDefault::classInfo = BuildNestedDefaultClassInfo(
    "CableCarrierTransitionDefault", QZ::Guid("{DAEA7BAD-3A8F-4877-8115-BE34064BFFE4}"),
    QZ::ClassVersion{2, 0}, XQUtil::ClassSinceVQ27, TransitionDefault::classInfo,
    QZ::ObjectStateSchema(schema.Get()), &CableCarrierTransitionDefault::ConstructorFunction,
    XQUtil::FieldMaskProperty(&CableCarrierTransitionDefault::FieldMaskFunction, "FieldMaskFunction"));

CableCarrierTransitionDefault::CableCarrierTransitionDefault() = default;

CableCarrierTransitionDefault::CableCarrierTransitionDefault(const CableCarrierTransitionDefault& other) =
    default;
CableCarrierTransitionDefault& CableCarrierTransitionDefault::operator=(
    const CableCarrierTransitionDefault& other) = default;
CableCarrierTransitionDefault::~CableCarrierTransitionDefault() = default;

void CableCarrierTransitionDefault::SetLength(double length) {
    constexpr const char* TransitionLength = "MEP_TransitionLength";
    const auto setTransitionLength = [&] {
        // Fetched anew at each call. When the length grows, the set must already hold the straight
        // length just written; a set fetched before that would put the old one back.
        KPS::Parameters parameters = GetMainSymbParameters();
        AddParWrapper::SetDouble(parameters, TransitionLength, length);
        SetMainSymbParameters(parameters);
    };
    // The part never sees a transition length above the straight length it holds.
    if (GetLength() > length) {
        // Shrinking from 0.5 to 0.3: the transition length becomes 0.3 while the straight length
        // is still 0.5, and then the straight length follows.
        setTransitionLength();
        TransitionDefault::SetLength(length);
    } else {
        // Growing from 0.3 to 0.5: the straight length becomes 0.5 while the transition length is
        // still 0.3. An unchanged length also takes this branch, where the order makes no
        // difference.
        TransitionDefault::SetLength(length);
        setTransitionLength();
    }
}

}  // namespace MEPElem
