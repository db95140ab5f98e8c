/*
 * Makes a segment's cross section answer with the sizes the route uses, while the entered sizes
 * stay in a second section linked to it. Setters pass straight to that linked section. Size
 * getters read it back, but for a circular shape they go through CalculateDerivedValues, which
 * finds the routing segment, its size table and the entry closest to the selected DN.
 * IsEqualForRouteUpdater compares two sections by those derived sizes. The linked section has to
 * be connected before the first read or write.
 */
#include "Routing/RoutingSegmentCrossSectionData.hpp"

#include <cmath>

#include "ElementDatabase/ClassProperties.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "PreferenceSizeLookup.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SegmentDNTableEntry.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

using Self = RoutingSegmentCrossSectionData;

/// Sizes that differ by no more than this are the same for the route (metres).
constexpr double SizeTolerance = 1e-5;

}  // namespace

ODB::DynamicClass Self::dynamicClass = BuildCrossSectionDynamicClass(
    "MEPElem::RoutingSegmentCrossSectionData", QZ::Guid("{DE82BFDA-2A68-4D92-B0DC-BE94B3CD3478}"),
    XQUtil::ClassSinceVQ28, MEPCrossSectionData::dynamicClass, Self::ConstructorFunction, {JZ::JZClass},
    RegisterEmptyClassHistory());

// The routing section is the left side and the domain section the right, so GetRight leads to the
// owned data and GetLeft back to its owner.
const ODB::Association11<Self, MEPCrossSectionData> Self::ownedData(
    QZ::Guid("{C1840EE9-83A5-4FA5-AE7A-F1102117FC86}"), Self::dynamicClass, MEPCrossSectionData::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::Dependency::LeftIsTold,
     ODB::OwnerUserPropagation(2), XQUtil::ProxyNotProxyLinkPropertyByClientOnly, XQUtil::SinceVQ28,
     EDB::CopyRightBoundaryAsExternalInDragACopy});

// Gives a section that has no owned data yet; ConnectCrossSection has to follow before its sizes
// mean anything.
QZ::Owner<QZ::Object> Self::ConstructorFunction() {
    return QZ::Construct<RoutingSegmentCrossSectionData>();
}

Self::RoutingSegmentCrossSectionData() : MEPCrossSectionData(&dynamicClass) {}

// The base is built with the dynamic class first, because the association needs this object as its
// left side.
Self::RoutingSegmentCrossSectionData(const ODB::Ref<MEPCrossSectionData>& data)
    : MEPCrossSectionData(&dynamicClass) {
    ConnectCrossSection(ODB::Ref<RoutingSegmentCrossSectionData>(this), data);
}

Self::RoutingSegmentCrossSectionData(const RoutingSegmentCrossSectionData& other) = default;

Self::RoutingSegmentCrossSectionData(RoutingSegmentCrossSectionData&& other) noexcept
    : MEPCrossSectionData(other) {}

Self::~RoutingSegmentCrossSectionData() = default;

QZ::Owner<QZ::Object> Self::Clone() const {
    return std::make_unique<RoutingSegmentCrossSectionData>(*this);
}

// The owned section

void Self::ConnectCrossSection(const ODB::Ref<RoutingSegmentCrossSectionData>& section,
                               const ODB::Ref<MEPCrossSectionData>& data) {
    // The association is one to one, so an existing link is released before the new one is made.
    if (!ownedData.GetRight(section).IsNull()) {
        ownedData.ReleaseAsLeft(section);
    }
    ownedData.Connect(section, data);
}

ODB::Ref<MEPCrossSectionData> Self::GetOwnedCrossSectionData(
    const ODB::Ref<RoutingSegmentCrossSectionData>& section) {
    return section.IsNull() ? ODB::Ref<MEPCrossSectionData>() : ownedData.GetRight(section);
}

ODB::ConstRef<MEPCrossSectionData> Self::GetOwnedCrossSectionData(
    const ODB::ConstRef<RoutingSegmentCrossSectionData>& section) {
    return section.IsNull() ? ODB::ConstRef<MEPCrossSectionData>() : ownedData.GetRight(section);
}

ODB::Ref<RoutingSegmentCrossSectionData> Self::GetOwnerCrossSectionData(
    const ODB::Ref<MEPCrossSectionData>& data) {
    return data.IsNull() ? ODB::Ref<RoutingSegmentCrossSectionData>() : ownedData.GetLeft(data);
}

