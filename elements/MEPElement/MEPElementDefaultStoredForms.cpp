/*
 * Saves and loads MEPElementDefault in three forms: a versioned binary channel, XML and a keyed
 * object state. The binary and XML forms carry the whole base followed by the whole main symbol
 * default. The object state adds to the base only the library part's name and the insulation
 * values, so restoring it starts from the part's default parameters and lays the stored values
 * over them. The loading paths hold a NotificationGuard while they change the default.
 */
#include <string>

#include "Diagnostics.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "Kernel/KernelInterface.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "MEPElement/MEPElementDefaultParameters.hpp"
#include "MEPElement/MEPElementDefaultRecord.hpp"
#include "PartRuntime/LibPart.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "Registration/ObjectStateSchemas.hpp"

namespace MEPElem {

namespace {

using MEPElementDefaultParameters::IsMEPParameterList;
using MEPElementDefaultRecord::CurrentMainVersion;
using MEPElementDefaultRecord::CurrentVersion;

/// Version 1.0 kept the info string and the layer after the main symbol settings.
constexpr UInt8 OwnInfoAndLayerUntilMinor = 0;

// The schema, Store and RestoreValidated share these keys. Renaming one would leave the values in
// states stored under the old key unfound.
constexpr const char* LibPartKey = "libpart";
constexpr const char* HasInsulationKey = "hasInsulation";
constexpr const char* InsulationThicknessKey = "insulationThickness";

const QZ::ObjectState::Schema& GetOwnSchema() {
    static const QZ::ObjectState::Schema schema{
        {.key = LibPartKey,
         .type = QZ::ObjectState::Type::Text,
         .optionality = QZ::ObjectState::Optionality::Optional,
         .description = "Name of the MEP libpart to use"},
        {.key = HasInsulationKey,
         .type = QZ::ObjectState::Type::Bool,
         .optionality = QZ::ObjectState::Optionality::Optional},
        {.key = InsulationThicknessKey,
         .type = QZ::ObjectState::Type::Real,
         .optionality = QZ::ObjectState::Optionality::Optional},
    };
    return schema;
}

}  // namespace

/// The own fields and those of the bases. The bases live in the host, which is set up before this module.
const QZ::ObjectState::Schema& MEPElementDefaultRecord::GetSchema() {
    // Built on the first call and kept from then on. Being local to the function, it asks for the
    // base's class info at that moment and not during static initialization.
    static const QZ::ObjectState::Schema schema =
        BuildFullObjectStateSchema(GetOwnSchema(), *XQElem::ModelElementDefault::GetClassInfoStatic());
    return schema;
}

// Stored forms

QZ::ErrorCode MEPElementDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::NoError;  // a form of another release: nothing of it is taken
    }
    return ReadVersion1(ic, frame.GetVersion());
}

// For a caller that has already opened the frame: it takes the version from that frame and opens
// none itself. The main version is not compared here, unlike in Read.
QZ::ErrorCode MEPElementDefault::ReadVersion1HackForVQ27(QZ::IChannel& ic, const QZ::InputFrame& frame) {
    return ReadVersion1(ic, frame.GetVersion());
}

QZ::ErrorCode MEPElementDefault::ReadVersion1(QZ::IChannel& ic, QZ::ClassVersion version) {
    // Declared before the first read, so the base, the main symbol and the two setters below all
    // change under one guard, which ends on each return path.
    const NotificationGuard guard(*this);
    // Version 1.0 has minor 0, so 0 <= 0 holds and the two extra fields are expected; for the
    // current 1.1 the test 1 <= 0 fails and they are skipped.
    const bool ownInfoAndLayer = version.minor <= OwnInfoAndLayerUntilMinor;
    QZ::UniString infoString;
    ADB::AttributeIndex layer;
    // The steps must keep the order of WriteVersion1, since the binary form has no keys here:
    // swapping two of them would read one field's bytes as another's.
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return Warned(ModelElementDefault::Read(ic), "ModelElementDefault::Read (ic)"); },
        [&] { return Warned(mainSymbDefault.Read(ic), "mainSymbDefault.Read (ic)"); },
        [&] { return ownInfoAndLayer ? Warned(ic.Read(infoString), "ic.Read (infoString)") : QZ::NoError; },
        [&] { return ownInfoAndLayer ? Warned(layer.Read(ic), "layer.Read (ic)") : QZ::NoError; });
    if (QZ::Failed(code)) {
        return code;
    }
    // Both values wait in locals until all reads have succeeded. They are applied last, so they
    // replace whatever info string and layer the base and the main symbol brought along.
    if (ownInfoAndLayer) {
        SetInfoString(infoString);
        mainSymbDefault.SetLayer(layer);
    }
    // The steps' own codes were good; the channel's status is still returned so that an error
    // recorded only there reaches the caller.
    return ic.GetStatus();
}

