#include "BranchDNTableEntry.hpp"

#include "RowClassForms.hpp"

namespace MEPPreferences {

namespace {

constexpr QZ::ClassVersion BranchVersion = QZ::ClassVersion::FromPacked(1);

}  // namespace

const QZ::ClassInfo BranchDNTableEntryBase::classInfo = RowForms::BuildBaseClassInfo(
    "MEPPreferences::BranchDNTableEntryBase", QZ::Guid("{5A1CA238-EBCA-483D-968A-08F834C46625}"),
    DoubleDNTableEntryBase::classInfo, BranchVersion);

const QZ::ClassInfo PipeBranchDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::PipeBranchDNTableEntry", QZ::Guid("{08FD7DA8-6C15-4417-8CC3-DD5DC0D860DB}"),
    PipeBranchDNTableEntry::ConstructorFunction, BranchDNTableEntryBase::classInfo, BranchVersion);

const QZ::ClassInfo DuctBranchDNTableEntry::classInfo = RowForms::BuildLeafClassInfo(
    "MEPPreferences::DuctBranchDNTableEntry", QZ::Guid("{38CA44B7-AC36-4EDF-93AA-B0E16E233EAF}"),
    DuctBranchDNTableEntry::ConstructorFunction, BranchDNTableEntryBase::classInfo, BranchVersion);

BranchDNTableEntryBase::BranchDNTableEntryBase(UInt32 dn, UInt32 dn2, double diameter, double diameter2,
                                               double length, double branchOffset, double connectionLength,
                                               const QZ::UniString& description)
    : RowLevel(dn, dn2),
      diameter(diameter),
      diameter2(diameter2),
      length(length),
      branchOffset(branchOffset),
      connectionLength(connectionLength),
      description(description) {}

BranchDNTableEntryBase::~BranchDNTableEntryBase() = default;

const RowLayout<BranchDNTableEntryBase>& BranchDNTableEntryBase::Layout() {
    using Field = RowField<BranchDNTableEntryBase>;
    constexpr Field::Unit Metres = Field::Unit::Metres;
    static const RowLayout<BranchDNTableEntryBase> layout{
        .fields = {{&BranchDNTableEntryBase::diameter, "diameter", XMLTag_Diameter, Metres},
                   {&BranchDNTableEntryBase::diameter2, "diameter2", XMLTag_Diameter2, Metres},
                   {&BranchDNTableEntryBase::length, "length", XMLTag_Length, Metres},
                   {&BranchDNTableEntryBase::branchOffset, "branchOffset", XMLTag_BranchOffset, Metres},
                   {&BranchDNTableEntryBase::connectionLength, "connectionLength", XMLTag_ConnectionLength,
                    Metres},
                   {&BranchDNTableEntryBase::description, "description", XMLTag_Description}},
    };
    return layout;
}

template class RowLevel<BranchDNTableEntryBase, DoubleDNTableEntryBase>;

const RowLayout<PipeBranchDNTableEntry>& PipeBranchDNTableEntry::Layout() {
    static const RowLayout<PipeBranchDNTableEntry> layout{
        .xmlTag = XMLTag_PipeBranchDNTableEntry,
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<PipeBranchDNTableEntry>",
        .tableClassGuid = "{3F44D4E6-7653-4A3B-AB96-ED18375C894D}",
    };
    return layout;
}

template class RowLevel<PipeBranchDNTableEntry, BranchDNTableEntryBase>;

DuctBranchDNTableEntry::DuctBranchDNTableEntry(UInt32 dn, UInt32 dn2)
    : TableRow(dn, dn2, dn / MillimetresPerMetre, dn2 / MillimetresPerMetre, 0.0, 0.0, 0.0, {}) {}

DuctBranchDNTableEntry::DuctBranchDNTableEntry(UInt32 dn, UInt32 dn2, double length, double branchOffset,
                                               double connectionLength, const QZ::UniString& description)
    : TableRow(dn, dn2, dn / MillimetresPerMetre, dn2 / MillimetresPerMetre, length, branchOffset,
               connectionLength, description) {}

const RowLayout<DuctBranchDNTableEntry>& DuctBranchDNTableEntry::Layout() {
    static const RowLayout<DuctBranchDNTableEntry> layout{
        .xmlTag = XMLTag_DuctBranchDNTableEntry,
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<DuctBranchDNTableEntry>",
        .tableClassGuid = "{5E5C9A7F-EBA7-422B-87F7-7A72548F3E80}",
    };
    return layout;
}

template class RowLevel<DuctBranchDNTableEntry, BranchDNTableEntryBase>;

}  // namespace MEPPreferences
