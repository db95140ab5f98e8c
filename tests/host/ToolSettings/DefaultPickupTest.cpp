#include <gtest/gtest.h>

#include "ElementDatabase/GeneralElem.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TestSettings.hpp"
#include "ToolSettings/SymbDefault.hpp"
#include "host/ElementDatabase/TestElements.hpp"

namespace {

using XQElem::KPSObjectDefault;

/// Symbol settings that take the layer and the story of a picked element.
class PickingSymbol : public XQElem::SymbDefault {
public:
    int picked = 0;

protected:
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override {
        ++picked;
        SymbDefault::PickupDefaultsInternal(element, mask);
        if (mask.IsFieldSet(KPSObjectDefault::Layer)) {
            SetLayer(element->GetGeneralElemLayer());
        }
        if (mask.IsFieldSet(KPSObjectDefault::HomeStory)) {
            SetHomeStory(element->GetFloorNumberInConnectedFloorStructure());
        }
    }
};

}  // namespace

TEST(DefaultPickupTest, PickingUpTakesTheMaskedSettingsAndTellsOnce) {
    const ODB::Ref<Testing::TestElem> element = ODB::New<Testing::TestElem>();
    element->SetLayer(ADB::CreateAttributeIndex(5));
    element->SetFloorNumber(2);
    PickingSymbol symbol;
    struct Observer : XQElem::IKPSObjectDefaultObserver {
        void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& changes) override {
            told.push_back(changes);
        }
        QZ::Array<XQUtil::FieldMask> told;
    } observer;
    symbol.Attach(observer);

    symbol.PickupDefaults(element, XQUtil::FieldMaskT<XQElem::SymbDefault>::Full());

    EXPECT_EQ(symbol.GetLayer(), ADB::CreateAttributeIndex(5));
    EXPECT_EQ(symbol.GetHomeStory(), 2);
    ASSERT_EQ(observer.told.size(), 1u);
    EXPECT_TRUE(observer.told[0].IsFieldSet(KPSObjectDefault::Layer));
    EXPECT_TRUE(observer.told[0].IsFieldSet(KPSObjectDefault::HomeStory));

    // Only what the mask holds.
    XQUtil::FieldMaskT<XQElem::SymbDefault> layerOnly;
    layerOnly.SetField(KPSObjectDefault::Layer);
    element->SetLayer(ADB::CreateAttributeIndex(6));
    element->SetFloorNumber(3);
    symbol.PickupDefaults(element, layerOnly);
    EXPECT_EQ(symbol.GetLayer(), ADB::CreateAttributeIndex(6));
    EXPECT_EQ(symbol.GetHomeStory(), 2);
}

TEST(DefaultPickupTest, ANullElementIsReportedAndChangesNothing) {
    PickingSymbol symbol;
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "element != nullptr");
    symbol.PickupDefaults(ODB::NullRef, XQUtil::FieldMaskT<XQElem::SymbDefault>::Full());
    EXPECT_EQ(symbol.picked, 0);
}
