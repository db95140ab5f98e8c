/*
 * Exercises the placement of an MEP element: reflection, base rotation, level above the home story
 * and inner rotation, and what a transformation does to them and to the ports. Elements come from
 * MakeElement; where heights in the model matter they are linked to one of the fixture's stories
 * first, because the level is stored relative to the home story. Values go in through a setter or
 * an operation and are then read both as stored and as seen in the model, so the conversion
 * between the two is under test as well. The last test covers the call with a null element.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "Geometry/Matrix33.hpp"
#include "Geometry/TRANMAT.hpp"
#include "PlacedTestElement.hpp"
#include "Port/MEPPort.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "VectorUtilities.hpp"

namespace {

using Testing::MakeElement;
using Testing::PartParameters;
using Testing::PlacedTestElement;
using Vector = Geometry::Vector3<double>;

constexpr double Pi = std::numbers::pi;
// Far below the offsets of a few millionths used further down, so a move that small still shows up
// as a difference.
constexpr double Tolerance = 1e-9;

void ExpectNear(const Vector& actual, const Vector& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

/// Stories 0, 1 and 2, 2.5 m high each from level 0.
class MEPElementPlacementTest : public testing::Test {
protected:
    static constexpr double StoryHeight = 2.5;

    // The floors get the levels 0, 2.5 and 5.0; the expected relative levels below are differences
    // to these.
    void SetUp() override {
        for (Int16 story = 0; story <= 2; ++story) {
            stories->AddFloor(story, StoryHeight * story, StoryHeight);
        }
    }

    // Call this before setting a level or a position that is to be measured from a story. An
    // element with neither a home story nor a main element ignores SetLevel and counts its levels
    // from zero.
    void PutOnStory(const ODB::Ref<PlacedTestElement>& element, Int16 story) {
        EDB::Floor::ConnectElementToHome(stories->GetFloorRefFromNumber(story), element);
        element->RefreshFloorNumber();
    }

    ODB::Ref<EDB::FloorStructure> stories = ODB::New<EDB::FloorStructure>();
};

TEST_F(MEPElementPlacementTest, TheLibraryPartFrameIsMirroredInXThenTurnedAboutTheVertical) {
    // The last case pins the order. Mirroring first takes (1, 0, 0) to (-1, 0, 0), and the quarter
    // turn then gives (0, -1, 0). Turning first would give (0, 1, 0), which a mirror in x leaves
    // as it is.
    const struct {
        const char* name;
        bool reflected;
        double angle;
        Vector global;
    } cases[] = {
        {"plain", false, 0.0, {1.0, 0.0, 0.0}},
        {"reflected", true, 0.0, {-1.0, 0.0, 0.0}},
        {"turned a quarter", false, Pi / 2, {0.0, 1.0, 0.0}},
        {"reflected and turned a quarter", true, Pi / 2, {0.0, -1.0, 0.0}},
    };
    // One element serves all cases, so both the reflection and the angle are set in each pass; a
    // value left over from the case before would spoil the next.
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    for (const auto& [name, reflected, angle, global] : cases) {
        SCOPED_TRACE(name);
        element->SetReflected(reflected);
        element->SetBaseRotation(angle);
        Vector vector{1.0, 0.0, 0.0};
        element->TransformVectorToGlobal(vector);
        ExpectNear(vector, global);
    }
}

TEST_F(MEPElementPlacementTest, PointsAndVectorsComeBackFromTheModel) {
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    PutOnStory(element, 1);
    element->SetPosition({4.0, -2.0, 3.5});
    // Three different lengths, none of them zero and one negative, so that a swapped axis or a
    // lost sign cannot go unnoticed.
    const Vector start{0.3, -1.7, 0.9};
    for (const bool reflected : {false, true}) {
        for (const double angle : {0.0, 0.4, Pi, 5.1}) {
            SCOPED_TRACE(testing::Message() << "reflected " << reflected << ", angle " << angle);
            element->SetReflected(reflected);
            element->SetBaseRotation(angle);
            Vector vector = start;
            element->TransformVectorToGlobal(vector);
            element->TransformVectorToLocal(vector);
            ExpectNear(vector, start);
            Vector point = start;
            element->TransformPointToGlobal(point);
            // The round trip alone would also succeed if both transforms did nothing. Mirroring
            // and turning keep lengths, so the point must lie as far from the element's position
            // as it lay from the local origin; this ties that origin to the position.
            EXPECT_NEAR((point - element->GetPosition()).GetLength(), start.GetLength(), Tolerance);
            element->TransformPointToLocal(point);
            ExpectNear(point, start);
        }
    }
}

TEST_F(MEPElementPlacementTest, LevelsAreAbsoluteAndKeptAboveTheHomeStory) {
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    PutOnStory(element, 1);

    // Story 1 starts at 2.5, so the absolute level 3.0 is kept as 3.0 - 2.5 = 0.5.
    element->SetLevel(3.0);
    EXPECT_DOUBLE_EQ(element->GetRelativeLevel(), 0.5);
    EXPECT_DOUBLE_EQ(element->GetLevel(), 3.0);
    EXPECT_DOUBLE_EQ(element->GetAbsoluteLevel(MEPElem::MEPElement::LevelType::Placement), 3.0);

    element->SetPosition({1.0, 2.0, 4.0});
    EXPECT_DOUBLE_EQ(element->GetRelativeLevel(), 1.5);
    ExpectNear(element->GetPosition(), {1.0, 2.0, 4.0});

    // The height 2.0 lies below the home story's level and is kept as 2.0 - 2.5 = -0.5. The
    // element stays measured from story 1; counted from story 0 the relative level would be 2.0.
    element->SetPositionAndFloor({-1.0, 0.5, 2.0});
    EXPECT_DOUBLE_EQ(element->GetRelativeLevel(), -0.5);
    ExpectNear(element->GetPosition(), {-1.0, 0.5, 2.0});
}

TEST_F(MEPElementPlacementTest, AnElementWithoutHomeStoryMeasuresItsLevelFromZero) {
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    element->SetRelativeLevel(0.7);

    element->SetLevel(3.0);
    EXPECT_DOUBLE_EQ(element->GetRelativeLevel(), 0.7) << "no story to keep the level above";
    EXPECT_DOUBLE_EQ(element->GetLevel(), 0.7);
    EXPECT_DOUBLE_EQ(element->GetAbsoluteLevel(MEPElem::MEPElement::LevelType::Placement), 0.7);

    // Unlike SetLevel, this call does store a height without a home story, and the height is then
    // the relative level itself.
    element->SetPositionAndFloor({1.0, 1.0, 1.25});
    EXPECT_DOUBLE_EQ(element->GetRelativeLevel(), 1.25);
}

TEST_F(MEPElementPlacementTest, ASubElementMeasuresFromTheStoryOfItsMainElement) {
    const ODB::Ref<PlacedTestElement> main = MakeElement();
    PutOnStory(main, 2);
    const ODB::Ref<PlacedTestElement> part = MakeElement();
    // The part has no home story of its own. Its level is measured through the owner, whose story
    // 2 starts at 5.0, so 6.0 is kept as 1.0.
    part->owner = main;

    part->SetLevel(6.0);
    EXPECT_DOUBLE_EQ(part->GetRelativeLevel(), 1.0);
    EXPECT_DOUBLE_EQ(part->GetLevel(), 6.0);

    // With this flag set the next SetLevel has no effect; otherwise 9.0 would be kept as 9.0 - 5.0
    // = 4.0.
    part->defaultSubElement = true;
    part->SetLevel(9.0);
    EXPECT_DOUBLE_EQ(part->GetRelativeLevel(), 1.0) << "a default sub-element keeps its level";
}

TEST_F(MEPElementPlacementTest, SmallOffsetsMoveOnlyWhenForced) {
    const struct {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, which lets one loop run
        // the 3D and the plan variant.
        void (*offset)(PlacedTestElement&, bool);
        Vector moved;
    } cases[] = {
        {"3D",
         [](PlacedTestElement& e, bool force) {
             // Both offsets are 0.000005 long; the plan one is a 3-4-5 triangle, from 0.000004 and
             // 0.000003.
             e.OffsetPosition({0.0, 0.0, 0.000005}, force);
         },
         {1.0, 1.0, 0.000005}},
        {"plan",
         [](PlacedTestElement& e, bool force) {
             e.OffsetPosition2D({0.000004, -0.000003}, force);
         },
         {1.000004, 0.999997, 0.0}},
    };
    for (const auto& [name, offset, moved] : cases) {
        SCOPED_TRACE(name);
        // A new element per case, since the forced offset really moves it.
        const ODB::Ref<PlacedTestElement> element = MakeElement();
        PutOnStory(element, 0);
        element->SetPosition({1.0, 1.0, 0.0});
        offset(*element, false);
        ExpectNear(element->GetPosition(), {1.0, 1.0, 0.0});
        offset(*element, true);
        ExpectNear(element->GetPosition(), moved);
    }
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    PutOnStory(element, 1);
    // An offset of ordinary size needs no force. The element has only been put on story 1, at
    // level 2.5, so lifting it by 1.0 gives 3.5.
    element->OffsetPosition({0.5, 0.0, 1.0}, false);
    ExpectNear(element->GetPosition(), {0.5, 0.0, 3.5});
}

TEST_F(MEPElementPlacementTest, TheInnerRotationIsKeptInTheLibraryPartFrame) {
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    element->SetBaseRotation(Pi / 2);

    // The vectors are given in the model and need not be unit length. Turned back by the quarter
    // turn and normalised, (0, 2, 0) becomes (1, 0, 0) and (-3, 0, 0) becomes (0, 1, 0);
    // GetRotation turns them forward again.
    element->SetInnerRotation({0.0, 2.0, 0.0}, {-3.0, 0.0, 0.0});
    ExpectNear(element->GetDirVector(), {1.0, 0.0, 0.0});
    ExpectNear(element->GetWidthVector(), {0.0, 1.0, 0.0});
    Vector direction;
    Vector width;
    element->GetRotation(direction, width);
    ExpectNear(direction, {0.0, 1.0, 0.0});
    ExpectNear(width, {-1.0, 0.0, 0.0});

    element->SetBaseRotation(0.0);
    // A direction of zero length cannot be normalised; the direction reads as the x axis
    // afterwards, while the width is still taken over. The base rotation is 0 here, so both frames
    // coincide.
    element->SetInnerRotation({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0});
    ExpectNear(element->GetDirVector(), {1.0, 0.0, 0.0});
    ExpectNear(element->GetWidthVector(), {0.0, 0.0, 1.0});
}

// A port's placement in the model, copied out as plain values so that it outlasts a later move of
// the element.
struct Pose {
    Vector position;
    Vector direction;
    Vector width;
};

Pose PoseOf(const ODB::Ref<MEPElem::MEPPort>& port) {
    Pose pose;
    pose.position = port->GetPosition();
    port->GetDirection(pose.direction, pose.width);
    return pose;
}

// Turns about a vertical line through centre instead of the origin. A point p goes to turn * p +
// (centre - turn * centre), so centre maps to itself. For centre (1, 2, 0) and a quarter turn,
// turn * centre is (-2, 1, 0) and the translation (3, 1, 0), which together give (1, 2, 0) again.
Geometry::Matrix34 TurnAbout(const Vector& centre, double angle) {
    const Geometry::Matrix33 turn = Geometry::Matrix33::RotationMatrix(MEPElem::VerticalAxis, angle);
    return {turn, centre - turn * centre};
}

TEST_F(MEPElementPlacementTest, MovingTurningAndMirroringCarryThePortsAlong) {
    // Negating y mirrors in the x axis. Negating x and then adding 8 mirrors across x = 4: a point
    // at x = 3 goes to -3 + 8 = 5.
    const Geometry::Matrix33 mirrorInY(Geometry::Matrix33::Rows{{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}});
    const Geometry::Matrix33 mirrorInX(Geometry::Matrix33::Rows{{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
    const struct {
        const char* name;
        Geometry::Matrix34 matrix;
    } cases[] = {
        {"move and lift", {Geometry::Matrix33(), {2.0, -3.0, 0.5}}},
        {"turn about a point", TurnAbout({1.0, 2.0, 0.0}, 0.7)},
        {"mirror in the x axis", {mirrorInY, {0.0, 0.0, 0.0}}},
        {"mirror across x = 4, lowered", {mirrorInX, {8.0, 0.0, -1.0}}},
        {"mirror and turn",
         {Geometry::Matrix33::RotationMatrix(MEPElem::VerticalAxis, 2.0) * mirrorInY, {0.3, 0.1, 0.0}}},
    };
    // Direction and width are perpendicular unit vectors in both rows. The second port points
    // partly upwards, so the vertical components are carried through the transformation too.
    const KPS::Parameters part = PartParameters({
        {.position = {0.4, 0.0, 0.1}, .direction = {1.0, 0.0, 0.0}, .width = {0.0, 1.0, 0.0}},
        {.position = {0.0, 0.3, -0.2}, .direction = {0.0, 0.6, 0.8}, .width = {0.0, -0.8, 0.6}},
    });
    for (const auto& [name, matrix] : cases) {
        for (const bool reflected : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (reflected ? ", reflected part" : ""));
            const ODB::Ref<PlacedTestElement> element = MakeElement(part);
            PutOnStory(element, 1);
            element->SetPosition({3.0, 1.0, 3.0});
            element->SetBaseRotation(0.9);
            element->SetReflected(reflected);
            ASSERT_EQ(element->GetPortCount(), 2u);
            // Taken before Transform, because the ports move with the element and the old poses
            // could not be read afterwards.
            const Pose before[] = {PoseOf(element->GetPort(0)), PoseOf(element->GetPort(1))};

            const TRANMAT tm = TRANMAT::FromMatrix(matrix);
            element->Transform(tm, nullptr, nullptr);

            // The inequality acts as an exclusive or: mirroring a part that is already reflected
            // makes it a plain one again.
            EXPECT_EQ(element->GetReflected(), reflected != tm.IsMirroring());
            // The angle must come back within one turn, from 0 up to but not including 2 * Pi,
            // whatever the turn or mirror adds to the 0.9 set above.
            EXPECT_GE(element->GetBaseRotation(), 0.0);
            EXPECT_LT(element->GetBaseRotation(), 2 * Pi);
            for (UInt32 index = 0; index < 2; ++index) {
                const Pose after = PoseOf(element->GetPort(index));
                // Positions take the translation of the matrix, directions and widths do not.
                ExpectNear(after.position, matrix.TransformPoint(before[index].position));
                ExpectNear(after.direction, matrix.TransformVector(before[index].direction));
                ExpectNear(after.width, matrix.TransformVector(before[index].width));
            }
        }
    }
}

TEST_F(MEPElementPlacementTest, AnIdentityOrSingularTransformationLeavesThePlacement) {
    // This matrix would move the element, so the first case shows that the identity mark decides
    // and not the matrix beside it.
    const Geometry::Matrix34 move(Geometry::Matrix33(), {2.0, 2.0, 2.0});
    // The zero row sends every height to the same value, so the determinant is 0 and the matrix
    // has no inverse.
    const Geometry::Matrix33 flatten(Geometry::Matrix33::Rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}});
    const struct {
        const char* name;
        TRANMAT tm;
    } cases[] = {
        {"marked as identity", {TRANMAT::Identity, move}},
        {"singular", TRANMAT::FromMatrix({flatten, {1.0, 0.0, 0.5}})},
    };
    for (const auto& [name, tm] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<PlacedTestElement> element = MakeElement();
        element->SetPosition2D({1.0, 2.0});
        element->SetRelativeLevel(0.3);
        element->SetBaseRotation(0.4);
        element->Transform(tm, nullptr, nullptr);
        // Compared exactly and without a tolerance: the stored values must be left alone, not
        // recomputed to nearly the same numbers.
        EXPECT_EQ(element->GetPosition2D(), (Geometry::Point2<double>{1.0, 2.0}));
        EXPECT_EQ(element->GetRelativeLevel(), 0.3);
        EXPECT_EQ(element->GetBaseRotation(), 0.4);
        EXPECT_FALSE(element->GetReflected());
    }
}

TEST_F(MEPElementPlacementTest, TheFrameTransformsRefuseANullElement) {
    // Declared ahead of the call, so that the report is already expected when the precondition
    // fails. The vector must come back unchanged.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "element != nullptr");
    Vector vector{1.0, 2.0, 3.0};
    MEPUtils::TransformLibVectorToGlobal(nullptr, vector);
    ExpectNear(vector, {1.0, 2.0, 3.0});
}

}  // namespace
