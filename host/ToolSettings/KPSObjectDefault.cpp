#include "ToolSettings/KPSObjectDefault.hpp"

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ToolSettings/AttributeTypes.hpp"
#include "ToolSettings/VersionCheck.hpp"

namespace XQElem {

namespace {

using Values = KPSObjectDefault::Values;

constexpr UInt8 CurrentMainVersion = 1;
constexpr QZ::ClassVersion KPSObjectDefaultVersion{CurrentMainVersion, 1};
/// The minor version that added AutoOnStoryVisibility and UseXYFixSize.
constexpr UInt8 StoryAutomationSinceMinor = 1;

/// One field of the settings: its id and how to compare and copy its value.
struct FieldEntry {
    const XQUtil::Field* field;
    bool (*equal)(const Values&, const Values&);
    void (*copy)(Values&, const Values&);
};

/// The parameters and the tool that made them.
bool EqualLibraryPartData(const Values& left, const Values& right) {
    return left.parameters == right.parameters && left.creatorToolUnID == right.creatorToolUnID;
}

void CopyLibraryPartData(Values& target, const Values& source) {
    target.parameters = source.parameters;
    target.creatorToolUnID = source.creatorToolUnID;
}

template <auto Member>
FieldEntry Entry(const XQUtil::Field& field) {
    return {&field, [](const Values& left, const Values& right) { return left.*Member == right.*Member; },
            [](Values& target, const Values& source) { target.*Member = source.*Member; }};
}

const QZ::Array<FieldEntry>& GetFieldTable() {
    static const QZ::Array<FieldEntry> table{
        Entry<&KPSObjectDefault::Values::libPartId>(KPSObjectDefault::LibPartId),
        {&KPSObjectDefault::LibraryPartData, &EqualLibraryPartData, &CopyLibraryPartData},
        Entry<&KPSObjectDefault::Values::layer>(KPSObjectDefault::Layer),
        Entry<&KPSObjectDefault::Values::homeStory>(KPSObjectDefault::HomeStory),
        Entry<&KPSObjectDefault::Values::level>(KPSObjectDefault::Level),
        Entry<&KPSObjectDefault::Values::level>(KPSObjectDefault::OpLevel),
        Entry<&KPSObjectDefault::Values::infoString>(KPSObjectDefault::InfoString),
        Entry<&KPSObjectDefault::Values::fixPoint>(KPSObjectDefault::FixPoint),
        Entry<&KPSObjectDefault::Values::onePen>(KPSObjectDefault::OnePen),
        Entry<&KPSObjectDefault::Values::pen>(KPSObjectDefault::Pen),
        Entry<&KPSObjectDefault::Values::useSymbMaterial>(KPSObjectDefault::UseSymbMaterial),
        Entry<&KPSObjectDefault::Values::material>(KPSObjectDefault::Material),
        Entry<&KPSObjectDefault::Values::useSymbLineType>(KPSObjectDefault::UseSymbLineType),
        Entry<&KPSObjectDefault::Values::lineType>(KPSObjectDefault::LineType),
        Entry<&KPSObjectDefault::Values::useSymbSectAttrs>(KPSObjectDefault::UseSymbSectAttrs),
        Entry<&KPSObjectDefault::Values::sideFill>(KPSObjectDefault::SideFill),
        Entry<&KPSObjectDefault::Values::contourPen>(KPSObjectDefault::ContourPen),
        Entry<&KPSObjectDefault::Values::sideFillPen>(KPSObjectDefault::SideFillPen),
        Entry<&KPSObjectDefault::Values::sideFillBGPen>(KPSObjectDefault::SideFillBGPen),
        Entry<&KPSObjectDefault::Values::visibilityOnStories>(KPSObjectDefault::VisibilityOnStories),
        Entry<&KPSObjectDefault::Values::autoOnStoryVisibility>(KPSObjectDefault::AutoOnStoryVisibility),
        Entry<&KPSObjectDefault::Values::reflected>(KPSObjectDefault::Reflected),
        Entry<&KPSObjectDefault::Values::angle>(KPSObjectDefault::Angle),
        Entry<&KPSObjectDefault::Values::xRatioOrSize>(KPSObjectDefault::XRatioOrSize),
        Entry<&KPSObjectDefault::Values::yRatioOrSize>(KPSObjectDefault::YRatioOrSize),
        Entry<&KPSObjectDefault::Values::useXYFixSize>(KPSObjectDefault::UseXYFixSize),
    };
    return table;
}

QZ::ObjectState::Field Optional(const char* key, QZ::ObjectState::Type type) {
    return {.key = key, .type = type, .optionality = QZ::ObjectState::Optionality::Optional};
}

const QZ::ObjectState::Schema& GetSchema() {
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

QZ::ErrorCode ReadAttribute(QZ::IChannel& ic, ADB::AttributeIndex& index) {
    return index.Read(ic);
}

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
            return version.minor >= StoryAutomationSinceMinor
                       ? QZ::ReadAll(ic, v.autoOnStoryVisibility, v.useXYFixSize)
                       : QZ::NoError;
        });
}

