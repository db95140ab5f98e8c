/*
 * Pins down how the parameters for building a flexible segment take their start from the centre
 * line, compare, clone and pass through a binary record. Full() supplies an object with many
 * fields set and Written() turns an object into bytes, and the record tests feed such bytes back
 * through Read. Equality covers less than the object holds, and the record keeps less as well, so
 * fields outside them are checked one by one. The failure tests depend on Read changing nothing
 * that equality can see unless the whole record is accepted.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "FlexibleSegment/FlexibleSegmentConstructionParameters.hpp"
#include "Foundation/Channel.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::ConnectorShape;
using MEPElem::FlexibleSegmentConstructionParameters;
using MEPElem::FlexibleSegmentGeometry;
using MEPElem::MEPElementConstructionParameters;
using Vector = Geometry::Vector3<double>;

namespace {

// A refused point list is recorded as a failure and replaced by an empty geometry, so callers have
// a value to go on with.
FlexibleSegmentGeometry Spline(const QZ::Array<Vector>& points) {
    QZ::Optional<MEPElem::FlexibleSegmentSplineGeometry> spline =
        MEPElem::FlexibleSegmentSplineGeometry::Create(points);
    EXPECT_TRUE(spline.has_value());
    return spline.has_value() ? FlexibleSegmentGeometry(*spline) : FlexibleSegmentGeometry();
}

// Built during static initialisation and shared by the tests below. Its first point is not the
// origin, so a position taken from the curve can be told from the (0, 0, 0) that an empty centre
// line gives.
const FlexibleSegmentGeometry Curve = Spline({{1, 2, 3}, {2, 2, 3}, {3, 4, 3}});

// Everything set, the parts that have no binary form included.
FlexibleSegmentConstructionParameters Full() {
    FlexibleSegmentConstructionParameters parameters(Vector{0, 1, 0}, Vector{-1, 0, 0}, Vector{1, 0, 0},
                                                     Vector{0, 0, 1}, Curve);
    parameters.SetShape(ConnectorShape::Oval);
    parameters.SetWidth(0.4);
    parameters.SetHeight(0.25);
    parameters.SetMEPSystem(ADB::CreateAttributeIndex(7));
    return parameters;
}

// Callers that read the bytes later keep the returned channel in a local, so the bytes stay alive
// while a reader or a span uses them.
QZ::OChannel Written(const FlexibleSegmentConstructionParameters& parameters) {
    QZ::OChannel oc;
    EXPECT_EQ(parameters.Write(oc), QZ::NoError);
    return oc;
}

}  // namespace

TEST(FlexibleSegmentConstructionParametersTest, TheClassIsRegisteredWithItsIdentityAndNoElementClass) {
    const QZ::ClassInfo* classInfo = FlexibleSegmentConstructionParameters::GetClassInfoStatic();
    EXPECT_EQ(classInfo->GetName(), "MEP::FlexibleSegmentConstructionParameters");
    EXPECT_EQ(classInfo->GetGuid(), QZ::Guid("{DD9EB941-F8E9-4381-814E-E3EF998F3A17}"));
    EXPECT_EQ(classInfo->GetVersion(), (QZ::ClassVersion{1, 0}));
    EXPECT_EQ(classInfo->GetBase(), MEPElementConstructionParameters::GetClassInfoStatic());
    EXPECT_TRUE(classInfo->GetProperties().Has(XQUtil::ClassSinceVQ27));
    // Goes through the registered class info instead of the constructor, as code that knows only
    // the class would. The result must be of the exact family and start out empty.
    const QZ::Owner<QZ::Object> made = classInfo->CreateInstance();
    const auto* parameters = dynamic_cast<const FlexibleSegmentConstructionParameters*>(made.get());
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(parameters->geometry.IsEmpty());
    EXPECT_FALSE(parameters->GetShape().has_value());
    EXPECT_EQ(parameters->GetElementClassInfo(), nullptr);
}

TEST(FlexibleSegmentConstructionParametersTest, TheStartIsTheCentreLinesFirstPointWithTheGivenVectors) {
    // Without vectors the position still comes from the curve, while the direction stays unset
    // instead of getting a default.
    const FlexibleSegmentConstructionParameters fromCurve(Curve);
    EXPECT_EQ(fromCurve.GetPosition(), (Vector{1, 2, 3}));
    EXPECT_FALSE(fromCurve.GetDirectionVector().has_value());

    const FlexibleSegmentConstructionParameters full = Full();
    EXPECT_EQ(full.GetPosition(), (Vector{1, 2, 3}));
    EXPECT_EQ(full.GetDirectionVector(), (Vector{0, 1, 0}));
    EXPECT_EQ(full.GetWidthVector(), (Vector{-1, 0, 0}));
    EXPECT_EQ(full.GetEndDirectionVector(), (Vector{1, 0, 0}));
    EXPECT_EQ(full.GetEndWidthVector(), (Vector{0, 0, 1}));

    // Each vector is optional on its own: giving the end direction must not fill in the other
    // three.
    const FlexibleSegmentConstructionParameters onlyEnd(std::nullopt, std::nullopt, Vector{1, 0, 0},
                                                        std::nullopt, Curve);
    EXPECT_FALSE(onlyEnd.GetDirectionVector().has_value());
    EXPECT_FALSE(onlyEnd.GetWidthVector().has_value());
    EXPECT_FALSE(onlyEnd.GetEndWidthVector().has_value());

    // An empty centre line has no first point to start at.
    const Testing::ExpectedReports noFirstPoint(QZ::Report::Kind::Precondition, "!geometry.IsEmpty()", 2);
    // Both constructions in the rest of this test have an empty centre line, which matches the
    // count of 2 expected above. The position falls back to the origin, and vectors that were
    // given are still kept.
    EXPECT_EQ(FlexibleSegmentConstructionParameters(FlexibleSegmentGeometry()).GetPosition(),
              (Vector{0, 0, 0}));
    const FlexibleSegmentConstructionParameters emptyWithVectors(Vector{0, 1, 0}, std::nullopt, std::nullopt,
                                                                 std::nullopt, FlexibleSegmentGeometry());
    EXPECT_EQ(emptyWithVectors.GetPosition(), (Vector{0, 0, 0}));
    EXPECT_EQ(emptyWithVectors.GetDirectionVector(), (Vector{0, 1, 0}));
}

// The end vectors and the system are left out of equality; the shape and the sizes count, exactly.
TEST(FlexibleSegmentConstructionParametersTest, EqualityTakesThePlacementCentreLineShapeAndSizes) {
    const FlexibleSegmentConstructionParameters reference = Full();
    // Differs from the reference in the end direction, the end width vector, the system (9 instead
    // of 7), the end port and the routing element at the start. None of these may affect the
    // comparison.
    FlexibleSegmentConstructionParameters otherEnd(Vector{0, 1, 0}, Vector{-1, 0, 0}, Vector{0, 1, 0},
                                                   std::nullopt, Curve);
    otherEnd.SetShape(ConnectorShape::Oval);
    otherEnd.SetWidth(0.4);
    otherEnd.SetHeight(0.25);
    otherEnd.SetMEPSystem(ADB::CreateAttributeIndex(9));
    otherEnd.SetEndPort(ODB::NullRef);
    otherEnd.SetRoutingElementAtStart(ODB::NullRef);
    // Setting the routing element at the start must not show up at the end, as the two are
    // separate fields.
    EXPECT_FALSE(otherEnd.GetRoutingElementAtEnd().has_value());
    EXPECT_TRUE(reference == otherEnd);

    // Copies the reference and applies one change, so each expectation below tests a single field
    // by itself.
    const auto changed = [&](auto change) {
        FlexibleSegmentConstructionParameters copy = reference;
        change(copy);
        return copy;
    };
    EXPECT_FALSE(reference == changed([](auto& p) { p.SetShape(ConnectorShape::Rectangular); }));
    // A difference of 1e-12 is enough, because the sizes are compared without a tolerance.
    EXPECT_FALSE(reference == changed([](auto& p) { p.SetWidth(0.4 + 1e-12); }));
    EXPECT_FALSE(reference == changed([](auto& p) { p.SetHeight(0.3); }));
    EXPECT_FALSE(reference == changed([](auto& p) { p.SetDirectionVector({0, 0, 1}); }));
    // The new curve starts at the same point (1, 2, 3), so the position stays equal and the centre
    // line alone makes the difference.
    EXPECT_FALSE(reference == changed([](auto& p) { p.geometry = Spline({{1, 2, 3}, {2, 2, 3}}); }));
    EXPECT_FALSE(reference == FlexibleSegmentConstructionParameters(Curve));

    const FlexibleSegmentConstructionParameters notANumber =
        changed([](auto& p) { p.SetWidth(std::numeric_limits<double>::quiet_NaN()); });
    // NaN is unequal to itself, so with an exact comparison even the same object is not equal to
    // itself.
    EXPECT_FALSE(notANumber == notANumber);

    const QZ::Owner<QZ::Object> clone = reference.Clone();
    const auto* copy = dynamic_cast<const FlexibleSegmentConstructionParameters*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(*copy == reference);
    // Equality ignores the system, so the check above would not notice a clone that lost it.
    EXPECT_EQ(copy->GetMEPSystem(), ADB::CreateAttributeIndex(7));
}

// The record keeps the placement, shape, sizes and centre line; what it does not hold is left as it was.
TEST(FlexibleSegmentConstructionParametersTest, TheRecordReadsBackWhatItKeepsAndLeavesTheRest) {
    const QZ::OChannel oc = Written(Full());
    FlexibleSegmentConstructionParameters fresh;
    QZ::IChannel ic(oc.GetBytes());
    EXPECT_EQ(fresh.Read(ic), QZ::NoError);
    // Nothing may be left over: Read has to consume exactly what Write produced, or data following
    // in the same channel would be misread.
    EXPECT_EQ(ic.GetRemaining(), 0u);
    // This holds although the end vectors and the system were not read, since equality leaves them
    // out. The expectations after it show that they are indeed unset.
    EXPECT_TRUE(fresh == Full());
    EXPECT_EQ(fresh.GetShape(), ConnectorShape::Oval);
    EXPECT_FALSE(fresh.GetEndDirectionVector().has_value());
    EXPECT_FALSE(fresh.GetEndWidthVector().has_value());
    EXPECT_FALSE(fresh.GetMEPSystem().has_value());

    // A record with the flags clear empties the shape and sizes that were present before.
    const QZ::OChannel plain = Written(FlexibleSegmentConstructionParameters(Curve));
    // Starts from a full object, so shape and sizes must be cleared by the record itself and not
    // merely be unset from the beginning.
    FlexibleSegmentConstructionParameters target = Full();
    QZ::IChannel plainIn(plain.GetBytes());
    EXPECT_EQ(target.Read(plainIn), QZ::NoError);
    EXPECT_FALSE(target.GetShape().has_value());
    EXPECT_FALSE(target.GetWidth().has_value());
    EXPECT_FALSE(target.GetHeight().has_value());
    // The record says nothing about the system or the end vectors, so reading must leave the
    // earlier values in place.
    EXPECT_EQ(target.GetMEPSystem(), ADB::CreateAttributeIndex(7));
    EXPECT_EQ(target.GetEndDirectionVector(), (Vector{1, 0, 0}));
}

// Laid out by hand: the element's record, shape flag and code as a byte, the sizes, the centre line.
TEST(FlexibleSegmentConstructionParametersTest, TheRecordHoldsBaseShapeSizesThenCentreLine) {
    // Builds the expected bytes without calling the Write under test. A flag comes before each
    // optional value, and the value follows only when the flag is set; the height's flag is clear
    // in both variants.
    const auto laidOut = [](bool withValues) {
        QZ::OChannel oc;
        const QZ::OutputFrame frame(oc, &FlexibleSegmentConstructionParameters::classInfo);
        EXPECT_EQ(MEPElementConstructionParameters({1, 2, 3}).Write(oc), QZ::NoError);
        oc.Write(withValues);
        if (withValues) {
            oc.Write(Int8{4});
        }
        oc.Write(withValues);
        if (withValues) {
            oc.Write(0.5);
        }
        oc.Write(false);
        EXPECT_EQ(Curve.Write(oc), QZ::NoError);
        return oc;
    };
    FlexibleSegmentConstructionParameters expected(Curve);
    // The sizes are compared first because a mismatch prints both numbers, while the byte
    // comparison below can only answer true or false.
    EXPECT_EQ(Written(expected).GetBytes().size(), laidOut(false).GetBytes().size());
    EXPECT_TRUE(std::ranges::equal(Written(expected).GetBytes(), laidOut(false).GetBytes()));

    expected.SetShape(ConnectorShape::UShape);
    expected.SetWidth(0.5);
    // The other direction: a record laid out by hand with values is read, and the byte 4 must come
    // back as UShape and 0.5 as the width.
    const QZ::OChannel withValues = laidOut(true);
    FlexibleSegmentConstructionParameters read;
    QZ::IChannel ic(withValues.GetBytes());
    EXPECT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_TRUE(read == expected);
}

// Another version, a damaged element record and a cut record answer their error and change nothing.
TEST(FlexibleSegmentConstructionParametersTest, AFailedReadOrWriteAnswersItsErrorAndChangesNothing) {
    QZ::OChannel versionTwo;
    // Writing for version 2.0 is refused, and what the channel holds afterwards serves below as a
    // record that Read must refuse with the same code.
    versionTwo.RequestVersion(&FlexibleSegmentConstructionParameters::classInfo, QZ::ClassVersion{2, 0});
    EXPECT_EQ(Full().Write(versionTwo), QZ::ErrorCode::BadParameter);

    QZ::OChannel otherBase;
    {
        otherBase.RequestVersion(&MEPElementConstructionParameters::classInfo, QZ::ClassVersion{2, 0});
        const QZ::OutputFrame frame(otherBase, &FlexibleSegmentConstructionParameters::classInfo);
        // The element's record refuses the version and leaves its frame empty.
        EXPECT_EQ(MEPElementConstructionParameters({4, 5, 6}).Write(otherBase), QZ::ErrorCode::BadParameter);
        // Clear flags for shape, width and height, followed by a valid centre line, keep the rest
        // of the record well formed, so the refusal can only come from the element's record.
        otherBase.Write(false);
        otherBase.Write(false);
        otherBase.Write(false);
        EXPECT_EQ(Curve.Write(otherBase), QZ::NoError);
    }
    QZ::OChannel baseVersionTwo;
    {
        baseVersionTwo.RequestVersion(&MEPElementConstructionParameters::classInfo, QZ::ClassVersion{2, 0});
        // An error from the element's record must come out of the derived Write unchanged.
        EXPECT_EQ(Full().Write(baseVersionTwo), QZ::ErrorCode::BadParameter);
    }
    const QZ::OChannel complete = Written(Full());
    // A view into the complete record, which has to outlive the cases that are cut from it.
    const std::span<const UInt8> bytes = complete.GetBytes();
    struct Case {
        const char* name;
        std::span<const UInt8> bytes;
        // Left empty where any failure code will do; the cut records must fail, but which code
        // they give is not fixed here.
        QZ::Optional<QZ::ErrorCode> error;
        bool warns;
    };
    const Case cases[] = {
        {"a record of another version", versionTwo.GetBytes(), QZ::ErrorCode::BadParameter, false},
        {"an element record of another version", otherBase.GetBytes(), QZ::ErrorCode::BadParameter, true},
        {"cut in the centre line", bytes.first(bytes.size() - 5), std::nullopt, false},
        {"cut after the base record", bytes.first(bytes.size() / 3), std::nullopt, false},
        {"frame only", bytes.first(4), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts without a shape and with width 1.5, while the complete record holds Oval and 0.4.
        // A cut record that was applied in part would therefore show in the comparison with the
        // copy taken before reading.
        FlexibleSegmentConstructionParameters read(Curve);
        read.SetWidth(1.5);
        const FlexibleSegmentConstructionParameters before = read;
        QZ::IChannel ic(c.bytes);
        // The element's record warns of the version that it refuses.
        QZ::Optional<Testing::ExpectedReports> refused;
        // The guard exists only for the case that warns, and lives until the end of the loop body
        // so that it covers the Read call.
        if (c.warns) {
            refused.emplace(QZ::Report::Kind::Warning, "Unsupported object version");
        }
        const QZ::ErrorCode code = read.Read(ic);
        EXPECT_TRUE(QZ::Failed(code));
        if (c.error) {
            EXPECT_EQ(code, *c.error);
        }
        EXPECT_TRUE(read == before);
    }

    // A channel with too little room must make Write fail at whatever point the space runs out,
    // down to a record that is a single byte too long.
    for (const std::size_t capacity : {std::size_t{4}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(capacity);
        QZ::OChannel full(capacity);
        EXPECT_TRUE(QZ::Failed(Full().Write(full)));
    }
}
