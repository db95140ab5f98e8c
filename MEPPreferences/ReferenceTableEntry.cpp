/*
 * Stores one reference id and a mark for entries created on this client, and moves them through
 * XML and the shared project's isolated state. Identity rests on the reference id alone: equality
 * ignores the mark, and XML carries the id without it. ReferenceSet sets the mark on entries it
 * reads from XML, and reading the isolated state clears it.
 */
#include "ReferenceTableEntry.hpp"

#include "Diagnostics.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "SharedProjects/IsolatedState.hpp"

namespace MEPPreferences {

namespace {

constexpr std::string_view XMLTag_ReferenceTableEntry = "ReferenceTableEntry";

ODB::ClassHistory ReferenceTableEntryHistory() {
    ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory();
    MEPElem::AddFieldToClassHistory(history, ReferenceTableEntry::mReferenceId);
    MEPElem::AddFieldToClassHistory(history, ReferenceTableEntry::mIsClientCreated);
    return history;
}

}  // namespace

// Both fields are defined before dynamicClass because its initialisation runs
// ReferenceTableEntryHistory, which uses them.
const ODB::InternalField<UInt32, 0> ReferenceTableEntry::mReferenceId("referenceId", 0U);
const ODB::InternalField<bool, 0> ReferenceTableEntry::mIsClientCreated("isClientCreated", false);

ODB::DynamicClass ReferenceTableEntry::dynamicClass("MEPPreferences::ReferenceTableEntry",
                                                    {QZ::Guid("{87AF10BA-CE09-4868-B3BB-5758E5F4306B}"),
                                                     QZ::Constructor{ConstructorFunction},
                                                     XQUtil::ClassSinceVQ28, &JZ::Object::dynamicClass,
                                                     QZ::PropertyList{JZ::JZClass, JZ::ClientCreatableObject},
                                                     ReferenceTableEntryHistory()});

ReferenceTableEntry::ReferenceTableEntry() : JZ::Object(&dynamicClass) {}

// Writes the field directly, without the change signal that SetReferenceId sends: nothing can be
// connected to an entry still under construction.
ReferenceTableEntry::ReferenceTableEntry(UInt32 referenceId) : ReferenceTableEntry() {
    SetField(mReferenceId, referenceId);
}

ReferenceTableEntry::ReferenceTableEntry(const ReferenceTableEntry& other) = default;
ReferenceTableEntry& ReferenceTableEntry::operator=(const ReferenceTableEntry& other) = default;
ReferenceTableEntry::~ReferenceTableEntry() = default;

QZ::Owner<QZ::Object> ReferenceTableEntry::ConstructorFunction() {
    return QZ::Construct<ReferenceTableEntry>();
}

UInt32 ReferenceTableEntry::GetReferenceId() const {
    return GetField(mReferenceId);
}

void ReferenceTableEntry::SetReferenceId(UInt32 referenceId) {
    SetField(mReferenceId, referenceId);
    // Comes after the write, so that whoever reacts to the signal reads the new id.
    SignalChange();
}

bool ReferenceTableEntry::IsEqual(const ReferenceTableEntry& other) const {
    return GetReferenceId() == other.GetReferenceId();
}

bool ReferenceTableEntry::IsClientCreated() const {
    return GetField(mIsClientCreated);
}

// Unlike SetReferenceId, this sends no change signal of its own.
void ReferenceTableEntry::SetClientCreated(bool clientCreated) {
    SetField(mIsClientCreated, clientCreated);
}

QZ::ErrorCode ReferenceTableEntry::ReadJZIsolatedState(QZ::IChannel& ic) {
    const QZ::ErrorCode result = JZ::ReadIsolatedState(*this, ic);
    // Has to follow the read, which could otherwise bring in a stored mark again. It runs after a
    // failed read too, and the read's result is still what the caller gets.
    SetClientCreated(false);
    return result;
}

QZ::ErrorCode ReferenceTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    QZ::ErrorCode code = QZ::NoError;
    {
        const QZ::XMLTag tag(ox, XMLTag_ReferenceTableEntry);
        code = MEPElem::Warned(ox.WriteXML(XMLTag_ReferenceId, GetReferenceId()),
                               "ox.WriteXML (XMLTag_ReferenceId, GetReferenceId ())");
    }
    // Closing the element may be what fails.
    return QZ::Failed(code) ? code : ox.GetStatus();
}

QZ::ErrorCode ReferenceTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, XMLTag_ReferenceTableEntry);
    // Read into a local first, so a failed read leaves the entry's id as it was and sends no
    // change signal.
    UInt32 id = 0;
    if (const QZ::ErrorCode code = ix.ReadXML(XMLTag_ReferenceId, id); QZ::Failed(code)) {
        return MEPElem::Warned(code, "ix.ReadXML (XMLTag_ReferenceId, id)");
    }
    SetReferenceId(id);
    return QZ::NoError;
}

}  // namespace MEPPreferences
