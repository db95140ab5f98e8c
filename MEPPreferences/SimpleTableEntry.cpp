#include "SimpleTableEntry.hpp"

#include "Diagnostics.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "PreferenceXMLTags.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RowClassForms.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

const QZ::ClassInfo SimpleTableEntry::classInfo = MEPElem::BuildValueClassInfo(
    "MEPPreferences::SimpleTableEntry", QZ::Guid("{60D85436-17AC-49E2-BA94-221451890DE5}"),
    QZ::ClassVersion::FromPacked(1));

SimpleTableEntry::SimpleTableEntry(double value, const QZ::UniString& description)
    : value(value), description(description) {}

SimpleTableEntry::~SimpleTableEntry() = default;

QZ::Owner<QZ::Object> SimpleTableEntry::Clone() const {
    return std::make_unique<SimpleTableEntry>(*this);
}

std::string_view SimpleTableEntry::GetXMLTag() {
    return XMLTag_SimpleTableEntry;
}

std::string_view SimpleTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<SimpleTableEntry>";
}

QZ::Guid SimpleTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{F37B5C7D-44A9-4EC4-926C-BABC4D828E35}");
}

QZ::ErrorCode SimpleTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError([&] { return Warned(oc.Write(value), "oc.Write (value)"); },
                          [&] { return Warned(oc.Write(description), "oc.Write (description)"); },
                          [&] { return oc.GetStatus(); });
}

QZ::ErrorCode SimpleTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] { return Warned(ic.Read(value), "ic.Read (value)"); },
                          [&] { return Warned(ic.Read(description), "ic.Read (description)"); },
                          [&] { return ic.GetStatus(); });
}

QZ::ErrorCode SimpleTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_SimpleTableEntry, "ox.WriteStartElement (\"SimpleTableEntry\")", [&] {
            return QZ::FirstError(
                [&] {
                    return Warned(ox.WriteXML(XMLTag_Value, value * MillimetresPerMetre),
                                  "ox.WriteXML (\"Value\", value * 1000)");
                },
                [&] {
                    return Warned(ox.WriteXML(XMLTag_Description, description),
                                  "ox.WriteXML (\"Description\", description)");
                });
        });
}

QZ::ErrorCode SimpleTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return QZ::FirstError(
        [&] {
            return Warned(ix.ReadStartElement(XMLTag_SimpleTableEntry),
                          "ix.ReadStartElement (\"SimpleTableEntry\")");
        },
        [&] {
            const QZ::ErrorCode code =
                Warned(ix.ReadXML(XMLTag_Value, value), "ix.ReadXML (\"Value\", value)");
            if (!QZ::Failed(code)) {
                value /= MillimetresPerMetre;
            }
            return code;
        },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Description, description),
                          "ix.ReadXML (\"Description\", description)");
        },
        [&] {
            return Warned(ix.ReadEndElement(XMLTag_SimpleTableEntry),
                          "ix.ReadEndElement (\"SimpleTableEntry\")");
        });
}

bool SimpleTableEntry::IsValid() const {
    return IsSet(value);
}

bool SimpleTableEntry::IsEqual(const TableEntryBase& other, double eps) const {
    const auto* row = AsSameClass<SimpleTableEntry>(other);
    return row != nullptr && IsWithin(value, row->value, eps);
}

bool SimpleTableEntry::HasSameKey(const TableEntryBase& other) const {
    return IsEqual(other, RowEqualityTolerance);
}

}  // namespace MEPPreferences
