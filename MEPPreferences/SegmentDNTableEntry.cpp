#include "SegmentDNTableEntry.hpp"

#include "PreferenceXMLTags.hpp"
#include "RowClassForms.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

namespace {

constexpr QZ::ClassVersion SegmentVersion = QZ::ClassVersion::FromPacked(1);
constexpr QZ::ClassVersion PipeSegmentVersion = QZ::ClassVersion::FromPacked(2);
constexpr QZ::ClassVersion DuctSegmentVersion = QZ::ClassVersion::FromPacked(3);

/// Pipe rows stored the wall thickness first until version 2.
constexpr UInt8 PipeWallThicknessFirstVersion = 1;
/// Duct rows stored the diameter first without a wall thickness in version 1, and with one in version 2.
constexpr UInt8 DuctWithoutWallThicknessVersion = 1;
constexpr UInt8 DuctDiameterFirstVersion = 2;
/// The wall thickness given to duct rows stored before they had one, metres.
constexpr double DefaultDuctWallThickness = 0.001;

double DiameterOfDN(UInt32 dn) {
    return dn / MillimetresPerMetre;
}

}  // namespace

const QZ::ClassInfo SegmentDNTableEntry::classInfo = RowForms::BuildBaseClassInfo(
    "MEPPreferences::SegmentDNTableEntry", QZ::Guid("{39401237-4E72-4626-8EA4-774007F745E9}"),
    DNTableEntryBase::classInfo, SegmentVersion);

const QZ::ClassInfo PipeSegmentDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::PipeSegmentDNTableEntry", QZ::Guid("{C836F46E-F98C-4A69-8D91-34F4A0DA2F7B}"),
    PipeSegmentDNTableEntry::ConstructorFunction, SegmentDNTableEntry::classInfo, PipeSegmentVersion);

const QZ::ClassInfo DuctCircularSegmentDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::DuctCircularSegmentDNTableEntry", QZ::Guid("{07E35153-AFA8-4B85-8720-D0C5A06CE2B0}"),
    DuctCircularSegmentDNTableEntry::ConstructorFunction, SegmentDNTableEntry::classInfo, DuctSegmentVersion);

SegmentDNTableEntry::SegmentDNTableEntry(UInt32 dn, double diameter, double wallThickness,
                                         const QZ::UniString& description)
    : DNTableEntryBase(dn), diameter(diameter), wallThickness(wallThickness), description(description) {}

SegmentDNTableEntry::~SegmentDNTableEntry() = default;

QZ::ErrorCode SegmentDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError([&] { return Warned(DNTableEntryBase::Write(oc), "DNTableEntryBase::Write (oc)"); },
                          [&] { return Warned(oc.Write(diameter), "oc.Write (diameter)"); },
                          [&] { return Warned(oc.Write(wallThickness), "oc.Write (wallThickness)"); },
                          [&] { return Warned(oc.Write(description), "oc.Write (description)"); },
                          [&] { return oc.GetStatus(); });
}

QZ::ErrorCode SegmentDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] {
                              return frame.GetVersion().main == SegmentVersion.main
                                         ? QZ::NoError
                                         : RowForms::UnknownVersion(ic);
                          },
                          [&] { return ReadDiameterFirst(ic); });
}

QZ::ErrorCode SegmentDNTableEntry::ReadDiameterFirst(QZ::IChannel& ic) {
    return QZ::FirstError([&] { return Warned(DNTableEntryBase::Read(ic), "DNTableEntryBase::Read (ic)"); },
                          [&] { return Warned(ic.Read(diameter), "ic.Read (diameter)"); },
                          [&] { return Warned(ic.Read(wallThickness), "ic.Read (wallThickness)"); },
                          [&] { return Warned(ic.Read(description), "ic.Read (description)"); },
                          [&] { return ic.GetStatus(); });
}

QZ::ErrorCode SegmentDNTableEntry::ReadWallThicknessFirst(QZ::IChannel& ic) {
    return QZ::FirstError([&] { return Warned(DNTableEntryBase::Read(ic), "DNTableEntryBase::Read (ic)"); },
                          [&] { return Warned(ic.Read(wallThickness), "ic.Read (wallThickness)"); },
                          [&] { return Warned(ic.Read(diameter), "ic.Read (diameter)"); },
                          [&] { return Warned(ic.Read(description), "ic.Read (description)"); },
                          [&] { return ic.GetStatus(); });
}

