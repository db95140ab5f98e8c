#include "TransitionDNTableEntry.hpp"

#include "RowClassForms.hpp"

namespace MEPPreferences {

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
    : RowLevel(dn, dn2), diameter(diameter), diameter2(diameter2), description(description) {}

TransitionDNTableEntryBase::~TransitionDNTableEntryBase() = default;

const RowLayout<TransitionDNTableEntryBase>& TransitionDNTableEntryBase::Layout() {
    using Field = RowField<TransitionDNTableEntryBase>;
    static const RowLayout<TransitionDNTableEntryBase> layout{
        .fields = {{&TransitionDNTableEntryBase::diameter, "diameter", XMLTag_Diameter, Field::Unit::Metres},
                   {&TransitionDNTableEntryBase::diameter2, "diameter2", XMLTag_Diameter2,
                    Field::Unit::Metres},
                   {&TransitionDNTableEntryBase::description, "description", XMLTag_Description}},
    };
    return layout;
}

template class RowLevel<TransitionDNTableEntryBase, DoubleDNTableEntryBase>;

AngleBasedTransitionDNTableEntryBase::AngleBasedTransitionDNTableEntryBase(UInt32 dn, double diameter,
                                                                           UInt32 dn2, double diameter2,
                                                                           double angle,
                                                                           const QZ::UniString& description)
    : RowLevel(dn, diameter, dn2, diameter2, description), angle(angle) {}

AngleBasedTransitionDNTableEntryBase::~AngleBasedTransitionDNTableEntryBase() = default;

const RowLayout<AngleBasedTransitionDNTableEntryBase>& AngleBasedTransitionDNTableEntryBase::Layout() {
    static const RowLayout<AngleBasedTransitionDNTableEntryBase> layout{
        .fields = {{&AngleBasedTransitionDNTableEntryBase::angle, "angle", XMLTag_Angle}},
    };
    return layout;
}

template class RowLevel<AngleBasedTransitionDNTableEntryBase, TransitionDNTableEntryBase>;

LengthBasedTransitionDNTableEntryBase::LengthBasedTransitionDNTableEntryBase(UInt32 dn, double diameter,
                                                                             UInt32 dn2, double diameter2,
                                                                             double length,
                                                                             const QZ::UniString& description)
    : RowLevel(dn, diameter, dn2, diameter2, description), length(length) {}

LengthBasedTransitionDNTableEntryBase::~LengthBasedTransitionDNTableEntryBase() = default;

const RowLayout<LengthBasedTransitionDNTableEntryBase>& LengthBasedTransitionDNTableEntryBase::Layout() {
    static const RowLayout<LengthBasedTransitionDNTableEntryBase> layout{
        .fields = {{&LengthBasedTransitionDNTableEntryBase::length, "length", XMLTag_Length,
                    RowField<LengthBasedTransitionDNTableEntryBase>::Unit::Metres}},
    };
    return layout;
}

template class RowLevel<LengthBasedTransitionDNTableEntryBase, TransitionDNTableEntryBase>;

const RowLayout<PipeTransitionDNTableEntry>& PipeTransitionDNTableEntry::Layout() {
    static const RowLayout<PipeTransitionDNTableEntry> layout{
        .xmlTag = XMLTag_PipeTransitionDNTableEntry,
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<PipeTransitionDNTableEntry>",
        .tableClassGuid = "{E677BA5F-7C92-4A0E-841C-3CDAE8C8973C}",
    };
    return layout;
}

template class RowLevel<PipeTransitionDNTableEntry, LengthBasedTransitionDNTableEntryBase>;

const RowLayout<DuctTransitionDNTableEntry>& DuctTransitionDNTableEntry::Layout() {
    static const RowLayout<DuctTransitionDNTableEntry> layout{
        .xmlTag = XMLTag_DuctTransitionDNTableEntry,
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<DuctTransitionDNTableEntry>",
        .tableClassGuid = "{5498505D-4516-4C1F-BFAA-7CE0B78393F2}",
    };
    return layout;
}

template class RowLevel<DuctTransitionDNTableEntry, AngleBasedTransitionDNTableEntryBase>;

}  // namespace MEPPreferences
