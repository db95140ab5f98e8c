/*
 * Checks how an element finds its story, its floor structure, its owners and its attributes. An
 * element with a home story answers from that story; a sub-element without one climbs through its
 * owners until a home is found; an element with neither falls back to the number it keeps itself.
 * The fixture supplies the stories and elements connected to them, while the plain tests work with
 * unattached elements. The last tests cover the draw index and the layer.
 */
#include <gtest/gtest.h>

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/GeneralElem.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TestElements.hpp"
#include "ToolSettings/AttributeTypes.hpp"

namespace {

using Testing::MakeSubElem;
using Testing::TestElem;

/// Three stories of 3 m from level 0.
class ElementStoryTest : public testing::Test {
protected:
    void SetUp() override {
        for (Int16 number = 0; number < 3; ++number) {
            // The stories begin at 0.0, 3.0 and 6.0, and the highest ends at 9.0.
            structure->AddFloor(number, 3.0 * number, 3.0);
        }
    }

    ODB::Ref<EDB::Floor> Story(Int16 number) { return structure->GetFloorRefFromNumber(number); }

    /// An element connected to a story and given its number, as creating one does.
    ODB::Ref<TestElem> MakeElemOn(Int16 number) {
        const ODB::Ref<TestElem> element = ODB::New<TestElem>();
        // The connection comes first, so that the element already has a structure in which
        // SetFloorNumber can look for the story. Without a home the call would just store the
        // number.
        EDB::Floor::ConnectElementToHome(Story(number), element);
        element->SetFloorNumber(number);
        return element;
    }

    const ODB::Ref<EDB::FloorStructure> structure = ODB::New<EDB::FloorStructure>();
};

TEST(GeneralElem, AnUnattachedElementAnswersNullOrItsOwnNumber) {
    const ODB::Ref<TestElem> element = ODB::New<TestElem>();
    const ODB::Ref<EDB::FloorStructure> elsewhere = ODB::New<EDB::FloorStructure>();
    elsewhere->AddFloor(0, 0.0, 3.0);

    element->SetFloorNumber(3);
    // With no home story to read from, refreshing leaves the 3 as it is.
    element->RefreshFloorNumber();

    EXPECT_TRUE(element->GetHomeFloor().IsNull());
    EXPECT_TRUE(element->GetFloorStructure().IsNull());
    EXPECT_EQ(element->GetFloorNumberInConnectedFloorStructure(), 3);
    // The other structure has a story 0 but no story 3. The element has no level to compare, so
    // its own number comes back unchanged.
    EXPECT_EQ(element->GetFloorNumberInArbitraryFloorStructure(elsewhere), 3);
    EXPECT_EQ(element->GetDatabase(), nullptr);
    EXPECT_TRUE(element->GetConstOwnerElem().IsNull());
    EXPECT_TRUE(element->GetRootConstOwnerElem().IsNull());
    EXPECT_FALSE(element->IsSubElem());
    EXPECT_TRUE(XQES::ElemSet::GetConnectedElemSet(element).IsNull());
}

TEST_F(ElementStoryTest, SettingTheNumberMovesTheElementToThatStory) {
    const ODB::Ref<TestElem> element = MakeElemOn(0);

    element->SetFloorNumber(2);

    EXPECT_EQ(element->GetHomeFloor(), Story(2));
    EXPECT_EQ(element->GetFloorNumberInConnectedFloorStructure(), 2);
    // Moving also takes the element out of the list of its former story, so it is not at home on
    // two stories at once.
    EXPECT_FALSE(Story(0)->GetHomeElements().Contains(element));
    EXPECT_EQ(element->GetFloorStructure(), structure);
}

TEST_F(ElementStoryTest, ANumberWithoutStoryKeepsTheHomeStory) {
    const ODB::Ref<TestElem> element = MakeElemOn(1);

    element->SetFloorNumber(7);

    // The structure has stories 0 to 2, so 7 finds no target. The element stays connected to story
    // 1 and goes on answering the number of that story.
    EXPECT_EQ(element->GetHomeFloor(), Story(1));
    EXPECT_EQ(element->GetFloorNumberInConnectedFloorStructure(), 1);
}

TEST_F(ElementStoryTest, RefreshingKeepsTheNumberOfTheHomeStory) {
    for (const bool refresh : {false, true}) {
        SCOPED_TRACE(refresh ? "refreshed" : "not refreshed");
        const ODB::Ref<TestElem> element = ODB::New<TestElem>();
        EDB::Floor::ConnectElementToHome(Story(2), element);
        // While the element has a home, the number comes from the story, so both rounds see 2
        // here. The difference shows after the disconnection.
        EXPECT_EQ(element->GetFloorNumberInConnectedFloorStructure(), 2);
        if (refresh) {
            element->RefreshFloorNumber();
        }

        // Without a home story the element answers the number it keeps.
        EDB::Floor::DisconnectElementFromHome(element);
        // RefreshFloorNumber copied the 2 into the element. Without it the element still holds the
        // 0 it was made with.
        EXPECT_EQ(element->GetFloorNumberInConnectedFloorStructure(), refresh ? 2 : 0);
    }
}

TEST_F(ElementStoryTest, ASubElementAnswersThroughItsOwners) {
    const ODB::Ref<TestElem> main = MakeElemOn(1);
    const ODB::Ref<XQES::ElemSet> set = ODB::New<XQES::ElemSet>();
    set->Add(main, false, false);
    const ODB::Ref<Testing::TestSubElem> sub = MakeSubElem(main);
    const ODB::Ref<Testing::TestSubElem> part = MakeSubElem(sub);

    // Neither sub nor part has a home or an element set of its own. For part the answers come by
    // way of sub and then main, which shows that the climb goes beyond the direct owner.
    for (const ODB::Ref<Testing::TestSubElem>& element : {sub, part}) {
        EXPECT_TRUE(element->IsSubElem());
        EXPECT_EQ(element->GetRootConstOwnerElem(), main);
        EXPECT_EQ(element->GetHomeFloor(), Story(1));
        EXPECT_EQ(element->GetFloorStructure(), structure);
        EXPECT_EQ(element->GetFloorNumberInConnectedFloorStructure(), 1);
        EXPECT_EQ(XQES::ElemSet::GetConnectedElemSet(element), set);
    }
    EXPECT_EQ(part->GetConstOwnerElem(), sub);

    // Generated parts follow their run to another story.
    main->SetFloorNumber(2);
    // Nothing was called on part itself: its home is looked up through its owners at each request,
    // so moving main is enough.
    EXPECT_EQ(part->GetHomeFloor(), Story(2));
    EXPECT_DOUBLE_EQ(part->GetHomeFloor()->GetLevel(), 6.0);
}

TEST_F(ElementStoryTest, ASubElementWithAHomeOfItsOwnKeepsIt) {
    const ODB::Ref<TestElem> main = MakeElemOn(1);
    const ODB::Ref<Testing::TestSubElem> sub = MakeSubElem(main);
    EDB::Floor::ConnectElementToHome(Story(0), sub);

    // The element's own connection wins over that of its owner, which is on story 1.
    EXPECT_EQ(sub->GetHomeFloor(), Story(0));
    EXPECT_EQ(sub->GetFloorNumberInConnectedFloorStructure(), 0);
}

TEST_F(ElementStoryTest, TheNumberInAnotherStructureIsThatOfTheStoryAtTheSameLevel) {
    const ODB::Ref<EDB::FloorStructure> other = ODB::New<EDB::FloorStructure>();
    other->AddFloor(10, 0.0, 4.5);
    other->AddFloor(11, 4.5, 4.5);
    const ODB::Ref<EDB::FloorStructure> high = ODB::New<EDB::FloorStructure>();
    high->AddFloor(20, 100.0, 3.0);
    high->AddFloor(21, 103.0, 3.0);

    // The home level decides. Story 1 begins at 3.0, which lies in the range 0.0 to 4.5 of story
    // 10. Story 2 begins at 6.0, which lies in 4.5 to 9.0 of story 11. In the structure that
    // begins at 100.0, the level 6.0 lies below everything and the lowest story, 20, is taken.
    const struct {
        const char* name;
        Int16 home;
        ODB::Ref<EDB::FloorStructure> structure;
        Int16 number;
    } cases[] = {
        {"own structure", 1, structure, 1},       {"within the lower story", 1, other, 10},
        {"within the upper story", 2, other, 11}, {"on a story's floor", 0, other, 10},
        {"below every story", 2, high, 20},
    };
    for (const auto& [name, home, target, number] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MakeElemOn(home)->GetFloorNumberInArbitraryFloorStructure(target), number);
    }
}

