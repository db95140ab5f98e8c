/*
 * Keeps a named, sorted collection of reference ids, merges it with other sets and exchanges it as
 * XML. The entries are objects of their own, owned through an association that sorts them with
 * CompareEntries, and the set itself stores just the name. Unify and ReadXML ask Contains before
 * they connect an entry, which keeps ids unique on those two paths; ConnectEntry itself makes no
 * such check. Comparison relies on the sorted order.
 */
#include "ReferenceSet.hpp"

#include "Diagnostics.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPPreferences {

namespace {

constexpr std::string_view XMLTag_ReferenceSet = "ReferenceSet";

ODB::ClassHistory ReferenceSetHistory() {
    ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory();
    MEPElem::AddFieldToClassHistory(history, ReferenceSet::mName);
    return history;
}

/// Entries stand in ascending order of reference id, equal ids next to each other.
ODB::OrderRelation CompareEntries(const ODB::ConstRef<ReferenceTableEntry>& first,
                                  const ODB::ConstRef<ReferenceTableEntry>& second) {
    if (first->GetReferenceId() == second->GetReferenceId()) {
        return ODB::OrderRelation::Equal;
    }
    // Compares instead of subtracting, as an unsigned difference would wrap below zero. For a
    // first id of 50 and a second of 32 the result is SecondIsSmaller; with the two exchanged it
    // is SecondIsLarger.
    return second->GetReferenceId() < first->GetReferenceId() ? ODB::OrderRelation::SecondIsSmaller
                                                              : ODB::OrderRelation::SecondIsLarger;
}

}  // namespace

// Has to be defined before dynamicClass, whose initialisation calls ReferenceSetHistory and uses
// this field. Sets that were never renamed share the default name, so Unify accepts them as
// partners.
const ODB::InternalField<QZ::UniString, 0> ReferenceSet::mName("Name", QZ::UniString("DN"));

ODB::DynamicClass ReferenceSet::dynamicClass("MEPPreferences::ReferenceSet",
                                             {QZ::Guid("{75A0FC3D-CBA7-45D4-97BD-5C94713D6330}"),
                                              QZ::Constructor{ConstructorFunction}, XQUtil::ClassSinceVQ28,
                                              &JZ::Object::dynamicClass, JZ::JZClass, ReferenceSetHistory()});

namespace {

// The comparison function places an entry when it is connected, so callers need not insert in
// order: connecting 50 and then 25 lists 25 first.
const ODB::OrderedAssociation1N<ReferenceSet, ReferenceTableEntry> entriesAssoc(
    QZ::Guid("{29148CE0-8062-41CA-92BD-1D910788F528}"), ReferenceSet::dynamicClass,
    ReferenceTableEntry::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Dependency::LeftIsTold, ODB::Persistency::Persistent,
     ODB::OwnerUserPropagation(2), ODB::Ordering::ByComparison, JZ::RightResolvableObjectSetPropagation,
     XQUtil::SinceVQ28},
    CompareEntries);

}  // namespace

ReferenceSet::ReferenceSet() : JZ::Object(&dynamicClass) {}
ReferenceSet::ReferenceSet(const ReferenceSet& other) = default;
ReferenceSet& ReferenceSet::operator=(const ReferenceSet& other) = default;
ReferenceSet::~ReferenceSet() = default;

QZ::Owner<QZ::Object> ReferenceSet::ConstructorFunction() {
    return QZ::Construct<ReferenceSet>();
}

const QZ::UniString& ReferenceSet::GetName() const {
    return GetField(mName);
}

void ReferenceSet::SetName(const QZ::UniString& name) {
    SetField(mName, name);
}

ODB::ConstRefList<ReferenceTableEntry> ReferenceSet::GetTableEntries(const ODB::ConstRef<ReferenceSet>& set) {
    return entriesAssoc(set);
}

ODB::RefList<ReferenceTableEntry> ReferenceSet::GetTableEntries(const ODB::Ref<ReferenceSet>& set) {
    return entriesAssoc(set);
}

// With three entries the valid indexes are 0 to 2; in an empty set no index is valid.
ODB::ConstRef<ReferenceTableEntry> ReferenceSet::GetTableEntry(const ODB::ConstRef<ReferenceSet>& set,
                                                               UInt32 index) {
    const ODB::ConstRefList<ReferenceTableEntry> entries = GetTableEntries(set);
    if (!QZ::Precondition(index < entries.GetSize(), "index >= 0 && index < entries.GetSize ()")) {
        return {};
    }
    return entries[index];
}

// Leaves the lookup and the range check to the const overload. Casting the const away is
// legitimate because the caller came in with a modifiable set.
ODB::Ref<ReferenceTableEntry> ReferenceSet::GetTableEntry(const ODB::Ref<ReferenceSet>& set, UInt32 index) {
    return ODB::ConstCast(GetTableEntry(ODB::ConstRef<ReferenceSet>(set), index));
}

QZ::ErrorCode ReferenceSet::ConnectEntry(const ODB::Ref<ReferenceSet>& set,
                                         const ODB::Ref<ReferenceTableEntry>& entry) {
    return entriesAssoc.Connect(set, entry);
}

QZ::ErrorCode ReferenceSet::DisconnectEntry(const ODB::Ref<ReferenceSet>& set,
                                            const ODB::Ref<ReferenceTableEntry>& entry) {
    return entriesAssoc.Disconnect(set, entry);
}

