#include "TransitionDNTableEntry.hpp"

#include "PreferenceXMLTags.hpp"
#include "RowClassForms.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

namespace {

constexpr QZ::ClassVersion TransitionVersion = QZ::ClassVersion::FromPacked(1);

}  // namespace

const QZ::ClassInfo TransitionDNTableEntryBase::classInfo = RowForms::BuildBaseClassInfo(
    "MEPPreferences::TransitionDNTableEntryBase", QZ::Guid("{3485C56C-85A1-4107-A71D-4DBE28C94EE8}"),
    DoubleDNTableEntryBase::classInfo, TransitionVersion);

const QZ::ClassInfo AngleBasedTransitionDNTableEntryBase::classInfo =
    RowForms::BuildBaseClassInfo("MEPPreferences::AngleBasedTransitionDNTableEntryBase",
                                 QZ::Guid("{7ABE28F3-4B19-4431-97D0-386E82C914F5}"),
                                 TransitionDNTableEntryBase::classInfo, TransitionVersion);

const QZ::ClassInfo LengthBasedTransitionDNTableEntryBase::classInfo =
    RowForms::BuildBaseClassInfo("MEPPreferences::LengthBasedTransitionDNTableEntryBase",
                                 QZ::Guid("{1BC2A78C-3F03-42FD-839E-4BCB4F33C153}"),
                                 TransitionDNTableEntryBase::classInfo, TransitionVersion);

const QZ::ClassInfo PipeTransitionDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::PipeTransitionDNTableEntry", QZ::Guid("{48B656CF-16D8-4980-8BD5-0AEDF684EE15}"),
    PipeTransitionDNTableEntry::ConstructorFunction, LengthBasedTransitionDNTableEntryBase::classInfo,
    TransitionVersion);

const QZ::ClassInfo DuctTransitionDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::DuctTransitionDNTableEntry", QZ::Guid("{9B253E4C-4ABD-4CC2-B6E9-B38EC8B8F183}"),
    DuctTransitionDNTableEntry::ConstructorFunction, AngleBasedTransitionDNTableEntryBase::classInfo,
    TransitionVersion);

TransitionDNTableEntryBase::TransitionDNTableEntryBase(UInt32 dn, double diameter, UInt32 dn2,
                                                       double diameter2, const QZ::UniString& description)
    : DoubleDNTableEntryBase(dn, dn2), diameter(diameter), diameter2(diameter2), description(description) {}

TransitionDNTableEntryBase::~TransitionDNTableEntryBase() = default;

QZ::ErrorCode TransitionDNTableEntryBase::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(DoubleDNTableEntryBase::Write(oc), "DoubleDNTableEntryBase::Write (oc)"); },
        [&] { return Warned(oc.Write(diameter), "oc.Write (diameter)"); },
        [&] { return Warned(oc.Write(diameter2), "oc.Write (diameter2)"); },
        [&] { return Warned(oc.Write(description), "oc.Write (description)"); },
        [&] { return oc.GetStatus(); });
}

QZ::ErrorCode TransitionDNTableEntryBase::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(DoubleDNTableEntryBase::Read(ic), "DoubleDNTableEntryBase::Read (ic)"); },
        [&] { return Warned(ic.Read(diameter), "ic.Read (diameter)"); },
        [&] { return Warned(ic.Read(diameter2), "ic.Read (diameter2)"); },
        [&] { return Warned(ic.Read(description), "ic.Read (description)"); },
        [&] { return ic.GetStatus(); });
}

QZ::ErrorCode TransitionDNTableEntryBase::WriteXML(QZ::XMLOChannel& ox) const {
    return QZ::FirstError(
        [&] { return WriteDNsXML(ox); },
        [&] {
            return RowForms::WriteLength(ox, XMLTag_Diameter, diameter,
                                         "ox.WriteXML (XMLTag_Diameter, diameter * 1000.0)");
        },
        [&] {
            return RowForms::WriteLength(ox, XMLTag_Diameter2, diameter2,
                                         "ox.WriteXML (XMLTag_Diameter2, diameter2 * 1000.0)");
        },
        [&] {
            return Warned(ox.WriteXML(XMLTag_Description, description),
                          "ox.WriteXML (XMLTag_Description, description)");
        });
}