TEST(GeneralElem, OwnersThatFormACycleAreReported) {
    const ODB::Ref<Testing::TestSubElem> first = ODB::New<Testing::TestSubElem>();
    const ODB::Ref<Testing::TestSubElem> second = MakeSubElem(first);
    // first already owns second; this link makes second the owner of first, so climbing the owners
    // would go round without end.
    Testing::testSubElems.Connect(second, first);
    {
        // Each of the two calls below climbs until the depth limit stops it, which gives two
        // reports. The search for a home then answers null, while the search for the root still
        // answers an element.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "depth < MaxOwnerDepth", 2);
        EXPECT_TRUE(first->GetHomeFloor().IsNull());
        EXPECT_FALSE(first->GetRootConstOwnerElem().IsNull());
    }
    // The association is a global object that outlives the test, so the link that closes the cycle
    // is taken out again.
    Testing::testSubElems.DisconnectRight(first);
}

TEST(GeneralElem, ANewElementHasTheDrawIndexOfItsClassAndTheGeneralLayer) {
    EXPECT_EQ(ODB::New<TestElem>()->GetDrawIndex(), 8);
    // TestSubElem has no draw index in its class properties, so the element starts with 0.
    EXPECT_EQ(ODB::New<Testing::TestSubElem>()->GetDrawIndex(), 0);
    EXPECT_EQ(ODB::New<TestElem>()->GetGeneralElemLayer(), ADB::GeneralLayerAttributeIndex);
}

TEST(GeneralElem, TheLayerIsUsedAndRenumbered) {
    const ODB::Ref<TestElem> element = ODB::New<TestElem>();
    element->SetLayer(ADB::CreateAttributeIndex(4));
    ADB::AttributeNewIndexTable table;
    // This entry renumbers fills. It has the same old index 4 as the layer, and so proves that the
    // attribute type is part of the lookup: the layer must stay 4.
    table.Set(XQAttr::idFill, ADB::CreateAttributeIndex(4), ADB::CreateAttributeIndex(6));

    element->ReindAttr(table);
    EXPECT_EQ(element->GetGeneralElemLayer(), ADB::CreateAttributeIndex(4));

    table.Set(XQAttr::idLayer, ADB::CreateAttributeIndex(4), ADB::CreateAttributeIndex(5));
    element->ReindAttr(table);
    EXPECT_EQ(element->GetGeneralElemLayer(), ADB::CreateAttributeIndex(5));

    ADB::UsedAttrCollection used;
    element->CollectUsedAttrs(used);
    EXPECT_TRUE(used.Contains(XQAttr::idLayer, ADB::CreateAttributeIndex(5)));
    // A single entry shows that the element reports its layer and no other attribute.
    EXPECT_EQ(used.GetAll().size(), 1u);
}

}  // namespace