ODB::ConstRef<RoutingSegmentCrossSectionData> Self::GetOwnerCrossSectionData(
    const ODB::ConstRef<MEPCrossSectionData>& data) {
    return data.IsNull() ? ODB::ConstRef<RoutingSegmentCrossSectionData>() : ownedData.GetLeft(data);
}

// The precondition reports missing data but does not replace the null result, so each caller tests
// it before use.
ODB::ConstRef<MEPCrossSectionData> Self::GetOwned() const {
    ODB::ConstRef<MEPCrossSectionData> owned =
        ownedData.GetRight(ODB::ConstRef<RoutingSegmentCrossSectionData>(this));
    QZ::Precondition(!owned.IsNull(), "GetOwnedCrossSectionData (this) != nullptr");
    return owned;
}

ODB::Ref<MEPCrossSectionData> Self::GetOwnedForModification() {
    ODB::Ref<MEPCrossSectionData> owned = ownedData.GetRight(ODB::Ref<RoutingSegmentCrossSectionData>(this));
    QZ::Precondition(!owned.IsNull(), "GetOwnedCrossSectionData (this) != nullptr");
    return owned;
}

// Sizes. A section without owned data reports it and answers as an empty rectangle of no DN.

ConnectorShape Self::GetShape() const {
    const ODB::ConstRef<MEPCrossSectionData> owned = GetOwned();
    return owned.IsNull() ? ConnectorShape::Rectangular : owned->GetShape();
}

// Only a round section can take its size from its segment's table: any other is the size it owns, and
// needs neither the segment nor its wall.
double Self::GetWidth() const {
    const ODB::ConstRef<MEPCrossSectionData> owned = GetOwned();
    if (owned.IsNull()) {
        return 0.0;
    }
    // With an owned width of 0.1 and a resolved entry of diameter 0.104, a circular section
    // answers 0.104; a rectangular one answers 0.1.
    return owned->GetShape() == ConnectorShape::Circular ? CalculateDerivedValues().width : owned->GetWidth();
}

double Self::GetHeight() const {
    const ODB::ConstRef<MEPCrossSectionData> owned = GetOwned();
    if (owned.IsNull()) {
        return 0.0;
    }
    return owned->GetShape() == ConnectorShape::Circular ? CalculateDerivedValues().height
                                                         : owned->GetHeight();
}

// Empty unless a table entry was resolved, so a rectangular section, or a circular one outside a
// segment, has no DN here even if one was selected.
QZ::Optional<UInt32> Self::GetDN() const {
    return CalculateDerivedValues().dn;
}

// Bypasses the table. If DN 48 is selected and the closest entry is DN 50, this gives 48 and GetDN
// gives 50.
QZ::Optional<UInt32> Self::GetRequiredDN() const {
    const ODB::ConstRef<MEPCrossSectionData> owned = GetOwned();
    return owned.IsNull() ? QZ::Optional<UInt32>() : owned->GetDN();
}

// Reads the owned width even for a circular section whose reported width comes from the table.
double Self::GetWidthInternal() const {
    const ODB::ConstRef<MEPCrossSectionData> owned = GetOwned();
    return owned.IsNull() ? 0.0 : owned->GetWidth();
}

double Self::GetHeightInternal() const {
    const ODB::ConstRef<MEPCrossSectionData> owned = GetOwned();
    return owned.IsNull() ? 0.0 : owned->GetHeight();
}

// While a table entry is resolved for a circular section, GetWidth keeps answering the entry's
// diameter whatever is written here.
void Self::SetWidth(double width) {
    if (const ODB::Ref<MEPCrossSectionData> owned = GetOwnedForModification(); !owned.IsNull()) {
        owned->SetWidth(width);
    }
}

void Self::SetHeight(double height) {
    if (const ODB::Ref<MEPCrossSectionData> owned = GetOwnedForModification(); !owned.IsNull()) {
        owned->SetHeight(height);
    }
}

// The shape also decides whether the size table is consulted, so changing it can change the
// reported width, height and DN.
void Self::SetShape(ConnectorShape shape) {
    if (const ODB::Ref<MEPCrossSectionData> owned = GetOwnedForModification(); !owned.IsNull()) {
        owned->SetShape(shape);
    }
}

// Sets the selected DN, which is the key for the table lookup; 0 counts as no selection there.
void Self::SetDN(UInt32 dn) {
    if (const ODB::Ref<MEPCrossSectionData> owned = GetOwnedForModification(); !owned.IsNull()) {
        owned->SetDN(dn);
    }
}

