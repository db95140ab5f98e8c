/*
 * Checks which stories an element is shown on, from the record it carries to the final answer per
 * story. An element can hold manual data, which names stories relative to its home story, or
 * calculated data, which gives a bottom and a top level; calculated data takes over while it is
 * present, and the manual record is put aside and returns when it is removed. The first tests
 * follow that switching on a single element. The fixture then builds four stories and asks the
 * visibility extension about each of them.
 */
#include <limits>

#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ModelElements/ElemVisibilityExtension.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "TestModelElements.hpp"

namespace {

using Visibility = XQElem::OnStoryVisibilityObject;

// The value that AddManual's arguments amount to: the home story, not all below, not all above,
// none below and two above.
const XQElem::OnStoryVisibility aboveTwo(true, false, false, 0, 2);

void AddManual(const ODB::Ref<XQElem::ModelElement>& element) {
    Visibility::AddCoreDataToModelElement(element, false, false, 0, 2, true, false);
}

// A bottom and a top level are enough for these tests. The top is passed for both upper levels,
// and no floor structure is given.
void AddCalculated(const ODB::Ref<XQElem::ModelElement>& element, double bottom, double top) {
    Visibility::AddCalculatedDataToModelElement(element, nullptr, top, top, false, bottom, nullptr, false, 0,
                                                0);
}

TEST(OnStoryVisibilityObjectTest, ManualAndCalculatedDataDecideWhetherAnElementIsManual) {
    struct Step {
        const char* name;
        void (*change)(const ODB::Ref<XQElem::ModelElement>&);
        bool manual;
        bool calculated;
    };
    // The steps build on one another and must stay in this order. After "calculated data removed"
    // the element is manual again without new manual data, because the earlier record comes back.
    const Step steps[] = {
        {"new element", [](const ODB::Ref<XQElem::ModelElement>&) {}, false, false},
        {"manual data", AddManual, true, false},
        {"calculated data", [](const auto& element) { AddCalculated(element, 0.0, 3.0); }, false, true},
        {"calculated data removed",
         [](const auto& element) { Visibility::RemoveCalculatedDataFromModelElement(element, false); }, true,
         false},
        {"calculated again", [](const auto& element) { AddCalculated(element, 1.0, 2.0); }, false, true},
        {"manual again", AddManual, true, false},
    };
    // One element goes through all the steps; a fresh one per step would hold no earlier record to
    // restore.
    const ODB::Ref<Testing::TestPlainElem> element = ODB::New<Testing::TestPlainElem>();
    for (const auto& [name, change, manual, calculated] : steps) {
        SCOPED_TRACE(name);
        change(element);
        EXPECT_EQ(Visibility::HasCoreDataForModelElement(element, false), manual);
        EXPECT_EQ(Visibility::HasCalculatedDataForModelElement(element, false), calculated);
        EXPECT_EQ(Visibility::GetCalculatedData(element).has_value(), calculated);
    }
    EXPECT_EQ(Visibility::GetOnStoryVisibility(element, false), aboveTwo)
        << "the manual record was kept aside";
}

TEST(OnStoryVisibilityObjectTest, RemovingCalculatedDataOfAnElementThatWasNeverManualLeavesItWithout) {
    const ODB::Ref<Testing::TestPlainElem> element = ODB::New<Testing::TestPlainElem>();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // The bottom lies above the top here, an extent that contains no level. It is still stored and
    // returned as it is, without being swapped or dropped.
    AddCalculated(element, Infinity, -Infinity);
    const auto extent = Visibility::GetCalculatedData(element);
    ASSERT_TRUE(extent.has_value());
    EXPECT_EQ(extent.value_or(Visibility::CalculatedData()).bottomLevel, Infinity);

    Visibility::RemoveCalculatedDataFromModelElement(element, false);
    EXPECT_FALSE(Visibility::HasCoreDataForModelElement(element, false));
    EXPECT_FALSE(Visibility::HasCalculatedDataForModelElement(element, false));
    // No manual record was ever put aside, so removal restores nothing and the element gives the
    // default visibility.
    EXPECT_EQ(Visibility::GetOnStoryVisibility(element, false), XQElem::OnStoryVisibility());
}

/// Stories 0 to 3, each 3 m high from level 0; the element's home is story 1.
class StoryVisibilityExtensionTest : public testing::Test {
protected:
    void SetUp() override {
        for (Int16 story = 0; story <= 3; ++story) {
            // The level is 3 * story: story 0 starts at 0, 1 at 3, 2 at 6 and 3 at 9, and the
            // topmost story ends at 12.
            structure->AddFloor(story, 3.0 * story, 3.0);
        }
        EDB::Floor::ConnectElementToHome(structure->GetFloorRefFromNumber(1), element);
        // Follows the connection, so that the element's floor number is 1 before any visibility is
        // asked for.
        element->RefreshFloorNumber();
    }

    std::vector<Int16> ShownOn() const {
        const XQElem::Extensions::GeneralElemVisibilityExtension extension(
            &Testing::TestPlainElem::dynamicClass);
        // The extension receives a function that hands out the floor structure, not the structure
        // itself. The test element is in no project, so the stories come from the fixture this
        // way.
        const auto provider = [this] { return ODB::ConstRef<EDB::FloorStructure>(structure); };
        std::vector<Int16> shown;
        for (Int16 story = 0; story <= 3; ++story) {
            if (extension.IsVisibleOnStory(element, story, provider)) {
                shown.push_back(story);
            }
        }
        return shown;
    }

    const ODB::Ref<EDB::FloorStructure> structure = ODB::New<EDB::FloorStructure>();
    const ODB::Ref<Testing::TestPlainElem> element = ODB::New<Testing::TestPlainElem>();
};

TEST_F(StoryVisibilityExtensionTest, AnAutomaticElementIsShownOnTheStoriesItReachesInto) {
    struct Case {
        const char* name;
        double bottom;
        double top;
        std::vector<Int16> shownOn;
    };
    // From 4 to 7 the element crosses the floor of story 2 at 6, so 1 and 2 show it. A top of
    // 6.000005 passes that floor by only 0.000005 and does not count as reaching it. A flat
    // element at 6 belongs to the story that starts there, not to the one that ends there. Extents
    // wholly outside 0 to 12 go to the nearest story, so no element disappears.
    const Case cases[] = {
        {"within its story", 3.5, 5.0, {1}},
        {"across two stories", 4.0, 7.0, {1, 2}},
        {"touching the next story within the tolerance", 3.0, 6.000005, {1}},
        {"flat on a story's floor", 6.0, 6.0, {2}},
        {"below the lowest story", -5.0, -2.0, {0}},
        {"above the highest story", 13.0, 14.0, {3}},
    };
    for (const auto& [name, bottom, top, shownOn] : cases) {
        SCOPED_TRACE(name);
        // Replaces the extent left by the previous case, as all cases use the fixture's one
        // element.
        AddCalculated(element, bottom, top);
        EXPECT_EQ(ShownOn(), shownOn);
    }
}

TEST_F(StoryVisibilityExtensionTest, AManualElementIsShownOnTheStoriesOfItsRecord) {
    EXPECT_EQ(ShownOn(), std::vector<Int16>{1}) << "without data only the home story";
    // All stories below the home story 1 gives 0, and one above gives 2. The home flag is false,
    // so story 1 itself drops out.
    Visibility::AddCoreDataToModelElement(element, true, false, 0, 1, false, false);
    EXPECT_EQ(ShownOn(), (std::vector<Int16>{0, 2}));
}

}  // namespace
