#include "DuctTakeOff/DuctTakeOffDefault.hpp"

#include "DuctTakeOff/DuctTakeOff.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/OwnFrameRecord.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace MEPElem {

namespace {

constexpr UInt8 RecordVersion = 1;

const SettingsSchema schema({}, {&DuctTakeOffDefault::classInfo, &TakeOffDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

QZ::ClassInfo DuctTakeOffDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "DuctTakeOffDefault", QZ::Guid("{D26A99CE-9CD1-4A86-A47C-7E671D0FD089}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ28, TakeOffDefault::classInfo, &DuctTakeOffDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&DuctTakeOffDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

DuctTakeOffDefault::DuctTakeOffDefault() = default;
DuctTakeOffDefault::DuctTakeOffDefault(const DuctTakeOffDefault& other) = default;
DuctTakeOffDefault& DuctTakeOffDefault::operator=(const DuctTakeOffDefault& other) = default;
DuctTakeOffDefault::~DuctTakeOffDefault() = default;

// The family's shared record is of version 2; this one holds the take-off settings' own.
QZ::ErrorCode DuctTakeOffDefault::Read(QZ::IChannel& ic) {
    return ReadOwnFrame(
        ic, classInfo, RecordVersion,
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        [&] { return TakeOffDefault::Read(ic); }, "TakeOffDefault::Read (ic)");
}

QZ::ErrorCode DuctTakeOffDefault::Write(QZ::OChannel& oc) const {
    return WriteOwnFrame(
        oc, classInfo, RecordVersion,
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): as in Read
        [&] { return TakeOffDefault::Write(oc); }, "TakeOffDefault::Write (oc)");
}

void DuctTakeOffDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    if (&source == this) {
        return;
    }
    QZ::Precondition(dynamic_cast<const DuctTakeOffDefault*>(&source) != nullptr, "source != nullptr",
                     "Bad cast in DuctTakeOffDefault::CopyInternal\n");
    // Past the family's own-class copy: the take-off settings decide what else they copy.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    TakeOffDefault::CopyInternal(source, mask);
    UpdateAddpar();
}

DuctTakeOffDefault::CompareResult DuctTakeOffDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                      const XQUtil::FieldMask& mask,
                                                                      XQUtil::FieldMask* differences) const {
    QZ::Precondition(dynamic_cast<const DuctTakeOffDefault*>(&other) != nullptr, "otherDefault != nullptr");
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): as in CopyInternal
    return TakeOffDefault::CompareInternal(other, mask, differences) == EDB::DefaultElem::Different
               ? EDB::DefaultElem::Different
               : EDB::DefaultElem::Equal;
}

void DuctTakeOffDefault::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                const XQUtil::FieldMask& mask) {
    QZ::Precondition(ODB::IsType<DuctTakeOff>(element), "ductTakeOff != nullptr",
                     "Bad cast in DuctTakeOffDefault::PickupDefaultsInternal\n");
    if (!ODB::IsType<MEPElement>(element)) {
        return;
    }
    const EDB::DefaultElem::NotificationGuard guard(*this);
    // Past the family's pick-up, which takes from its own element class only.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    MEPElementDefault::PickupDefaultsInternal(element, mask);
    UpdateAddpar();
    NotifyObservers(mask);
}

}  // namespace MEPElem