QZ::ErrorCode WriteValues(QZ::OChannel& oc, const Values& v, QZ::ClassVersion version) {
    QZ::WriteAll(oc, v.libPartId, v.creatorToolUnID, v.parameters);
    QZ::WriteAll(oc, v.layer, v.homeStory, v.level, v.infoString, v.fixPoint, v.onePen, v.pen,
                 v.useSymbMaterial, v.material, v.useSymbLineType, v.lineType, v.useSymbSectAttrs, v.sideFill,
                 v.contourPen, v.sideFillPen, v.sideFillBGPen, v.visibilityOnStories, v.reflected, v.angle,
                 v.xRatioOrSize, v.yRatioOrSize);
    if (version.minor >= StoryAutomationSinceMinor) {
        QZ::WriteAll(oc, v.autoOnStoryVisibility, v.useXYFixSize);
    }
    return oc.GetStatus();
}

constexpr std::string_view HexDigits = "0123456789ABCDEF";

/// The parameters in XML: the hexadecimal text of their binary form, which keeps every type and flag.
QZ::ErrorCode WriteParametersXML(QZ::XMLOChannel& ox, std::string_view name,
                                 const KPS::Parameters& parameters) {
    QZ::OChannel oc;
    if (QZ::Failed(parameters.Write(oc))) {
        return ox.Fail(oc.GetStatus(), oc.GetErrorStatus().GetMessage());
    }
    QZ::String text;
    text.reserve(oc.GetBytes().size() * 2);
    for (const UInt8 byte : oc.GetBytes()) {
        text += HexDigits[byte >> 4];
        text += HexDigits[byte & 0xF];
    }
    return ox.WriteXML(name, QZ::UniString(std::move(text)));
}

QZ::ErrorCode ReadParametersXML(QZ::XMLIChannel& ix, std::string_view name, KPS::Parameters& parameters) {
    QZ::UniString text;
    if (QZ::Failed(ix.ReadXML(name, text))) {
        return ix.GetStatus();
    }
    const QZ::String& hex = text.ToUtf8();
    const auto digit = [](char c) { return static_cast<Int32>(HexDigits.find(c)); };
    if (hex.size() % 2 != 0 || hex.find_first_not_of(HexDigits) != QZ::String::npos) {
        return ix.Fail(QZ::ErrorCode::ReadFailed,
                       "The library-part parameters of the tool settings are damaged.");
    }
    QZ::Array<UInt8> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<UInt8>(digit(hex[i]) << 4 | digit(hex[i + 1])));
    }
    QZ::IChannel ic(bytes);
    if (QZ::Failed(parameters.Read(ic))) {
        return ix.Fail(QZ::ErrorCode::ReadFailed,
                       "The library-part parameters of the tool settings are damaged: " +
                           ic.GetErrorStatus().GetMessage().ToUtf8());
    }
    return QZ::NoError;
}

QZ::ErrorCode WriteAttributeXML(QZ::XMLOChannel& ox, std::string_view name,
                                const ADB::AttributeIndex& index) {
    return ox.WriteXML(name, index.ToQZAttributeIndex_Deprecated());
}

QZ::ErrorCode ReadAttributeXML(QZ::XMLIChannel& ix, std::string_view name, ADB::AttributeIndex& index) {
    Int32 number = 0;
    if (QZ::Failed(ix.ReadXML(name, number))) {
        return ix.GetStatus();
    }
    index = ADB::CreateAttributeIndex(number);
    return QZ::NoError;
}