QZ::ErrorCode SegmentDNTableEntry::ReadWithoutWallThickness(QZ::IChannel& ic) {
    const QZ::ErrorCode code =
        QZ::FirstError([&] { return Warned(DNTableEntryBase::Read(ic), "DNTableEntryBase::Read (ic)"); },
                       [&] { return Warned(ic.Read(diameter), "ic.Read (diameter)"); },
                       [&] { return Warned(ic.Read(description), "ic.Read (description)"); },
                       [&] { return ic.GetStatus(); });
    if (!QZ::Failed(code)) {
        wallThickness = DefaultDuctWallThickness;
    }
    return code;
}

QZ::ErrorCode SegmentDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_SegmentDNTableEntry, "ox.WriteStartElement (XMLTag_SegmentDNTableEntry)", [&] {
            return QZ::FirstError([&] { return WriteDNXML(ox); },
                                  [&] {
                                      return RowForms::WriteLength(
                                          ox, XMLTag_WallThickness, wallThickness,
                                          "ox.WriteXML (XMLTag_WallThickness, wallThickness * 1000.0)");
                                  },
                                  [&] {
                                      return RowForms::WriteLength(
                                          ox, XMLTag_Diameter, diameter,
                                          "ox.WriteXML (XMLTag_Diameter, diameter * 1000.0)");
                                  },
                                  [&] {
                                      return Warned(ox.WriteXML(XMLTag_Description, description),
                                                    "ox.WriteXML (XMLTag_Description, description)");
                                  });
        });
}

QZ::ErrorCode SegmentDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::ErrorCode code = RowForms::ReadElement(
        ix, XMLTag_SegmentDNTableEntry, "ix.ReadStartElement (XMLTag_SegmentDNTableEntry)",
        "ix.ReadEndElement (XMLTag_SegmentDNTableEntry)", [&] {
            return QZ::FirstError([&] { return ReadDNXML(ix); },
                                  [&] {
                                      return Warned(ix.ReadXML(XMLTag_WallThickness, wallThickness),
                                                    "ix.ReadXML (XMLTag_WallThickness, wallThickness)");
                                  },
                                  [&] {
                                      return Warned(ix.ReadXML(XMLTag_Diameter, diameter),
                                                    "ix.ReadXML (XMLTag_Diameter, diameter)");
                                  },
                                  [&] {
                                      return Warned(ix.ReadXML(XMLTag_Description, description),
                                                    "ix.ReadXML (XMLTag_Description, description)");
                                  });
        });
    if (!QZ::Failed(code)) {
        wallThickness /= MillimetresPerMetre;
        diameter /= MillimetresPerMetre;
    }
    return code;
}

bool SegmentDNTableEntry::IsValid() const {
    return GetDN() != 0 && IsSet(diameter) && IsSet(wallThickness);
}

bool SegmentDNTableEntry::IsEqual(const TableEntryBase& other, double eps) const {
    const auto* row = AsSameClass<SegmentDNTableEntry>(other);
    return row != nullptr && GetDN() == row->GetDN() && IsWithin(diameter, row->diameter, eps) &&
           IsWithin(wallThickness, row->wallThickness, eps);
}

bool SegmentDNTableEntry::HasSameKey(const TableEntryBase& other) const {
    const auto* row = AsSameClass<SegmentDNTableEntry>(other);
    return row != nullptr && GetDN() == row->GetDN();
}

PipeSegmentDNTableEntry::~PipeSegmentDNTableEntry() = default;

QZ::Owner<QZ::Object> PipeSegmentDNTableEntry::ConstructorFunction() {
    return QZ::Construct<PipeSegmentDNTableEntry>();
}

QZ::Owner<QZ::Object> PipeSegmentDNTableEntry::Clone() const {
    return std::make_unique<PipeSegmentDNTableEntry>(*this);
}

std::string_view PipeSegmentDNTableEntry::GetXMLTag() {
    return XMLTag_PipeSegmentDNTableEntry;
}

std::string_view PipeSegmentDNTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<PipeSegmentDNTableEntry>";
}

QZ::Guid PipeSegmentDNTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{405B8C8C-C987-46F2-96B7-158169BBC95A}");
}

QZ::ErrorCode PipeSegmentDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(SegmentDNTableEntry::Write(oc), "SegmentDNTableEntry::Write (oc)"); },
        [&] { return oc.GetStatus(); });
}

QZ::ErrorCode PipeSegmentDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] {
                              switch (frame.GetVersion().main) {
                                  case PipeSegmentVersion.main:
                                      return Warned(SegmentDNTableEntry::Read(ic),
                                                    "SegmentDNTableEntry::Read (ic)");
                                  case PipeWallThicknessFirstVersion: return ReadWallThicknessFirst(ic);
                                  default: return RowForms::UnknownVersion(ic);
                              }
                          });
}

