/*
 * Tests how a routing segment's cross section turns a selected DN into a real size through the
 * preference table connected to its segment, and what it reports when no row applies. The Segment
 * helper puts a duct section inside a routing section, gives that to a test segment and connects
 * the table; the tests then read the size through the section, the value class or segment
 * settings. The selection and the resolved DN are checked as two separate values. Tables are
 * declared before the segments that use them, so the segments are deleted first.
 */
#include <gtest/gtest.h>

#include "ElbowDNTableEntry.hpp"
#include "Port/MEPPortData.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingSegmentCrossSectionData.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"
#include "SegmentDNTableEntry.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "TestRoutingSettings.hpp"

namespace {

using MEPElem::ConnectorShape;
using MEPElem::RoutingSegmentCrossSectionData;
using MEPPreferences::PreferenceTable;
using MEPPreferences::PreferenceTableShape;
using DN = QZ::Optional<UInt32>;

// Differs from the 0.003 wall of the table rows, so the wall alone shows whether a result came
// from a row or from the segment.
constexpr double SegmentWallThickness = 0.004;

/// A circular size table; its rows are DN millimetres wide with 3 mm walls.
template <class Shaped, class Row = typename Shaped::Entry>
ODB::Ref<PreferenceTable> MakeTable(std::initializer_list<Row> rows) {
    const ODB::Ref<PreferenceTable> table = ODB::New<PreferenceTable>(QZ::UniString("Sizes"));
    const ODB::Ref<Shaped> shaped = ODB::New<Shaped>(PreferenceTableShape::Circular);
    for (const Row& row : rows) {
        shaped->AddEntry(row);
    }
    PreferenceTable::Connect(table, shaped);
    return table;
}

// The arguments are DN, wall and width in metres. Dividing by 1000.0 keeps the fraction: DN 125
// gives 0.125, where an integer division would give 0.
MEPPreferences::PipeSegmentDNTableEntry PipeRow(UInt32 dn) {
    return {dn, 0.003, dn / 1000.0, QZ::UniString()};
}

/// Unowned objects that link to each other live until one is deleted: this deletes its object at the end.
template <class T>
struct Deleting {
    explicit Deleting(ODB::Ref<T> object) : ref(std::move(object)) {}
    // A copy would delete the same object a second time when it went out of scope.
    Deleting(const Deleting&) = delete;
    Deleting& operator=(const Deleting&) = delete;
    ~Deleting() { ref.Delete(); }
    // Lets a guard stand where a plain reference is wanted, such as the table argument of Segment
    // or the table of a Case. The guard keeps the duty to delete.
    operator const ODB::Ref<T>&() const { return ref; }  // NOLINT(google-explicit-constructor)

    ODB::Ref<T> ref;
};

/// A segment that owns a routing cross section over a duct section of the given size and selected DN.
struct Segment {
    Segment(ConnectorShape shape, double width, double height, UInt32 selectedDN,
            const ODB::Ref<PreferenceTable>& table) {
        const ODB::Ref<MEPElem::DuctCrossSectionData> duct = ODB::New<MEPElem::DuctCrossSectionData>();
        duct->SetShape(shape);
        duct->SetWidth(width);
        duct->SetHeight(height);
        duct->SetDN(selectedDN);
        section = ODB::New<RoutingSegmentCrossSectionData>(ODB::Ref<MEPElem::MEPCrossSectionData>(duct));
        segment->SetWallThickness(SegmentWallThickness);
        segment->SetCrossSectionData(section);
        // A null table leaves the segment unconnected, which is how the tests get a segment
        // without sizes to choose from.
        if (!table.IsNull()) {
            MEPElem::RoutingSegment::Connect(table, segment);
        }
    }

    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;
    ~Segment() { segment.Delete(); }

    // Created by its initializer, so it exists before the constructor body sets the wall and
    // section on it; section stays null until that body fills it.
    ODB::Ref<Testing::TestRoutingSegment> segment = ODB::New<Testing::TestRoutingSegment>();
    ODB::Ref<RoutingSegmentCrossSectionData> section;
};

// The gaps between the rows matter: 110 and 120 both lead to 125, 130 leads to 160, and 200 lies
// past the end.
ODB::Ref<PreferenceTable> PipeSizes() {
    return MakeTable<MEPPreferences::PipeSegmentTable>({PipeRow(100), PipeRow(125), PipeRow(160)});
}

}  // namespace

