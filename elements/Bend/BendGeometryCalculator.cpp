/*
 * Works out a bend's width, height and radius, plus a DN when a preference table row supplied the
 * size, all during construction. A plain cross section on port 0 gives its own width and height,
 * and Bend::CalculateRadius turns the width into a radius. Associative sections go through
 * InitFromAssociativeCrossSection, which sends circular ones to the preference table and the rest
 * to their own dimensions. The table route falls back to the dimensions route when no elbow row is
 * found. An early return leaves sizes of 0 and an empty DN.
 */
#include "Bend/BendGeometryCalculator.hpp"

#include <tuple>

#include "Bend/AssociativeBendCrossSectionData.hpp"
#include "Bend/Bend.hpp"
#include "ElbowDNTableEntry.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "PreferenceSizeLookup.hpp"
#include "PreferenceTable.hpp"

namespace MEPElem {

namespace {

constexpr UInt32 InletPort = 0;

// Without a bend the factor is 1.0, so the radius equals the width: a width of 0.3 gives 0.3,
// while a bend with factor 1.5 would give 0.45.
double RadiusFactorOf(const ODB::ConstRef<Bend>& bend) {
    return bend.IsNull() ? 1.0 : bend->GetRadiusFactor();
}

/// The bend whose port owns the cross section; null when none does.
ODB::ConstRef<Bend> BendOf(const AssociativeCrossSectionData& crossSection) {
    const ODB::ConstRef<MEPPort> port = MEPPort::GetPort(ODB::ConstRef<MEPCrossSectionData>(&crossSection));
    return port.IsNull() ? ODB::ConstRef<Bend>() : ODB::DynamicCast<Bend>(MEPElement::GetMEPElement(port));
}

}  // namespace

BendGeometryCalculator::BendGeometryCalculator(const ODB::ConstRef<Bend>& bend) {
    // The count is tested before GetPort, so port 0 is requested only when it exists; a bend with
    // 0 ports stops here because 0 <= 0.
    if (bend.IsNull() || bend->GetPortCount() <= InletPort) {
        return;
    }
    const ODB::ConstRef<MEPCrossSectionData> crossSection =
        MEPPort::GetCrossSetionData(bend->GetPort(InletPort));
    if (crossSection.IsNull()) {
        return;
    }
    // The associative case has to be tried before the plain one. Read as a plain section, a
    // circular one would skip the preference table and never receive a DN.
    if (const ODB::ConstRef<AssociativeBendCrossSectionData> associative =
            AsAssociativeBendCrossSectionDataRef(crossSection);
        !associative.IsNull()) {
        InitFromAssociativeCrossSection(bend, *associative);
        return;
    }
    mWidth = crossSection->GetWidth();
    mHeight = crossSection->GetHeight();
    mRadius = Bend::CalculateRadius(mWidth, bend->GetRadiusFactor());
}

BendGeometryCalculator::BendGeometryCalculator(const ODB::ConstRef<Bend>& bend,
                                               const AssociativeCrossSectionData& crossSection) {
    InitFromAssociativeCrossSection(bend, crossSection);
}

BendGeometryCalculator::BendGeometryCalculator(const AssociativeCrossSectionData& crossSection) {
    // BendOf may return null here; the steps below accept that and then use no table and a radius
    // factor of 1.0.
    InitFromAssociativeCrossSection(BendOf(crossSection), crossSection);
}

void BendGeometryCalculator::InitFromAssociativeCrossSection(
    const ODB::ConstRef<Bend>& bend, const AssociativeCrossSectionData& crossSection) {
    if (AssociativeCrossSectionData::GetOriginalCrossSectionData(
            ODB::ConstRef<AssociativeCrossSectionData>(&crossSection))
            .IsNull()) {
        return;  // a section that follows nothing has no size
    }
    if (crossSection.GetShape() == ConnectorShape::Circular) {
        InitFromPreference(bend, crossSection);
        return;
    }
    InitFromAssociativeDimensions(bend, crossSection);
}

void BendGeometryCalculator::InitFromAssociativeDimensions(const ODB::ConstRef<Bend>& bend,
                                                           const AssociativeCrossSectionData& crossSection) {
    // Only called for a section that follows a source; one look at the swap gives both sizes.
    std::tie(mWidth, mHeight) = crossSection.GetWidthAndHeight();
    mRadius = mWidth * RadiusFactorOf(bend);
}

void BendGeometryCalculator::InitFromPreference(const ODB::ConstRef<Bend>& bend,
                                                const AssociativeCrossSectionData& crossSection) {
    const ODB::ConstRef<MEPPreferences::PreferenceTable> table =
        bend.IsNull() ? ODB::ConstRef<MEPPreferences::PreferenceTable>() : Bend::GetPreferenceTable(bend);
    const QZ::Optional<UInt32> dn = crossSection.GetAssociativeDN();
    // A DN of 0 counts as no DN. has_value() is tested first, so the optional is dereferenced only
    // when it is filled.
    if (table.IsNull() || !dn.has_value() || *dn == 0) {
        InitFromAssociativeDimensions(bend, crossSection);
        return;
    }
    // A table without a valid row, or with rows that are no elbows, sizes nothing.
    const auto* entry = dynamic_cast<const MEPPreferences::ElbowDNTableEntryBase*>(
        PreferenceUtils::GetClosestPreferenceByDN(*dn, table));
    // dynamic_cast of a null pointer is null as well, so this one test covers both a missing row
    // and a row of another kind.
    if (entry == nullptr) {
        InitFromAssociativeDimensions(bend, crossSection);
        return;
    }
    // The section is circular, so one diameter serves as width and height. The radius is the row's
    // own; the bend's radius factor plays no part on this route.
    mWidth = entry->GetDiameter();
    mHeight = entry->GetDiameter();
    mRadius = entry->GetRadius();
    // This is the DN of the row that was found, which need not equal the DN asked for.
    mDN = entry->GetDN();
}

ODB::ConstRef<AssociativeBendCrossSectionData> AsAssociativeBendCrossSectionDataRef(
    const ODB::ConstRef<MEPCrossSectionData>& crossSection) {
    return ODB::DynamicCast<AssociativeBendCrossSectionData>(crossSection);
}

ODB::Ref<AssociativeBendCrossSectionData> AsAssociativeBendCrossSectionDataRef(
    const ODB::Ref<MEPCrossSectionData>& crossSection) {
    return ODB::DynamicCast<AssociativeBendCrossSectionData>(crossSection);
}

}  // namespace MEPElem
