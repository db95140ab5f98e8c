#include "ElbowDNTableEntry.hpp"

#include "RowClassForms.hpp"

namespace MEPPreferences {

namespace {

constexpr QZ::ClassVersion ElbowVersion = QZ::ClassVersion::FromPacked(1);

}  // namespace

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
    : RowLevel(dn), diameter(diameter), radius(radius), description(description) {}

ElbowDNTableEntryBase::~ElbowDNTableEntryBase() = default;

const RowLayout<ElbowDNTableEntryBase>& ElbowDNTableEntryBase::Layout() {
    using Field = RowField<ElbowDNTableEntryBase>;
    static const RowLayout<ElbowDNTableEntryBase> layout{
        .fields = {{&ElbowDNTableEntryBase::diameter, "diameter", XMLTag_Diameter, Field::Unit::Metres},
                   {&ElbowDNTableEntryBase::radius, "radius", XMLTag_Radius, Field::Unit::Metres},
                   {&ElbowDNTableEntryBase::description, "description", XMLTag_Description}},
    };
    return layout;
}

template class RowLevel<ElbowDNTableEntryBase, DNTableEntryBase>;

const RowLayout<PipeElbowDNTableEntry>& PipeElbowDNTableEntry::Layout() {
    static const RowLayout<PipeElbowDNTableEntry> layout{
        .xmlTag = XMLTag_PipeElbowDNTableEntry,
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<PipeElbowDNTableEntry>",
        .tableClassGuid = "{A28C5DBE-EF84-47BA-8345-4754F73F2E3E}",
    };
    return layout;
}

template class RowLevel<PipeElbowDNTableEntry, ElbowDNTableEntryBase>;

DuctElbowDNTableEntry::DuctElbowDNTableEntry(UInt32 dn) : TableRow(dn, dn / MillimetresPerMetre, 0.0, {}) {}

DuctElbowDNTableEntry::DuctElbowDNTableEntry(UInt32 dn, double radius, const QZ::UniString& description)
    : TableRow(dn, dn / MillimetresPerMetre, radius, description) {}

const RowLayout<DuctElbowDNTableEntry>& DuctElbowDNTableEntry::Layout() {
    static const RowLayout<DuctElbowDNTableEntry> layout{
        .xmlTag = XMLTag_DuctElbowDNTableEntry,
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<DuctElbowDNTableEntry>",
        .tableClassGuid = "{5AD200FE-C7B1-4D09-AEDC-BCECBDABC6D5}",
    };
    return layout;
}

template class RowLevel<DuctElbowDNTableEntry, ElbowDNTableEntryBase>;

}  // namespace MEPPreferences
