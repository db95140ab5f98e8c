/*
 * Handles the key part of rows that are identified by one DN or by a pair of them. The pair class
 * builds on the single one: its binary and XML functions first call those for DN and then add DN2.
 * Binary functions open a frame per class, whereas the XML helpers write bare values into an
 * element the calling row has opened. DNs are integers, so they are compared exactly.
 */
#include "DNTableEntryBase.hpp"

#include "Diagnostics.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "PreferenceXMLTags.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

const QZ::ClassInfo DNTableEntryBase::classInfo = MEPElem::BuildValueClassInfo(
    "MEPPreferences::DNTableEntryBase", QZ::Guid("{66955AD5-B998-43B4-88AB-CC2D12694508}"),
    QZ::ClassVersion::FromPacked(1));

// Registered without a base, as stored data and peers know it.
const QZ::ClassInfo DoubleDNTableEntryBase::classInfo = MEPElem::BuildValueClassInfo(
    "MEPPreferences::DoubleDNTableEntryBase", QZ::Guid("{335C452F-2D6A-4AC1-8EF6-80D571B421C2}"),
    QZ::ClassVersion::FromPacked(1));

DNTableEntryBase::~DNTableEntryBase() = default;

// Writes DN inside this class's own frame, which lies within the frame of a derived row that calls
// it.
QZ::ErrorCode DNTableEntryBase::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError([&] { return Warned(oc.Write(dn), "oc.Write (dn)"); },
                          [&] { return oc.GetStatus(); });
}

// Checks the frame before DN is read, then returns the channel's status as the final result.
QZ::ErrorCode DNTableEntryBase::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] { return Warned(ic.Read(dn), "ic.Read (dn)"); },
                          [&] { return ic.GetStatus(); });
}

// Rows of another class give a null pointer here and so compare unequal.
bool DNTableEntryBase::IsEqual(const TableEntryBase& other, double /*eps*/) const {
    const auto* row = AsSameClass<DNTableEntryBase>(other);
    return row != nullptr && dn == row->dn;
}

// Opens no element itself, so the caller must have one open.
QZ::ErrorCode DNTableEntryBase::WriteDNXML(QZ::XMLOChannel& ox) const {
    return Warned(ox.WriteXML(XMLTag_DN, dn), "ox.WriteXML (XMLTag_DN, dn)");
}

QZ::ErrorCode DNTableEntryBase::ReadDNXML(QZ::XMLIChannel& ix) {
    return Warned(ix.ReadXML(XMLTag_DN, dn), "ix.ReadXML (XMLTag_DN, dn)");
}

DoubleDNTableEntryBase::~DoubleDNTableEntryBase() = default;

// DN goes first, in the nested frame of the single-key class, and DN2 follows it; Read depends on
// that order.
QZ::ErrorCode DoubleDNTableEntryBase::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError([&] { return Warned(DNTableEntryBase::Write(oc), "DNTableEntryBase::Write (oc)"); },
                          [&] { return Warned(oc.Write(dn2), "oc.Write (dn2)"); },
                          [&] { return oc.GetStatus(); });
}

QZ::ErrorCode DoubleDNTableEntryBase::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] { return Warned(DNTableEntryBase::Read(ic), "DNTableEntryBase::Read (ic)"); },
                          [&] { return Warned(ic.Read(dn2), "ic.Read (dn2)"); },
                          [&] { return ic.GetStatus(); });
}

// The call is virtual, so a derived class that overrides HasSameKey changes this result as well.
bool DoubleDNTableEntryBase::IsEqual(const TableEntryBase& other, double /*eps*/) const {
    return HasSameKey(other);
}

// Position matters: 50/25 matches 50/25 but not 25/50.
bool DoubleDNTableEntryBase::HasSameKey(const TableEntryBase& other) const {
    const auto* row = AsSameClass<DoubleDNTableEntryBase>(other);
    return row != nullptr && GetDN() == row->GetDN() && dn2 == row->dn2;
}

QZ::ErrorCode DoubleDNTableEntryBase::WriteDNsXML(QZ::XMLOChannel& ox) const {
    return QZ::FirstError(
        [&] { return WriteDNXML(ox); },
        [&] { return Warned(ox.WriteXML(XMLTag_DN2, dn2), "ox.WriteXML (XMLTag_DN2, dn2)"); });
}

// Takes DN before DN2, the order in which WriteDNsXML puts them.
QZ::ErrorCode DoubleDNTableEntryBase::ReadDNsXML(QZ::XMLIChannel& ix) {
    return QZ::FirstError(
        [&] { return ReadDNXML(ix); },
        [&] { return Warned(ix.ReadXML(XMLTag_DN2, dn2), "ix.ReadXML (XMLTag_DN2, dn2)"); });
}

}  // namespace MEPPreferences
