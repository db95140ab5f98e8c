/*
 * Keeps a transition's slope angle and centre offsets as database fields and derives its length
 * from them and from the sizes of its two ports. Settings supply the angle through
 * FillWithDefaults and construction parameters supply the offsets; UpdateLength then combines them
 * with the port sizes and writes the result into a parameter set. GetLength reads the stored
 * parameter and computes nothing, so a changed angle or offset shows in it only after the length
 * has been written again.
 */
#include "Transition/Transition.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/AssociationProperties.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "Transition/TransitionConstructionParameters.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

namespace {

// Both the reading and the writing of the length go through this one name; they must agree, or
// GetLength would not find what SetLength wrote.
constexpr const char* StraightLength = "MEP_StraightLength";
/// Below this slope (radians) a transition has no length.
constexpr double FlatAngle = 1e-7;
/// A step between the sides within this (metres) is none: the transition changes only the shape.
constexpr double NoStep = 1e-5;
/// Lengths and angles that the route updater takes as equal.
constexpr double RouteUpdaterTolerance = 1e-5;

constexpr UInt32 BeginPort = 0;
constexpr UInt32 EndPort = 1;
constexpr UInt32 PortCount = 2;

}  // namespace

const ODB::InternalField<double, 0> Transition::mTransitionOffsetY("mTransitionOffsetY", 0.0);
const ODB::InternalField<double, 0> Transition::mTransitionOffsetZ("mTransitionOffsetZ", 0.0);
const ODB::InternalField<double, 0> Transition::angle("angle", TransitionDefault::DefaultAngle);

namespace {

ODB::ClassHistory TransitionHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory();
    AddFieldToClassHistory(history, Transition::mTransitionOffsetY);
    AddFieldToClassHistory(history, Transition::mTransitionOffsetZ);
    AddFieldToClassHistory(history, Transition::angle);
    return history;
}

}  // namespace

// Registered as the bend is: GUID, version marker, base, shared-project marker, history.
ODB::DynamicClass Transition::dynamicClass = ODB::DynamicClass(
    "MEPElem::Transition",
    QZ::PropertyList{QZ::Guid("{85B0B22A-283E-447E-A0F1-9BB993F819DC}"), XQUtil::ClassSinceVQ27,
                     &Fitting::dynamicClass, JZ::JZClass, TransitionHistory()});

namespace {

const ODB::Association1N<MEPPreferences::PreferenceTable, Transition> preferenceTableAssociation(
    QZ::Guid("{39A8B39C-35E7-4EE6-9E69-0439BECCCD3F}"), MEPPreferences::PreferenceTable::dynamicClass,
    Transition::dynamicClass,
    {EDB::CopyOpenLink, ODB::Ownership::NoOwnership, ODB::Persistency::Persistent,
     ODB::PersistentNavigation(2), ODB::AssociationIsNotVisibleForLeft,
     EDB::CopyLeftBoundaryAsExternalInDragACopy, XQUtil::AutoFeedbackOpenLinkProperty, XQUtil::SinceVQ28});

}  // namespace

const ODB::Association1N<MEPPreferences::PreferenceTable, Transition>&
Transition::GetPreferenceTableAssociation() {
    return preferenceTableAssociation;
}

// The steeper wall decides. From 0.5 by 0.3 to 0.3 by 0.3 with a Y offset of 0.05, the width step
// is 0.1 + 0.05 = 0.15 and the height step 0; at pi/3 the length is 1.732 * 0.15, about 0.26. A
// larger angle gives a longer transition.
double Transition::CalculateLength(double beginWidth, double beginHeight, double endWidth, double endHeight,
                                   double offsetY, double offsetZ, double slopeAngle) {
    // Tested before the step, so a flat angle gives 0 even where only the shape changes.
    if (std::abs(slopeAngle) <= FlatAngle) {
        return 0.0;
    }
    // Sections are centred, so each wall moves by half the difference in size; an offset adds its
    // full amount to the wall on one side. Absolute values make the result the same for widening
    // and narrowing and for either direction of the offset.
    const double widthStep = std::abs(beginWidth - endWidth) * 0.5 + std::abs(offsetY);
    const double heightStep = std::abs(beginHeight - endHeight) * 0.5 + std::abs(offsetZ);
    const double step = std::max(widthStep, heightStep);
    // The tangent of the angle times no step would leave a change from round to rectangular
    // without any length, so the begin width stands in for it.
    if (std::abs(step) <= NoStep) {
        return beginWidth;
    }
    return std::tan(slopeAngle) * step;
}

double Transition::GetAngle() const {
    return GetField(angle);
}

void Transition::SetAngle(double slopeAngle) {
    SetField(angle, slopeAngle);
}

double Transition::GetOffsetY() const {
    return GetField(mTransitionOffsetY);
}

void Transition::SetOffsetY(double offset) {
    SetField(mTransitionOffsetY, offset);
}

