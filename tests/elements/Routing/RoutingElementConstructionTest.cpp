/*
 * Checks the value object that describes a run to be built, and the building itself. The
 * parameters hold node coordinates, one cross section per segment, offsets by segment index, and
 * an optional system and connection type. The first tests cover equality, the binary record and
 * its errors. The later ones pass parameters to ApplyConstructionParameters on a new run and read
 * back its nodes and segments, including when the numbers of coordinates and cross sections do not
 * fit together.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "Foundation/Channel.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementConstructionParameters.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Support/Host/StoredBytes.hpp"

namespace {

using Testing::Written;

using MEPElem::ConnectorShape;
using MEPElem::RoutingElement;
using MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using Testing::TestRoutingElement;
using Vector = Geometry::Vector3<double>;
using Offsets = MEPElem::RoutingElementConstructionParameters::ReferenceLineOffsets;

/// The base class is abstract only in what the domains add.
class Parameters final : public MEPElem::RoutingElementConstructionParameters {
public:
    using RoutingElementConstructionParameters::RoutingElementConstructionParameters;
    // Copies through the concrete class, so a clone made through a base pointer keeps its full
    // type.
    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<Parameters>(*this); }
    const QZ::ClassInfo* GetElementClassInfo() const override { return RoutingElement::GetClassInfoStatic(); }
};

// Objects at namespace scope are initialised in the order of their definition within a file, so
// this one has to stay above TwoSegments, which is built from it.
const RoutingSegmentCrossSectionData Rectangle(0.4, 0.2, ConnectorShape::Rectangular, {});

// Entries are keyed by segment index: {1, {0.1, -0.2}} gives segment 1 an offset of 0.1 in x and
// -0.2 in y, while segment 0 gets no entry.
Offsets OffsetsOf(std::initializer_list<QZ::Pair<UInt32, Geometry::Vector2<double>>> entries) {
    Offsets offsets;
    for (const auto& [segment, offset] : entries) {
        offsets.Add(segment, offset);
    }
    return offsets;
}

// Three coordinates and two cross sections satisfy the rule of one section fewer than nodes. The
// system index and the connection type are both given, so the record written from this value
// contains both optional parts.
const Parameters TwoSegments({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, {Rectangle, Rectangle},
                             ADB::CreateAttributeIndex(4), MEPElem::ConnectionType(),
                             OffsetsOf({{1, {0.1, -0.2}}}));

// Each case differs from TwoSegments in one respect, apart from the last three arguments, which
// equality ignores. Coordinates are compared without a tolerance, so 1e-12 is enough to make two
// values unequal.
TEST(RoutingElementConstructionTest, OnlyCoordinatesAndCrossSectionsMakeValuesEqual) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Parameters other;
        bool equal;
    };
    const Case cases[] = {
        {"other offsets, system and type",
         Parameters({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, {Rectangle, Rectangle}, {}, {}, {}), true},
        {"a coordinate off by 1e-12",
         Parameters({{0, 0, 0}, {3, 0, 1e-12}, {3, 3, 0}}, {Rectangle, Rectangle}, {}, {}, {}), false},
        {"one cross section fewer", Parameters({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, {Rectangle}, {}, {}, {}),
         false},
        {"another cross section",
         Parameters({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}},
                    {Rectangle, RoutingSegmentCrossSectionData(0.4, 0.3, ConnectorShape::Rectangular, {})},
                    {}, {}, {}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TwoSegments == c.other, c.equal);
    }
    // NaN is unequal to itself, and the comparison keeps that rule: even an object compared with
    // itself is unequal. Code that looks for such a value by equality will not find it.
    const Parameters withNaN({{nan, 0, 0}}, {}, {}, {}, {});
    EXPECT_FALSE(withNaN == withNaN);
}

TEST(RoutingElementConstructionTest, BinaryFormKeepsAllButTheCrossSections) {
    const QZ::Array<UInt8> bytes = Written(TwoSegments);
    // Frame head (6), coordinates in an array frame (6 + 4 + 3 x 24), offsets in a table frame (6 + 4 + 20),
    // the system flag and index (1 + 4), the connection type's flag and record.
    QZ::OChannel typeOnly;
    // The size of the connection type's record is measured here instead of being written as a
    // number, so the sum below depends only on the layout of the parameters themselves.
    ASSERT_EQ(MEPElem::ConnectionType().Write(typeOnly), QZ::NoError);
    // The coordinates take 6 + 4 + 72 = 82 bytes. The single offset entry takes 20, a UInt32 key
    // and two doubles, which makes 30 with its frame and count.
    EXPECT_EQ(bytes.size(), 6u + 82u + 30u + 5u + 1u + typeOnly.GetBytes().size());

    // The target starts with one cross section while the written value has two. A count of 1 after
    // reading shows that the record carries no sections and that reading leaves the present ones
    // alone.
    Parameters read({}, {Rectangle}, {}, {}, {});
    QZ::IChannel ic(bytes);
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetNodeCoords(), TwoSegments.GetNodeCoords());
    EXPECT_EQ(read.GetReferenceLineOffsets(), TwoSegments.GetReferenceLineOffsets());
    EXPECT_EQ(read.GetCustomMEPSystemIndex(), TwoSegments.GetCustomMEPSystemIndex());
    EXPECT_TRUE(read.GetCustomMEPConnectionType().has_value());
    EXPECT_EQ(read.GetCrossSectionData().size(), 1u);
}

TEST(RoutingElementConstructionTest, AFailedReadOrWriteAnswersItsError) {
    const QZ::Array<UInt8> bytes = Written(TwoSegments);
    QZ::Array<UInt8> version2 = bytes;
    // The version stands at the very start of the record, so changing the first byte is enough to
    // make the whole frame unsupported.
    version2[0] = 2;
    // The frame claims its whole body, but the body stops inside the second coordinate.
    QZ::Array<UInt8> cut(bytes.begin(), bytes.begin() + 6 + 6 + 4 + 24 + 8);
    struct Case {
        const char* name;
        QZ::Array<UInt8> record;
        QZ::ErrorCode expected;
    };
    const Case cases[] = {
        {"version 2", version2, QZ::ErrorCode::BadParameter},
        {"cut short", cut, QZ::ErrorCode::ReadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The warning is expected once for the unsupported version and not at all for the short
        // record, which fails with an error code only. The expectation is set up before the read
        // that may cause the report.
        const Testing::ExpectedReports warned(QZ::Report::Kind::Warning, "Unsupported object version",
                                              c.expected == QZ::ErrorCode::BadParameter ? 1 : 0);
        // The single coordinate {9, 9, 9} occurs nowhere in the record. Finding it unchanged shows
        // that a failed read does not leave half-read coordinates in the object, even when the
        // first one was complete.
        Parameters read({{9, 9, 9}}, {}, {}, {}, {});
        QZ::IChannel ic(c.record);
        EXPECT_EQ(read.Read(ic), c.expected);
        EXPECT_EQ(read.GetNodeCoords(), QZ::Array<Vector>({{9, 9, 9}}));
    }

    QZ::OChannel oc;
    // The channel is already in the failed state before the write starts, and Write has to hand
    // back that same code.
    oc.Fail(QZ::ErrorCode::WriteFailed, QZ::UniString("The disk is full."));
    EXPECT_EQ(TwoSegments.Write(oc), QZ::ErrorCode::WriteFailed);
}

// Expected size of one segment. Width and height are compared only while selectedDN is empty, so
// the zeros in the row with key 200 are not checked.
struct SegmentSize {
    ConnectorShape shape;
    double width;
    double height;
    QZ::Optional<UInt32> selectedDN;
};

TEST(RoutingElementConstructionTest, ChainTakesOneNodePerCoordinateAndSizesEachSegment) {
    const RoutingSegmentCrossSectionData circleWithKey(0.3, 0.3, ConnectorShape::Circular, 200u);
    const RoutingSegmentCrossSectionData circle(0.25, 0.25, ConnectorShape::Circular, {});
    const RoutingSegmentCrossSectionData rectangleWithKey(0.4, 0.2, ConnectorShape::Rectangular, 300u);
    struct Case {
        const char* name;
        QZ::Array<Vector> coords;
        Parameters::CrossSections sections;
        QZ::Array<SegmentSize> expected;
    };
    const Case cases[] = {
        {"one node", {{1, 2, 3}}, {}, {}},
        {"a rectangle", {{0, 0, 0}, {3, 0, 0}}, {Rectangle}, {{ConnectorShape::Rectangular, 0.4, 0.2, {}}}},
        {"a circle with a key takes only the key",
         {{0, 0, 0}, {3, 0, 0}},
         {circleWithKey},
         {{ConnectorShape::Circular, 0.0, 0.0, 200u}}},
        {"a circle without a key",
         {{0, 0, 0}, {3, 0, 0}},
         {circle},
         {{ConnectorShape::Circular, 0.25, 0.25, {}}}},
        {"a rectangle ignores its key",
         {{0, 0, 0}, {3, 0, 0}},
         {rectangleWithKey},
         {{ConnectorShape::Rectangular, 0.4, 0.2, {}}}},
    };
    // One set of default settings serves all cases, since it is const and each case builds its own
    // run.
    const MEPElem::DuctRoutingElementDefault settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
        run->ApplyConstructionParameters(Parameters(c.coords, c.sections, {}, {}, {}), settings);
        // Both counts are fatal checks because the loops below index nodes and segments by the
        // expected number.
        ASSERT_EQ(run->GetNodeCount(), c.coords.size());
        ASSERT_EQ(run->GetSegmentCount(), c.expected.size());
        for (UInt32 i = 0; i < c.coords.size(); ++i) {
            EXPECT_EQ(RoutingElement::GetNode(ODB::Ref<RoutingElement>(run), i)->GetPosition(), c.coords[i]);
        }
        for (UInt32 i = 0; i < c.expected.size(); ++i) {
            const ODB::Ref<MEPElem::RoutingSegment> segment =
                RoutingElement::GetSegment(ODB::Ref<RoutingElement>(run), i);
            EXPECT_EQ(segment->GetCrossSectionShape(), c.expected[i].shape);
            EXPECT_EQ(segment->GetCrossSectionSelectedDN(), c.expected[i].selectedDN);
            // A circle with a key is described by that key, so its width and height are left out.
            // A rectangle drops its key 300, has no selected value, and must therefore show 0.4 by
            // 0.2.
            if (!c.expected[i].selectedDN.has_value()) {
                EXPECT_DOUBLE_EQ(segment->GetCrossSectionWidth(), c.expected[i].width);
                EXPECT_DOUBLE_EQ(segment->GetCrossSectionHeight(), c.expected[i].height);
            }
        }
    }
}

TEST(RoutingElementConstructionTest, NoCoordinateGivesNothingButTheReport) {
    // With no coordinates and no sections the rule reads 0 + 1 == 0, which is false, so one
    // precondition report is expected. The call still returns, and the run stays empty.
    const Testing::ExpectedReports reported(
        QZ::Report::Kind::Precondition,
        "params.GetCrossSectionData ().GetSize () + 1 == params.GetNodeCoords ().GetSize ()");
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
    run->ApplyConstructionParameters(Parameters({}, {}, {}, {}, {}), MEPElem::DuctRoutingElementDefault());
    EXPECT_EQ(run->GetNodeCount(), 0u);
    EXPECT_EQ(run->GetSegmentCount(), 0u);
}

TEST(RoutingElementConstructionTest, OffsetsGoToTheirSegmentAndMismatchedCountsBuildWhatHasASection) {
    const MEPElem::DuctRoutingElementDefault settings;
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
    // The counts fit here, 2 + 1 == 3, so only the offsets are at issue. Index 7 names a segment
    // the run does not have, and its entry has no effect. Segment 1 has no entry and keeps an
    // offset of 0.
    run->ApplyConstructionParameters(Parameters({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, {Rectangle, Rectangle}, {},
                                                {}, OffsetsOf({{0, {0.1, -0.2}}, {7, {1.0, 1.0}}})),
                                     settings);
    const ODB::Ref<RoutingElement> element = run;
    EXPECT_DOUBLE_EQ(RoutingElement::GetSegment(element, 0)->GetReferenceOffsetX(), 0.1);
    EXPECT_DOUBLE_EQ(RoutingElement::GetSegment(element, 0)->GetReferenceOffsetY(), -0.2);
    EXPECT_DOUBLE_EQ(RoutingElement::GetSegment(element, 1)->GetReferenceOffsetX(), 0.0);

    // Two reports are expected, one for each run below: 1 + 1 is not 3 for the short one, and 2 +
    // 1 is not 2 for the long one. The object has to live until both runs are built.
    const Testing::ExpectedReports reported(
        QZ::Report::Kind::Precondition,
        "params.GetCrossSectionData ().GetSize () + 1 == params.GetNodeCoords ().GetSize ()", 2);
    const ODB::Ref<TestRoutingElement> short_ = TestRoutingElement::New();
    short_->ApplyConstructionParameters(
        Parameters({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, {Rectangle}, {}, {}, {}), settings);
    // One chain: the third coordinate has no section to reach it.
    EXPECT_EQ(short_->GetNodeCount(), 2u);
    // The number of segments is the smaller of the section count and the coordinate count less
    // one: min(1, 2) here and min(2, 1) for the long run, so both end with one segment.
    EXPECT_EQ(short_->GetSegmentCount(), 1u);
    const ODB::Ref<RoutingElement> shortRun = short_;
    EXPECT_EQ(RoutingElement::GetLastNode(shortRun)->GetPosition(), Geometry::Vector3<double>(3, 0, 0));

    const ODB::Ref<TestRoutingElement> long_ = TestRoutingElement::New();
    // The second rectangle has no further coordinate to lead to, so it is dropped and no node is
    // made up for it.
    long_->ApplyConstructionParameters(Parameters({{0, 0, 0}, {3, 0, 0}}, {Rectangle, Rectangle}, {}, {}, {}),
                                       settings);
    EXPECT_EQ(long_->GetNodeCount(), 2u);
    EXPECT_EQ(long_->GetSegmentCount(), 1u);
}

}  // namespace
