/*
 * Converts the settings of a library-part object to and from three stored forms: a binary record,
 * XML and a keyed object state. The binary form is purely positional, so ReadValues and
 * WriteValues have to list the values in the same order, while the other two forms name each
 * value. Each reader fills a copy of the current values and puts it in place only after the last
 * step succeeded, so a failed read leaves this class's own values as they were. Whatever a stored
 * form does not contain keeps its current value. Read and ReadXML replace the values directly,
 * whereas RestoreValidated goes through Assign and so announces the changes.
 */
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ToolSettings/KPSObjectDefault.hpp"
#include "ToolSettings/KPSObjectDefaultRecord.hpp"
#include "ToolSettings/VersionCheck.hpp"

namespace XQElem {

namespace {

using Values = KPSObjectDefault::Values;
using KPSObjectDefaultRecord::CurrentMainVersion;
using KPSObjectDefaultRecord::StoryAutomationSinceMinor;
// Written into the XML form, and also assumed for XML that carries no version of its own.
constexpr QZ::ClassVersion KPSObjectDefaultVersion = KPSObjectDefaultRecord::Version;

// Builds a schema entry that may be missing; RestoreValidated keeps the current value for such a
// key.
QZ::ObjectState::Field Optional(const char* key, QZ::ObjectState::Type type) {
    return {.key = key, .type = type, .optionality = QZ::ObjectState::Optionality::Optional};
}

// In the binary form the index reads its own layout; the XML and object-state forms hold a plain
// number instead.
QZ::ErrorCode ReadAttribute(QZ::IChannel& ic, ADB::AttributeIndex& index) {
    return index.Read(ic);
}

// Reads the values in exactly the order in which WriteValues puts them out. The record holds no
// names, so a value inserted, dropped or moved on one side only would shift everything after it.
// On failure v may be partly filled, which is why callers pass a copy.
QZ::ErrorCode ReadValues(QZ::IChannel& ic, Values& v, QZ::ClassVersion version) {
    return QZ::FirstError(
        [&] { return ReadAll(ic, v.libPartId, v.creatorToolUnID, v.parameters); },
        [&] { return ReadAttribute(ic, v.layer); }, [&] { return ic.Read(v.homeStory); },
        [&] { return ic.Read(v.level); }, [&] { return ic.Read(v.infoString); },
        [&] { return ic.Read(v.fixPoint); }, [&] { return ic.Read(v.onePen); },
        [&] { return ic.Read(v.pen); }, [&] { return ic.Read(v.useSymbMaterial); },
        [&] { return ReadAttribute(ic, v.material); }, [&] { return ic.Read(v.useSymbLineType); },
        [&] { return ReadAttribute(ic, v.lineType); }, [&] { return ic.Read(v.useSymbSectAttrs); },
        [&] { return ReadAttribute(ic, v.sideFill); }, [&] { return ic.Read(v.contourPen); },
        [&] { return ic.Read(v.sideFillPen); }, [&] { return ic.Read(v.sideFillBGPen); },
        [&] { return v.visibilityOnStories.Read(ic); }, [&] { return ic.Read(v.reflected); },
        [&] { return ic.Read(v.angle); }, [&] { return ic.Read(v.xRatioOrSize); },
        [&] { return ic.Read(v.yRatioOrSize); },
        [&] {
            // These two values stand at the end of the record and not at their places in Values,
            // so a 1.0 record is simply the beginning of a 1.1 record. For minor version 0 nothing
            // more is read: asking for them would take bytes that belong to whatever follows. A
            // further value needs a new minor version and a place after these.
            return version.minor >= StoryAutomationSinceMinor
                       ? QZ::ReadAll(ic, v.autoOnStoryVisibility, v.useXYFixSize)
                       : QZ::NoError;
        });
}

// Counterpart of ReadValues. The version is the one the caller's frame states, so the values
// written match what a reader will expect from that frame.
QZ::ErrorCode WriteValues(QZ::OChannel& oc, const Values& v, QZ::ClassVersion version) {
    QZ::WriteAll(oc, v.libPartId, v.creatorToolUnID, v.parameters);
    QZ::WriteAll(oc, v.layer, v.homeStory, v.level, v.infoString, v.fixPoint, v.onePen, v.pen,
                 v.useSymbMaterial, v.material, v.useSymbLineType, v.lineType, v.useSymbSectAttrs, v.sideFill,
                 v.contourPen, v.sideFillPen, v.sideFillBGPen, v.visibilityOnStories, v.reflected, v.angle,
                 v.xRatioOrSize, v.yRatioOrSize);
    // A 1.0 frame ends after yRatioOrSize; a 1.1 frame goes on with these two flags.
    if (version.minor >= StoryAutomationSinceMinor) {
        QZ::WriteAll(oc, v.autoOnStoryVisibility, v.useXYFixSize);
    }
    // The results of the single writes are not looked at; the channel's status answers for all of
    // them.
    return oc.GetStatus();
}

// Serves both directions: the writer takes the digit at a position, the reader takes the position
// of a digit. The order of the characters is therefore part of the stored form, and lower-case
// digits are not accepted when reading.
constexpr std::string_view HexDigits = "0123456789ABCDEF";

/// The parameters in XML: the hexadecimal text of their binary form, which keeps every type and flag.
QZ::ErrorCode WriteParametersXML(QZ::XMLOChannel& ox, std::string_view name,
                                 const KPS::Parameters& parameters) {
    // Collects the binary form in memory, apart from the XML channel.
    QZ::OChannel oc;
    // An error here is known only to the local channel, so it is handed on to ox, by which the
    // caller learns of it.
    if (QZ::Failed(parameters.Write(oc))) {
        return ox.Fail(oc.GetStatus(), oc.GetErrorStatus().GetMessage());
    }
    QZ::String text;
    // Each byte becomes two characters.
    text.reserve(oc.GetBytes().size() * 2);
    for (const UInt8 byte : oc.GetBytes()) {
        // The high half comes first: 0x3A gives 3 and then 10, which is the text "3A".
        // ReadParametersXML relies on this order.
        text += HexDigits[byte >> 4];
        text += HexDigits[byte & 0xF];
    }
    return ox.WriteXML(name, QZ::UniString(std::move(text)));
}

// Undoes WriteParametersXML: checks the text, turns each pair of digits back into a byte and lets
// the parameters read themselves from the bytes. If that last step fails, the parameters may have
// been changed in part, so the caller hands in a copy.
QZ::ErrorCode ReadParametersXML(QZ::XMLIChannel& ix, std::string_view name, KPS::Parameters& parameters) {
    QZ::UniString text;
    if (QZ::Failed(ix.ReadXML(name, text))) {
        return ix.GetStatus();
    }
    const QZ::String& hex = text.ToUtf8();
    // Valid only for characters found in HexDigits; for others find returns npos, which is no
    // digit value. The test that follows has to come before the first call.
    const auto digit = [](char c) { return static_cast<Int32>(HexDigits.find(c)); };
    // An odd length would leave the last byte with half its digits, and the loop below would index
    // past the last character. An empty text passes, and the outcome is then up to
    // parameters.Read.
    if (hex.size() % 2 != 0 || hex.find_first_not_of(HexDigits) != QZ::String::npos) {
        return ix.Fail(QZ::ErrorCode::ReadFailed,
                       "The library-part parameters of the tool settings are damaged.");
    }
    QZ::Array<UInt8> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        // The shift binds tighter than the bitwise or: "3A" gives 3 << 4 | 10, that is 48 + 10 =
        // 58 or 0x3A.
        bytes.push_back(static_cast<UInt8>(digit(hex[i]) << 4 | digit(hex[i + 1])));
    }
    QZ::IChannel ic(bytes);
    if (QZ::Failed(parameters.Read(ic))) {
        // The text was proper hexadecimal but its bytes were not readable parameters; the inner
        // channel's message is added because ic ends with this function.
        return ix.Fail(QZ::ErrorCode::ReadFailed,
                       "The library-part parameters of the tool settings are damaged: " +
                           ic.GetErrorStatus().GetMessage().ToUtf8());
    }
    return QZ::NoError;
}

// Stores the index as a plain number, from which ReadAttributeXML makes an index again with
// CreateAttributeIndex.
QZ::ErrorCode WriteAttributeXML(QZ::XMLOChannel& ox, std::string_view name,
                                const ADB::AttributeIndex& index) {
    return ox.WriteXML(name, index.ToQZAttributeIndex_Deprecated());
}

// The number goes into a local first, so index keeps its value when the read fails.
QZ::ErrorCode ReadAttributeXML(QZ::XMLIChannel& ix, std::string_view name, ADB::AttributeIndex& index) {
    Int32 number = 0;
    if (QZ::Failed(ix.ReadXML(name, number))) {
        return ix.GetStatus();
    }
    index = ADB::CreateAttributeIndex(number);
    return QZ::NoError;
}

// Writes every value, with no choice by version, because WriteXML always states the current one.
// The names and their order have to agree with ReadValuesXML.
QZ::ErrorCode WriteValuesXML(QZ::XMLOChannel& ox, const Values& v) {
    {
        // The tag object lives only in this inner scope, so the element ends before CreatorToolId
        // begins. In a shared scope the later elements would end up inside it.
        const QZ::XMLTag part(ox, "LibPartId");
        QZ::FirstError([&] { return ox.WriteXML("MainGuid", v.libPartId.GetMainGuid()); },
                       [&] { return ox.WriteXML("RevisionGuid", v.libPartId.GetRevisionGuid()); },
                       [&] { return ox.WriteXML("Name", v.libPartId.GetName()); });
    }
    {
        const QZ::XMLTag creator(ox, "CreatorToolId");
        QZ::FirstError([&] { return ox.WriteXML("MainGuid", v.creatorToolUnID.GetMain()); },
                       [&] { return ox.WriteXML("RevisionGuid", v.creatorToolUnID.GetRevision()); });
    }
    // AutoOnStoryVisibility follows VisibilityOnStories here, unlike in the binary record, where
    // it comes after all the values of version 1.0.
    return QZ::FirstError(
        [&] { return WriteParametersXML(ox, "LibraryPartData", v.parameters); },
        [&] { return WriteAttributeXML(ox, "Layer", v.layer); },
        [&] { return ox.WriteXML("HomeStory", v.homeStory); }, [&] { return ox.WriteXML("Level", v.level); },
        [&] { return ox.WriteXML("InfoString", v.infoString); },
        [&] { return ox.WriteXML("FixPoint", v.fixPoint); }, [&] { return ox.WriteXML("OnePen", v.onePen); },
        [&] { return ox.WriteXML("Pen", v.pen); },
        [&] { return ox.WriteXML("UseSymbMaterial", v.useSymbMaterial); },
        [&] { return WriteAttributeXML(ox, "Material", v.material); },
        [&] { return ox.WriteXML("UseSymbLineType", v.useSymbLineType); },
        [&] { return WriteAttributeXML(ox, "LineType", v.lineType); },
        [&] { return ox.WriteXML("UseSymbSectAttrs", v.useSymbSectAttrs); },
        [&] { return WriteAttributeXML(ox, "SideFill", v.sideFill); },
        [&] { return ox.WriteXML("ContourPen", v.contourPen); },
        [&] { return ox.WriteXML("SideFillPen", v.sideFillPen); },
        [&] { return ox.WriteXML("SideFillBGPen", v.sideFillBGPen); },
        [&] { return ox.WriteXML("VisibilityOnStories", v.visibilityOnStories); },
        [&] { return ox.WriteXML("AutoOnStoryVisibility", v.autoOnStoryVisibility); },
        [&] { return ox.WriteXML("Reflected", v.reflected); }, [&] { return ox.WriteXML("Angle", v.angle); },
        [&] { return ox.WriteXML("XRatioOrSize", v.xRatioOrSize); },
        [&] { return ox.WriteXML("YRatioOrSize", v.yRatioOrSize); },
        [&] { return ox.WriteXML("UseXYFixSize", v.useXYFixSize); });
}

// Reads the elements in the order of WriteValuesXML. The version decides only about the two values
// that 1.0 did not have; v keeps what it held for those, and may be partly filled when a step
// fails.
QZ::ErrorCode ReadValuesXML(QZ::XMLIChannel& ix, Values& v, QZ::ClassVersion version) {
    // A step of its own so that its tag object is gone before the next element is read.
    const auto readLibPartId = [&] {
        const QZ::XMLITag part(ix, "LibPartId");
        QZ::Guid main;
        QZ::Guid revision;
        QZ::UniString name;
        // The id is put together only when the tag and all three of its parts were read, so v
        // never receives a mixture of an old and a new id.
        if (!QZ::Failed(QZ::FirstError([&] { return part.GetStatus(); },
                                       [&] { return ix.ReadXML("MainGuid", main); },
                                       [&] { return ix.ReadXML("RevisionGuid", revision); },
                                       [&] { return ix.ReadXML("Name", name); }))) {
            v.libPartId = LM::LibPartId(main, revision, std::move(name));
        }
        return ix.GetStatus();
    };
    const auto readCreator = [&] {
        const QZ::XMLITag creator(ix, "CreatorToolId");
        QZ::Guid main;
        QZ::Guid revision;
        // As with the library part, the two halves of the id are taken over together or not at
        // all.
        if (!QZ::Failed(QZ::FirstError([&] { return creator.GetStatus(); },
                                       [&] { return ix.ReadXML("MainGuid", main); },
                                       [&] { return ix.ReadXML("RevisionGuid", revision); }))) {
            v.creatorToolUnID = QZ::UnID(main, revision);
        }
        return ix.GetStatus();
    };
    return QZ::FirstError(
        readLibPartId, readCreator, [&] { return ReadParametersXML(ix, "LibraryPartData", v.parameters); },
        [&] { return ReadAttributeXML(ix, "Layer", v.layer); },
        [&] { return ix.ReadXML("HomeStory", v.homeStory); }, [&] { return ix.ReadXML("Level", v.level); },
        [&] { return ix.ReadXML("InfoString", v.infoString); },
        [&] { return ix.ReadXML("FixPoint", v.fixPoint); }, [&] { return ix.ReadXML("OnePen", v.onePen); },
        [&] { return ix.ReadXML("Pen", v.pen); },
        [&] { return ix.ReadXML("UseSymbMaterial", v.useSymbMaterial); },
        [&] { return ReadAttributeXML(ix, "Material", v.material); },
        [&] { return ix.ReadXML("UseSymbLineType", v.useSymbLineType); },
        [&] { return ReadAttributeXML(ix, "LineType", v.lineType); },
        [&] { return ix.ReadXML("UseSymbSectAttrs", v.useSymbSectAttrs); },
        [&] { return ReadAttributeXML(ix, "SideFill", v.sideFill); },
        [&] { return ix.ReadXML("ContourPen", v.contourPen); },
        [&] { return ix.ReadXML("SideFillPen", v.sideFillPen); },
        [&] { return ix.ReadXML("SideFillBGPen", v.sideFillBGPen); },
        [&] { return ix.ReadXML("VisibilityOnStories", v.visibilityOnStories); },
        [&] {
            // The two later values are not neighbours in the XML, so each needs its own version
            // test, while ReadValues manages with one.
            return version.minor >= StoryAutomationSinceMinor
                       ? ix.ReadXML("AutoOnStoryVisibility", v.autoOnStoryVisibility)
                       : QZ::NoError;
        },
        [&] { return ix.ReadXML("Reflected", v.reflected); }, [&] { return ix.ReadXML("Angle", v.angle); },
        [&] { return ix.ReadXML("XRatioOrSize", v.xRatioOrSize); },
        [&] { return ix.ReadXML("YRatioOrSize", v.yRatioOrSize); },
        [&] {
            return version.minor >= StoryAutomationSinceMinor ? ix.ReadXML("UseXYFixSize", v.useXYFixSize)
                                                              : QZ::NoError;
        });
}

/// Reads the key when it is there; false when it holds a value of another kind or out of range.
template <class T>
bool GetIfPresent(const QZ::ObjectState& os, std::string_view key, T& value) {
    // A missing key counts as success and leaves value untouched. The type of value sets the
    // range: the state holds pens as Int32, but 40000 under "pen" does not fit the Int16 of the
    // settings and gives false.
    return !os.Contains(key) || !QZ::Failed(os.Get(key, value));
}

// Like GetIfPresent, but for an index stored as a number. The index is changed only after the
// number was read; a missing key is success and changes nothing.
bool GetAttributeIfPresent(const QZ::ObjectState& os, std::string_view key, ADB::AttributeIndex& index) {
    Int32 number = 0;
    if (!os.Contains(key)) {
        return true;
    }
    if (QZ::Failed(os.Get(key, number))) {
        return false;
    }
    index = ADB::CreateAttributeIndex(number);
    return true;
}

}  // namespace

