/*
 * Implements the common base of tool settings: two ids and a list of classification GUIDs, with
 * change notification, masked compare and copy, and stored forms. A change is described by a field
 * mask and goes to NotifyObservers, which delivers it at once or, while a NotificationGuard is
 * open, merges it for one delivery when the outermost guard ends. Settings can also observe their
 * sub-defaults and pass those changes on inside a sub-mask of their own. Each observer link is
 * recorded both in the settings and in a shared map, so either side may be destroyed first.
 */
#include "ToolSettings/DefaultElem.hpp"

#include <algorithm>
#include <unordered_map>

#include "ElementDatabase/GeneralElem.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ToolSettings/VersionCheck.hpp"

namespace EDB {

namespace {

constexpr QZ::ClassVersion DefaultElemVersion{1, 0};
// Read, Write and ReadXML pass this to their version checks; it equals the main number of
// DefaultElemVersion.
constexpr UInt8 CurrentMainVersion = 1;
constexpr std::string_view ClassificationsKey = "classifications";

const QZ::ObjectState::Schema& GetSchema() {
    // Being local, the schema is built on first call, so it is ready when the static `classInfo`
    // below takes its address. The key is optional because RestoreValidated accepts a state
    // without it.
    static const QZ::ObjectState::Schema schema{
        {.key = QZ::String(ClassificationsKey),
         .type = QZ::ObjectState::Type::List,
         .optionality = QZ::ObjectState::Optionality::Optional,
         .description = "The GUIDs of the classification items of the settings"},
    };
    return schema;
}

/// The settings that each observer observes, so that an observer can leave them all when it goes away. Never
/// destroyed: settings and observers that are statics may end after any other static.
std::unordered_map<const IDefaultObserver*, QZ::Array<DefaultElem*>>& GetObserved() {
    static auto* observed = new std::unordered_map<const IDefaultObserver*, QZ::Array<DefaultElem*>>();
    return *observed;
}

}  // namespace

QZ::ClassInfo DefaultElem::classInfo("DefaultElem",
                                     {QZ::Guid("{6E1F0A52-3D4B-4C8E-9A27-5B0C1D2E3F41}"), DefaultElemVersion,
                                      QZ::ObjectStateSchema(&GetSchema())});
QZ::ClassInfo DefaultElem::classificationsClassInfo("DefaultElemClassifications",
                                                    {QZ::Guid("{0B7A6C45-8E1D-4F20-B3A9-6C5D4E3F2A10}")});
// Statics of one file are initialised in the order of their definitions, so the class infos must
// stay above the ids and fields that are built from them.
const XQUtil::SubFieldMaskId DefaultElem::ClassificationsSubFieldMaskId(
    "{9C2E4A61-7B3D-4E58-A1F0-2D6B8C4E0F37}", DefaultElem::classInfo, DefaultElem::classificationsClassInfo);
const XQUtil::Field DefaultElem::ClassificationItems("{3F8D1B27-C6A4-4E9B-8D05-7A1E2B3C4D59}",
                                                     DefaultElem::classificationsClassInfo);

// The result is empty both for a null class and for a class on which no such marker is found;
// callers cannot tell the two apart.
QZ::Optional<Int32> GetAvailableFrom(const QZ::ClassInfo* classInfo) {
    if (classInfo == nullptr) {
        return {};
    }
    const Int32* version = classInfo->FindInherited(XQElemAvailableFrom);
    return version != nullptr ? QZ::Optional<Int32>(*version) : QZ::Optional<Int32>();
}

// Observers

void IDefaultObserver::DefaultChanged(const DefaultElem& /*sender*/, const XQUtil::FieldMask& /*changes*/) {}

IDefaultObserver::~IDefaultObserver() {
    auto& observed = GetObserved();
    // Detach changes the list and erases the map entry with its last settings, so the entry is
    // looked up again in each round instead of keeping an iterator that may have died.
    for (auto found = observed.find(this); found != observed.end(); found = observed.find(this)) {
        if (found->second.empty()) {
            observed.erase(found);
        } else {
            found->second.back()->Detach(*this);
        }
    }
}

// Life cycle

DefaultElem::DefaultElem(const QZ::ClassInfo& ownClass) : ownClass(&ownClass) {}

// Copies the values and the class only. Observers, guard depth and pending masks belong to the
// source and are not taken over.
DefaultElem::DefaultElem(const DefaultElem& other)
    : QZ::Object(other),
      ownClass(other.ownClass),
      id(other.id),
      ownerId(other.ownerId),
      classificationItems(other.classificationItems) {}

// Replaces the values without notifying observers, unlike Copy, and takes over the ids, which
// CopyInternal leaves alone. The target keeps its own class.
DefaultElem& DefaultElem::operator=(const DefaultElem& other) {
    if (this != &other) {
        id = other.id;
        ownerId = other.ownerId;
        classificationItems = other.classificationItems;
    }
    return *this;
}

DefaultElem::~DefaultElem() {
    // Detach shortens `observers` by one, which ends the loop, and also clears the map, so an
    // observer that dies later does not reach back into destroyed settings.
    while (!observers.empty()) {
        Detach(*observers.back());
    }
}

void DefaultElem::Init() {
    // Going through the setter means that observers hear of the reset, but only if the list was
    // not empty before.
    SetClassificationItems({});
}

// Notification

void DefaultElem::Attach(IDefaultObserver& observer) {
    // A second attach of the same observer is ignored, so it is notified once per change and one
    // Detach is enough. The list and the map must change together, here and in Detach.
    if (!IsAttached(observer)) {
        observers.push_back(&observer);
        GetObserved()[&observer].push_back(this);
    }
}

void DefaultElem::Detach(IDefaultObserver& observer) {
    if (std::erase(observers, &observer) == 0) {
        return;
    }
    auto& observed = GetObserved();
    if (const auto found = observed.find(&observer); found != observed.end()) {
        std::erase(found->second, this);
        // Empty entries are dropped so that the map does not keep the address of an observer that
        // has left all its settings.
        if (found->second.empty()) {
            observed.erase(found);
        }
    }
}

bool DefaultElem::IsAttached(const IDefaultObserver& observer) const {
    return std::ranges::find(observers, &observer) != observers.end();
}

// Under a guard the masks are merged instead of delivered: setting field A and then field B
// reaches observers as one change holding both. The first mask is copied, since the caller's may
// end with the call.
void DefaultElem::NotifyObservers(const XQUtil::FieldMask& changed, const XQUtil::FieldMask* further) {
    if (guardDepth == 0) {
        Deliver(changed, further);
        return;
    }
    if (pendingChanged == nullptr) {
        pendingChanged = std::make_unique<XQUtil::FieldMask>(changed);
    } else {
        *pendingChanged |= changed;
    }
    if (further != nullptr) {
        if (pendingFurther == nullptr) {
            pendingFurther = std::make_unique<XQUtil::FieldMask>(*further);
        } else {
            *pendingFurther |= *further;
        }
    }
}

void DefaultElem::NotifyField(const XQUtil::Field& field) {
    // Without observers the mask need not be built, unless a guard is open: an observer attached
    // before the guard ends still gets the pending change.
    if (observers.empty() && guardDepth == 0) {
        return;
    }
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    mask->SetField(field);
    NotifyObservers(*mask);
}

void DefaultElem::NotifyAll() {
    if (observers.empty() && guardDepth == 0) {
        return;
    }
    NotifyObservers(*GetFullFieldMask());
}

void DefaultElem::Deliver(const XQUtil::FieldMask& changed, const XQUtil::FieldMask* further) {
    // Observers attached during delivery hear of the next change; those detached before their turn hear
    // nothing.
    const QZ::Array<IDefaultObserver*> attached = observers;
    for (IDefaultObserver* observer : attached) {
        if (IsAttached(*observer)) {
            Notify(observer, &changed, further);
        }
    }
}

void DefaultElem::Notify(IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                         const XQUtil::FieldMask* /*further*/) {
    if (observer != nullptr && changed != nullptr) {
        observer->DefaultChanged(*this, *changed);
    }
}

DefaultElem::NotificationGuard::NotificationGuard(DefaultElem& settings, bool active)
    : settings(active ? &settings : nullptr) {
    // The parameter hides the member of the same name, so `this->` is needed to reach the pointer,
    // which is null for an inactive guard.
    if (this->settings != nullptr) {
        ++this->settings->guardDepth;
    }
}

DefaultElem::NotificationGuard::~NotificationGuard() {
    // The decrement sits inside the condition and has to come before the test for pending changes.
    // With two nested guards the inner one lowers the depth from 2 to 1 and returns; the outer one
    // reaches 0 and delivers.
    if (settings == nullptr || --settings->guardDepth > 0 || settings->pendingChanged == nullptr) {
        return;
    }
    // The masks are moved out before delivery, so changes that an observer makes under a new guard
    // collect in a fresh mask and do not mix with the one being delivered.
    const QZ::Owner<XQUtil::FieldMask> changed = std::move(settings->pendingChanged);
    QZ::Owner<XQUtil::FieldMask> further = std::move(settings->pendingFurther);
    // Guarded delivery passes an empty mask where nothing further was recorded, whereas direct
    // delivery passes on the caller's pointer, which may be null.
    if (further == nullptr) {
        further = std::make_unique<XQUtil::FieldMask>(changed->GetClassInfo());
    }
    settings->Deliver(*changed, further.get());
}

// Sub-defaults

void DefaultElem::AttachToDirectSubDefaults() {
    // Calling this again is harmless for sub-defaults that are already attached, because Attach
    // ignores duplicates.
    EnumerateDirectSubDefaults([this](DefaultElem& subDefault) { subDefault.Attach(*this); });
}

void DefaultElem::EnumerateDirectSubDefaults(const std::function<void(DefaultElem&)>& /*function*/) {}

void DefaultElem::EnumerateDirectSubDefaultsConst(
    const std::function<void(const DefaultElem&)>& /*function*/) const {}

bool DefaultElem::GetSubDefaultFieldMaskId(const DefaultElem& /*subDefault*/,
                                           XQUtil::SubFieldMaskId& /*id*/) const {
    return false;
}

bool DefaultElem::GetDynamicSubDefaultFieldMaskId(const DefaultElem& /*subDefault*/,
                                                  XQUtil::SubFieldMaskId& /*id*/) const {
    return false;
}

// Lifts a sub-default's change one level: its mask is merged into the sub-mask found for the
// sender and sent to the observers of these settings. If those are themselves parent settings, the
// change climbs further. A sender for which neither lookup gives an id is ignored, which is what
// the base lookups lead to.
void DefaultElem::DefaultChanged(const DefaultElem& sender, const XQUtil::FieldMask& changes) {
    XQUtil::SubFieldMaskId subMaskId;
    if (!GetSubDefaultFieldMaskId(sender, subMaskId) && !GetDynamicSubDefaultFieldMaskId(sender, subMaskId)) {
        return;
    }
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    mask->GetSubMask(subMaskId) |= changes;
    NotifyObservers(*mask);
}

// Masks

QZ::Ref<XQUtil::FieldMask, QZ::Counter> DefaultElem::GetFieldMask() const {
    return XQUtil::CreateFieldMask(GetClassInfo());
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> DefaultElem::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(GetClassInfo(), &XQUtil::FieldMask::FullOf(GetClassInfo()));
}

// Comparing and copying

DefaultElem::CompareResult DefaultElem::Compare(const DefaultElem& other) const {
    return CompareInternal(other, *GetFullFieldMask(), nullptr);
}

DefaultElem::CompareResult DefaultElem::Compare(const DefaultElem& other, const XQUtil::FieldMask& mask,
                                                XQUtil::FieldMask* differences) const {
    return CompareInternal(other, mask, differences);
}

// Only fields set in `mask` count, so lists that differ still compare as Equal when the mask
// leaves the classifications out. The order of items matters: {A, B} differs from {B, A}. The ids
// are not compared.
DefaultElem::CompareResult DefaultElem::CompareInternal(const DefaultElem& other,
                                                        const XQUtil::FieldMask& mask,
                                                        XQUtil::FieldMask* differences) const {
    const XQUtil::FieldMask& classifications = mask.GetSubMask(ClassificationsSubFieldMaskId);
    if (classifications.IsFieldSet(ClassificationItems) && classificationItems != other.classificationItems) {
        if (differences != nullptr) {
            differences->GetSubMask(ClassificationsSubFieldMaskId).SetField(ClassificationItems);
        }
        return Different;
    }
    return Equal;
}

void DefaultElem::Copy(const DefaultElem& source, const XQUtil::FieldMask& mask) {
    // The setters called by CopyInternal each notify; the guard joins their changes into one
    // delivery, and none follows if no value changed.
    const NotificationGuard guard(*this);
    CopyInternal(source, mask);
}

void DefaultElem::CopyInternal(const DefaultElem& source, const XQUtil::FieldMask& mask) {
    if (&source != this && mask.GetSubMask(ClassificationsSubFieldMaskId).IsFieldSet(ClassificationItems)) {
        SetClassificationItems(source.classificationItems);
    }
}

void DefaultElem::PickupDefaults(const ODB::ConstRef<GeneralElem>& element, const XQUtil::FieldMask& mask) {
    // A null element is reported and leaves the settings unchanged, so PickupDefaultsInternal can
    // rely on having an element.
    if (!QZ::Precondition(!element.IsNull(), "element != nullptr",
                          "Settings can only be taken from an element.")) {
        return;
    }
    const NotificationGuard guard(*this);
    PickupDefaultsInternal(element, mask);
}

void DefaultElem::PickupDefaultsInternal(const ODB::ConstRef<GeneralElem>& /*element*/,
                                         const XQUtil::FieldMask& /*mask*/) {}

void DefaultElem::SetClassificationItems(const QZ::Array<QZ::Guid>& items) {
    // An equal list causes no notification, so observers that set the same value back do not start
    // a loop. Below, the value is stored before notifying, so observers already read the new list.
    if (items == classificationItems) {
        return;
    }
    classificationItems = items;
    if (observers.empty() && guardDepth == 0) {
        return;
    }
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    mask->GetSubMask(ClassificationsSubFieldMaskId).SetField(ClassificationItems);
    NotifyObservers(*mask);
}

// Texts and attributes

QZ::UniString DefaultElem::GetInfoString() const {
    return {};
}

void DefaultElem::SetInfoString(const QZ::UniString& /*infoString*/) {}

void DefaultElem::IncrementInfoNum() {}

// Raises the last run of digits in the text by one and leaves whatever follows it: "W-09b" becomes
// "W-10b". A text without digits is unchanged. Working on UTF-8 bytes is sound because the bytes
// of a multi-byte character never fall in the range of '0' to '9'.
void DefaultElem::IncrementInfoNum(QZ::UniString& infoString) {
    std::string text = infoString.ToUtf8();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto last = std::ranges::find_if(text.rbegin(), text.rend(), isDigit);
    if (last == text.rend()) {
        return;
    }
    auto digit = last;
    // Moves left through the run, turning each 9 into 0 until a smaller digit takes the carry. If
    // none does, `digit` ends just left of the run and `digit.base()` is its first place: "A99" is
    // "A00" by then and becomes "A100".
    for (; digit != text.rend() && isDigit(*digit); ++digit) {
        if (*digit != '9') {
            ++*digit;
            infoString = QZ::UniString(std::move(text));
            return;
        }
        *digit = '0';
    }
    // Every digit was a 9: the number grows by one place.
    text.insert(digit.base(), '1');
    infoString = QZ::UniString(std::move(text));
}

QZ::UnID DefaultElem::GetCreatorToolUnID() const {
    return QZ::NULLUnID;
}

Int16 DefaultElem::GetCommonPen() const {
    return 0;
}

ADB::AttributeIndex DefaultElem::GetCommonLayer() const {
    return ADB::InvalidAttributeIndex;
}

// None of the values stored here is an attribute index or a pen, so there is nothing to renumber
// or to report in the two collectors below.
void DefaultElem::ReindAttr(const ADB::IAttributeNewIndexTable& /*table*/) {}

void DefaultElem::CollectUsedAttrs(ADB::IUsedAttrCollection& /*collection*/) const {}

void DefaultElem::CollectUsedPens(ADB::IUsedPenCollection& /*collection*/) const {}

// Stored forms

QZ::ErrorCode DefaultElem::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (QZ::Failed(EDB::CheckReadableVersion(ic, frame.GetVersion().main, CurrentMainVersion))) {
        return ic.GetStatus();
    }
    // Everything is read into locals and assigned only at the end, so a failed read leaves the
    // settings as they were. Observers are not told of a successful one.
    QZ::Guid readId;
    QZ::Guid readOwnerId;
    UInt32 count = 0;
    if (QZ::Failed(QZ::ReadAll(ic, readId, readOwnerId, count))) {
        return ic.GetStatus();
    }
    // The count bounds nothing: items are read one by one, and reading stops at the end of the data.
    QZ::Array<QZ::Guid> items;
    // With a count of 1000 but data for three items, the fourth read fails, the loop ends, and the
    // status check below discards the three.
    for (UInt32 index = 0; index < count && !QZ::Failed(ic.GetStatus()); ++index) {
        QZ::Guid item;
        if (!QZ::Failed(ic.Read(item))) {
            items.push_back(item);
        }
    }
    if (QZ::Failed(ic.GetStatus())) {
        return ic.GetStatus();
    }
    id = readId;
    ownerId = readOwnerId;
    classificationItems = std::move(items);
    return QZ::NoError;
}

