/*
 * Tests the value form of a cross section: what it reports, how it compares and how it goes into
 * and out of an object state. Restore is fed both with states that Store has made and with states
 * put together by hand, which show what it needs for each shape. Width and height are kept as
 * given, while the height reported depends on the shape, so several tests tell the stored height
 * from the visible one.
 */
#include <gtest/gtest.h>

#include "Foundation/ObjectState.hpp"
#include "Port/MEPPortData.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"

namespace {

using MEPElem::ConnectorShape;
using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using Key = QZ::Optional<UInt32>;

// A failed Store is reported without ending the test, because a fatal gtest assertion cannot be
// used in a function that returns a value.
QZ::ObjectState StateOf(const Section& section) {
    QZ::ObjectState os;
    EXPECT_TRUE(section.Store(os).IsOk());
    return os;
}

}  // namespace

TEST(RoutingSegmentCrossSectionValueTest, ACircularSectionIsAsHighAsItIsWide) {
    // A key alone gives a circular section of size zero; no table is asked for the size of DN 125.
    const Section fromKey(125u);
    EXPECT_EQ(fromKey.GetWidth(), 0.0);
    EXPECT_EQ(fromKey.GetHeight(), 0.0);
    EXPECT_EQ(fromKey.GetShape(), ConnectorShape::Circular);
    EXPECT_EQ(fromKey.GetDNTableEntryKey(), Key(125u));

    const Section circular(0.2, 0.5, ConnectorShape::Circular, std::nullopt);
    EXPECT_EQ(circular.GetHeight(), 0.2);
    // The height 0.5 was kept behind the circular shape, so changing the shape brings it back.
    Section rectangular = circular;
    rectangular.SetShape(ConnectorShape::Rectangular);
    EXPECT_EQ(rectangular.GetHeight(), 0.5);
}

TEST(RoutingSegmentCrossSectionValueTest, ComparesStoredSizesWithinTheToleranceAndKeysExactly) {
    const Section base(0.4, 0.2, ConnectorShape::Rectangular, std::nullopt);
    // Each entry changes one thing against the base. The tolerance lies between the two width
    // offsets: 0.000005 still counts as equal and 0.00002 does not.
    const std::tuple<const char*, Section, bool> cases[] = {
        {"width 5e-6 off", Section(0.400005, 0.2, ConnectorShape::Rectangular, std::nullopt), true},
        {"width 2e-5 off", Section(0.40002, 0.2, ConnectorShape::Rectangular, std::nullopt), false},
        {"height 2e-5 off", Section(0.4, 0.20002, ConnectorShape::Rectangular, std::nullopt), false},
        {"other shape", Section(0.4, 0.2, ConnectorShape::Oval, std::nullopt), false},
        {"a key on one side", Section(0.4, 0.2, ConnectorShape::Rectangular, 100u), false},
    };
    for (const auto& [name, other, equal] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(base == other, equal);
        EXPECT_EQ(base != other, !equal);
    }
    EXPECT_EQ(Section(0.1, 0.1, ConnectorShape::Circular, 100u),
              Section(0.1, 0.1, ConnectorShape::Circular, 100u));
    EXPECT_NE(Section(0.1, 0.1, ConnectorShape::Circular, 100u),
              Section(0.1, 0.1, ConnectorShape::Circular, 125u));
    // Equality looks at the stored height, which a circular section does not report.
    EXPECT_NE(Section(0.2, 0.5, ConnectorShape::Circular, std::nullopt),
              Section(0.2, 0.2, ConnectorShape::Circular, std::nullopt));
}

TEST(RoutingSegmentCrossSectionValueTest, TakesTheSizeOfAnyCrossSection) {
    MEPElem::DuctCrossSectionData duct;
    duct.SetShape(ConnectorShape::Circular);
    duct.SetWidth(0.315);
    // The DN of the source section is not taken over as a table key, as the last check shows.
    duct.SetDN(315);
    const Section section(duct);
    EXPECT_EQ(section.GetWidth(), 0.315);
    EXPECT_EQ(section.GetHeight(), 0.315);
    EXPECT_EQ(section.GetShape(), ConnectorShape::Circular);
    EXPECT_FALSE(section.GetDNTableEntryKey().has_value());
}

