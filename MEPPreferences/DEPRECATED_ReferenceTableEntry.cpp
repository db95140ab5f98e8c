/*
 * Implements a row whose whole content is one unsigned integer, which serves as both key and data.
 * The binary form is a frame around the integer, and the XML form is one element with a single
 * value in it. The number is stored as it is in both forms, with no unit conversion.
 */
#include "DEPRECATED_ReferenceTableEntry.hpp"

#include "Diagnostics.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "PreferenceXMLTags.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RowClassForms.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

const QZ::ClassInfo DEPRECATED_ReferenceTableEntry::classInfo = MEPElem::BuildValueClassInfo(
    "MEPPreferences::DEPRECATED_ReferenceTableEntry", QZ::Guid("{9A39FB87-1411-4F21-89ED-7A05538D640C}"),
    QZ::ClassVersion::FromPacked(1));

DEPRECATED_ReferenceTableEntry::DEPRECATED_ReferenceTableEntry(UInt32 value) : value(value) {}

DEPRECATED_ReferenceTableEntry::~DEPRECATED_ReferenceTableEntry() = default;

// Relies on the defaulted copy constructor; the caller owns the result.
QZ::Owner<QZ::Object> DEPRECATED_ReferenceTableEntry::Clone() const {
    return std::make_unique<DEPRECATED_ReferenceTableEntry>(*this);
}

std::string_view DEPRECATED_ReferenceTableEntry::GetXMLTag() {
    return XMLTag_DEPRECATED_ReferenceTableEntry;
}

// A fixed text that does not follow a renaming of the C++ class; it belongs together with the GUID
// below.
std::string_view DEPRECATED_ReferenceTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<DEPRECATED_ReferenceTableEntry>";
}

QZ::Guid DEPRECATED_ReferenceTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{4FBBEB39-E661-4D6F-9EEC-3D9DDBB8CAEA}");
}

QZ::ErrorCode DEPRECATED_ReferenceTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError([&] { return Warned(oc.Write(value), "oc.Write (value)"); },
                          [&] { return oc.GetStatus(); });
}

// Tests the frame first, so the value is read only from a frame that opened properly.
QZ::ErrorCode DEPRECATED_ReferenceTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] { return Warned(ic.Read(value), "ic.Read (value)"); },
                          [&] { return ic.GetStatus(); });
}

QZ::ErrorCode DEPRECATED_ReferenceTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_DEPRECATED_ReferenceTableEntry,
        "ox.WriteStartElement (XMLTag_DEPRECATED_ReferenceTableEntry)",
        [&] { return Warned(ox.WriteXML(XMLTag_Value, value), "ox.WriteXML (\"Value\", value)"); });
}

// The three steps must keep this order, as the value sits between the start and the end of the
// element.
QZ::ErrorCode DEPRECATED_ReferenceTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return QZ::FirstError(
        [&] {
            return Warned(ix.ReadStartElement(XMLTag_DEPRECATED_ReferenceTableEntry),
                          "ix.ReadStartElement (XMLTag_DEPRECATED_ReferenceTableEntry)");
        },
        [&] { return Warned(ix.ReadXML(XMLTag_Value, value), "ix.ReadXML (\"Value\", value)"); },
        [&] {
            return Warned(ix.ReadEndElement(XMLTag_DEPRECATED_ReferenceTableEntry),
                          "ix.ReadEndElement (XMLTag_DEPRECATED_ReferenceTableEntry)");
        });
}

// The integer is the only field, so equality is the key test and a tolerance has no use.
bool DEPRECATED_ReferenceTableEntry::IsEqual(const TableEntryBase& other, double /*eps*/) const {
    return HasSameKey(other);
}

bool DEPRECATED_ReferenceTableEntry::HasSameKey(const TableEntryBase& other) const {
    const auto* row = AsSameClass<DEPRECATED_ReferenceTableEntry>(other);
    // The null test guards the access through row, so a row of another class gives false. Values
    // 50 and 50 match, 50 and 65 do not.
    return row != nullptr && value == row->value;
}

}  // namespace MEPPreferences
