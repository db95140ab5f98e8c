#pragma once

#include <gtest/gtest.h>

#include "FlexibleSegment/FlexibleSegment.hpp"
#include "FlexibleSegment/FlexibleSegmentDefault.hpp"
#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/DynamicAccess.hpp"
#include "PartRuntime/LibPart.hpp"
#include "PartRuntime/LibrarySet.hpp"

namespace FlexibleSegmentTests {

using Vector = Geometry::Vector3<double>;

/// The smallest flexible segment: it counts the calls of the hook that the duct variant fills.
class TestFlexibleSegment final : public MEPElem::FlexibleSegment {
public:
    static ODB::DynamicClass dynamicClass;

    TestFlexibleSegment();
    TestFlexibleSegment(const TestFlexibleSegment& other) = default;

    QZ::Owner<QZ::Object> Clone() const override;
    UInt32 GetNeig() const override { return 0; }
    UInt32 GetOnNeig() const override { return 0; }

    int geometryUpdates = 0;

private:
    void OnGeometryUpdated() override { ++geometryUpdates; }
};

/// Concrete flexible-segment settings that add nothing.
class TestFlexibleSettings final : public MEPElem::FlexibleSegmentDefault {
public:
    static QZ::ClassInfo classInfo;

    TestFlexibleSettings() : FlexibleSegmentDefault(classInfo) {}
    TestFlexibleSettings(const TestFlexibleSettings&) = default;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<TestFlexibleSettings>(*this); }
    void UpdateAddpar() override {}
};

/// A port row of the test part, in the part's frame.
struct PortRow {
    Vector position;
    Vector direction;
    Vector width;
};

/// Duct port rows at (0, 0, 0) facing -x and at (2, 0, 0) facing +x, both with a width vector along +y.
QZ::Array<PortRow> StraightRows();

/// The centre lines of the tests, in model coordinates.
MEPElem::FlexibleSegmentGeometry Spline(const QZ::Array<Vector>& points);
MEPElem::FlexibleSegmentGeometry Line(const Vector& start, const Vector& end);

/// A library set with test parts that have no script, so the port rows stay as the element writes them.
class FlexibleSegmentTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A part with these duct ports, 0.4 x 0.2 wide and high, added to the set.
    const LM::LibPart& AddPart(const QZ::Array<PortRow>& rows);
    /// A new element of the part with its ports, at the origin and unturned.
    ODB::Ref<TestFlexibleSegment> MakeSegment(const LM::LibPart& part);
    ODB::Ref<TestFlexibleSegment> MakeSegment() { return MakeSegment(AddPart(StraightRows())); }
    /// Settings of the part, with a creator tool.
    void UsePart(MEPElem::MEPElementDefault& settings, const LM::LibPart& part) const;

    QZ::Ref<LM::LibrarySet> librarySet;
    LM::LoadedLibrary* library = nullptr;

private:
    QZ::Ref<const LM::LibrarySet> formerSet;
    int partCount = 0;
};

/// A new element written as of the history step that still kept control points, holding `points`, and
/// read back into `target`.
template <class Element>
ODB::Ref<Element> StoredWithControlPoints(ODB::Database& target, const QZ::Array<Vector>& points) {
    constexpr UInt32 StepsWithControlPoints = 3;
    ODB::Database source;
    const ODB::Ref<Element> segment = ODB::New<Element>();
    for (const QZ::Owner<ODB::Imp::HistoryField>& field :
         MEPElem::FlexibleSegment::dynamicClass.GetHistoryFields()) {
        if (field->name == "mControlPoints") {
            ODB::Imp::DynamicAccess::KeepDeletedValue(*segment, field.get(),
                                                      ODB::FieldValue(field->type, &points));
        }
    }
    EXPECT_EQ(source.Add(segment), QZ::NoError);
    QZ::Bytes bytes;
    ODB::SaveOptions options;
    options.historySteps.push_back({&MEPElem::FlexibleSegment::dynamicClass, StepsWithControlPoints});
    EXPECT_TRUE(source.SaveToBytes(bytes, options).IsOk());
    EXPECT_TRUE(target.LoadFromBytes(bytes).IsOk());
    return ODB::DynamicCast<Element>(target.GetIdSpace().Find(segment->GetId()));
}

/// Squared distance below which two points or unit vectors agree.
inline constexpr double SamePoint = 1.0000000000000002e-10;

MATCHER_P(IsNear3, expected, "") {
    return (arg - expected).GetLengthSqr() < SamePoint;
}

}  // namespace FlexibleSegmentTests
