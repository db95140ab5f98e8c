/*
 * Stores, loads and compares tee rows keyed by DN and DN2, for pipes and for ducts. The shared
 * base handles the lengths and the description; the leaf rows add class records, XML element names
 * and parent table identities, and the duct row computes its diameters from the DNs. Binary data
 * nests a frame per class level, and reading must follow the order of writing. In XML the leaf
 * opens one element and the base fills it. Lengths are metres in memory and in binary data, but
 * millimetres in XML.
 */
#include "BranchDNTableEntry.hpp"

#include "PreferenceXMLTags.hpp"
#include "RowClassForms.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

namespace {

// One version serves the three class records below, so raising it for a change in the base's data
// raises it for the pipe and duct rows too.
constexpr QZ::ClassVersion BranchVersion = QZ::ClassVersion::FromPacked(1);

}  // namespace

// Takes no constructor function, unlike the two leaf records, because the base's constructors are
// protected. It is defined ahead of them because statics in one source file are initialised in
// order of definition, and both leaf records take this one as their parent.
const QZ::ClassInfo BranchDNTableEntryBase::classInfo = RowForms::BuildBaseClassInfo(
    "MEPPreferences::BranchDNTableEntryBase", QZ::Guid("{5A1CA238-EBCA-483D-968A-08F834C46625}"),
    DoubleDNTableEntryBase::classInfo, BranchVersion);

const QZ::ClassInfo PipeBranchDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::PipeBranchDNTableEntry", QZ::Guid("{08FD7DA8-6C15-4417-8CC3-DD5DC0D860DB}"),
    PipeBranchDNTableEntry::ConstructorFunction, BranchDNTableEntryBase::classInfo, BranchVersion);

const QZ::ClassInfo DuctBranchDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::DuctBranchDNTableEntry", QZ::Guid("{38CA44B7-AC36-4EDF-93AA-B0E16E233EAF}"),
    DuctBranchDNTableEntry::ConstructorFunction, BranchDNTableEntryBase::classInfo, BranchVersion);

// Expects sizes in metres and stores them unchecked; IsValid is the place where missing values
// show up.
BranchDNTableEntryBase::BranchDNTableEntryBase(UInt32 dn, UInt32 dn2, double diameter, double diameter2,
                                               double length, double branchOffset, double connectionLength,
                                               const QZ::UniString& description)
    : DoubleDNTableEntryBase(dn, dn2),
      diameter(diameter),
      diameter2(diameter2),
      length(length),
      branchOffset(branchOffset),
      connectionLength(connectionLength),
      description(description) {}

BranchDNTableEntryBase::~BranchDNTableEntryBase() = default;

// Emits the DN pair first, through the base class, then the five lengths and the description. No
// field names go into the binary data, so this sequence is the format: a change here needs the
// same change in Read, and data already stored keeps the old sequence.
QZ::ErrorCode BranchDNTableEntryBase::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(DoubleDNTableEntryBase::Write(oc), "DoubleDNTableEntryBase::Write (oc)"); },
        [&] { return Warned(oc.Write(diameter), "oc.Write (diameter)"); },
        [&] { return Warned(oc.Write(diameter2), "oc.Write (diameter2)"); },
        [&] { return Warned(oc.Write(length), "oc.Write (length)"); },
        [&] { return Warned(oc.Write(branchOffset), "oc.Write (branchOffset)"); },
        [&] { return Warned(oc.Write(connectionLength), "oc.Write (connectionLength)"); },
        [&] { return Warned(oc.Write(description), "oc.Write (description)"); },
        [&] { return oc.GetStatus(); });
}

// Tests the frame before touching a field, then mirrors the sequence in Write. The steps are
// lambdas, so none of them runs before FirstError calls it.
QZ::ErrorCode BranchDNTableEntryBase::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(DoubleDNTableEntryBase::Read(ic), "DoubleDNTableEntryBase::Read (ic)"); },
        [&] { return Warned(ic.Read(diameter), "ic.Read (diameter)"); },
        [&] { return Warned(ic.Read(diameter2), "ic.Read (diameter2)"); },
        [&] { return Warned(ic.Read(length), "ic.Read (length)"); },
        [&] { return Warned(ic.Read(branchOffset), "ic.Read (branchOffset)"); },
        [&] { return Warned(ic.Read(connectionLength), "ic.Read (connectionLength)"); },
        [&] { return Warned(ic.Read(description), "ic.Read (description)"); },
        [&] { return ic.GetStatus(); });
}

