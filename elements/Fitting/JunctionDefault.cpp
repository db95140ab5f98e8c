/*
 * Adds the straight length of the main run to the fitting settings. The length is not a field of
 * this class but a parameter of the default library part, so copying and comparing leave the
 * values to FittingDefault. This layer adds the class checks, refreshes the parameters with
 * UpdateAddpar after values have been taken over, and builds its field masks from its own class
 * information.
 */
#include "Fitting/JunctionDefault.hpp"

#include "AddParWrapper.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

constexpr const char* StraightLengthParam = "MEP_StraightLength";

}  // namespace

QZ::ClassInfo JunctionDefault::classInfo = BuildAbstractDefaultClassInfo(
    "JunctionDefault", QZ::Guid("{7CFFFCEA-4AFA-414B-A545-3FD92F9C8D66}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FittingDefault::classInfo,
    XQUtil::FieldMaskProperty(&JunctionDefault::FieldMaskFunction, "FieldMaskFunction"));

QZ::Owner<XQUtil::FieldMask> JunctionDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<JunctionDefault>(source);
}

JunctionDefault::JunctionDefault(const QZ::ClassInfo& ownClass) : FittingDefault(ownClass) {}
JunctionDefault::JunctionDefault(const JunctionDefault& other) = default;
JunctionDefault::~JunctionDefault() = default;

JunctionDefault& JunctionDefault::operator=(const JunctionDefault& other) {
    if (this == &other) {
        return *this;
    }
    // The guard lives until the function returns, so it spans the base assignment, the parameter
    // update and the notification.
    const NotificationGuard guard(*this);
    FittingDefault::operator=(other);
    // Runs after the base has taken the new values and before observers are told, so that they
    // meet settings already brought up to date.
    UpdateAddpar();
    NotifyObservers(XQUtil::FieldMask::Full(&classInfo));
    return *this;
}

void JunctionDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    // A source of another class, such as plain fitting settings, is ignored without an error and
    // changes nothing.
    if (&source == this || dynamic_cast<const JunctionDefault*>(&source) == nullptr) {
        return;
    }
    FittingDefault::CopyInternal(source, mask);
    UpdateAddpar();
}

EDB::DefaultElem::CompareResult JunctionDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                 const XQUtil::FieldMask& mask,
                                                                 XQUtil::FieldMask* differences) const {
    // The reference cast throws std::bad_cast for settings of another class, where CopyInternal
    // just returns.
    const auto& junction = dynamic_cast<const JunctionDefault&>(other);
    return FittingDefault::CompareInternal(junction, mask, differences) == Different ? Different : Equal;
}

void JunctionDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                             const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    FittingDefault::Notify(observer, changed, further);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> JunctionDefault::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo, &XQUtil::FieldMask::FullOf(&classInfo));
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> JunctionDefault::GetFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> JunctionDefault::GetComparisonMask() const {
    // The qualified call bypasses virtual dispatch: a derived class that overrides
    // GetFullFieldMask still compares with this class's mask until it overrides this method too.
    return JunctionDefault::GetFullFieldMask();
}

double JunctionDefault::GetLength() const {
    return AddParWrapper::GetDouble(GetMainSymbParameters(), StraightLengthParam);
}

void JunctionDefault::SetLength(double length) {
    KPS::Parameters parameters(GetMainSymbParameters());
    // Leaving before the write keeps the settings untouched: after SetLength(2.5) on a part
    // without the parameter, GetLength still reads 0.
    if (!AddParWrapper::IsParamAvailable(parameters, StraightLengthParam)) {
        return;
    }
    AddParWrapper::SetDouble(parameters, StraightLengthParam, length);
    SetMainSymbParameters(parameters);
}

}  // namespace MEPElem
