/*
 * Gives the tee tool settings their one own value, the sizing method, and carries it through
 * copying, comparing, notification, pick-up from a tee, the binary record and XML; the junction or
 * MEP base classes handle the rest. Copying, pick-up and XML reading go through SetSizingMethod,
 * which announces a real change, while Init, assignment and binary reading store the member
 * directly. The static field SizingMethod is the key under which masks select the method and
 * observers learn of it. Both stored forms share one pair of byte conversions, so reading yields
 * one of the two known methods whatever byte was stored.
 */
#include "Tee/TeeDefault.hpp"

#include "ElementDatabase/ElementParameterSets.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Tee/Tee.hpp"

namespace MEPElem {

namespace {

using RouteGeneration::TeeSizingMethod;

// Read and Write both compare the frame's main version with this, so raising it makes Read skip
// the records stored under the old number.
constexpr UInt8 CurrentMainVersion = 1;
/// From this minor version on the record holds the sizing method.
constexpr UInt8 SizingMethodMinorVersion = 1;

// Part of the stored XML, as is the name below: WriteXML and ReadXML must agree on both, and a
// changed name no longer matches files already written.
constexpr const char* XMLElementName = "BranchDefault";
constexpr const char* XMLSizingMethodName = "SizingMethod";

/// The stored byte of a method. Only the smaller main run is stored as 1; everything else, damaged
/// values too, stands for the larger one.
TeeSizingMethod MethodFromByte(UInt8 stored) {
    return stored == static_cast<UInt8>(TeeSizingMethod::SmallerMainSegment)
               ? TeeSizingMethod::SmallerMainSegment
               : TeeSizingMethod::LargerMainSegment;
}

UInt8 ByteFromMethod(TeeSizingMethod method) {
    // Goes through MethodFromByte so that an enum value outside the two known ones is never
    // stored: a method holding 7 is written as the byte of LargerMainSegment.
    return static_cast<UInt8>(MethodFromByte(static_cast<UInt8>(method)));
}

}  // namespace

QZ::ClassInfo TeeDefault::classInfo = BuildAbstractDefaultClassInfo(
    "MEPElem::TeeDefault", QZ::Guid("{FAF5BCBD-66AD-479B-B905-C5C7D83E643E}"),
    QZ::ClassVersion{CurrentMainVersion, SizingMethodMinorVersion}, XQUtil::ClassSinceVQ27,
    JunctionDefault::classInfo,
    XQUtil::FieldMaskProperty(&TeeDefault::FieldMaskFunction, "FieldMaskFunction"));

// Defined below classInfo because its constructor receives it: within one source file, statics are
// initialised in the order of their definitions.
const XQUtil::Field TeeDefault::SizingMethod("{0A2C967F-9DC4-41F5-8C1A-85B854F93042}", TeeDefault::classInfo,
                                             EDB::GeometryAndPositioning.GetFieldGroup());

QZ::Owner<XQUtil::FieldMask> TeeDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<TeeDefault>(source);
}

TeeDefault::TeeDefault(const QZ::ClassInfo& ownClass)
    : JunctionDefault(ownClass), mSizingMethod(TeeSizingMethod::LargerMainSegment) {}
TeeDefault::TeeDefault(const TeeDefault& other) = default;
TeeDefault::~TeeDefault() = default;

TeeDefault& TeeDefault::operator=(const TeeDefault& other) {
    if (this == &other) {
        return *this;
    }
    // Set before the base assignment, so that the base's changes and the method fall under the
    // same guard.
    const NotificationGuard guard(*this);
    JunctionDefault::operator=(other);
    // Stored directly, not through SetSizingMethod: the notification with the full mask below
    // announces it.
    mSizingMethod = other.mSizingMethod;
    UpdateAddpar();
    NotifyObservers(XQUtil::FieldMask::Full(&classInfo));
    return *this;
}

void TeeDefault::Init() {
    mSizingMethod = TeeSizingMethod::LargerMainSegment;
}

void TeeDefault::SetSizingMethod(TeeSizingMethod method) {
    if (method == mSizingMethod) {
        return;
    }
    // Stored before the notification, because observers get these settings passed in and may ask
    // them for the new method.
    mSizingMethod = method;
    NotifyField(SizingMethod);
}

// Masks and comparison

QZ::Ref<XQUtil::FieldMask, QZ::Counter> TeeDefault::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo, &XQUtil::FieldMask::FullOf(&classInfo));
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> TeeDefault::GetFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> TeeDefault::GetComparisonMask() const {
    // The qualified call bypasses virtual dispatch: a derived class that overrides
    // GetFullFieldMask must override this method too if its own fields are to be compared.
    return TeeDefault::GetFullFieldMask();
}

void TeeDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* tee = dynamic_cast<const TeeDefault*>(&source);
    if (tee == nullptr || tee == this) {
        return;
    }
    JunctionDefault::CopyInternal(source, mask);
    if (mask.IsFieldSet(SizingMethod)) {
        SetSizingMethod(tee->mSizingMethod);
    }
    UpdateAddpar();
}

EDB::DefaultElem::CompareResult TeeDefault::CompareInternal(const EDB::DefaultElem& other,
                                                            const XQUtil::FieldMask& mask,
                                                            XQUtil::FieldMask* differences) const {
    const auto* tee = dynamic_cast<const TeeDefault*>(&other);
    if (tee == nullptr) {
        return Equal;
    }
    const CompareResult base = JunctionDefault::CompareInternal(other, mask, differences);
    // Stops early only when nobody collects the differences. With a mask to fill, the method is
    // still checked, so that a difference in it is recorded beside those of the junction.
    if (base == Different && differences == nullptr) {
        return Different;
    }
    if (mask.IsFieldSet(SizingMethod) && mSizingMethod != tee->mSizingMethod) {
        if (differences != nullptr) {
            differences->SetField(SizingMethod);
        }
        return Different;
    }
    // The method is equal or masked out, so the junction's result stands; it can still be
    // Different here when differences are being collected.
    return base;
}

void TeeDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                        const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    JunctionDefault::Notify(observer, changed, further);
    // An observer that only knows junction settings fails this cast and gets just the base
    // notification above.
    auto* teeObserver = dynamic_cast<ITeeDefaultObserver*>(observer);
    if (teeObserver != nullptr && changed->IsFieldSet(SizingMethod)) {
        teeObserver->SizingMethodChanged(*this);
    }
}

void TeeDefault::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                        const XQUtil::FieldMask& mask) {
    const NotificationGuard guard(*this);
    MEPElementDefault::PickupDefaultsInternal(element, mask);
    if (mask.IsFieldSet(SizingMethod)) {
        // For an element that is no tee the reference is null and the method keeps its value.
        const ODB::ConstRef<Tee> tee = AsTeeRef(element);
        if (!tee.IsNull()) {
            SetSizingMethod(tee->GetSizingMethod());
        }
    }
    NotifyObservers(mask);
}

// Binary form

QZ::ErrorCode TeeDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::NoError;  // a form of another release is left alone
    }
    if (const QZ::ErrorCode code = MEPElementDefault::Read(ic); QZ::Failed(code)) {
        return code;
    }
    // A version 1.0 record ends after the MEP settings, so the method keeps the value it had
    // before the call.
    if (frame.GetVersion().minor >= SizingMethodMinorVersion) {
        UInt8 stored = 0;
        if (QZ::Failed(ic.Read(stored))) {
            return ic.GetStatus();
        }
        // Assigned only after the byte was read without error, and without telling observers,
        // unlike ReadXML.
        mSizingMethod = MethodFromByte(stored);
    }
    return ic.GetStatus();
}

QZ::ErrorCode TeeDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::NoError;
    }
    return QZ::FirstError([&] { return MEPElementDefault::Write(oc); },
                          [&] {
                              // Follows the version of the frame, not the newest one: a 1.0 frame
                              // gets no byte, matching what Read expects of such a record.
                              return frame.GetVersion().minor >= SizingMethodMinorVersion
                                         ? oc.Write(ByteFromMethod(mSizingMethod))
                                         : QZ::NoError;
                          },
                          [&] { return oc.GetStatus(); });
}

// XML

QZ::ErrorCode TeeDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    const QZ::XMLTag tag(ox, XMLElementName);
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] { return ox.WriteVersion(*GetClassInfo()->GetVersion()); },
                          [&] { return MEPElementDefault::WriteXML(ox, name, flags); },
                          [&] { return ox.WriteXML(XMLSizingMethodName, ByteFromMethod(mSizingMethod)); });
}

QZ::ErrorCode TeeDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, XMLElementName);
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    // Covers both the base's reading and the setter below, so it has to be in place before the
    // first value is read.
    const NotificationGuard guard(*this);
    UInt8 stored = 0;
    const QZ::ErrorCode code = QZ::FirstError([&] { return MEPElementDefault::ReadXML(ix); },
                                              [&] { return ix.ReadXML(XMLSizingMethodName, stored); });
    if (!QZ::Failed(code)) {
        SetSizingMethod(MethodFromByte(stored));
    }
    return code;
}

}  // namespace MEPElem