// Adds its fields to an element that the leaf row has already opened, so it is meant to be called
// from inside the leaf's WriteXML.
QZ::ErrorCode BranchDNTableEntryBase::WriteXML(QZ::XMLOChannel& ox) const {
    return QZ::FirstError(
        [&] { return WriteDNsXML(ox); },
        [&] {
            // The member is in metres and the XML value in millimetres: a diameter of 0.05 m is
            // written as 50, and ReadXML turns 50 back into 0.05.
            return RowForms::WriteLength(ox, XMLTag_Diameter, diameter,
                                         "ox.WriteXML (XMLTag_Diameter, diameter * 1000.0)");
        },
        [&] {
            return RowForms::WriteLength(ox, XMLTag_Diameter2, diameter2,
                                         "ox.WriteXML (XMLTag_Diameter2, diameter2 * 1000.0)");
        },
        [&] {
            return RowForms::WriteLength(ox, XMLTag_Length, length,
                                         "ox.WriteXML (XMLTag_Length, length * 1000.0)");
        },
        [&] {
            return RowForms::WriteLength(ox, XMLTag_BranchOffset, branchOffset,
                                         "ox.WriteXML (XMLTag_BranchOffset, branchOffset * 1000.0)");
        },
        [&] {
            return RowForms::WriteLength(ox, XMLTag_ConnectionLength, connectionLength,
                                         "ox.WriteXML (XMLTag_ConnectionLength, connectionLength * 1000.0)");
        },
        [&] {
            // Text has no unit, so it is written directly instead of through WriteLength.
            return Warned(ox.WriteXML(XMLTag_Description, description),
                          "ox.WriteXML (XMLTag_Description, description)");
        });
}

QZ::ErrorCode BranchDNTableEntryBase::ReadXML(QZ::XMLIChannel& ix) {
    // The raw numbers go straight into the members, which therefore hold millimetres until the
    // loop below has run.
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ReadDNsXML(ix); },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Diameter, diameter), "ix.ReadXML (XMLTag_Diameter, diameter)");
        },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Diameter2, diameter2),
                          "ix.ReadXML (XMLTag_Diameter2, diameter2)");
        },
        [&] { return Warned(ix.ReadXML(XMLTag_Length, length), "ix.ReadXML (XMLTag_Length, length)"); },
        [&] {
            return Warned(ix.ReadXML(XMLTag_BranchOffset, branchOffset),
                          "ix.ReadXML (XMLTag_BranchOffset, branchOffset)");
        },
        [&] {
            return Warned(ix.ReadXML(XMLTag_ConnectionLength, connectionLength),
                          "ix.ReadXML (XMLTag_ConnectionLength, connectionLength)");
        },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Description, description),
                          "ix.ReadXML (XMLTag_Description, description)");
        });
    // Scaling waits until the whole read has succeeded; otherwise the error is returned and no
    // length is scaled.
    if (!QZ::Failed(code)) {
        // The list holds addresses, so each division changes the member itself: a length read as
        // 250 becomes 0.25 m. A new length field has to join this list as well as the read steps,
        // or it would stay a thousand times too large.
        for (double* value : {&diameter, &diameter2, &length, &branchOffset, &connectionLength}) {
            *value /= MillimetresPerMetre;
        }
    }
    return code;
}

// Needs both DNs to be nonzero and the five lengths to pass IsSet; the description plays no part.
// A default-constructed row fails at the first test, since its DN is 0.
bool BranchDNTableEntryBase::IsValid() const {
    return GetDN() != 0 && GetDN2() != 0 && IsSet(diameter) && IsSet(diameter2) && IsSet(length) &&
           IsSet(branchOffset) && IsSet(connectionLength);
}

// Compares the key exactly and the five lengths within eps, in metres. With eps 0.001, diameters
// of 0.05 and 0.06 make the rows unequal. The description is left out, so rows that differ only in
// their text are equal.
bool BranchDNTableEntryBase::IsEqual(const TableEntryBase& other, double eps) const {
    const auto* row = AsSameClass<BranchDNTableEntryBase>(other);
    // The null test must stay first, because the comparisons after it read through row.
    return row != nullptr && HasSameKey(other) && IsWithin(diameter, row->diameter, eps) &&
           IsWithin(diameter2, row->diameter2, eps) && IsWithin(length, row->length, eps) &&
           IsWithin(branchOffset, row->branchOffset, eps) &&
           IsWithin(connectionLength, row->connectionLength, eps);
}

// Only the DN pair counts, so two rows for 50/25 with different lengths share a key without being
// equal. The qualified call is needed: an unqualified one would call this override again without
// end.
bool BranchDNTableEntryBase::HasSameKey(const TableEntryBase& other) const {
    return DoubleDNTableEntryBase::HasSameKey(other);
}

PipeBranchDNTableEntry::~PipeBranchDNTableEntry() = default;

// Passed to classInfo above, so that a row can be created from its class record. Its DNs and
// lengths are 0 until a read or the setters fill them.
QZ::Owner<QZ::Object> PipeBranchDNTableEntry::ConstructorFunction() {
    return QZ::Construct<PipeBranchDNTableEntry>();
}

// Copies the whole row, including its description, and hands ownership of the copy to the caller.
QZ::Owner<QZ::Object> PipeBranchDNTableEntry::Clone() const {
    return std::make_unique<PipeBranchDNTableEntry>(*this);
}

std::string_view PipeBranchDNTableEntry::GetXMLTag() {
    return XMLTag_PipeBranchDNTableEntry;
}