// The schema is built at the first call and shared by all later ones, so the reference stays
// valid. Apart from "classifications", which this class does not handle by name, the keys are
// those that Store adds and RestoreValidated looks for. A new value needs its key, spelt alike, in
// all three places.
const QZ::ObjectState::Schema& KPSObjectDefaultRecord::GetSchema() {
    static const QZ::ObjectState::Schema schema{
        Optional("classifications", QZ::ObjectState::Type::List),
        Optional("libPartId", QZ::ObjectState::Type::State),
        Optional("creatorToolId", QZ::ObjectState::Type::State),
        Optional("libraryPartData", QZ::ObjectState::Type::State),
        Optional("layer", QZ::ObjectState::Type::Integer),
        Optional("homeStory", QZ::ObjectState::Type::Integer),
        Optional("level", QZ::ObjectState::Type::Real),
        Optional("infoString", QZ::ObjectState::Type::Text),
        Optional("fixPoint", QZ::ObjectState::Type::Integer),
        Optional("onePen", QZ::ObjectState::Type::Bool),
        Optional("pen", QZ::ObjectState::Type::Integer),
        Optional("useSymbMaterial", QZ::ObjectState::Type::Bool),
        Optional("material", QZ::ObjectState::Type::Integer),
        Optional("useSymbLineType", QZ::ObjectState::Type::Bool),
        Optional("lineType", QZ::ObjectState::Type::Integer),
        Optional("useSymbSectAttrs", QZ::ObjectState::Type::Bool),
        Optional("sideFill", QZ::ObjectState::Type::Integer),
        Optional("contourPen", QZ::ObjectState::Type::Integer),
        Optional("sideFillPen", QZ::ObjectState::Type::Integer),
        Optional("sideFillBGPen", QZ::ObjectState::Type::Integer),
        Optional("visibilityOnStories", QZ::ObjectState::Type::State),
        Optional("autoOnStoryVisibility", QZ::ObjectState::Type::Bool),
        Optional("reflected", QZ::ObjectState::Type::Bool),
        Optional("angle", QZ::ObjectState::Type::Real),
        Optional("xRatioOrSize", QZ::ObjectState::Type::Real),
        Optional("yRatioOrSize", QZ::ObjectState::Type::Real),
        Optional("useXYFixSize", QZ::ObjectState::Type::Bool),
    };
    return schema;
}

