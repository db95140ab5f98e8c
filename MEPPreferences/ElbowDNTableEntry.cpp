/*
 * Stores, compares and exchanges the rows that describe a bend by DN, diameter, radius and
 * description. A shared base does the work on the fields, while the pipe and duct leaves add their
 * class identity, their XML element and, for ducts, a diameter derived from the DN. Lengths are
 * metres in memory and in the binary stream but millimetres in XML. Each reader takes the values
 * in exactly the order in which its writer put them, so the two must be changed together.
 */
#include "ElbowDNTableEntry.hpp"

#include "PreferenceXMLTags.hpp"
#include "RowClassForms.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

namespace {

// Shared by the base and both leaves, so raising it raises the version of all three classes, even
// if the layout of only one has changed.
constexpr QZ::ClassVersion ElbowVersion = QZ::ClassVersion::FromPacked(1);

}  // namespace

// Defined ahead of the two leaf infos, which take it as their parent; within one source file
// statics are initialised in the order of their definitions.
const QZ::ClassInfo ElbowDNTableEntryBase::classInfo = RowForms::BuildBaseClassInfo(
    "MEPPreferences::ElbowDNTableEntryBase", QZ::Guid("{D39B9FBA-D5A7-49E5-BA4A-7BF01C7CE13B}"),
    DNTableEntryBase::classInfo, ElbowVersion);

const QZ::ClassInfo PipeElbowDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::PipeElbowDNTableEntry", QZ::Guid("{F8400CBF-FF5A-405B-8724-A272130B6A66}"),
    PipeElbowDNTableEntry::ConstructorFunction, ElbowDNTableEntryBase::classInfo, ElbowVersion);

const QZ::ClassInfo DuctElbowDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::DuctElbowDNTableEntry", QZ::Guid("{B58F63F4-5765-4AAC-A148-EA0915C97CB0}"),
    DuctElbowDNTableEntry::ConstructorFunction, ElbowDNTableEntryBase::classInfo, ElbowVersion);

ElbowDNTableEntryBase::ElbowDNTableEntryBase(UInt32 dn, double diameter, double radius,
                                             const QZ::UniString& description)
    : DNTableEntryBase(dn), diameter(diameter), radius(radius), description(description) {}

ElbowDNTableEntryBase::~ElbowDNTableEntryBase() = default;

// The base has a frame of its own inside the leaf's frame, and the DN part comes first. The
// lengths go out unscaled, in metres, unlike in WriteXML.
QZ::ErrorCode ElbowDNTableEntryBase::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError([&] { return Warned(DNTableEntryBase::Write(oc), "DNTableEntryBase::Write (oc)"); },
                          [&] { return Warned(oc.Write(diameter), "oc.Write (diameter)"); },
                          [&] { return Warned(oc.Write(radius), "oc.Write (radius)"); },
                          [&] { return Warned(oc.Write(description), "oc.Write (description)"); },
                          [&] { return oc.GetStatus(); });
}

QZ::ErrorCode ElbowDNTableEntryBase::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    // The frame is checked before any field, because values read after a frame that failed to open
    // would mean nothing.
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] { return Warned(DNTableEntryBase::Read(ic), "DNTableEntryBase::Read (ic)"); },
                          [&] { return Warned(ic.Read(diameter), "ic.Read (diameter)"); },
                          [&] { return Warned(ic.Read(radius), "ic.Read (radius)"); },
                          [&] { return Warned(ic.Read(description), "ic.Read (description)"); },
                          [&] { return ic.GetStatus(); });
}