QZ::ErrorCode PipeSegmentDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_PipeSegmentDNTableEntry, "ox.WriteStartElement (XMLTag_PipeSegmentDNTableEntry)",
        [&] { return Warned(SegmentDNTableEntry::WriteXML(ox), "SegmentDNTableEntry::WriteXML (ox)"); });
}

QZ::ErrorCode PipeSegmentDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return RowForms::ReadElement(
        ix, XMLTag_PipeSegmentDNTableEntry, "ix.ReadStartElement (XMLTag_PipeSegmentDNTableEntry)",
        "ix.ReadEndElement (XMLTag_PipeSegmentDNTableEntry)",
        [&] { return Warned(SegmentDNTableEntry::ReadXML(ix), "SegmentDNTableEntry::ReadXML (ix)"); });
}

DuctCircularSegmentDNTableEntry::DuctCircularSegmentDNTableEntry(UInt32 dn)
    : SegmentDNTableEntry(dn, DiameterOfDN(dn), 0.0, {}) {}

DuctCircularSegmentDNTableEntry::DuctCircularSegmentDNTableEntry(UInt32 dn, double wallThickness,
                                                                 const QZ::UniString& description)
    : SegmentDNTableEntry(dn, DiameterOfDN(dn), wallThickness, description) {}

DuctCircularSegmentDNTableEntry::~DuctCircularSegmentDNTableEntry() = default;

QZ::Owner<QZ::Object> DuctCircularSegmentDNTableEntry::ConstructorFunction() {
    return QZ::Construct<DuctCircularSegmentDNTableEntry>();
}

QZ::Owner<QZ::Object> DuctCircularSegmentDNTableEntry::Clone() const {
    return std::make_unique<DuctCircularSegmentDNTableEntry>(*this);
}

std::string_view DuctCircularSegmentDNTableEntry::GetXMLTag() {
    return XMLTag_DuctCircularSegmentDNTableEntry;
}

std::string_view DuctCircularSegmentDNTableEntry::GetParentTableClassName() {
    return "MEPPreferences::ShapedPreferenceTable<DuctCircularSegmentDNTableEntry>";
}

QZ::Guid DuctCircularSegmentDNTableEntry::GetParentTableClassGuid() {
    return QZ::Guid("{D83B1C84-3B3E-4AF6-91E6-FC74A629E635}");
}

QZ::ErrorCode DuctCircularSegmentDNTableEntry::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(SegmentDNTableEntry::Write(oc), "SegmentDNTableEntry::Write (oc)"); },
        [&] { return oc.GetStatus(); });
}

QZ::ErrorCode DuctCircularSegmentDNTableEntry::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    return QZ::FirstError([&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
                          [&] {
                              switch (frame.GetVersion().main) {
                                  case DuctSegmentVersion.main:
                                      return Warned(SegmentDNTableEntry::Read(ic),
                                                    "SegmentDNTableEntry::Read (ic)");
                                  case DuctDiameterFirstVersion: return ReadDiameterFirst(ic);
                                  case DuctWithoutWallThicknessVersion: return ReadWithoutWallThickness(ic);
                                  default: return RowForms::UnknownVersion(ic);
                              }
                          });
}

QZ::ErrorCode DuctCircularSegmentDNTableEntry::WriteXML(QZ::XMLOChannel& ox) const {
    return RowForms::WriteElement(
        ox, XMLTag_DuctCircularSegmentDNTableEntry,
        "ox.WriteStartElement (XMLTag_DuctCircularSegmentDNTableEntry)",
        [&] { return Warned(SegmentDNTableEntry::WriteXML(ox), "SegmentDNTableEntry::WriteXML (ox)"); });
}

QZ::ErrorCode DuctCircularSegmentDNTableEntry::ReadXML(QZ::XMLIChannel& ix) {
    return RowForms::ReadElement(
        ix, XMLTag_DuctCircularSegmentDNTableEntry,
        "ix.ReadStartElement (XMLTag_DuctCircularSegmentDNTableEntry)",
        "ix.ReadEndElement (XMLTag_DuctCircularSegmentDNTableEntry)",
        [&] { return Warned(SegmentDNTableEntry::ReadXML(ix), "SegmentDNTableEntry::ReadXML (ix)"); });
}

}  // namespace MEPPreferences