// Spelled out as text, so renaming the C++ class does not alter the name; it has to be kept in
// step with the GUID below.
std::string_view PipeBranchDNTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<PipeBranchDNTableEntry>";
}

// Identifies the table that holds such rows; the GUID of the row itself is the one in classInfo.
QZ::Guid PipeBranchDNTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{3F44D4E6-7653-4A3B-AB96-ED18375C894D}");
}

// Puts its own frame around the base's, so the frames nest as leaf, tee base, DN pair, single DN.
QZ::ErrorCode PipeBranchDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(BranchDNTableEntryBase::Write(oc), "BranchDNTableEntryBase::Write (oc)"); },
        [&] { return oc.GetStatus(); });
}

// Needs no closing ic.GetStatus(), because the base's Read already ends with one.
QZ::ErrorCode PipeBranchDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(BranchDNTableEntryBase::Read(ic), "BranchDNTableEntryBase::Read (ic)"); });
}

QZ::ErrorCode PipeBranchDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_PipeBranchDNTableEntry, "ox.WriteStartElement (XMLTag_PipeBranchDNTableEntry)", [&] {
            return Warned(BranchDNTableEntryBase::WriteXML(ox), "BranchDNTableEntryBase::WriteXML (ox)");
        });
}

// The element name must be the one WriteXML uses. The base's ReadXML, run as the body, also
// converts the lengths to metres.
QZ::ErrorCode PipeBranchDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return RowForms::ReadElement(
        ix, XMLTag_PipeBranchDNTableEntry, "ix.ReadStartElement (XMLTag_PipeBranchDNTableEntry)",
        "ix.ReadEndElement (XMLTag_PipeBranchDNTableEntry)",
        [&] { return Warned(BranchDNTableEntryBase::ReadXML(ix), "BranchDNTableEntryBase::ReadXML (ix)"); });
}

// Treats the DNs as millimetres: 200 and 100 give 0.2 m and 0.1 m. This happens once, at
// construction; a later SetDN or SetDN2 leaves the diameters as they are.
DuctBranchDNTableEntry::DuctBranchDNTableEntry(UInt32 dn, UInt32 dn2)
    : BranchDNTableEntryBase(dn, dn2, dn / MillimetresPerMetre, dn2 / MillimetresPerMetre, 0.0, 0.0, 0.0,
                             {}) {}

// Derives the diameters in the same way, while the other lengths are taken as given, in metres.
DuctBranchDNTableEntry::DuctBranchDNTableEntry(UInt32 dn, UInt32 dn2, double length, double branchOffset,
                                               double connectionLength, const QZ::UniString& description)
    : BranchDNTableEntryBase(dn, dn2, dn / MillimetresPerMetre, dn2 / MillimetresPerMetre, length,
                             branchOffset, connectionLength, description) {}

DuctBranchDNTableEntry::~DuctBranchDNTableEntry() = default;

QZ::Owner<QZ::Object> DuctBranchDNTableEntry::ConstructorFunction() {
    return QZ::Construct<DuctBranchDNTableEntry>();
}

QZ::Owner<QZ::Object> DuctBranchDNTableEntry::Clone() const {
    return std::make_unique<DuctBranchDNTableEntry>(*this);
}

std::string_view DuctBranchDNTableEntry::GetXMLTag() {
    return XMLTag_DuctBranchDNTableEntry;
}

std::string_view DuctBranchDNTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<DuctBranchDNTableEntry>";
}

// Differs from the pipe table's GUID, which keeps the two kinds of table apart although their rows
// have the same fields.
QZ::Guid DuctBranchDNTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{5E5C9A7F-EBA7-422B-87F7-7A72548F3E80}");
}

QZ::ErrorCode DuctBranchDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(BranchDNTableEntryBase::Write(oc), "BranchDNTableEntryBase::Write (oc)"); },
        [&] { return oc.GetStatus(); });
}

// Expects the frames in the order Write nests them, the duct row's own frame first.
QZ::ErrorCode DuctBranchDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(BranchDNTableEntryBase::Read(ic), "BranchDNTableEntryBase::Read (ic)"); });
}

QZ::ErrorCode DuctBranchDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_DuctBranchDNTableEntry, "ox.WriteStartElement (XMLTag_DuctBranchDNTableEntry)", [&] {
            return Warned(BranchDNTableEntryBase::WriteXML(ox), "BranchDNTableEntryBase::WriteXML (ox)");
        });
}

// Reads the diameters from the XML like the other lengths; they are not recomputed from the DNs.
QZ::ErrorCode DuctBranchDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return RowForms::ReadElement(
        ix, XMLTag_DuctBranchDNTableEntry, "ix.ReadStartElement (XMLTag_DuctBranchDNTableEntry)",
        "ix.ReadEndElement (XMLTag_DuctBranchDNTableEntry)",
        [&] { return Warned(BranchDNTableEntryBase::ReadXML(ix), "BranchDNTableEntryBase::ReadXML (ix)"); });
}

}  // namespace MEPPreferences