// Writes child elements only and no enclosing one, so it has to run inside the element that a leaf
// opens. Lengths are scaled on the way out: a radius of 0.15 m is written as 150.
QZ::ErrorCode ElbowDNTableEntryBase::WriteXML(QZ::XMLOChannel& ox) const {
    return QZ::FirstError([&] { return WriteDNXML(ox); },
                          [&] {
                              return RowForms::WriteLength(
                                  ox, XMLTag_Diameter, diameter,
                                  "ox.WriteXML (XMLTag_Diameter, diameter * 1000.0)");
                          },
                          [&] {
                              return RowForms::WriteLength(ox, XMLTag_Radius, radius,
                                                           "ox.WriteXML (XMLTag_Radius, radius * 1000.0)");
                          },
                          [&] {
                              return Warned(ox.WriteXML(XMLTag_Description, description),
                                            "ox.WriteXML (XMLTag_Description, description)");
                          });
}

// Expects the same children in the same order as WriteXML. The lengths are read straight into the
// fields as millimetres and scaled afterwards.
QZ::ErrorCode ElbowDNTableEntryBase::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ReadDNXML(ix); },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Diameter, diameter), "ix.ReadXML (XMLTag_Diameter, diameter)");
        },
        [&] { return Warned(ix.ReadXML(XMLTag_Radius, radius), "ix.ReadXML (XMLTag_Radius, radius)"); },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Description, description),
                          "ix.ReadXML (XMLTag_Description, description)");
        });
    // Turns millimetres into metres once all the values are there: 150 becomes 0.15.
    if (!QZ::Failed(code)) {
        diameter /= MillimetresPerMetre;
        radius /= MillimetresPerMetre;
    }
    return code;
}

// The description is optional and plays no part here. DN 0 counts as no DN.
bool ElbowDNTableEntryBase::IsValid() const {
    return GetDN() != 0 && IsSet(diameter) && IsSet(radius);
}

// The DN must match exactly and the two lengths within `eps`. The description is ignored, so rows
// that differ only in their text count as equal.
bool ElbowDNTableEntryBase::IsEqual(const TableEntryBase& other, double eps) const {
    const auto* row = AsSameClass<ElbowDNTableEntryBase>(other);
    return row != nullptr && GetDN() == row->GetDN() && IsWithin(diameter, row->diameter, eps) &&
           IsWithin(radius, row->radius, eps);
}

// The DN alone is the key. Two rows for DN 100 with radii of 0.10 m and 0.15 m share a key, yet
// IsEqual tells them apart at an `eps` of 0.001.
bool ElbowDNTableEntryBase::HasSameKey(const TableEntryBase& other) const {
    const auto* row = AsSameClass<ElbowDNTableEntryBase>(other);
    return row != nullptr && GetDN() == row->GetDN();
}

PipeElbowDNTableEntry::~PipeElbowDNTableEntry() = default;

QZ::Owner<QZ::Object> PipeElbowDNTableEntry::ConstructorFunction() {
    return QZ::Construct<PipeElbowDNTableEntry>();
}

// Copies through the leaf's own type, so a caller that holds only a base reference still gets a
// complete pipe row.
QZ::Owner<QZ::Object> PipeElbowDNTableEntry::Clone() const {
    return std::make_unique<PipeElbowDNTableEntry>(*this);
}

std::string_view PipeElbowDNTableEntry::GetXMLTag() {
    return XMLTag_PipeElbowDNTableEntry;
}

// The name and the GUID below both identify the table class for this row type, so they have to be
// kept as a pair; the duct row has its own pair.
std::string_view PipeElbowDNTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<PipeElbowDNTableEntry>";
}

QZ::Guid PipeElbowDNTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{A28C5DBE-EF84-47BA-8345-4754F73F2E3E}");
}

// The leaf has no fields of its own, but its frame is still part of the stored form, and Read
// opens the matching one.
QZ::ErrorCode PipeElbowDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(ElbowDNTableEntryBase::Write(oc), "ElbowDNTableEntryBase::Write (oc)"); },
        [&] { return oc.GetStatus(); });
}

QZ::ErrorCode PipeElbowDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(ElbowDNTableEntryBase::Read(ic), "ElbowDNTableEntryBase::Read (ic)"); });
}