double Transition::GetOffsetZ() const {
    return GetField(mTransitionOffsetZ);
}

void Transition::SetOffsetZ(double offset) {
    SetField(mTransitionOffsetZ, offset);
}

double Transition::GetLength() const {
    return AddParWrapper::GetDouble(GetAddPar(), StraightLength);
}

// Writes only into the parameters passed in; the element's own fields stay as they are. With fewer
// than two ports the length already in the parameters is kept.
void Transition::UpdateLength(KPS::Parameters& parameters) const {
    if (GetPortCount() < PortCount) {
        return;
    }
    const ODB::ConstRef<MEPPort> begin = GetPort(BeginPort);
    const ODB::ConstRef<MEPPort> end = GetPort(EndPort);
    const double length = CalculateLength(begin->GetWidth(), begin->GetHeight(), end->GetWidth(),
                                          end->GetHeight(), GetOffsetY(), GetOffsetZ(), GetAngle());
    // Goes through the virtual SetLength, so a derived class that overrides it receives the
    // computed length too.
    SetLength(parameters, length);
}

void Transition::SetLength(KPS::Parameters& parameters, double length) const {
    AddParWrapper::SetDouble(parameters, StraightLength, length);
}

Int32 Transition::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    // A failed check does not end the filling: the base still takes its fields, and only the angle
    // is left out.
    const bool transitionDefaults = QZ::Precondition(
        defaults.GetClassInfo()->IsCompatibleWith(TransitionDefault::GetClassInfoStatic()),
        "defElem.GetClassInfo ()->IsCompatibleWith (TransitionDefault::GetClassInfoStatic ())");
    // Any result of the base other than 0 is handed on at once, and the angle then keeps its old
    // value.
    if (const Int32 result = MEPElement::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }
    // Other settings have no angle to give.
    if (transitionDefaults && mask.IsFieldSet(TransitionDefault::SlopeAngle)) {
        // The static cast relies on the class check above, which is why transitionDefaults is part
        // of the condition.
        SetAngle(static_cast<const TransitionDefault&>(defaults).GetAngle());
    }
    return 0;
}

bool Transition::IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const {
    // The type has to be checked before the static cast below; an element of another class is
    // simply unequal.
    if (!QZ::Precondition(ODB::IsType<Transition>(other), "ODB::IsType<Transition> (mepElementRef)")) {
        return false;
    }
    const auto transition = ODB::StaticCast<const Transition>(other);
    // Compares the stored lengths, so lengths of 0.300000 and 0.300004 are equal and 0.30000 and
    // 0.30002 are not. The offsets are not compared here; they count only through the length. The
    // base is asked last, once both numbers agree.
    return std::abs(transition->GetLength() - GetLength()) <= RouteUpdaterTolerance &&
           std::abs(GetAngle() - transition->GetAngle()) <= RouteUpdaterTolerance &&
           MEPElement::IsEqualForRouteUpdater(other);
}

void Transition::ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) {
    const auto* transitionParameters = dynamic_cast<const TransitionConstructionParameters*>(&parameters);
    if (QZ::Precondition(transitionParameters != nullptr,
                         "dynamic_cast<const TransitionConstructionParameters*> (&constructionParameters)")) {
        // Set before the base call, so the new offsets are already in place when the base applies
        // its part. With parameters of another type the offsets stay unchanged and the base still
        // runs.
        SetOffsetY(transitionParameters->GetOffsetY());
        SetOffsetZ(transitionParameters->GetOffsetZ());
    }
    MEPElement::ApplyConstructionParameters(parameters);
}

// Compares the sections, not the ports' own sizes, and needs both: if either port or either
// section is null, there is no answer.
ODB::ConstRef<MEPPort> Transition::GetNarrowerEnd() const {
    if (GetPortCount() < PortCount) {
        return {};
    }
    const ODB::ConstRef<MEPPort> begin = GetPort(BeginPort);
    const ODB::ConstRef<MEPPort> end = GetPort(EndPort);
    if (begin.IsNull() || end.IsNull()) {
        return {};
    }
    const ODB::ConstRef<MEPCrossSectionData> beginSection = MEPPort::GetCrossSetionData(begin);
    const ODB::ConstRef<MEPCrossSectionData> endSection = MEPPort::GetCrossSetionData(end);
    if (beginSection.IsNull() || endSection.IsNull()) {
        return {};
    }
    return beginSection->IsNarrower(endSection) ? begin : end;
}

ODB::ConstRef<MEPPort> Transition::GetWiderEnd() const {
    const ODB::ConstRef<MEPPort> narrower = GetNarrowerEnd();
    if (narrower.IsNull()) {
        return {};
    }
    // Takes the port that GetNarrowerEnd did not choose instead of comparing again, so the two
    // functions cannot name the same port. If port 1 is the narrower, this gives port 0.
    return GetPort(narrower->GetIndex() == BeginPort ? EndPort : BeginPort);
}

}  // namespace MEPElem
