/*
 * Reads, writes, copies and compares abstract take-off settings by passing the work to
 * FittingDefault, since the class holds no values itself. Read and Write wrap the fitting record
 * in a frame of this class. CopyInternal and CompareInternal first report an object of another
 * class, then decide by a wider cast whether to go on, so the report alone does not end them.
 */
#include "TakeOff/TakeOffDefault.hpp"

#include "Foundation/Report.hpp"
#include "MEPElement/OwnFrameRecord.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace MEPElem {

namespace {

// Read and Write share this number. As a record of another version is skipped with success,
// raising it without a branch for version 1 would leave the settings at their present values when
// old records are read, with no error.
constexpr UInt8 RecordVersion = 1;

}  // namespace

QZ::ClassInfo TakeOffDefault::classInfo = BuildAbstractDefaultClassInfo(
    "TakeOffDefault", QZ::Guid("{FAD019EE-2AE5-48A1-B907-631C03EDD814}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ28, FittingDefault::classInfo,
    XQUtil::FieldMaskProperty(&TakeOffDefault::FieldMaskFunction, "FieldMaskFunction"));

TakeOffDefault::TakeOffDefault(const QZ::ClassInfo& ownClass) : AbstractFamilyDefault(ownClass) {}
TakeOffDefault::TakeOffDefault(const TakeOffDefault& other) = default;
TakeOffDefault& TakeOffDefault::operator=(const TakeOffDefault& other) = default;
TakeOffDefault::~TakeOffDefault() = default;

QZ::ErrorCode TakeOffDefault::Read(QZ::IChannel& ic) {
    return ReadOwnFrame(
        ic, classInfo, RecordVersion, [&] { return FittingDefault::Read(ic); }, "FittingDefault::Read (ic)");
}

QZ::ErrorCode TakeOffDefault::Write(QZ::OChannel& oc) const {
    return WriteOwnFrame(
        oc, classInfo, RecordVersion, [&] { return FittingDefault::Write(oc); },
        "FittingDefault::Write (oc)");
}

void TakeOffDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    // Copying onto itself ends here, before the class report and before UpdateAddpar.
    if (&source == this) {
        return;
    }
    QZ::Precondition(dynamic_cast<const TakeOffDefault*>(&source) != nullptr, "source != nullptr",
                     "Bad cast in TakeOffDefault::CopyInternal\n");
    if (dynamic_cast<const MEPElementDefault*>(&source) == nullptr) {
        return;
    }
    // Past the own-class copy of the abstract settings: fitting settings of another class are copied too, and
    // the fitting settings copy from fitting settings only.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    FittingDefault::CopyInternal(source, mask);
    // Comes last so that it works on the copied fitting values, not on the previous ones.
    UpdateAddpar();
}

TakeOffDefault::CompareResult TakeOffDefault::CompareInternal(const EDB::DefaultElem& other,
                                                              const XQUtil::FieldMask& mask,
                                                              XQUtil::FieldMask* differences) const {
    QZ::Precondition(dynamic_cast<const TakeOffDefault*>(&other) != nullptr, "otherDefault != nullptr");
    // Unrelated settings leave the differences mask untouched, so Equal does not prove that values
    // were compared.
    if (dynamic_cast<const FittingDefault*>(&other) == nullptr) {
        return EDB::DefaultElem::Equal;
    }
    // Past the own-class comparison of the abstract settings: fitting settings of another class compare too.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    return FittingDefault::CompareInternal(other, mask, differences) == EDB::DefaultElem::Different
               ? EDB::DefaultElem::Different
               : EDB::DefaultElem::Equal;
}

}  // namespace MEPElem
