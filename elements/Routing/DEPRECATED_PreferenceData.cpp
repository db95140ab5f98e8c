/*
 * Holds a table id, a text and an optional owned DN table entry, and reads and writes them as a
 * binary record. The entry is polymorphic: Write puts the GUID of its class in front of its data,
 * and Read uses that GUID to create an empty entry of the right class, which then reads itself.
 * Copies clone the entry, so two values do not share one. The object-state form is refused in both
 * directions.
 */
#include "Routing/DEPRECATED_PreferenceData.hpp"

#include "DNTableEntryBase.hpp"
#include "Diagnostics.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/Report.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

constexpr QZ::ClassVersion CurrentVersion = QZ::ClassVersion::FromPacked(1);

// Returns a separate copy owned by the caller, or null for a null entry.
QZ::Owner<MEPPreferences::DNTableEntryBase> CloneEntry(const MEPPreferences::DNTableEntryBase* entry) {
    if (entry == nullptr) {
        return nullptr;
    }
    QZ::Owner<QZ::Object> copy = entry->Clone();
    // The type is tested while the owner still holds the object, so a clone of another type is
    // destroyed on return. Only after the test is the pointer released and handed to the typed
    // owner.
    if (dynamic_cast<MEPPreferences::DNTableEntryBase*>(copy.get()) == nullptr) {
        return nullptr;
    }
    return QZ::Owner<MEPPreferences::DNTableEntryBase>(
        static_cast<MEPPreferences::DNTableEntryBase*>(copy.release()));
}

/// A new, empty entry of the class that the GUID names; null for an unknown class, one that is no DN entry
/// and one that cannot be made.
QZ::Owner<MEPPreferences::DNTableEntryBase> CreateEntry(const QZ::Guid& classGuid) {
    const QZ::ClassInfo* classInfo = QZ::ClassInfo::Find(classGuid);
    // The class is checked before an instance is made, so a GUID that names some unrelated class
    // does not get an object of it constructed.
    if (classInfo == nullptr || !classInfo->IsCompatibleWith(&MEPPreferences::DNTableEntryBase::classInfo)) {
        return nullptr;
    }
    QZ::Owner<QZ::Object> object = classInfo->CreateInstance();
    if (dynamic_cast<MEPPreferences::DNTableEntryBase*>(object.get()) == nullptr) {
        return nullptr;
    }
    return QZ::Owner<MEPPreferences::DNTableEntryBase>(
        static_cast<MEPPreferences::DNTableEntryBase*>(object.release()));
}

}  // namespace

// Read and Write both open their frames with this object. The registered name differs from the C++
// class name, so renaming the class does not call for a change here.
const QZ::ClassInfo DEPRECATED_PreferenceData::classInfo =
    BuildValueClassInfo("PreferenceData", QZ::Guid("{F8B81246-A79C-48B8-99AD-526835A5F769}"), CurrentVersion);

DEPRECATED_PreferenceData::DEPRECATED_PreferenceData() = default;

// Takes over the entry, which may be null, and leaves the text empty. In the initialisers the
// names in parentheses are the parameters, not the members.
DEPRECATED_PreferenceData::DEPRECATED_PreferenceData(const ODB::Id& tableId,
                                                     QZ::Owner<MEPPreferences::DNTableEntryBase> entry)
    : tableId(tableId), entry(std::move(entry)) {}

DEPRECATED_PreferenceData::DEPRECATED_PreferenceData(const DEPRECATED_PreferenceData& other)
    : tableId(other.tableId), text(other.text), entry(CloneEntry(other.entry.get())) {}

DEPRECATED_PreferenceData::DEPRECATED_PreferenceData(DEPRECATED_PreferenceData&& other) noexcept = default;

DEPRECATED_PreferenceData& DEPRECATED_PreferenceData::operator=(const DEPRECATED_PreferenceData& other) {
    // Assigning a value to itself would only replace the entry with its own clone, so it is
    // skipped.
    if (this != &other) {
        tableId = other.tableId;
        text = other.text;
        entry = CloneEntry(other.entry.get());
    }
    return *this;
}

DEPRECATED_PreferenceData& DEPRECATED_PreferenceData::operator=(DEPRECATED_PreferenceData&& other) noexcept =
    default;