QZ::ErrorCode TransitionDNTableEntryBase::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ReadDNsXML(ix); },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Diameter, diameter), "ix.ReadXML (XMLTag_Diameter, diameter)");
        },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Diameter2, diameter2),
                          "ix.ReadXML (XMLTag_Diameter2, diameter2)");
        },
        [&] {
            return Warned(ix.ReadXML(XMLTag_Description, description),
                          "ix.ReadXML (XMLTag_Description, description)");
        });
    if (!QZ::Failed(code)) {
        diameter /= MillimetresPerMetre;
        diameter2 /= MillimetresPerMetre;
    }
    return code;
}

bool TransitionDNTableEntryBase::IsValid() const {
    return GetDN() != 0 && GetDN2() != 0 && IsSet(diameter) && IsSet(diameter2);
}

bool TransitionDNTableEntryBase::IsEqual(const TableEntryBase& other, double eps) const {
    const auto* row = AsSameClass<TransitionDNTableEntryBase>(other);
    return row != nullptr && HasSameKey(other) && IsWithin(diameter, row->diameter, eps) &&
           IsWithin(diameter2, row->diameter2, eps);
}

bool TransitionDNTableEntryBase::HasSameKey(const TableEntryBase& other) const {
    return DoubleDNTableEntryBase::HasSameKey(other);
}

AngleBasedTransitionDNTableEntryBase::AngleBasedTransitionDNTableEntryBase(UInt32 dn, double diameter,
                                                                           UInt32 dn2, double diameter2,
                                                                           double angle,
                                                                           const QZ::UniString& description)
    : TransitionDNTableEntryBase(dn, diameter, dn2, diameter2, description), angle(angle) {}

AngleBasedTransitionDNTableEntryBase::~AngleBasedTransitionDNTableEntryBase() = default;

QZ::ErrorCode AngleBasedTransitionDNTableEntryBase::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] {
            return Warned(TransitionDNTableEntryBase::Write(oc), "TransitionDNTableEntryBase::Write (oc)");
        },
        [&] { return Warned(oc.Write(angle), "oc.Write (angle)"); }, [&] { return oc.GetStatus(); });
}

QZ::ErrorCode AngleBasedTransitionDNTableEntryBase::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(TransitionDNTableEntryBase::Read(ic), "TransitionDNTableEntryBase::Read (ic)"); },
        [&] { return Warned(ic.Read(angle), "ic.Read (angle)"); }, [&] { return ic.GetStatus(); });
}

QZ::ErrorCode AngleBasedTransitionDNTableEntryBase::WriteXML(QZ::XMLOChannel& ox) const {
    return QZ::FirstError(
        [&] {
            return Warned(TransitionDNTableEntryBase::WriteXML(ox),
                          "TransitionDNTableEntryBase::WriteXML (ox)");
        },
        [&] { return Warned(ox.WriteXML(XMLTag_Angle, angle), "ox.WriteXML (XMLTag_Angle, angle)"); });
}

QZ::ErrorCode AngleBasedTransitionDNTableEntryBase::ReadXML(QZ::XMLIChannel& ix) {
    return QZ::FirstError(
        [&] {
            return Warned(TransitionDNTableEntryBase::ReadXML(ix),
                          "TransitionDNTableEntryBase::ReadXML (ix)");
        },
        [&] { return Warned(ix.ReadXML(XMLTag_Angle, angle), "ix.ReadXML (XMLTag_Angle, angle)"); });
}

