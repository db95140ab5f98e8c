/*
 * Implements pipe settings that hold nozzle settings as a sub-default, with change notification,
 * versioned storage, and comparison and copying under a field mask. Setters compare before they
 * store, so a repeated value calls for no notification. Masked copying goes through those setters,
 * while Init and Read store into the members directly. The pipe class hands the nozzle its share
 * of a mask through NozzleSubMaskId and reads and writes the nozzle last. Read and Write have to
 * list the same values in the same order.
 */
#include "TestSettings.hpp"

#include "Foundation/Channel.hpp"

namespace Testing {

namespace {

constexpr QZ::ClassVersion PipeVersion{1, 1};
// Minor version from which the label is part of the stored data. A frame of version 1.0 has minor
// 0, fails the test against 1 and carries no label.
constexpr UInt8 LabelSinceMinor = 1;

// Tells whether a field differs and, if the caller passed a mask for differences, sets the field
// there. A field outside the mask counts as equal whatever its values are. Values are compared
// exactly, with no tolerance: 0.1 and 0.1000001 differ.
template <class T>
bool DiffersAt(const XQUtil::Field& field, const XQUtil::FieldMask& mask, const T& left, const T& right,
               XQUtil::FieldMask* differences) {
    if (!mask.IsFieldSet(field) || left == right) {
        return false;
    }
    if (differences != nullptr) {
        differences->SetField(field);
    }
    return true;
}

}  // namespace

// Stands ahead of the field that takes it, since statics of one source file are initialised in the
// order of their definitions.
QZ::ClassInfo NozzleSettings::classInfo(
    "Testing::NozzleSettings",
    {QZ::Guid("{7A0E5C31-94D2-4B6E-8F13-2C5A7E9B0D46}"), QZ::ClassVersion{1, 0},
     XQElem::ModelElementDefault::GetClassInfoStatic(),
     XQUtil::FieldMaskProperty(&XQUtil::MakeFieldMask<NozzleSettings>, "FieldMaskFunction")});
const XQUtil::Field NozzleSettings::Diameter("{1C4F7A92-3E6B-4D08-A5C1-9B2E4F6A8D30}",
                                             NozzleSettings::classInfo);

QZ::ClassInfo PipeSettings::classInfo("Testing::PipeSettings",
                                      {QZ::Guid("{E25B8D14-0A7C-4F39-B6E2-5D1C3A7F9E08}"), PipeVersion,
                                       XQElem::ModelElementDefault::GetClassInfoStatic(),
                                       XQUtil::FieldMaskProperty(&XQUtil::MakeFieldMask<PipeSettings>,
                                                                 "FieldMaskFunction")});
const XQUtil::Field PipeSettings::Width("{4B9D2E61-7F3A-4C05-8E1B-6A2D9C4F0B73}", PipeSettings::classInfo);
const XQUtil::Field PipeSettings::Label("{9E3A6C18-2B5D-4F71-A0C4-7D8E1B3F5A26}", PipeSettings::classInfo);
// Names the part of a pipe mask that holds nozzle fields. Comparing and copying look up the
// nozzle's mask with it, and GetSubDefaultFieldMaskId hands it out.
const XQUtil::SubFieldMaskId PipeSettings::NozzleSubMaskId("{C61F3B85-4D2A-4E97-B0D8-1A5C7E3F9B42}",
                                                           PipeSettings::classInfo,
                                                           NozzleSettings::classInfo);

QZ::ClassInfo InsulatedPipeSettings::classInfo("Testing::InsulatedPipeSettings",
                                               {QZ::Guid("{0D7C4A29-B815-4E63-9F2A-3E6B8D1C5F70}"),
                                                PipeSettings::GetClassInfoStatic()});
const XQUtil::Field InsulatedPipeSettings::Thickness("{6F2B9E47-C3D1-4A85-B7E0-4C9A2D6F1E38}",
                                                     InsulatedPipeSettings::classInfo);

void NozzleSettings::Init() {
    ModelElementDefault::Init();
    diameter = 0.1;
}

// The new value is stored before the notification, so whoever is told of the change already reads
// the new diameter.
void NozzleSettings::SetDiameter(double value) {
    if (value != diameter) {
        diameter = value;
        NotifyField(Diameter);
    }
}

// The steps are lambdas, so nothing is read until FirstError calls them; the status of the frame
// stands ahead of the data.
QZ::ErrorCode NozzleSettings::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return frame.GetStatus(); }, [&] { return ModelElementDefault::Read(ic); },
                          [&] { return ic.Read(diameter); });
}