// Reads the frame, then the base class's part, then this class's values, in the order in which
// Write puts them out.
QZ::ErrorCode KPSObjectDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // Only the main version can rule the record out; a different minor version is dealt with in
    // ReadValues.
    if (QZ::Failed(EDB::CheckReadableVersion(ic, frame.GetVersion().main, CurrentMainVersion))) {
        return ic.GetStatus();
    }
    // Starts from the current values, not from defaults, so the two flags missing from a 1.0
    // record stay as they are.
    Values read = values;
    if (QZ::Failed(ModelElementDefault::Read(ic)) || QZ::Failed(ReadValues(ic, read, frame.GetVersion()))) {
        return ic.GetStatus();
    }
    // Replaces the values without Assign, so this step announces no field to the observers.
    values = std::move(read);
    return QZ::NoError;
}

// The version comes from the frame and not from the constant, so what the frame states and which
// values follow it always agree.
QZ::ErrorCode KPSObjectDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(EDB::CheckWritableVersion(oc, frame.GetVersion().main, CurrentMainVersion))) {
        return oc.GetStatus();
    }
    // The base class's part has to come first, since Read expects it there.
    return QZ::FirstError([&] { return ModelElementDefault::Write(oc); },
                          [&] { return WriteValues(oc, values, frame.GetVersion()); });
}