SegmentCrossSectionDerivedValues Self::CalculateDerivedValues() const {
    const ODB::ConstRef<RoutingSegment> segment =
        RoutingSegment::GetRoutingSegment(ODB::ConstRef<MEPCrossSectionData>(this));
    return CalculateDerivedValues(segment.IsNull() ? nullptr : segment.Get());
}

// Starts from the stored values and replaces them in one go when an entry is found, so each early
// return leaves a consistent set with an empty DN.
SegmentCrossSectionDerivedValues Self::CalculateDerivedValues(const RoutingSegment* segment) const {
    SegmentCrossSectionDerivedValues values;
    // Filled before the owned data is checked, so the stored wall thickness is returned even when
    // there are no sizes.
    values.wallThickness = segment != nullptr ? segment->GetWallThickness(true) : 0.0;
    const ODB::ConstRef<MEPCrossSectionData> owned = GetOwned();
    if (owned.IsNull()) {
        return values;
    }
    values.width = owned->GetWidth();
    values.height = owned->GetHeight();
    if (segment == nullptr || owned->GetShape() != ConnectorShape::Circular) {
        return values;
    }
    const ODB::ConstRef<MEPPreferences::PreferenceTable> table =
        RoutingSegment::GetPreferenceTable(ODB::ConstRef<RoutingSegment>(segment));
    const QZ::Optional<UInt32> required = owned->GetDN();
    if (table.IsNull() || !required.has_value() || *required == 0) {
        return values;
    }
    // A table without a fitting segment row leaves the section at its own size.
    const auto* entry = dynamic_cast<const MEPPreferences::SegmentDNTableEntry*>(
        PreferenceUtils::GetClosestPreferenceByDN(*required, table));
    // The cast gives null both when the lookup finds nothing and when the entry is of another
    // type.
    if (entry == nullptr) {
        return values;
    }
    // A round section has one diameter, so width and height are kept equal.
    values.width = entry->GetDiameter();
    values.height = entry->GetDiameter();
    values.wallThickness = entry->GetWallThickness();
    values.dn = entry->GetDN();
    return values;
}

// The segment must have a cross section. Passing the segment on spares the routing section from
// looking up its owner.
SegmentCrossSectionDerivedValues Self::CalculateSegmentCrossSectionDerivedValues(
    const RoutingSegment& segment) {
    const ODB::ConstRef<MEPCrossSectionData> section =
        RoutingSegment::GetCrossSectionData(ODB::ConstRef<RoutingSegment>(&segment));
    const ODB::ConstRef<RoutingSegmentCrossSectionData> routing =
        ODB::DynamicCast<RoutingSegmentCrossSectionData>(section);
    if (!routing.IsNull()) {
        return routing->CalculateDerivedValues(&segment);
    }
    // A section of another class is taken at its own sizes and its DN is left empty, since no
    // table entry was resolved.
    SegmentCrossSectionDerivedValues values;
    values.width = section->GetWidth();
    values.height = section->GetHeight();
    values.wallThickness = segment.GetWallThickness(true);
    return values;
}

bool Self::IsEqualForRouteUpdater(const ODB::ConstRef<MEPCrossSectionData>& other) const {
    const ODB::ConstRef<MEPCrossSectionData> owned = GetOwned();
    if (owned.IsNull() || other.IsNull() || owned->GetShape() != other->GetShape()) {
        return false;
    }
    const SegmentCrossSectionDerivedValues own = CalculateDerivedValues();
    // The owner segment is tried first because it works for a section of any class; a section
    // without one answers by itself.
    const ODB::ConstRef<RoutingSegment> otherSegment = RoutingSegment::GetRoutingSegment(other);
    const ODB::ConstRef<RoutingSegmentCrossSectionData> otherRouting =
        ODB::DynamicCast<RoutingSegmentCrossSectionData>(other);
    SegmentCrossSectionDerivedValues theirs;
    if (!otherSegment.IsNull()) {
        theirs = CalculateSegmentCrossSectionDerivedValues(*otherSegment);
    } else if (!otherRouting.IsNull()) {
        theirs = otherRouting->CalculateDerivedValues();
    } else {
        theirs.width = other->GetWidth();
        theirs.height = other->GetHeight();
    }
    // Widths 0.2 and 0.200005 match, 0.2 and 0.20002 do not. Two empty DNs are equal, but an empty
    // one differs from DN 50 even at the same diameter.
    return std::abs(own.width - theirs.width) <= SizeTolerance &&
           std::abs(own.height - theirs.height) <= SizeTolerance && own.dn == theirs.dn;
}

}  // namespace MEPElem