QZ::ErrorCode NozzleSettings::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError([&] { return ModelElementDefault::Write(oc); }, [&] { return oc.Write(diameter); });
}

EDB::DefaultElem::CompareResult NozzleSettings::CompareInternal(const EDB::DefaultElem& other,
                                                                const XQUtil::FieldMask& mask,
                                                                XQUtil::FieldMask* differences) const {
    const auto* nozzle = dynamic_cast<const NozzleSettings*>(&other);
    // Settings of another class have no diameter to compare, so the result is Equal rather than
    // Different and the differences stay untouched.
    if (nozzle == nullptr) {
        return Equal;
    }
    bool different = ModelElementDefault::CompareInternal(other, mask, differences) == Different;
    // DiffersAt has to stand left of the || so that it runs even when a difference is already
    // known. With the operands swapped, short-circuiting would skip it and Diameter would be
    // absent from the differences.
    different = DiffersAt(Diameter, mask, diameter, nozzle->diameter, differences) || different;
    return different ? Different : Equal;
}

// Goes through SetDiameter, so copying an equal diameter raises no notification for it. A source
// of another class, or the object itself, changes nothing.
void NozzleSettings::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* nozzle = dynamic_cast<const NozzleSettings*>(&source);
    if (nozzle == nullptr || nozzle == this) {
        return;
    }
    ModelElementDefault::CopyInternal(source, mask);
    if (mask.IsFieldSet(Diameter)) {
        SetDiameter(nozzle->diameter);
    }
}

// Takes the class info of the class being built, so a derived class can pass its own. The derived
// part does not exist yet at this point, so it is the Init of this class that runs. Attaching
// comes last, when the nozzle is constructed and holds its defaults.
PipeSettings::PipeSettings(const QZ::ClassInfo& ownClass) : ModelElementDefault(ownClass) {
    PipeSettings::Init();
    AttachToDirectSubDefaults();
}

// The copied nozzle is a new object inside this one, so it is attached here just as in the other
// constructor.
PipeSettings::PipeSettings(const PipeSettings& other)
    : ModelElementDefault(other), width(other.width), label(other.label), nozzle(other.nozzle) {
    AttachToDirectSubDefaults();
}

PipeSettings& PipeSettings::operator=(const PipeSettings& other) {
    if (this != &other) {
        // The members are assigned directly, past the setters, so NotifyAll reports the change as
        // a whole, even when the values were equal. The guard lives to the end of this block and
        // spans both the assignments and NotifyAll.
        const NotificationGuard guard(*this);
        ModelElementDefault::operator=(other);
        width = other.width;
        label = other.label;
        nozzle = other.nozzle;
        NotifyAll();
    }
    return *this;
}

void PipeSettings::Init() {
    ModelElementDefault::Init();
    width = 0.2;
    label = DefaultLabel;
    nozzle.Init();
}

void PipeSettings::SetWidth(double value) {
    if (value != width) {
        width = value;
        NotifyField(Width);
    }
}

void PipeSettings::SetInfoString(const QZ::UniString& value) {
    if (value != label) {
        label = value;
        NotifyField(Label);
    }
}

void PipeSettings::IncrementInfoNum() {
    // Works on a copy: SetInfoString compares with the member, so a label incremented in place
    // would look unchanged and raise no notification.
    QZ::UniString next = label;
    DefaultElem::IncrementInfoNum(next);
    SetInfoString(next);
}