// A linear search that stops at the first match. Unify and ReadXML run it once per incoming entry,
// so their cost grows with the product of both sizes.
bool ReferenceSet::Contains(UInt32 referenceId) const {
    for (const ODB::ConstRef<ReferenceTableEntry>& entry :
         GetTableEntries(ODB::ConstRef<ReferenceSet>(this))) {
        if (entry->GetReferenceId() == referenceId) {
            return true;
        }
    }
    return false;
}

bool ReferenceSet::Contains(const ReferenceTableEntry& entry) const {
    return Contains(entry.GetReferenceId());
}

// Comparing position by position is enough because both lists are sorted: sets filled as 25, 50
// and as 50, 25 both read 25, 50. The size check comes first and keeps theirs[i] in range.
bool ReferenceSet::IsEqual(const ReferenceSet& other) const {
    const ODB::ConstRefList<ReferenceTableEntry> mine = GetTableEntries(ODB::ConstRef<ReferenceSet>(this));
    const ODB::ConstRefList<ReferenceTableEntry> theirs =
        GetTableEntries(ODB::ConstRef<ReferenceSet>(&other));
    if (mine.size() != theirs.size()) {
        return false;
    }
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (!mine[i]->IsEqual(*theirs[i])) {
            return false;
        }
    }
    return true;
}

// A null set is reported, while a different name is an ordinary case and returns silently. The
// null test has to stay on the left, since the right side reads the other's name.
void ReferenceSet::Unify(const ODB::ConstRef<ReferenceSet>& other) {
    if (!QZ::Precondition(!other.IsNull(), "other != nullptr") || GetName() != other->GetName()) {
        return;
    }
    const ODB::Ref<ReferenceSet> self(this);
    for (const ODB::ConstRef<ReferenceTableEntry>& entry : GetTableEntries(other)) {
        // Tested against the growing set, so an id that occurs twice in the other set is added
        // once: 25, 50 unified with 50, 80, 80 gives 25, 50, 80.
        if (!Contains(*entry)) {
            // The other set owns its entry, so this one needs a copy, with an id from its own id
            // space.
            const ODB::Ref<ReferenceTableEntry> copy = ODB::New<ReferenceTableEntry>(*entry);
            if (GetIdSpace() != nullptr) {
                copy.GenerateId(GetIdSpace());
            }
            ConnectEntry(self, copy);
        }
    }
}

const ODB::OrderedAssociation1N<ReferenceSet, ReferenceTableEntry>&
ReferenceSet::GetReferenceTableEntriesAssociation() {
    return entriesAssoc;
}

QZ::Array<QZ::Guid> ReferenceSet::GetAssociationsForModificationDetection() {
    return {entriesAssoc.GetId().ToGuid()};
}

QZ::ErrorCode ReferenceSet::WriteXML(QZ::XMLOChannel& ox) const {
    QZ::ErrorCode code = QZ::NoError;
    {
        const QZ::XMLTag tag(ox, XMLTag_ReferenceSet);
        // The lambda lets a failure leave early while the tag is still open. The tag then closes
        // at the end of the block, before the channel's status is read.
        code = [&] {
            if (const QZ::ErrorCode failed = ox.WriteXML(XMLTag_ReferenceSetName, GetName());
                QZ::Failed(failed)) {
                return MEPElem::Warned(failed, "ox.WriteXML (XMLTag_ReferenceSetName, GetName ())");
            }
            for (const ODB::ConstRef<ReferenceTableEntry>& entry :
                 GetTableEntries(ODB::ConstRef<ReferenceSet>(this))) {
                if (const QZ::ErrorCode failed = entry->WriteXML(ox); QZ::Failed(failed)) {
                    return MEPElem::Warned(failed, "referenceTableEntryRef->WriteXML (ox)");
                }
            }
            return QZ::NoError;
        }();
    }
    // Closing the element may be what fails.
    return QZ::Failed(code) ? code : ox.GetStatus();
}

// Expects the name first and then any number of entries. A failure at a later entry leaves the
// name and the entries read so far in the set, so a caller that needs all or nothing should read
// into a fresh set.
QZ::ErrorCode ReferenceSet::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, XMLTag_ReferenceSet);
    QZ::UniString name;
    if (const QZ::ErrorCode code = ix.ReadXML(XMLTag_ReferenceSetName, name); QZ::Failed(code)) {
        return MEPElem::Warned(code, "ix.ReadXML (XMLTag_ReferenceSetName, name)");
    }
    SetName(name);
    const ODB::Ref<ReferenceSet> self(this);
    while (ix.GetNextToken() == QZ::XMLToken::StartElement) {
        const ODB::Ref<ReferenceTableEntry> entry = ODB::New<ReferenceTableEntry>();
        entry->SetClientCreated(true);
        if (const QZ::ErrorCode code = entry->ReadXML(ix); QZ::Failed(code)) {
            return MEPElem::Warned(code, "referenceTableEntryRef()->ReadXML (ix)");
        }
        // A repeated id is read in full, to move the channel past its element, and then dropped.
        if (!Contains(*entry)) {
            // Entries get ids just when the set has one; a set without an id takes them in without
            // ids.
            if (HasId()) {
                entry.GenerateId(GetIdSpace());
            }
            ConnectEntry(self, entry);
        }
    }
    // The loop also ends when the channel yields no further start element because of an error, and
    // the status tells that from a normal end.
    return ix.GetStatus();
}

}  // namespace MEPPreferences