QZ::ErrorCode MEPElementDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // Mirrors Read: for a frame with another main version no fields are written, and that counts
    // as success.
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::NoError;
    }
    return WriteVersion1(oc, frame.GetVersion());
}

QZ::ErrorCode MEPElementDefault::WriteVersion1(QZ::OChannel& oc, QZ::ClassVersion version) const {
    // The frame decides the version, so this may also write the 1.0 layout, with the info string
    // and layer at the end where ReadVersion1 looks for them.
    const bool ownInfoAndLayer = version.minor <= OwnInfoAndLayerUntilMinor;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ModelElementDefault::Write(oc); }, [&] { return mainSymbDefault.Write(oc); },
        [&] { return ownInfoAndLayer ? oc.Write(GetInfoString()) : QZ::NoError; },
        [&] { return ownInfoAndLayer ? GetLayer().Write(oc) : QZ::NoError; });
    return QZ::Failed(code) ? code : oc.GetStatus();
}

QZ::ErrorCode MEPElementDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    const QZ::XMLTag tag(ox, "MEPElementDefault");
    // Base before main symbol, as in ReadXML. The tag object lives until the return, so both are
    // written while the element is open.
    return QZ::FirstError([&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(CurrentVersion); },
                          [&] { return ModelElementDefault::WriteXML(ox, name, flags); },
                          [&] { return mainSymbDefault.WriteXML(ox, name, flags); });
}

QZ::ErrorCode MEPElementDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "MEPElementDefault");
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    // The element's version is not asked: its children are read by name whatever release wrote them.
    const NotificationGuard guard(*this);
    return QZ::FirstError([&] { return ModelElementDefault::ReadXML(ix); },
                          [&] { return mainSymbDefault.ReadXML(ix); });
}

// Leaves out what does not apply: the part name when no part is set, and both insulation keys when
// the part lacks the parameter that shows insulation.
QZ::ErrorStatus MEPElementDefault::Store(QZ::ObjectState& os) const {
    if (QZ::ErrorStatus status = ModelElementDefault::Store(os); !status.IsOk()) {
        return status;
    }
    // Pairs a failed Add with the key concerned, so the message tells which entry clashed with one
    // already written, for instance by the base.
    const auto added = [](QZ::ErrorCode code, std::string_view key) -> QZ::ErrorStatus {
        if (QZ::Failed(code)) {
            return {code, "The object state holds \"" + QZ::String(key) + "\" already."};
        }
        return {};
    };
    if (!GetMainSymbLibPartId().IsNull()) {
        if (QZ::ErrorStatus status = added(os.Add(LibPartKey, GetMainSymbLibPartId().GetName()), LibPartKey);
            !status.IsOk()) {
            return status;
        }
    }
    if (!SupportsInsulation()) {
        return {};
    }
    if (QZ::ErrorStatus status = added(os.Add(HasInsulationKey, HasInsulation()), HasInsulationKey);
        !status.IsOk()) {
        return status;
    }
    return added(os.Add(InsulationThicknessKey, GetInsulationThickness()), InsulationThicknessKey);
}

// The part is looked up and checked before anything is modified, so an unknown name or a part of
// another kind leaves the default as it was. Only then are the base, the part, its parameters and
// the insulation values set, in that order.
QZ::ErrorStatus MEPElementDefault::RestoreValidated(const QZ::ObjectState& os) {
    QZ::UniString name;
    os.Get(LibPartKey, name);  // empty when absent
    const LM::LibrarySet* librarySet = DeprecatedDontUse::GetInterface()->GetCurrentLibrarySet();
    const LM::LibPart* part = librarySet != nullptr ? librarySet->Name2LibPart(name) : nullptr;
    if (part == nullptr) {
        return {QZ::ErrorCode::BadParameter,
                "'" + name.ToUtf8() + "' does not name a valid libpart in the current library"};
    }
    const KPS::Parameters& defaults = part->GetDefaultParameters();
    // One of the four names that IsMEPParameterList looks for is enough to accept the part.
    if (!IsMEPParameterList(defaults)) {
        return {QZ::ErrorCode::BadParameter,
                "'" + name.ToUtf8() + "' is not an MEP libpart: choose a part that has connections"};
    }
    const NotificationGuard guard(*this);
    if (QZ::ErrorStatus status = ModelElementDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    SetMainSymbLibPartId(part->GetId());
    // Must come before the insulation values: SetInsulation and SetInsulationThickness edit the
    // current list, and storing the defaults after them would wipe out their changes.
    SetMainSymbParameters(defaults);
    bool hasInsulation = false;
    // The two insulation keys are independent and optional. When one cannot be read, the value
    // from the part's defaults stays.
    if (!QZ::Failed(os.Get(HasInsulationKey, hasInsulation))) {
        SetInsulation(hasInsulation);
    }
    double thickness = 0.0;
    if (!QZ::Failed(os.Get(InsulationThicknessKey, thickness))) {
        SetInsulationThickness(thickness);
    }
    return {};
}

}  // namespace MEPElem