// The expected row is the first one whose DN is not below the selection, or the last row if there
// is none: 110 passes over 100 and takes 125, while 200 falls back to 160. Where no row applies,
// the section's own 0.3 and the segment's own wall come back without a DN.
TEST(RoutingSegmentCrossSectionDataTest, ASelectedDNTakesItsSizeFromTheSegmentsTable) {
    const ODB::Ref<PreferenceTable> noTable;
    const Deleting<PreferenceTable> sizes{PipeSizes()};
    // Holds a DN 125 row that a selection of 110 would reach by number alone, so the fallback in
    // this case comes from the kind of table.
    const Deleting<PreferenceTable> elbows{MakeTable<MEPPreferences::PipeElbowTable>(
        {MEPPreferences::PipeElbowDNTableEntry(125, 0.125, 0.2, QZ::UniString())})};
    const Deleting<PreferenceTable> empty{MakeTable<MEPPreferences::PipeSegmentTable>({})};
    struct Case {
        const char* name;
        ConnectorShape shape;
        UInt32 selected;
        ODB::Ref<PreferenceTable> table;
        // Stands for both width and height, as the duct is always made 0.3 by 0.3, a size that no
        // row has.
        double size;
        double wallThickness;
        DN dn;
    };
    const Case cases[] = {
        {"the next larger row", ConnectorShape::Circular, 110, sizes, 0.125, 0.003, 125u},
        {"an exact row", ConnectorShape::Circular, 160, sizes, 0.16, 0.003, 160u},
        {"beyond the largest row", ConnectorShape::Circular, 200, sizes, 0.16, 0.003, 160u},
        {"DN 0", ConnectorShape::Circular, 0, sizes, 0.3, SegmentWallThickness, std::nullopt},
        {"no table", ConnectorShape::Circular, 110, noTable, 0.3, SegmentWallThickness, std::nullopt},
        {"a table of elbows", ConnectorShape::Circular, 110, elbows, 0.3, SegmentWallThickness, std::nullopt},
        {"a table without rows", ConnectorShape::Circular, 110, empty, 0.3, SegmentWallThickness,
         std::nullopt},
        {"rectangular", ConnectorShape::Rectangular, 110, sizes, 0.3, SegmentWallThickness, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case and deleted at the end of the pass, while the tables outlive
        // the loop.
        const Segment segment(c.shape, 0.3, 0.3, c.selected, c.table);
        const MEPElem::SegmentCrossSectionDerivedValues values = segment.section->CalculateDerivedValues();
        EXPECT_DOUBLE_EQ(values.width, c.size);
        EXPECT_DOUBLE_EQ(values.height, c.size);
        EXPECT_EQ(values.wallThickness, c.wallThickness);
        EXPECT_EQ(values.dn, c.dn);
        EXPECT_DOUBLE_EQ(segment.section->GetWidth(), c.size);
        EXPECT_EQ(segment.section->GetDN(), c.dn);
        // The selection is reported as it was set, whether or not a row was found. For DN 0 it is
        // an optional that holds 0, not an empty one.
        EXPECT_EQ(segment.section->GetRequiredDN(), DN(c.selected));
        EXPECT_EQ(segment.section->GetShape(), c.shape);
    }
}

TEST(RoutingSegmentCrossSectionDataTest, AnswersForItsOwnedSection) {
    const Segment segment(ConnectorShape::Rectangular, 0.4, 0.2, 0, ODB::Ref<PreferenceTable>());
    const ODB::Ref<MEPElem::MEPCrossSectionData> owned =
        RoutingSegmentCrossSectionData::GetOwnedCrossSectionData(segment.section);
    ASSERT_FALSE(owned.IsNull());
    EXPECT_EQ(RoutingSegmentCrossSectionData::GetOwnerCrossSectionData(owned), segment.section);
    // Set on the routing section but read back from the owned duct, which shows that the setters
    // write through to it.
    segment.section->SetWidth(0.5);
    segment.section->SetHeight(0.25);
    EXPECT_EQ(owned->GetWidth(), 0.5);
    EXPECT_EQ(segment.section->GetHeightInternal(), 0.25);
    EXPECT_EQ(segment.section->GetHeight(), 0.25);

    // An old circular duct is as high as it is wide.
    segment.section->SetShape(ConnectorShape::Circular);
    // The last height set was 0.25, so 0.5 can only be the width.
    EXPECT_EQ(segment.section->GetHeight(), 0.5);

    const ODB::Ref<MEPElem::MEPCrossSectionData> replacement = ODB::New<MEPElem::PipeCrossSectionData>();
    RoutingSegmentCrossSectionData::ConnectCrossSection(segment.section, replacement);
    EXPECT_EQ(RoutingSegmentCrossSectionData::GetOwnedCrossSectionData(segment.section), replacement);
    // No size was set on the new pipe section, so 0.025 is its own starting width; the 0.5 of the
    // replaced duct does not carry over.
    EXPECT_EQ(segment.section->GetWidth(), 0.025);

    const MEPElem::RouteGeneration::RoutingSegmentCrossSectionData value(
        ODB::ConstRef<MEPElem::RoutingSegment>(segment.segment));
    EXPECT_EQ(value.GetWidth(), 0.025);
    EXPECT_EQ(value.GetShape(), ConnectorShape::Circular);
}

// The stored sizes 0.3 and 0.2 and the selections 110 and 120 differ, yet both resolve to the 125
// row and count as equal. A selection of 130 resolves to 160 and does not.
TEST(RoutingSegmentCrossSectionDataTest, TheRouteComparesResolvedSizes) {
    const Deleting<PreferenceTable> sizes{PipeSizes()};
    const Segment dn110(ConnectorShape::Circular, 0.3, 0.3, 110, sizes);
    const Segment dn120(ConnectorShape::Circular, 0.2, 0.2, 120, sizes);
    const Segment dn130(ConnectorShape::Circular, 0.3, 0.3, 130, sizes);
    // Has the same 0.125 size that DN 110 resolves to, so the difference does not come from the
    // numbers.
    const Segment rectangular(ConnectorShape::Rectangular, 0.125, 0.125, 0, sizes);
    EXPECT_TRUE(dn110.section->IsEqualForRouteUpdater(dn120.section));
    EXPECT_FALSE(dn110.section->IsEqualForRouteUpdater(dn130.section));
    EXPECT_FALSE(dn110.section->IsEqualForRouteUpdater(rectangular.section));

    const Segment free(ConnectorShape::Circular, 0.125, 0.125, 0, ODB::Ref<PreferenceTable>());
    EXPECT_FALSE(dn110.section->IsEqualForRouteUpdater(free.section));  // same size, but no DN
}

// Without a routing section around it, the pipe section is taken as it is, even with a table
// connected. Resolving DN 50 against these rows would have given 0.1 and a wall of 0.003 instead.
TEST(RoutingSegmentCrossSectionDataTest, ASegmentWithAPlainSectionReportsItsSize) {
    const Deleting<PreferenceTable> sizes{PipeSizes()};
    const Deleting<Testing::TestRoutingSegment> segment{ODB::New<Testing::TestRoutingSegment>()};
    const ODB::Ref<MEPElem::PipeCrossSectionData> pipe = ODB::New<MEPElem::PipeCrossSectionData>();
    pipe->SetWidth(0.05);
    pipe->SetDN(50);
    segment.ref->SetWallThickness(0.002);
    segment.ref->SetCrossSectionData(pipe);
    MEPElem::RoutingSegment::Connect(sizes.ref, segment.ref);
    const MEPElem::SegmentCrossSectionDerivedValues values =
        RoutingSegmentCrossSectionData::CalculateSegmentCrossSectionDerivedValues(*segment.ref);
    EXPECT_EQ(values.width, 0.05);
    EXPECT_EQ(values.height, 0.05);
    EXPECT_EQ(values.wallThickness, 0.002);
    EXPECT_FALSE(values.dn.has_value());
}

TEST(RoutingSegmentCrossSectionDataTest, SegmentSettingsPickUpTheResolvedSizeBesideTheSelection) {
    const Deleting<PreferenceTable> sizes{PipeSizes()};
    const Segment segment(ConnectorShape::Circular, 0.3, 0.3, 110, sizes);
    segment.segment->SetAnchor(XQElem::Anchor::CenterTop);
    segment.segment->SetReferenceOffsetX(0.02);
    segment.segment->SetFlangeWidth(0.04);
    Testing::TestSegmentSettings settings;
    // Set beforehand so that the last checks can tell an untouched offset from one that was picked
    // up.
    settings.SetReferenceOffsetY(0.5);
    XQUtil::FieldMaskT<MEPElem::RoutingSegmentDefault> mask =
        XQUtil::FieldMaskT<MEPElem::RoutingSegmentDefault>::Full();
    // Starting from a full mask, this takes out the straight part's settings as a group, and the
    // next line takes out one single field.
    mask.ClearSubMask(MEPElem::RoutingSegmentDefault::RigidSegmentDefaultSubFieldMaskId);
    mask.ClearField(MEPElem::RoutingSegmentDefault::ReferenceOffsetYField);
    settings.PickupDefaults(ODB::ConstRef<EDB::GeneralElem>(segment.segment), mask);
    EXPECT_EQ(settings.GetCrossSectionDN(), DN(125u));
    EXPECT_EQ(settings.GetCrossSectionSelectedDN(), DN(110u));
    EXPECT_EQ(settings.GetCrossSectionShape(), ConnectorShape::Circular);
    EXPECT_DOUBLE_EQ(settings.GetCrossSectionWidth(), 0.125);
    // The wall follows the resolved row as well; the segment itself was given 0.004.
    EXPECT_EQ(settings.GetWallThickness(), 0.003);
    EXPECT_EQ(settings.GetAnchor(), XQElem::Anchor::CenterTop);
    EXPECT_EQ(settings.GetReferenceOffsetX(), 0.02);
    EXPECT_EQ(settings.GetReferenceOffsetY(), 0.5);  // not in the mask
    EXPECT_EQ(settings.GetFlangeWidth(), 0.04);
}