void PipeSettings::EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) {
    function(nozzle);
}

void PipeSettings::EnumerateDirectSubDefaultsConst(
    const std::function<void(const EDB::DefaultElem&)>& function) const {
    function(nozzle);
}

bool PipeSettings::GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault,
                                            XQUtil::SubFieldMaskId& id) const {
    // Identity is decided by address, not by value: an equal nozzle inside other pipe settings
    // gives false and leaves id as it was.
    if (&subDefault != &nozzle) {
        return false;
    }
    id = NozzleSubMaskId;
    return true;
}

// For a frame of version 1.0 the test 0 >= 1 is false: the label keeps the value it had, and the
// nozzle is read straight after the width.
QZ::ErrorCode PipeSettings::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return frame.GetStatus(); }, [&] { return ModelElementDefault::Read(ic); },
        [&] { return ic.Read(width); },
        [&] { return frame.GetVersion().minor >= LabelSinceMinor ? ic.Read(label) : QZ::NoError; },
        [&] { return nozzle.Read(ic); });
}

// Mirrors Read step by step. The version test is repeated so that a frame of version 1.0 gets no
// label, which Read would take for the start of the nozzle.
QZ::ErrorCode PipeSettings::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return ModelElementDefault::Write(oc); }, [&] { return oc.Write(width); },
        [&] { return frame.GetVersion().minor >= LabelSinceMinor ? oc.Write(label) : QZ::NoError; },
        [&] { return nozzle.Write(oc); });
}

void PipeSettings::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                          const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    ModelElementDefault::Notify(observer, changed, further);
    // Observers of other kinds get no more than the base class call above, and a change of the
    // label alone stops here too, as its mask lacks Width.
    if (auto* pipeObserver = dynamic_cast<IPipeSettingsObserver*>(observer);
        pipeObserver != nullptr && changed->IsFieldSet(Width)) {
        pipeObserver->WidthChanged(*this);
    }
}

EDB::DefaultElem::CompareResult PipeSettings::CompareInternal(const EDB::DefaultElem& other,
                                                              const XQUtil::FieldMask& mask,
                                                              XQUtil::FieldMask* differences) const {
    const auto* pipe = dynamic_cast<const PipeSettings*>(&other);
    if (pipe == nullptr) {
        return Equal;
    }
    bool different = ModelElementDefault::CompareInternal(other, mask, differences) == Different;
    // As in the nozzle, each comparison stands before the ||, so one differing field does not hide
    // the next: with width and label both changed, both are recorded.
    different = DiffersAt(Width, mask, width, pipe->width, differences) || different;
    different = DiffersAt(Label, mask, label, pipe->label, differences) || different;
    const XQUtil::FieldMask& nozzleMask = mask.GetSubMask(NozzleSubMaskId);
    // The nozzle records its differences straight in the sub-mask of the caller's mask. A null
    // pointer stays null, since there is then no mask to take a part of.
    XQUtil::FieldMask* nozzleDifferences =
        differences != nullptr ? &differences->GetSubMask(NozzleSubMaskId) : nullptr;
    different = nozzle.Compare(pipe->nozzle, nozzleMask, nozzleDifferences) == Different || different;
    return different ? Different : Equal;
}

void PipeSettings::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* pipe = dynamic_cast<const PipeSettings*>(&source);
    if (pipe == nullptr || pipe == this) {
        return;
    }
    ModelElementDefault::CopyInternal(source, mask);
    if (mask.IsFieldSet(Width)) {
        SetWidth(pipe->width);
    }
    if (mask.IsFieldSet(Label)) {
        SetInfoString(pipe->label);
    }
    // Nozzle fields are chosen by their own sub-mask, apart from the bits for Width and Label.
    nozzle.Copy(pipe->nozzle, mask.GetSubMask(NozzleSubMaskId));
}

}  // namespace Testing