QZ::ErrorCode DefaultElem::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(EDB::CheckWritableVersion(oc, frame.GetVersion().main, CurrentMainVersion))) {
        return oc.GetStatus();
    }
    // Read expects exactly this order, with the count ahead of the items. Errors are not checked
    // one by one; the channel's status at the end reports them.
    QZ::WriteAll(oc, id, ownerId, QZ::Count(classificationItems));
    for (const QZ::Guid& item : classificationItems) {
        oc.Write(item);
    }
    return oc.GetStatus();
}

QZ::ErrorCode DefaultElem::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& /*name*/,
                                    Int32 /*flags*/) const {
    // The element name is fixed and `name` is ignored. The names and their order here must match
    // what ReadXML asks for.
    const QZ::XMLTag tag(ox, "DefaultElem");
    QZ::FirstError([&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(DefaultElemVersion); },
                   [&] { return ox.WriteXML("Id", id); }, [&] { return ox.WriteXML("OwnerId", ownerId); });
    const QZ::XMLTag classifications(ox, "Classifications");
    for (const QZ::Guid& item : classificationItems) {
        ox.WriteXML("Item", item);
    }
    return ox.GetStatus();
}

QZ::ErrorCode DefaultElem::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "DefaultElem");
    QZ::Guid readId;
    QZ::Guid readOwnerId;
    QZ::Array<QZ::Guid> items;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return tag.GetStatus(); },
        [&] {
            // A tag without a version is taken to be of the current one.
            return EDB::CheckReadableVersion(ix, tag.GetVersion().value_or(DefaultElemVersion).main,
                                             CurrentMainVersion);
        },
        [&] { return ix.ReadXML("Id", readId); }, [&] { return ix.ReadXML("OwnerId", readOwnerId); },
        [&] {
            const QZ::XMLITag classifications(ix, "Classifications");
            QZ::UniString next;
            // The XML carries no item count, unlike the binary form, so the loop runs for as long
            // as the next token opens another element.
            while (!QZ::Failed(ix.GetStatus()) && ix.GetNextToken(next) == QZ::XMLToken::StartElement) {
                QZ::Guid item;
                if (!QZ::Failed(ix.ReadXML("Item", item))) {
                    items.push_back(item);
                }
            }
            return ix.GetStatus();
        });
    if (QZ::Failed(code)) {
        return code;
    }
    id = readId;
    ownerId = readOwnerId;
    classificationItems = std::move(items);
    return QZ::NoError;
}