QZ::ErrorCode WriteValuesXML(QZ::XMLOChannel& ox, const Values& v) {
    {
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

QZ::ErrorCode ReadValuesXML(QZ::XMLIChannel& ix, Values& v, QZ::ClassVersion version) {
    const auto readLibPartId = [&] {
        const QZ::XMLITag part(ix, "LibPartId");
        QZ::Guid main;
        QZ::Guid revision;
        QZ::UniString name;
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
    return !os.Contains(key) || !QZ::Failed(os.Get(key, value));
}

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

QZ::ClassInfo KPSObjectDefault::classInfo("KPSObjectDefault",
                                          {QZ::Guid("{F62F4062-F632-47EE-A62C-C817FAFE3937}"),
                                           KPSObjectDefaultVersion, ModelElementDefault::GetClassInfoStatic(),
                                           QZ::ObjectStateSchema(&GetSchema())});

const XQUtil::Field KPSObjectDefault::LibPartId("{8BF3B2C7-BCBE-4727-BC32-12B8814B24C5}",
                                                KPSObjectDefault::classInfo,
                                                EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::LibraryPartData("{16978BD6-6D86-484E-AB89-A1FB4399DD3A}",
                                                      KPSObjectDefault::classInfo,
                                                      EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Layer("{64959372-DE14-48AE-99B6-FCB27CB8F400}",
                                            KPSObjectDefault::classInfo,
                                            EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::HomeStory("{584005E9-1F7B-41D5-A78A-ABDBD9DEF8DA}",
                                                KPSObjectDefault::classInfo,
                                                EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Level("{6367B9C4-D68D-4822-BDE2-5EBFC3F964C6}",
                                            KPSObjectDefault::classInfo,
                                            EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::OpLevel("{CC038D9D-B7A5-46B7-BAEC-20BFCE96F9CD}",
                                              KPSObjectDefault::classInfo,
                                              EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::InfoString("{C4EDE810-6FAE-4BD3-B3EE-A0EE16AF26D2}",
                                                 KPSObjectDefault::classInfo,
                                                 EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::FixPoint("{2DAC3731-EDF9-4C0E-AEFF-84AF2318BEF0}",
                                               KPSObjectDefault::classInfo,
                                               EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::OnePen("{FD0A5079-91F0-42D8-9C8A-735B91C048CA}",
                                             KPSObjectDefault::classInfo,
                                             EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Pen("{8914F4A8-7D82-4D6A-A656-0DEAD8D0E4F2}",
                                          KPSObjectDefault::classInfo,
                                          EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::UseSymbMaterial("{7DF7890D-14D3-4463-92F7-B2D2C2475FFC}",
                                                      KPSObjectDefault::classInfo,
                                                      EDB::Model.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Material("{65807DAE-9A0D-4D13-B00D-07C22969FE00}",
                                               KPSObjectDefault::classInfo, EDB::Model.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::UseSymbLineType("{698CD406-5B33-4102-803F-4C57144E312C}",
                                                      KPSObjectDefault::classInfo,
                                                      EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::LineType("{C88AB8A2-5788-471E-B225-291481521416}",
                                               KPSObjectDefault::classInfo,
                                               EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::UseSymbSectAttrs("{0F8BFB4B-3873-4AC0-8880-9A1517EF7E63}",
                                                       KPSObjectDefault::classInfo,
                                                       EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::SideFill("{A958A7ED-7B0E-41F3-B417-8BBEACF01641}",
                                               KPSObjectDefault::classInfo,
                                               EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::ContourPen("{40B448AF-8C2A-48FE-BA64-96E7D5672F72}",
                                                 KPSObjectDefault::classInfo,
                                                 EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::SideFillPen("{D5B2A255-BDB8-48B8-AC9B-EDA08AC9B763}",
                                                  KPSObjectDefault::classInfo,
                                                  EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::SideFillBGPen("{EFEAA105-7AF1-4BE3-85BD-78D93151D431}",
                                                    KPSObjectDefault::classInfo,
                                                    EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::VisibilityOnStories("{07BAB1A8-33C0-4984-86B3-FF77AC27AE55}",
                                                          KPSObjectDefault::classInfo,
                                                          EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::AutoOnStoryVisibility("{55E998F9-2355-4C25-B5F6-9C8D6A8EC821}",
                                                            KPSObjectDefault::classInfo,
                                                            EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Reflected("{50747957-6FF9-4C10-83AD-6DD3DFDE2B1D}",
                                                KPSObjectDefault::classInfo,
                                                EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Angle("{B14FEA5F-30BE-41EE-8DE6-5A7F50FCD6AB}",
                                            KPSObjectDefault::classInfo,
                                            EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::XRatioOrSize("{BEED4CB7-AAAF-4C7F-99EA-37426E8BABB5}",
                                                   KPSObjectDefault::classInfo,
                                                   EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::YRatioOrSize("{3105AFA2-D0BC-4793-97B5-E20C2208ADC3}",
                                                   KPSObjectDefault::classInfo,
                                                   EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::UseXYFixSize("{D267A0F4-9CDC-497A-9C88-DB8AC2D1D51A}",
                                                   KPSObjectDefault::classInfo,
                                                   EDB::GeometryAndPositioning.GetFieldGroup());

KPSObjectDefault::KPSObjectDefault(const QZ::ClassInfo& ownClass) : ModelElementDefault(ownClass) {}

KPSObjectDefault& KPSObjectDefault::operator=(const KPSObjectDefault& other) {
    if (this != &other) {
        const NotificationGuard guard(*this);
        ModelElementDefault::operator=(other);
        Assign(other.values);
    }
    return *this;
}

void KPSObjectDefault::Init() {
    const NotificationGuard guard(*this);
    ModelElementDefault::Init();
    Assign(Values{});
}

void KPSObjectDefault::Assign(const Values& newValues) {
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> changed = GetFieldMask();
    for (const FieldEntry& entry : GetFieldTable()) {
        if (!entry.equal(values, newValues)) {
            changed->SetField(*entry.field);
        }
    }
    values = newValues;
    if (!changed->IsEmpty()) {
        NotifyObservers(*changed);
    }
}

template <auto Member, class T>
void KPSObjectDefault::SetValue(const T& value) {
    if (values.*Member == value) {
        return;
    }
    Values next = values;
    next.*Member = value;
    Assign(next);
}

void KPSObjectDefault::SetLayer(const ADB::AttributeIndex& layer) {
    SetValue<&Values::layer>(layer);
}

void KPSObjectDefault::SetHomeStory(Int16 homeStory) {
    SetValue<&Values::homeStory>(homeStory);
}

void KPSObjectDefault::SetLevel(double level) {
    SetValue<&Values::level>(level);
}

void KPSObjectDefault::SetFixPoint(Int32 fixPoint) {
    SetValue<&Values::fixPoint>(fixPoint);
}

void KPSObjectDefault::SetOnePen(bool value) {
    SetValue<&Values::onePen>(value);
}

void KPSObjectDefault::SetPen(Int16 pen) {
    SetValue<&Values::pen>(pen);
}

void KPSObjectDefault::SetUseSymbMaterial(bool value) {
    SetValue<&Values::useSymbMaterial>(value);
}

void KPSObjectDefault::SetMaterial(const ADB::AttributeIndex& material) {
    SetValue<&Values::material>(material);
}

void KPSObjectDefault::SetUseSymbLineType(bool value) {
    SetValue<&Values::useSymbLineType>(value);
}

void KPSObjectDefault::SetLineType(const ADB::AttributeIndex& lineType) {
    SetValue<&Values::lineType>(lineType);
}

void KPSObjectDefault::SetUseSymbSectAttrs(bool value) {
    SetValue<&Values::useSymbSectAttrs>(value);
}

void KPSObjectDefault::SetSideFill(const ADB::AttributeIndex& fill) {
    SetValue<&Values::sideFill>(fill);
}

void KPSObjectDefault::SetContourPen(Int16 pen) {
    SetValue<&Values::contourPen>(pen);
}

void KPSObjectDefault::SetSideFillPen(Int16 pen) {
    SetValue<&Values::sideFillPen>(pen);
}

void KPSObjectDefault::SetSideFillBGPen(Int16 pen) {
    SetValue<&Values::sideFillBGPen>(pen);
}

void KPSObjectDefault::SetShowContour(const OnStoryVisibility& visibility) {
    SetValue<&Values::visibilityOnStories>(visibility);
}

void KPSObjectDefault::SetAutoOnStoryVisibility(bool value) {
    SetValue<&Values::autoOnStoryVisibility>(value);
}

void KPSObjectDefault::SetReflected(bool reflected) {
    SetValue<&Values::reflected>(reflected);
}

void KPSObjectDefault::SetAngle(double angle) {
    SetValue<&Values::angle>(angle);
}

void KPSObjectDefault::SetXRatioOrSize(double value) {
    SetValue<&Values::xRatioOrSize>(value);
}

void KPSObjectDefault::SetYRatioOrSize(double value) {
    SetValue<&Values::yRatioOrSize>(value);
}

void KPSObjectDefault::SetUseXYFixSize(bool value) {
    SetValue<&Values::useXYFixSize>(value);
}

void KPSObjectDefault::SetLibPartId(const LM::LibPartId& libPartId) {
    SetValue<&Values::libPartId>(libPartId);
}

bool KPSObjectDefault::SetParameters(const KPS::Parameters& parameters) {
    if (parameters.IsNull() && !values.libPartId.IsNull()) {
        return false;
    }
    SetValue<&Values::parameters>(parameters);
    return true;
}

void KPSObjectDefault::SetCreatorToolUnID(const QZ::UnID& creatorToolUnID) {
    SetValue<&Values::creatorToolUnID>(creatorToolUnID);
}

void KPSObjectDefault::SetInfoString(const QZ::UniString& infoString) {
    SetValue<&Values::infoString>(infoString);
}

void KPSObjectDefault::IncrementInfoNum() {
    QZ::UniString next = values.infoString;
    DefaultElem::IncrementInfoNum(next);
    SetInfoString(next);
}

void KPSObjectDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                              const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    ModelElementDefault::Notify(observer, changed, further);
    auto* kpsObserver = dynamic_cast<IKPSObjectDefaultObserver*>(observer);
    if (kpsObserver == nullptr) {
        return;
    }
    if (changed->IsFieldSet(Layer)) {
        kpsObserver->LayerChanged(*this);
    }
    if (changed->IsFieldSet(Level)) {
        kpsObserver->LevelChanged(*this);
    }
    if (changed->IsFieldSet(HomeStory)) {
        kpsObserver->HomeStoryChanged(*this);
    }
    if (changed->IsFieldSet(InfoString)) {
        kpsObserver->InfoStringChanged(*this);
    }
    if (changed->IsFieldSet(LibPartId)) {
        kpsObserver->LibPartIdChanged(*this);
    }
    if (changed->IsFieldSet(LibraryPartData)) {
        kpsObserver->LibraryPartDataChanged(*this);
    }
}

EDB::DefaultElem::CompareResult KPSObjectDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                  const XQUtil::FieldMask& mask,
                                                                  XQUtil::FieldMask* differences) const {
    const auto* kps = dynamic_cast<const KPSObjectDefault*>(&other);
    if (kps == nullptr) {
        return Equal;
    }
    CompareResult result = ModelElementDefault::CompareInternal(other, mask, differences);
    if (result == Different && differences == nullptr) {
        return Different;
    }
    for (const FieldEntry& entry : GetFieldTable()) {
        if (!mask.IsFieldSet(*entry.field) || entry.equal(values, kps->values)) {
            continue;
        }
        if (differences == nullptr) {
            return Different;
        }
        differences->SetField(*entry.field);
        result = Different;
    }
    return result;
}

void KPSObjectDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* kps = dynamic_cast<const KPSObjectDefault*>(&source);
    if (kps == nullptr || kps == this) {
        return;
    }
    ModelElementDefault::CopyInternal(source, mask);
    Values next = values;
    for (const FieldEntry& entry : GetFieldTable()) {
        if (mask.IsFieldSet(*entry.field)) {
            entry.copy(next, kps->values);
        }
    }
    Assign(next);
}

void KPSObjectDefault::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    ModelElementDefault::ReindAttr(table);
    const auto renumber = [&](ADB::AttributeTypeId type, ADB::AttributeIndex& index) {
        if (const ADB::AttributeIndex renumbered = table.GetNewIndex(type, index); renumbered.IsValid()) {
            index = renumbered;
        }
    };
    renumber(XQAttr::idLayer, values.layer);
    renumber(XQAttr::idMaterial, values.material);
    renumber(XQAttr::idLineType, values.lineType);
    renumber(XQAttr::idFill, values.sideFill);
}

void KPSObjectDefault::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    ModelElementDefault::CollectUsedAttrs(collection);
    collection.Add(XQAttr::idLayer, values.layer);
    collection.Add(XQAttr::idMaterial, values.material);
    collection.Add(XQAttr::idLineType, values.lineType);
    collection.Add(XQAttr::idFill, values.sideFill);
}

void KPSObjectDefault::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    ModelElementDefault::CollectUsedPens(collection);
    for (const Int16 pen : {values.pen, values.contourPen, values.sideFillPen, values.sideFillBGPen}) {
        collection.Add(pen);
    }
}

QZ::ErrorCode KPSObjectDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (QZ::Failed(EDB::CheckReadableVersion(ic, frame.GetVersion().main, CurrentMainVersion))) {
        return ic.GetStatus();
    }
    Values read = values;
    if (QZ::Failed(ModelElementDefault::Read(ic)) || QZ::Failed(ReadValues(ic, read, frame.GetVersion()))) {
        return ic.GetStatus();
    }
    values = std::move(read);
    return QZ::NoError;
}

QZ::ErrorCode KPSObjectDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(EDB::CheckWritableVersion(oc, frame.GetVersion().main, CurrentMainVersion))) {
        return oc.GetStatus();
    }
    return QZ::FirstError([&] { return ModelElementDefault::Write(oc); },
                          [&] { return WriteValues(oc, values, frame.GetVersion()); });
}

QZ::ErrorCode KPSObjectDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    const QZ::XMLTag tag(ox, "KPSObjectDefault");
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] { return ox.WriteVersion(KPSObjectDefaultVersion); },
                          [&] { return ModelElementDefault::WriteXML(ox, name, flags); },
                          [&] { return WriteValuesXML(ox, values); });
}

QZ::ErrorCode KPSObjectDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "KPSObjectDefault");
    const QZ::ClassVersion version = tag.GetVersion().value_or(KPSObjectDefaultVersion);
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
    if (QZ::ErrorStatus status = values.parameters.Store(parameters); !status.IsOk()) {
        return status;
    }
    QZ::ObjectState visibility;
    values.visibilityOnStories.Store(visibility);
    const auto attribute = [](const ADB::AttributeIndex& index) {
        return index.ToQZAttributeIndex_Deprecated();
    };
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
    if (QZ::Failed(code)) {
        return {code, "The object state holds settings of a library-part object already."};
    }
    return {};
}

QZ::ErrorStatus KPSObjectDefault::RestoreValidated(const QZ::ObjectState& os) {
    Values restored = values;
    if (const QZ::ObjectState* libPartId = os.FindState("libPartId");
        libPartId != nullptr && QZ::Failed(restored.libPartId.Restore(*libPartId))) {
        return {QZ::ErrorCode::BadParameter, "The library part of the tool settings is not a valid id."};
    }
    if (const QZ::ObjectState* creator = os.FindState("creatorToolId"); creator != nullptr) {
        QZ::Guid main;
        QZ::Guid revision;
        if (QZ::Failed(creator->Get("mainGuid", main)) ||
            QZ::Failed(creator->Get("revisionGuid", revision))) {
            return {QZ::ErrorCode::BadParameter, "The creator tool of the tool settings is not a valid id."};
        }
        restored.creatorToolUnID = QZ::UnID(main, revision);
    }
    if (const QZ::ObjectState* parameters = os.FindState("libraryPartData"); parameters != nullptr) {
        if (QZ::ErrorStatus status = restored.parameters.Restore(*parameters); !status.IsOk()) {
            return status;
        }
    }
    const QZ::ObjectState* visibility = os.FindState("visibilityOnStories");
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
    const NotificationGuard guard(*this);
    if (QZ::ErrorStatus status = ModelElementDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    Assign(restored);
    return {};
}

}  // namespace XQElem
