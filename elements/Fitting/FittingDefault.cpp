/*
 * Implements the layer that fitting settings share on top of the MEP settings. The base class
 * copies, compares and notifies; this layer checks the class of the other settings, and refreshes
 * the library part's parameters through UpdateAddpar after each copy. Concrete settings pass in
 * their own class info and inherit the rest.
 */
#include "Fitting/FittingDefault.hpp"

#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace MEPElem {

QZ::ClassInfo FittingDefault::classInfo = BuildAbstractDefaultClassInfo(
    "FittingDefault", QZ::Guid("{7BD9D6A5-67A4-4E5B-97E3-B938C29D4D6B}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, *MEPElementDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&FittingDefault::FieldMaskFunction, "FieldMaskFunction"));

QZ::Owner<XQUtil::FieldMask> FittingDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<FittingDefault>(source);
}

FittingDefault::FittingDefault(const QZ::ClassInfo& ownClass) : MEPElementDefault(ownClass) {}
FittingDefault::FittingDefault(const FittingDefault& other) = default;
FittingDefault::~FittingDefault() = default;

FittingDefault& FittingDefault::operator=(const FittingDefault& other) {
    if (this == &other) {
        return *this;
    }
    // Lives until the function returns, so the copying, the update and the notification all happen
    // under it.
    const NotificationGuard guard(*this);
    MEPElementDefault::operator=(other);
    // The order counts: the values first, then the parameters that follow from them, then the
    // notification, so that observers are not told of values whose parameters are still old.
    UpdateAddpar();
    NotifyObservers(XQUtil::FieldMask::Full(&classInfo));
    return *this;
}

void FittingDefault::Init() {}

void FittingDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    // The pointer cast gives null for settings of another class, so these are ignored quietly,
    // whereas the reference cast in CompareInternal throws.
    if (&source == this || dynamic_cast<const FittingDefault*>(&source) == nullptr) {
        return;
    }
    MEPElementDefault::CopyInternal(source, mask);
    UpdateAddpar();
}

EDB::DefaultElem::CompareResult FittingDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                const XQUtil::FieldMask& mask,
                                                                XQUtil::FieldMask* differences) const {
    const auto& fitting = dynamic_cast<const FittingDefault&>(other);
    return MEPElementDefault::CompareInternal(fitting, mask, differences) == Different ? Different : Equal;
}

void FittingDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                            const XQUtil::FieldMask* further) {
    // Only the observer and `changed` are tested here; `further` is passed on as it comes, null
    // included.
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    MEPElementDefault::Notify(observer, changed, further);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> FittingDefault::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo, &XQUtil::FieldMask::FullOf(&classInfo));
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> FittingDefault::GetFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> FittingDefault::GetComparisonMask() const {
    // The qualified name switches off virtual dispatch. A derived class that overrides only
    // GetFullFieldMask still gets the mask of this class here.
    return FittingDefault::GetFullFieldMask();
}

XQAttr::MEPDomain FittingDefault::GetDomain() const {
    return XQAttr::MEPDomain::None;
}

}  // namespace MEPElem