TEST(RoutingSegmentCrossSectionValueTest, RestoresFromItsOwnObjectState) {
    const Section cases[] = {
        Section(0.4, 0.2, ConnectorShape::Rectangular, std::nullopt),
        Section(0.6, 0.3, ConnectorShape::Oval, std::nullopt),
        // A free circular size has no key: its size is what the state holds.
        Section(0.25, 0.25, ConnectorShape::Circular, std::nullopt),
    };
    for (const Section& section : cases) {
        // The starting size and shape match none of the cases, so whatever agrees afterwards must
        // have come from the state.
        Section restored(9.0, 9.0, ConnectorShape::UShape, std::nullopt);
        ASSERT_TRUE(restored.Restore(StateOf(section)).IsOk());
        EXPECT_EQ(restored, section);
    }
}

// With a key, the state supplies shape and DN, and the size stays with the object: the 0.1 given
// to Store is not read back, and 0.5 by 0.4 remains.
TEST(RoutingSegmentCrossSectionValueTest, ATableSizedCircularSectionRestoresItsKeyAndKeepsItsSize) {
    // Holds no size at all, so a circular restore with a key must succeed without one.
    QZ::ObjectState plain;
    ASSERT_EQ(plain.Add("shape", static_cast<Int32>(ConnectorShape::Circular)), QZ::NoError);
    ASSERT_EQ(plain.Add("dn", 80u), QZ::NoError);
    const QZ::ObjectState states[] = {StateOf(Section(0.1, 0.1, ConnectorShape::Circular, 80u)), plain};
    for (const QZ::ObjectState& state : states) {
        Section restored(0.5, 0.4, ConnectorShape::Rectangular, std::nullopt);
        ASSERT_TRUE(restored.Restore(state).IsOk());
        EXPECT_EQ(restored, Section(0.5, 0.4, ConnectorShape::Circular, 80u));
    }
}

// The results show the order of reading: shape first, then the DN for a circular section, or width
// and then height for a rectangular one. Nothing is rolled back on failure, so a caller may be
// left with a mix of old and new values.
TEST(RoutingSegmentCrossSectionValueTest, ARestoreThatLacksAValueFailsAndKeepsWhatWasRead) {
    QZ::ObjectState withoutShape;
    withoutShape.Add("width", 0.4);
    withoutShape.Add("height", 0.2);
    // Has a size and still fails. The state that Store makes for a free circular section therefore
    // holds more than shape, width and height.
    QZ::ObjectState circularWithoutDN;
    circularWithoutDN.Add("shape", static_cast<Int32>(ConnectorShape::Circular));
    circularWithoutDN.Add("width", 0.3);
    circularWithoutDN.Add("height", 0.3);
    // The width 0.7 is taken before the missing height is noticed, which leaves 0.7 by 1.0 and the
    // old key 50.
    QZ::ObjectState widthOnly;
    widthOnly.Add("shape", static_cast<Int32>(ConnectorShape::Rectangular));
    widthOnly.Add("width", 0.7);

    const std::tuple<const char*, QZ::ObjectState, Section> cases[] = {
        {"no shape", withoutShape, Section(1.0, 1.0, ConnectorShape::Oval, 50u)},
        {"circular without dn", circularWithoutDN, Section(1.0, 1.0, ConnectorShape::Circular, 50u)},
        {"no height", widthOnly, Section(0.7, 1.0, ConnectorShape::Rectangular, 50u)},
    };
    for (const auto& [name, state, expected] : cases) {
        SCOPED_TRACE(name);
        Section restored(1.0, 1.0, ConnectorShape::Oval, 50u);
        EXPECT_EQ(restored.Restore(state).GetCode(), QZ::ErrorCode::BadParameter);
        EXPECT_EQ(restored, expected);
    }
}

TEST(RoutingSegmentCrossSectionValueTest, StoringIntoAStateThatHoldsADNKeepsThatOne) {
    QZ::ObjectState os;
    ASSERT_EQ(os.Add("dn", 40u), QZ::NoError);
    // The key 100 meets a "dn" that is already there. Store still succeeds and adds the size, but
    // the earlier 40 stays.
    EXPECT_TRUE(Section(0.4, 0.2, ConnectorShape::Rectangular, 100u).Store(os).IsOk());
    UInt32 dn = 0;
    EXPECT_EQ(os.Get("dn", dn), QZ::NoError);
    EXPECT_EQ(dn, 40u);
    double width = 0.0;
    EXPECT_EQ(os.Get("width", width), QZ::NoError);
    EXPECT_EQ(width, 0.4);
}