bool AngleBasedTransitionDNTableEntryBase::IsValid() const {
    return TransitionDNTableEntryBase::IsValid() && IsSet(angle);
}

bool AngleBasedTransitionDNTableEntryBase::IsEqual(const TableEntryBase& other, double eps) const {
    const auto* row = AsSameClass<AngleBasedTransitionDNTableEntryBase>(other);
    return row != nullptr && TransitionDNTableEntryBase::IsEqual(other, eps) &&
           IsWithin(angle, row->angle, eps);
}

LengthBasedTransitionDNTableEntryBase::LengthBasedTransitionDNTableEntryBase(UInt32 dn, double diameter,
                                                                             UInt32 dn2, double diameter2,
                                                                             double length,
                                                                             const QZ::UniString& description)
    : TransitionDNTableEntryBase(dn, diameter, dn2, diameter2, description), length(length) {}

LengthBasedTransitionDNTableEntryBase::~LengthBasedTransitionDNTableEntryBase() = default;

QZ::ErrorCode LengthBasedTransitionDNTableEntryBase::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] {
            return Warned(TransitionDNTableEntryBase::Write(oc), "TransitionDNTableEntryBase::Write (oc)");
        },
        [&] { return Warned(oc.Write(length), "oc.Write (length)"); }, [&] { return oc.GetStatus(); });
}

QZ::ErrorCode LengthBasedTransitionDNTableEntryBase::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return Warned(TransitionDNTableEntryBase::Read(ic), "TransitionDNTableEntryBase::Read (ic)"); },
        [&] { return Warned(ic.Read(length), "ic.Read (length)"); }, [&] { return ic.GetStatus(); });
}

QZ::ErrorCode LengthBasedTransitionDNTableEntryBase::WriteXML(QZ::XMLOChannel& ox) const {
    return QZ::FirstError(
        [&] {
            return Warned(TransitionDNTableEntryBase::WriteXML(ox),
                          "TransitionDNTableEntryBase::WriteXML (ox)");
        },
        [&] {
            return RowForms::WriteLength(ox, XMLTag_Length, length,
                                         "ox.WriteXML (XMLTag_Length, length * 1000.0)");
        });
}

QZ::ErrorCode LengthBasedTransitionDNTableEntryBase::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::ErrorCode code = QZ::FirstError(
        [&] {
            return Warned(TransitionDNTableEntryBase::ReadXML(ix),
                          "TransitionDNTableEntryBase::ReadXML (ix)");
        },
        [&] { return Warned(ix.ReadXML(XMLTag_Length, length), "ix.ReadXML (XMLTag_Length, length)"); });
    if (!QZ::Failed(code)) {
        length /= MillimetresPerMetre;
    }
    return code;
}

bool LengthBasedTransitionDNTableEntryBase::IsValid() const {
    return TransitionDNTableEntryBase::IsValid() && IsSet(length);
}

bool LengthBasedTransitionDNTableEntryBase::IsEqual(const TableEntryBase& other, double eps) const {
    const auto* row = AsSameClass<LengthBasedTransitionDNTableEntryBase>(other);
    return row != nullptr && TransitionDNTableEntryBase::IsEqual(other, eps) &&
           IsWithin(length, row->length, eps);
}

PipeTransitionDNTableEntry::~PipeTransitionDNTableEntry() = default;

QZ::Owner<QZ::Object> PipeTransitionDNTableEntry::ConstructorFunction() {
    return QZ::Construct<PipeTransitionDNTableEntry>();
}

QZ::Owner<QZ::Object> PipeTransitionDNTableEntry::Clone() const {
    return std::make_unique<PipeTransitionDNTableEntry>(*this);
}

std::string_view PipeTransitionDNTableEntry::GetXMLTag() {
    return XMLTag_PipeTransitionDNTableEntry;
}

std::string_view PipeTransitionDNTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<PipeTransitionDNTableEntry>";
}