// Only the classifications are stored, as GUID texts; the ids are left out. An empty list is
// stored too, so restoring it clears the target, whereas a missing key leaves the target's list
// alone.
QZ::ErrorStatus DefaultElem::Store(QZ::ObjectState& os) const {
    QZ::ObjectState::List items;
    for (const QZ::Guid& item : classificationItems) {
        items.emplace_back(item.ToUniString());
    }
    if (const QZ::ErrorCode code = os.Add(ClassificationsKey, std::move(items)); QZ::Failed(code)) {
        return {code, "The object state holds classifications already."};
    }
    return {};
}

QZ::ErrorStatus DefaultElem::RestoreValidated(const QZ::ObjectState& os) {
    QZ::ObjectState::List stored;
    if (QZ::Failed(os.Get(ClassificationsKey, stored))) {
        return {};
    }
    QZ::Array<QZ::Guid> items;
    for (const QZ::ObjectState::Value& value : stored) {
        const QZ::UniString* text = value.As<QZ::UniString>();
        // A value that is not text becomes the null GUID, so one check refuses it together with
        // texts that give a null GUID. A single bad item rejects the whole list before anything is
        // set.
        const QZ::Guid item = text != nullptr ? QZ::Guid(text->ToUtf8()) : QZ::Guid();
        if (item.IsNull()) {
            return {QZ::ErrorCode::BadParameter,
                    "A classification of the tool settings is not a valid GUID."};
        }
        items.push_back(item);
    }
    // The setter is used here, so observers hear of a restored list that differs, unlike after
    // Read or ReadXML.
    SetClassificationItems(items);
    return {};
}

}  // namespace EDB