DEPRECATED_PreferenceData::~DEPRECATED_PreferenceData() = default;

QZ::ErrorCode DEPRECATED_PreferenceData::Read(QZ::IChannel& ic) {
    // Every version of the value has the same layout.
    const QZ::InputFrame frame(ic, &classInfo);
    // Everything is read into locals first and moved into the members only after the last step has
    // succeeded. A record that breaks off halfway therefore leaves the value as it was.
    ODB::Id readTableId;
    QZ::UniString readText;
    bool hasEntry = false;
    QZ::Guid entryClass;
    QZ::Owner<MEPPreferences::DNTableEntryBase> readEntry;
    // The order has to match Write: table id, text, flag, then class GUID and entry data. The last
    // two are in the stream only when the flag is true; reading them regardless would consume
    // bytes that belong to whatever follows.
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(ic.Read(readTableId), "ic.Read (tableId)"); },
        [&] { return Warned(ic.Read(readText), "ic.Read (text)"); },
        [&] { return Warned(ic.Read(hasEntry), "ic.Read (hasEntry)"); },
        [&] { return hasEntry ? Warned(ic.Read(entryClass), "ic.Read (entryClass)") : QZ::NoError; },
        [&] {
            if (!hasEntry) {
                return QZ::NoError;
            }
            readEntry = CreateEntry(entryClass);
            // An entry class that cannot be created fails the whole read, because without the
            // object nothing here knows how to read the entry's data.
            return readEntry != nullptr ? Warned(readEntry->Read(ic), "entry->Read (ic)")
                                        : QZ::ErrorCode::BadParameter;
        });
    if (QZ::Failed(code)) {
        return code;
    }
    tableId = readTableId;
    text = std::move(readText);
    // Data without an entry leaves the one the value holds.
    if (hasEntry) {
        entry = std::move(readEntry);
    }
    return QZ::NoError;
}

QZ::ErrorCode DEPRECATED_PreferenceData::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    const bool hasEntry = entry != nullptr;
    // Any change to these steps has to be made in Read too, and would make existing records
    // unreadable unless Read told the versions apart.
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(oc.Write(tableId), "oc.Write (tableId)"); },
        [&] { return Warned(oc.Write(text), "oc.Write (text)"); },
        [&] { return Warned(oc.Write(hasEntry), "oc.Write (hasEntry)"); },
        [&] {
            // The GUID comes from the entry's actual class, not from the base class; CreateEntry
            // needs it to build the same type again.
            return hasEntry ? Warned(oc.Write(entry->GetClassInfo()->GetGuid()), "oc.Write (entryClass)")
                            : QZ::NoError;
        },
        [&] { return hasEntry ? Warned(entry->Write(oc), "entry->Write (oc)") : QZ::NoError; });
}

// The legacy value is only ever read from old binary records and has no object-state form. Refusing is the
// finished behaviour, not a placeholder: both directions warn with the text the host's callers know for an
// unsupported form ("Not implemented!") and answer BadParameter.
QZ::ErrorStatus DEPRECATED_PreferenceData::Store(QZ::ObjectState& /*os*/) const {
    QZ::Warn("Not implemented!");
    return {QZ::ErrorCode::BadParameter, QZ::UniString("Legacy preference data has no object-state form.")};
}

// The members stay untouched, so a caller that ignores the error keeps the previous value.
QZ::ErrorStatus DEPRECATED_PreferenceData::Restore(const QZ::ObjectState& /*os*/) {
    QZ::Warn("Not implemented!");
    return {QZ::ErrorCode::BadParameter, QZ::UniString("Legacy preference data has no object-state form.")};
}

// Of the entry only the DN counts: two entries of different classes that both have DN 50 are equal
// here, whatever else they hold. A missing entry equals another missing one, but not an entry with
// DN 0, because the optional keeps the two apart.
bool DEPRECATED_PreferenceData::operator==(const DEPRECATED_PreferenceData& other) const {
    const auto dnOf = [](const MEPPreferences::DNTableEntryBase* row) {
        return row != nullptr ? QZ::Optional<UInt32>(row->GetDN()) : std::nullopt;
    };
    return tableId == other.tableId && text == other.text && dnOf(entry.get()) == dnOf(other.entry.get());
}

}  // namespace MEPElem