QZ::ErrorCode PipeElbowDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_PipeElbowDNTableEntry, "ox.WriteStartElement (XMLTag_PipeElbowDNTableEntry)",
        [&] { return Warned(ElbowDNTableEntryBase::WriteXML(ox), "ElbowDNTableEntryBase::WriteXML (ox)"); });
}

// The leaf handles the start and end tags and the base reads what lies between them. The tag must
// be the one WriteXML uses.
QZ::ErrorCode PipeElbowDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return RowForms::ReadElement(
        ix, XMLTag_PipeElbowDNTableEntry, "ix.ReadStartElement (XMLTag_PipeElbowDNTableEntry)",
        "ix.ReadEndElement (XMLTag_PipeElbowDNTableEntry)",
        [&] { return Warned(ElbowDNTableEntryBase::ReadXML(ix), "ElbowDNTableEntryBase::ReadXML (ix)"); });
}

// DN 200 gives a diameter of 0.2 m. The radius starts at 0.0 and has to be supplied later through
// SetRadius; IsValid looks at it too.
DuctElbowDNTableEntry::DuctElbowDNTableEntry(UInt32 dn)
    : ElbowDNTableEntryBase(dn, dn / MillimetresPerMetre, 0.0, {}) {}

// The units differ between the parameters: `dn` counts millimetres, `radius` is in metres. DN 250
// with a radius of 0.25 describes a bend whose radius equals its diameter.
DuctElbowDNTableEntry::DuctElbowDNTableEntry(UInt32 dn, double radius, const QZ::UniString& description)
    : ElbowDNTableEntryBase(dn, dn / MillimetresPerMetre, radius, description) {}

DuctElbowDNTableEntry::~DuctElbowDNTableEntry() = default;

QZ::Owner<QZ::Object> DuctElbowDNTableEntry::ConstructorFunction() {
    return QZ::Construct<DuctElbowDNTableEntry>();
}

QZ::Owner<QZ::Object> DuctElbowDNTableEntry::Clone() const {
    return std::make_unique<DuctElbowDNTableEntry>(*this);
}

std::string_view DuctElbowDNTableEntry::GetXMLTag() {
    return XMLTag_DuctElbowDNTableEntry;
}

std::string_view DuctElbowDNTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<DuctElbowDNTableEntry>";
}

QZ::Guid DuctElbowDNTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{5AD200FE-C7B1-4D09-AEDC-BCECBDABC6D5}");
}

QZ::ErrorCode DuctElbowDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(ElbowDNTableEntryBase::Write(oc), "ElbowDNTableEntryBase::Write (oc)"); },
        [&] { return oc.GetStatus(); });
}

// The diameter comes from the stream like any other field and is not derived from the DN again;
// only the constructors that take a DN do that.
QZ::ErrorCode DuctElbowDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(ElbowDNTableEntryBase::Read(ic), "ElbowDNTableEntryBase::Read (ic)"); });
}

// Differs from the pipe row in the element name only, and that name is what separates the two
// kinds in XML, since their children are the same.
QZ::ErrorCode DuctElbowDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_DuctElbowDNTableEntry, "ox.WriteStartElement (XMLTag_DuctElbowDNTableEntry)",
        [&] { return Warned(ElbowDNTableEntryBase::WriteXML(ox), "ElbowDNTableEntryBase::WriteXML (ox)"); });
}

QZ::ErrorCode DuctElbowDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return RowForms::ReadElement(
        ix, XMLTag_DuctElbowDNTableEntry, "ix.ReadStartElement (XMLTag_DuctElbowDNTableEntry)",
        "ix.ReadEndElement (XMLTag_DuctElbowDNTableEntry)",
        [&] { return Warned(ElbowDNTableEntryBase::ReadXML(ix), "ElbowDNTableEntryBase::ReadXML (ix)"); });
}

}  // namespace MEPPreferences