QZ::Guid PipeTransitionDNTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{E677BA5F-7C92-4A0E-841C-3CDAE8C8973C}");
}

QZ::ErrorCode PipeTransitionDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] {
            return Warned(LengthBasedTransitionDNTableEntryBase::Write(oc),
                          "LengthBasedTransitionDNTableEntryBase::Write (oc)");
        },
        [&] { return oc.GetStatus(); });
}

QZ::ErrorCode PipeTransitionDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] {
                              return Warned(LengthBasedTransitionDNTableEntryBase::Read(ic),
                                            "LengthBasedTransitionDNTableEntryBase::Read (ic)");
                          });
}

QZ::ErrorCode PipeTransitionDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(ox, XMLTag_PipeTransitionDNTableEntry,
                                  "ox.WriteStartElement (XMLTag_PipeTransitionDNTableEntry)", [&] {
                                      return Warned(LengthBasedTransitionDNTableEntryBase::WriteXML(ox),
                                                    "LengthBasedTransitionDNTableEntryBase::WriteXML (ox)");
                                  });
}

QZ::ErrorCode PipeTransitionDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return RowForms::ReadElement(ix, XMLTag_PipeTransitionDNTableEntry,
                                 "ix.ReadStartElement (XMLTag_PipeTransitionDNTableEntry)",
                                 "ix.ReadEndElement (XMLTag_PipeTransitionDNTableEntry)", [&] {
                                     return Warned(LengthBasedTransitionDNTableEntryBase::ReadXML(ix),
                                                   "LengthBasedTransitionDNTableEntryBase::ReadXML (ix)");
                                 });
}

DuctTransitionDNTableEntry::~DuctTransitionDNTableEntry() = default;

QZ::Owner<QZ::Object> DuctTransitionDNTableEntry::ConstructorFunction() {
    return QZ::Construct<DuctTransitionDNTableEntry>();
}

QZ::Owner<QZ::Object> DuctTransitionDNTableEntry::Clone() const {
    return std::make_unique<DuctTransitionDNTableEntry>(*this);
}

std::string_view DuctTransitionDNTableEntry::GetXMLTag() {
    return XMLTag_DuctTransitionDNTableEntry;
}

std::string_view DuctTransitionDNTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<DuctTransitionDNTableEntry>";
}

QZ::Guid DuctTransitionDNTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{5498505D-4516-4C1F-BFAA-7CE0B78393F2}");
}

QZ::ErrorCode DuctTransitionDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] {
            return Warned(AngleBasedTransitionDNTableEntryBase::Write(oc),
                          "AngleBasedTransitionDNTableEntryBase::Write (oc)");
        },
        [&] { return oc.GetStatus(); });
}

QZ::ErrorCode DuctTransitionDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] {
                              return Warned(AngleBasedTransitionDNTableEntryBase::Read(ic),
                                            "AngleBasedTransitionDNTableEntryBase::Read (ic)");
                          });
}

QZ::ErrorCode DuctTransitionDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(ox, XMLTag_DuctTransitionDNTableEntry,
                                  "ox.WriteStartElement (XMLTag_DuctTransitionDNTableEntry)", [&] {
                                      return Warned(AngleBasedTransitionDNTableEntryBase::WriteXML(ox),
                                                    "AngleBasedTransitionDNTableEntryBase::WriteXML (ox)");
                                  });
}

QZ::ErrorCode DuctTransitionDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return RowForms::ReadElement(ix, XMLTag_DuctTransitionDNTableEntry,
                                 "ix.ReadStartElement (XMLTag_DuctTransitionDNTableEntry)",
                                 "ix.ReadEndElement (XMLTag_DuctTransitionDNTableEntry)", [&] {
                                     return Warned(AngleBasedTransitionDNTableEntryBase::ReadXML(ix),
                                                   "AngleBasedTransitionDNTableEntryBase::ReadXML (ix)");
                                 });
}

}  // namespace MEPPreferences
