/*
 * Checks which stories an MEP element is shown on, and the levels this rests on. Library part
 * parameters and ports give the bottom and top of the element, these give the calculated extent
 * used while it is automatic, and a manual record takes over when one is set. The fixture homes
 * elements on story 2 and asks the visibility extension story by story. The remaining tests check
 * that the host finds the MEP extensions through the element's class and that they read and write
 * the element's own values.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "MEPElement/MEPElementExtensions.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "PlacedTestElement.hpp"

namespace {

using Level = MEPElem::MEPElement::LevelType;
using Testing::MakeElement;
using Testing::PartParameters;
using Testing::PartPortRow;
using Testing::PlacedTestElement;

/// Stories 0 to 4, 3 m high each from level 0; elements live on story 2, at level 6.
class MEPElementStoryVisibilityTest : public testing::Test {
protected:
    static constexpr Int16 Home = 2;

    void SetUp() override {
        for (Int16 story = 0; story <= 4; ++story) {
            stories->AddFloor(story, 3.0 * story, 3.0);
        }
    }

    // The home story is connected first and the level set after it, so an element's absolute level
    // is 6 plus relativeLevel: 0.5 puts it at 6.5.
    ODB::Ref<PlacedTestElement> MakeHomed(const KPS::Parameters& parameters, double relativeLevel) {
        const ODB::Ref<PlacedTestElement> element = MakeElement(parameters);
        EDB::Floor::ConnectElementToHome(stories->GetFloorRefFromNumber(Home), element);
        element->RefreshFloorNumber();
        element->SetRelativeLevel(relativeLevel);
        return element;
    }

    // Asks the extension about one story after the other, as a host would, and returns those it is
    // shown on in ascending order, so the result compares directly with a list.
    std::vector<Int16> ShownOn(const ODB::Ref<PlacedTestElement>& element) const {
        const auto* extension =
            XQElem::Extensions::IElemVisibilityExtension::Find(&PlacedTestElement::dynamicClass);
        std::vector<Int16> shown;
        const ODB::ConstRef<EDB::FloorStructure> structure = stories;
        for (Int16 story = 0; story <= 4; ++story) {
            // A story that is not found is passed on as a default range instead of ending the
            // loop.
            const EDB::StoryWithRange range =
                structure->GetStoryWithRange(story).value_or(EDB::StoryWithRange());
            if (extension->IsShownOnStory(range, element, nullptr, [&] { return structure; })) {
                shown.push_back(story);
            }
        }
        return shown;
    }

    ODB::Ref<EDB::FloorStructure> stories = ODB::New<EDB::FloorStructure>();
};

// There are no ports in this part, so the two offsets alone decide the vertical extent.
KPS::Parameters WithOffsets(double bottom, double top) {
    KPS::Parameters parameters = PartParameters({});
    parameters.AddNumber("vq_bottomlevel", bottom);
    parameters.AddNumber("vq_toplevel", top);
    return parameters;
}

TEST_F(MEPElementStoryVisibilityTest, BottomAndTopComeFromTheOffsetsOrHeightAndTheLowestAndHighestPort) {
    // Worked from the placement at 6.5: the bottom offset 0.2 lies above the top offset 0.1 and
    // becomes 0, then the port at -0.4 takes the bottom down to 6.1. The top stays at 6.5 + 0.1 =
    // 6.6, since the other port reaches just 0.05.
    const QZ::Array<PartPortRow> ports = {{.position = {0.0, 0.0, -0.4}}, {.position = {1.0, 0.0, 0.05}}};
    KPS::Parameters crossedOffsets = PartParameters(ports);
    crossedOffsets.AddNumber("vq_bottomlevel", 0.2);
    crossedOffsets.AddNumber("vq_toplevel", 0.1);
    // Without a top offset the height counts from the placement: 6.5 + 1.2 = 7.7. The port at 0.3
    // lies inside that extent and changes neither end.
    KPS::Parameters heightOnly = PartParameters({{.position = {0.0, 0.0, 0.3}}});
    heightOnly.AddNumber("ZZYZX", 1.2);
    const struct {
        const char* name;
        KPS::Parameters parameters;
        double bottom;
        double top;
    } cases[] = {
        // A bottom offset above the top offset counts as 0; the lower port lowers the bottom.
        {"crossed offsets", crossedOffsets, 6.1, 6.6},
        {"height without top offset", heightOnly, 6.5, 7.7},
        {"neither", PartParameters({}), 6.5, 6.5},
    };
    for (const auto& [name, parameters, bottom, top] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<PlacedTestElement> element = MakeHomed(parameters, 0.5);
        EXPECT_DOUBLE_EQ(element->GetAbsoluteLevel(Level::Placement), 6.5);
        EXPECT_NEAR(element->GetAbsoluteLevel(Level::Bottom), bottom, 1e-12);
        EXPECT_NEAR(element->GetAbsoluteLevel(Level::Top), top, 1e-12);
    }
}

TEST_F(MEPElementStoryVisibilityTest, ManualVisibilityIsKeptAsideWhileTheElementIsAutomatic) {
    const ODB::Ref<PlacedTestElement> element = MakeHomed(WithOffsets(0.0, 2.0), 0.5);
    EXPECT_TRUE(element->GetAutoOnStoryVisibility());

    // The arguments are the home story, all stories below, all stories above, and then the lowest
    // and highest story relative to home.
    const XQElem::OnStoryVisibility aboveOne(true, false, false, 0, 1);
    // Setting a record by hand also switches the automatic mode off.
    element->SetOnStoryVisibility(aboveOne);
    EXPECT_FALSE(element->GetAutoOnStoryVisibility());
    EXPECT_EQ(element->GetOnStoryVisibility(), aboveOne);

    // Going automatic brings in a calculated extent, here from 6 + 0.5 = 6.5 up to 6.5 + 2.0 =
    // 8.5. The manual record is not lost: it must come back unchanged when the mode is switched
    // off again.
    element->SetAutoOnStoryVisibility(true);
    EXPECT_TRUE(element->GetAutoOnStoryVisibility());
    const auto extent = XQElem::OnStoryVisibilityObject::GetCalculatedData(element);
    ASSERT_TRUE(extent.has_value());
    EXPECT_EQ(extent->homeStory, Home);
    EXPECT_DOUBLE_EQ(extent->bottomLevel, 6.5);
    EXPECT_DOUBLE_EQ(extent->topLevel, 8.5);
    EXPECT_DOUBLE_EQ(extent->coverTopLevel, 8.5);

    element->SetAutoOnStoryVisibility(false);
    EXPECT_FALSE(element->GetAutoOnStoryVisibility());
    EXPECT_EQ(element->GetOnStoryVisibility(), aboveOne);
}

TEST_F(MEPElementStoryVisibilityTest, AnElementWithoutHomeStoryGetsNoCalculatedVisibility) {
    const ODB::Ref<PlacedTestElement> element = MakeElement(WithOffsets(0.0, 2.0));
    // The extent is measured from a home story, so without one there is nothing to calculate, even
    // in automatic mode.
    element->SetAutoOnStoryVisibility(true);
    EXPECT_FALSE(XQElem::OnStoryVisibilityObject::HasCalculatedDataForModelElement(element, false));
}

TEST_F(MEPElementStoryVisibilityTest, AManualElementIsShownOnTheStoriesItsRecordNames) {
    // The two numbers count from home story 2: 0 to 1 gives stories 2 and 3, and -2 to 0 gives 0,
    // 1 and 2. The flags for all above and all below leave the home story out unless the first
    // flag is set too.
    const struct {
        const char* name;
        XQElem::OnStoryVisibility visibility;
        std::vector<Int16> shown;
    } cases[] = {
        {"home and one above", {true, false, false, 0, 1}, {2, 3}},
        {"home and two below, negative", {true, false, false, -2, 0}, {0, 1, 2}},
        {"all above, not home", {false, false, true, 0, 0}, {3, 4}},
        {"all below", {false, true, false, 0, 0}, {0, 1}},
    };
    for (const auto& [name, visibility, shown] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<PlacedTestElement> element = MakeHomed(PartParameters({}), 0.0);
        element->SetOnStoryVisibility(visibility);
        EXPECT_EQ(ShownOn(element), shown);
    }
}

TEST_F(MEPElementStoryVisibilityTest, AnAutomaticElementIsShownOnTheStoriesItsExtentReaches) {
    // With home level 6, an extent from 6 to 9 merely touches story 3 and stays on story 2, while
    // 6 to 10 reaches into it. Extents outside the building go to the nearest story: -2 to -1 to
    // story 0, and 16 to 17, above the top at 15, to story 4. A flat element at 9 belongs to story
    // 3, which starts there, not to its home story.
    const struct {
        const char* name;
        KPS::Parameters parameters;
        double relativeLevel;
        std::vector<Int16> shown;
    } cases[] = {
        {"no offsets", PartParameters({}), 0.0, {2}},
        {"one story high", WithOffsets(0.0, 3.0), 0.0, {2}},
        {"into the story above", WithOffsets(0.0, 4.0), 0.0, {2, 3}},
        {"below the lowest story", WithOffsets(0.0, 1.0), -8.0, {0}},
        {"above the highest story", WithOffsets(0.0, 1.0), 10.0, {4}},
        {"flat, at a story's level", WithOffsets(0.0, 0.0), 3.0, {3}},
    };
    for (const auto& [name, parameters, relativeLevel, shown] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<PlacedTestElement> element = MakeHomed(parameters, relativeLevel);
        // New elements start out automatic; the expected stories hold only in that mode.
        ASSERT_TRUE(element->GetAutoOnStoryVisibility());
        EXPECT_EQ(ShownOn(element), shown);
    }
}

TEST_F(MEPElementStoryVisibilityTest, TheExtensionsAreFoundForEveryMEPElementClass) {
    // The lookup uses the class of the test element, not MEPElement itself, so the extensions must
    // be found for derived classes. The cast gives null both when nothing is found and when an
    // extension of another kind is.
    const QZ::ClassInfo* elementClass = &PlacedTestElement::dynamicClass;
    EXPECT_NE(dynamic_cast<const MEPElem::MEPElementLibPartExtension*>(
                  XQElem::LibPartExtension::Find(elementClass)),
              nullptr);
    EXPECT_NE(dynamic_cast<const MEPElem::MEPElementPenProviderExtension*>(
                  XQElem::Extensions::IElemPenProviderExtension::Find(elementClass)),
              nullptr);
    EXPECT_NE(dynamic_cast<const MEPElem::MEPElementVisibilityExtension*>(
                  XQElem::Extensions::IElemVisibilityExtension::Find(elementClass)),
              nullptr);
}

TEST_F(MEPElementStoryVisibilityTest, TheHostReadsTheLibraryPartPlacementAndPensFromTheElement) {
    const ODB::Ref<PlacedTestElement> element = MakeHomed(PartParameters({}), 0.5);
    element->SetPosition2D({1.5, -2.0});
    element->SetBaseRotation(0.25);
    element->SetCutLinePen(4);
    const auto* parts = XQElem::LibPartExtension::Find(&PlacedTestElement::dynamicClass);
    EXPECT_EQ(parts->GetPosition(element), (Geometry::Point2<double>{1.5, -2.0}));
    EXPECT_DOUBLE_EQ(parts->GetLevel(element), 0.5) << "relative to the home story";
    EXPECT_DOUBLE_EQ(parts->GetAngle(element), 0.25);
    // The contour pen is the element's cut line pen set above.
    EXPECT_EQ(parts->GetContourPen(element), 4);
    EXPECT_EQ(parts->GetLibPartReference(ODB::ConstRef<EDB::GeneralElem>(element)),
              MEPElem::MEPElement::GetLibPartReference(ODB::ConstRef<MEPElem::MEPElement>(element)));

    const auto* pens = XQElem::Extensions::IElemPenProviderExtension::Find(&PlacedTestElement::dynamicClass);
    // Writing through the extension changes the element's main pen, and reading through it gives
    // the same pen back.
    pens->SetPen(element, 9);
    EXPECT_EQ(element->GetMainPen(), 9);
    EXPECT_EQ(pens->GetPen(element), 9);
}

TEST_F(MEPElementStoryVisibilityTest, TheSizesGoIntoAAndBOnlyWhereTheyDiffer) {
    const ODB::Ref<PlacedTestElement> element = MakeElement();
    const auto* parts = XQElem::LibPartExtension::Find(&PlacedTestElement::dynamicClass);
    // The x size belongs to A and the y size to B. B already equals the y size in both cases, so
    // the reported change depends on A alone.
    element->SetXSize(1.0);
    element->SetYSize(0.5);
    // 1.000005 is 0.000005 away from the size 1.0, which counts as equal, so it is left as it is
    // and not rounded to 1.0. 1.2 is replaced by 1.0, and the call returns true.
    const struct {
        const char* name;
        double a;
        bool changed;
        double newA;
    } cases[] = {
        {"equal within 1e-5", 1.000005, false, 1.000005},
        {"different", 1.2, true, 1.0},
    };
    for (const auto& [name, a, changed, newA] : cases) {
        SCOPED_TRACE(name);
        // Built anew for each case, because the call writes into it.
        KPS::Parameters parameters;
        parameters.AddNumber(KPS::ParamAName, a);
        parameters.AddNumber(KPS::ParamBName, 0.5);
        EXPECT_EQ(parts->CopyABParametersToAddParHdl(element, parameters), changed);
        Int16 status = KPS::StatusOk;
        EXPECT_DOUBLE_EQ(parameters.GetParamA(&status), newA);
        EXPECT_DOUBLE_EQ(parameters.GetParamB(&status), 0.5);
    }
}

}  // namespace
