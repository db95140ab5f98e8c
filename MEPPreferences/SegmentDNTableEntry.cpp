/*
 * Stores and reads the size rows of straight pipes and round ducts, mostly by describing them:
 * each class gives a RowLayout with its tag, fields and earlier versions, and the RowLevel bodies
 * work through it. The segment level holds the diameter, wall thickness and description, while the
 * two leaves add no field of their own. Reading a leaf starts with its stored version, which leads
 * either to the current layout or to one of the segment's readers for older records.
 */
#include "SegmentDNTableEntry.hpp"

#include "RowClassForms.hpp"

namespace MEPPreferences {

namespace {

// A changed record needs a higher number here and, for a leaf, an entry for the old number in
// earlierVersions. The layouts below accept just the versions they know, and any other one fails
// the channel.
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

// Takes the DN as a diameter in millimetres: DN 200 gives 0.2 m. The duct row's constructors use
// it; a row that is read keeps the diameter it was stored with.
double DiameterOfDN(UInt32 dn) {
    return dn / MillimetresPerMetre;
}

}  // namespace

// Stands before the leaves because they name it as their base, and the statics of one source file
// are initialised in the order of their definitions.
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
    : RowLevel(dn), diameter(diameter), wallThickness(wallThickness), description(description) {}

SegmentDNTableEntry::~SegmentDNTableEntry() = default;

// No earlier version is listed, so a framed segment record of any version but the current one is
// refused. The leaves' older records do not meet this check, as they hold no segment frame.
const RowLayout<SegmentDNTableEntry>& SegmentDNTableEntry::Layout() {
    static const RowLayout<SegmentDNTableEntry> layout = [] {
        using Field = RowField<SegmentDNTableEntry>;
        // XML carries a length in millimetres: 0.0603 m is written as 60.3 and divided again on
        // reading.
        const Field diameterField{&SegmentDNTableEntry::diameter, "diameter", XMLTag_Diameter,
                                  Field::Unit::Metres};
        const Field wallThicknessField{&SegmentDNTableEntry::wallThickness, "wallThickness",
                                       XMLTag_WallThickness, Field::Unit::Metres};
        const Field descriptionField{&SegmentDNTableEntry::description, "description", XMLTag_Description};
        // The XML form gives the wall thickness first, as the pipe rows of version 1 stored it.
        return RowLayout<SegmentDNTableEntry>{
            .xmlTag = XMLTag_SegmentDNTableEntry,
            .fields = {diameterField, wallThicknessField, descriptionField},
            .xmlFields = {wallThicknessField, diameterField, descriptionField},
            .readsOnlyKnownVersions = true,
        };
    }();
    return layout;
}

// ReadCurrentLayout is called and not Read, because Read would open a segment frame that these
// records lack. Reordering the current fields would also change how these old records are read.
QZ::ErrorCode SegmentDNTableEntry::ReadDiameterFirst(QZ::IChannel& ic) {
    return ReadCurrentLayout(ic);
}

QZ::ErrorCode SegmentDNTableEntry::ReadAfterDN(QZ::IChannel& ic,
                                               const QZ::Array<RowField<SegmentDNTableEntry>>& fields) {
    // Those versions held the DN's record directly, without a frame of the segment around it.
    const std::source_location where = std::source_location::current();
    return QZ::FirstError(
        [&] {
            // NOLINTNEXTLINE(bugprone-parent-virtual-call)
            return MEPElem::Warned(DNTableEntryBase::Read(ic), "DNTableEntryBase::Read (ic)", where);
        },
        [&] { return RowForms::ReadFields(ic, *this, fields, where); }, [&] { return ic.GetStatus(); });
}

// The XML order doubles as the stored order of version 1 pipe rows, so changing it for the sake of
// the XML would swap values in old records.
QZ::ErrorCode SegmentDNTableEntry::ReadWallThicknessFirst(QZ::IChannel& ic) {
    return ReadAfterDN(ic, Layout().xmlFields);
}

QZ::ErrorCode SegmentDNTableEntry::ReadWithoutWallThickness(QZ::IChannel& ic) {
    const QZ::Array<RowField<SegmentDNTableEntry>>& current = Layout().fields;
    // The first and last current fields are the diameter and the description. A field added at
    // either end of the layout would be read here in their place.
    const QZ::ErrorCode code = ReadAfterDN(ic, {current.front(), current.back()});
    if (!QZ::Failed(code)) {
        wallThickness = DefaultDuctWallThickness;
    }
    return code;
}

template class RowLevel<SegmentDNTableEntry, DNTableEntryBase>;

const RowLayout<PipeSegmentDNTableEntry>& PipeSegmentDNTableEntry::Layout() {
    // The reader is named through the leaf because C++ does not let a derived class form a pointer
    // to a protected member through the base's name.
    static const RowLayout<PipeSegmentDNTableEntry> layout{
        .xmlTag = XMLTag_PipeSegmentDNTableEntry,
        .readsOnlyKnownVersions = true,
        .earlierVersions = {{PipeWallThicknessFirstVersion,
                             &PipeSegmentDNTableEntry::ReadWallThicknessFirst}},
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<PipeSegmentDNTableEntry>",
        .tableClassGuid = "{405B8C8C-C987-46F2-96B7-158169BBC95A}",
    };
    return layout;
}

template class RowLevel<PipeSegmentDNTableEntry, SegmentDNTableEntry>;

DuctCircularSegmentDNTableEntry::DuctCircularSegmentDNTableEntry(UInt32 dn)
    : TableRow(dn, DiameterOfDN(dn), 0.0, {}) {}

DuctCircularSegmentDNTableEntry::DuctCircularSegmentDNTableEntry(UInt32 dn, double wallThickness,
                                                                 const QZ::UniString& description)
    : TableRow(dn, DiameterOfDN(dn), wallThickness, description) {}

const RowLayout<DuctCircularSegmentDNTableEntry>& DuctCircularSegmentDNTableEntry::Layout() {
    // Stored version 3 takes the current layout, 2 goes to ReadDiameterFirst, 1 to
    // ReadWithoutWallThickness, and 4 finds no entry and is rejected.
    static const RowLayout<DuctCircularSegmentDNTableEntry> layout{
        .xmlTag = XMLTag_DuctCircularSegmentDNTableEntry,
        .readsOnlyKnownVersions = true,
        .earlierVersions = {{DuctDiameterFirstVersion, &DuctCircularSegmentDNTableEntry::ReadDiameterFirst},
                            {DuctWithoutWallThicknessVersion,
                             &DuctCircularSegmentDNTableEntry::ReadWithoutWallThickness}},
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<DuctCircularSegmentDNTableEntry>",
        .tableClassGuid = "{D83B1C84-3B3E-4AF6-91E6-FC74A629E635}",
    };
    return layout;
}

template class RowLevel<DuctCircularSegmentDNTableEntry, SegmentDNTableEntry>;

}  // namespace MEPPreferences