// The element's name is fixed, as ReadXML looks for it; the name and flags given by the caller go
// to the base class only. The base class's part is written within this same tag, ahead of the
// values.
QZ::ErrorCode KPSObjectDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    const QZ::XMLTag tag(ox, "KPSObjectDefault");
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] { return ox.WriteVersion(KPSObjectDefaultVersion); },
                          [&] { return ModelElementDefault::WriteXML(ox, name, flags); },
                          [&] { return WriteValuesXML(ox, values); });
}

QZ::ErrorCode KPSObjectDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "KPSObjectDefault");
    // XML without a version is taken as current, so both later values are expected in it.
    const QZ::ClassVersion version = tag.GetVersion().value_or(KPSObjectDefaultVersion);
    // The steps below fill this copy; the settings take it over only if none of them failed.
    Values read = values;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return tag.GetStatus(); },
        [&] { return EDB::CheckReadableVersion(ix, version.main, CurrentMainVersion); },
        [&] { return ModelElementDefault::ReadXML(ix); }, [&] { return ReadValuesXML(ix, read, version); });
    if (!QZ::Failed(code)) {
        values = std::move(read);
    }
    return code;
}

// Adds the base class's part and then this class's keys. The nested states are built beforehand,
// so that the chain of Add calls has only finished values to hand over.
QZ::ErrorStatus KPSObjectDefault::Store(QZ::ObjectState& os) const {
    if (QZ::ErrorStatus status = ModelElementDefault::Store(os); !status.IsOk()) {
        return status;
    }
    QZ::ObjectState libPartId;
    values.libPartId.Store(libPartId);
    QZ::ObjectState creator;
    creator.Add("mainGuid", values.creatorToolUnID.GetMain());
    creator.Add("revisionGuid", values.creatorToolUnID.GetRevision());
    QZ::ObjectState parameters;
    // Storing the parameters can fail, and doing it here means that none of this class's keys has
    // been added by then.
    if (QZ::ErrorStatus status = values.parameters.Store(parameters); !status.IsOk()) {
        return status;
    }
    QZ::ObjectState visibility;
    values.visibilityOnStories.Store(visibility);
    // The same number as in the XML form; GetAttributeIfPresent turns it back into an index.
    const auto attribute = [](const ADB::AttributeIndex& index) {
        return index.ToQZAttributeIndex_Deprecated();
    };
    // The Int16 values are widened to Int32, which loses nothing; the narrower range matters only
    // on the way back. Each nested state is moved from, so it may be used just once.
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return os.Add("libPartId", std::move(libPartId)); },
        [&] { return os.Add("creatorToolId", std::move(creator)); },
        [&] { return os.Add("libraryPartData", std::move(parameters)); },
        [&] { return os.Add("layer", attribute(values.layer)); },
        [&] { return os.Add("homeStory", Int32{values.homeStory}); },
        [&] { return os.Add("level", values.level); },
        [&] { return os.Add("infoString", values.infoString); },
        [&] { return os.Add("fixPoint", values.fixPoint); }, [&] { return os.Add("onePen", values.onePen); },
        [&] { return os.Add("pen", Int32{values.pen}); },
        [&] { return os.Add("useSymbMaterial", values.useSymbMaterial); },
        [&] { return os.Add("material", attribute(values.material)); },
        [&] { return os.Add("useSymbLineType", values.useSymbLineType); },
        [&] { return os.Add("lineType", attribute(values.lineType)); },
        [&] { return os.Add("useSymbSectAttrs", values.useSymbSectAttrs); },
        [&] { return os.Add("sideFill", attribute(values.sideFill)); },
        [&] { return os.Add("contourPen", Int32{values.contourPen}); },
        [&] { return os.Add("sideFillPen", Int32{values.sideFillPen}); },
        [&] { return os.Add("sideFillBGPen", Int32{values.sideFillBGPen}); },
        [&] { return os.Add("visibilityOnStories", std::move(visibility)); },
        [&] { return os.Add("autoOnStoryVisibility", values.autoOnStoryVisibility); },
        [&] { return os.Add("reflected", values.reflected); }, [&] { return os.Add("angle", values.angle); },
        [&] { return os.Add("xRatioOrSize", values.xRatioOrSize); },
        [&] { return os.Add("yRatioOrSize", values.yRatioOrSize); },
        [&] { return os.Add("useXYFixSize", values.useXYFixSize); });
    // Whichever Add failed, its code is returned with this one message, which takes a key that is
    // already present to be the cause.
    if (QZ::Failed(code)) {
        return {code, "The object state holds settings of a library-part object already."};
    }
    return {};
}

