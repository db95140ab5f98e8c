/*
 * Checks how a floor structure orders its stories, works out their levels and ranges, and refuses
 * bad ones. Most tests share a fixture of four stories that is built anew for each test. Refused
 * calls are checked from two sides: the precondition report that they make, and the unchanged
 * structure that they leave behind.
 */
#include <limits>

#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

/// A basement, the ground floor and two upper stories, added out of order.
class FloorStructureTest : public testing::Test {
protected:
    void SetUp() override {
        // Each story begins where the one below it ends: -3.0 + 3.0 = 0.0, 0.0 + 3.0 = 3.0 and 3.0
        // + 3.5 = 6.5.
        structure->AddFloor(1, 3.0, 3.5);
        structure->AddFloor(-1, -3.0, 3.0);
        structure->AddFloor(2, 6.5, 2.5);
        structure->AddFloor(0, 0.0, 3.0);
    }

    const ODB::Ref<EDB::FloorStructure> structure = ODB::New<EDB::FloorStructure>();
};

std::vector<Int16> NumbersOf(const ODB::RefList<EDB::Floor>& floors) {
    std::vector<Int16> numbers;
    for (const ODB::Ref<EDB::Floor>& floor : floors) {
        numbers.push_back(floor->GetNumber());
    }
    return numbers;
}

TEST_F(FloorStructureTest, StoriesStandByNumberWithTheirLevels) {
    EXPECT_EQ(NumbersOf(structure->GetFloors()), (std::vector<Int16>{-1, 0, 1, 2}));
    EXPECT_EQ(structure->GetFirstFloor(), -1);
    EXPECT_EQ(structure->GetLastFloor(), 2);

    const struct {
        const char* name;
        Int16 number;
        double level;
    } cases[] = {
        {"basement", -1, -3.0},
        {"ground floor", 0, 0.0},
        {"first floor", 1, 3.0},
        {"highest story", 2, 6.5},
        {"the story above the highest is the top of the highest", 3, 9.0},
    };
    for (const auto& [name, number, level] : cases) {
        SCOPED_TRACE(name);
        // Number 3 has no story of its own; its level comes from story 2, as 6.5 + 2.5 = 9.0.
        EXPECT_DOUBLE_EQ(structure->GetFloorLevel(number), level);
    }
    ASSERT_TRUE(structure->GetFloorRefFromNumber(1));
    EXPECT_EQ(structure->GetFloorRefFromNumber(1)->GetFloorStructure(), structure);
}

TEST_F(FloorStructureTest, ARangeReachesUpToTheStoryAbove) {
    const auto first = structure->GetStoryWithRange(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_DOUBLE_EQ(first->lowerLevel, 3.0);
    EXPECT_DOUBLE_EQ(first->upperLevel, 6.5);
    EXPECT_EQ(first->number, 1);

    const auto highest = structure->GetStoryWithRange(2);
    ASSERT_TRUE(highest.has_value());
    EXPECT_DOUBLE_EQ(highest->upperLevel, 9.0);

    // Number 3 has a level but no range, since a range needs a story that exists.
    EXPECT_FALSE(structure->GetStoryWithRange(3).has_value());
}

TEST_F(FloorStructureTest, ANumberWithoutStoryHasNoLevel) {
    EXPECT_TRUE(structure->GetFloorRefFromNumber(4).IsNull());
    // The count of 2 stands for the two GetFloorLevel calls below. The lookup above comes before
    // it because a missing story is a plain null there, not a broken precondition.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                            "GetFloorRefFromNumber (number) != nullptr", 2);
    EXPECT_EQ(structure->GetFloorLevel(4), 0.0);
    EXPECT_EQ(structure->GetFloorLevel(-2), 0.0);
}

TEST_F(FloorStructureTest, ANumberIsTakenOnce) {
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                            "GetFloorRefFromNumber (number) == nullptr");
    EXPECT_TRUE(structure->AddFloor(0, 100.0, 1.0).IsNull());
    EXPECT_EQ(structure->GetFloorCount(), 4u);
    // The level is still 0.0 and not 100.0, so the refused call did not overwrite the story that
    // holds the number.
    EXPECT_EQ(structure->GetFloorLevel(0), 0.0);
}

TEST(FloorStructure, InfiniteLevelsAreAccepted) {
    const ODB::Ref<EDB::FloorStructure> structure = ODB::New<EDB::FloorStructure>();
    EXPECT_TRUE(structure->AddFloor(0, -Infinity, 3.0));
    EXPECT_TRUE(structure->AddFloor(1, 0.0, Infinity));

    EXPECT_EQ(structure->GetFloorLevel(0), -Infinity);
    // Number 2 is one above the highest story, so its level is 0.0 + Infinity. In the same way the
    // top of story 0 is -Infinity + 3.0, which stays -Infinity.
    EXPECT_EQ(structure->GetFloorLevel(2), Infinity);
    EXPECT_EQ(structure->GetStoryWithRange(1)->upperLevel, Infinity);
    EXPECT_EQ(structure->GetFloorRefFromNumber(0)->GetTopLevel(), -Infinity);
}

TEST(FloorStructure, AStoryNeedsLevelsAndAHeightThatIsNotNegative) {
    const struct {
        const char* name;
        double level;
        double height;
        const char* check;
    } cases[] = {
        {"level not a number", NotANumber, 3.0, "isnan"},
        {"height not a number", 0.0, NotANumber, "isnan"},
        {"negative height", 0.0, -1.0, "height >= 0.0"},
        {"infinitely negative height", 0.0, -Infinity, "height >= 0.0"},
    };
    const ODB::Ref<EDB::FloorStructure> structure = ODB::New<EDB::FloorStructure>();
    for (const auto& [name, level, height, check] : cases) {
        SCOPED_TRACE(name);
        const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, check);
        // Number 0 can be used in each round because a refused story does not take its number.
        EXPECT_TRUE(structure->AddFloor(0, level, height).IsNull());
    }
    EXPECT_EQ(structure->GetFloorCount(), 0u);
}

}  // namespace