// Works in two stages: first every value of this class is read and checked in a copy, then the
// base class and this class take over their parts. Nested states have their own error messages;
// the plain values share one.
QZ::ErrorStatus KPSObjectDefault::RestoreValidated(const QZ::ObjectState& os) {
    // Keys missing from the state keep the current value, so a state holding just "level" changes
    // the level and nothing else.
    Values restored = values;
    if (const QZ::ObjectState* libPartId = os.FindState("libPartId");
        libPartId != nullptr && QZ::Failed(restored.libPartId.Restore(*libPartId))) {
        return {QZ::ErrorCode::BadParameter, "The library part of the tool settings is not a valid id."};
    }
    // The creator tool may be missing as a whole, but when it is there both of its ids are
    // required.
    if (const QZ::ObjectState* creator = os.FindState("creatorToolId"); creator != nullptr) {
        QZ::Guid main;
        QZ::Guid revision;
        if (QZ::Failed(creator->Get("mainGuid", main)) ||
            QZ::Failed(creator->Get("revisionGuid", revision))) {
            return {QZ::ErrorCode::BadParameter, "The creator tool of the tool settings is not a valid id."};
        }
        restored.creatorToolUnID = QZ::UnID(main, revision);
    }
    // The parameters report their own errors, which are passed on unchanged.
    if (const QZ::ObjectState* parameters = os.FindState("libraryPartData"); parameters != nullptr) {
        if (QZ::ErrorStatus status = restored.parameters.Restore(*parameters); !status.IsOk()) {
            return status;
        }
    }
    const QZ::ObjectState* visibility = os.FindState("visibilityOnStories");
    // The chain stops at the first value that does not fit. Those before it are already in the
    // copy, which is then dropped, so the settings show no trace of them.
    const bool fits =
        GetAttributeIfPresent(os, "layer", restored.layer) &&
        GetIfPresent(os, "homeStory", restored.homeStory) && GetIfPresent(os, "level", restored.level) &&
        GetIfPresent(os, "infoString", restored.infoString) &&
        GetIfPresent(os, "fixPoint", restored.fixPoint) && GetIfPresent(os, "onePen", restored.onePen) &&
        GetIfPresent(os, "pen", restored.pen) &&
        GetIfPresent(os, "useSymbMaterial", restored.useSymbMaterial) &&
        GetAttributeIfPresent(os, "material", restored.material) &&
        GetIfPresent(os, "useSymbLineType", restored.useSymbLineType) &&
        GetAttributeIfPresent(os, "lineType", restored.lineType) &&
        GetIfPresent(os, "useSymbSectAttrs", restored.useSymbSectAttrs) &&
        GetAttributeIfPresent(os, "sideFill", restored.sideFill) &&
        GetIfPresent(os, "contourPen", restored.contourPen) &&
        GetIfPresent(os, "sideFillPen", restored.sideFillPen) &&
        GetIfPresent(os, "sideFillBGPen", restored.sideFillBGPen) &&
        (visibility == nullptr || restored.visibilityOnStories.Restore(*visibility).IsOk()) &&
        GetIfPresent(os, "autoOnStoryVisibility", restored.autoOnStoryVisibility) &&
        GetIfPresent(os, "reflected", restored.reflected) && GetIfPresent(os, "angle", restored.angle) &&
        GetIfPresent(os, "xRatioOrSize", restored.xRatioOrSize) &&
        GetIfPresent(os, "yRatioOrSize", restored.yRatioOrSize) &&
        GetIfPresent(os, "useXYFixSize", restored.useXYFixSize);
    if (!fits) {
        return {QZ::ErrorCode::BadParameter, "A value of the tool settings is out of range."};
    }
    // Set up only once all of this class's values have fitted, and kept to the end of the
    // function, so it spans both the base class's restore and Assign.
    const NotificationGuard guard(*this);
    // Comes after the checks above, so a bad value among this class's keys is reported before the
    // base class has changed anything.
    if (QZ::ErrorStatus status = ModelElementDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    // Compares with the current values and announces just the fields that differ; restoring a
    // state equal to the settings announces none of this class's fields.
    Assign(restored);
    return {};
}

}  // namespace XQElem
