/*
 * Pins down what a routing node's settings do with their preferred transition placement and with
 * the bend and transition settings they own. The tests cover change notices, comparison, copying,
 * the binary block and XML. MakeCustom supplies settings that differ from new ones in one value at
 * each of the three places. LeadingBlocks builds the bytes that come before the placement, so that
 * expected blocks can be put together by hand and compared with what Write produces or given to
 * Read.
 */
#include <gtest/gtest.h>

#include "Bend/BendDefault.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "FrozenBytes.hpp"
#include "TestRoutingSettings.hpp"
#include "Transition/TransitionDefault.hpp"

namespace {

using MEPElem::RoutingNodeDefault;
using Placement = MEPElem::RouteGeneration::PreferredTransitionPlacement;
using Testing::FrozenBytes;
using Testing::TestNodeSettings;

// Counts placement notices and keeps the mask of every change. DefaultChanged calls the base class
// first because the override would otherwise replace the base handling of the change.
class NodeRecorder : public MEPElem::IRoutingNodeDefaultObserver {
public:
    void PreferredTransitionPlacementChanged(const RoutingNodeDefault&) override { ++placementChanges; }
    void DefaultChanged(const EDB::DefaultElem& sender, const XQUtil::FieldMask& changes) override {
        IRoutingNodeDefaultObserver::DefaultChanged(sender, changes);
        masks.push_back(changes);
    }

    int placementChanges = 0;
    QZ::Array<XQUtil::FieldMask> masks;
};

TestNodeSettings MakeCustom() {
    TestNodeSettings settings;
    settings.SetPreferredTransitionPlacement(Placement::Wider);
    settings.GetBendDefault().SetLayer(ADB::CreateAttributeIndex(7));
    settings.GetTransitionDefault().SetInfoString(QZ::UniString("Transition - 004"));
    return settings;
}

/// The model-element, bend and transition blocks in their own forms.
FrozenBytes LeadingBlocks(const RoutingNodeDefault& settings) {
    // The order base, bend, transition is part of the format under test. The qualified call writes
    // just the base class part instead of the node's own override. EXPECT is used because ASSERT
    // cannot leave a function that returns a value.
    QZ::OChannel oc;
    EXPECT_EQ(settings.XQElem::ModelElementDefault::Write(oc), QZ::NoError);
    EXPECT_EQ(settings.GetBendDefault().Write(oc), QZ::NoError);
    EXPECT_EQ(settings.GetTransitionDefault().Write(oc), QZ::NoError);
    FrozenBytes bytes;
    bytes.AppendSpan(oc.GetBytes());
    return bytes;
}

void ExpectSameOwnedSettings(const RoutingNodeDefault& actual, const RoutingNodeDefault& expected) {
    EXPECT_EQ(actual.GetBendDefault().Compare(expected.GetBendDefault()), EDB::DefaultElem::Equal);
    EXPECT_EQ(actual.GetTransitionDefault().Compare(expected.GetTransitionDefault()),
              EDB::DefaultElem::Equal);
}

}  // namespace

TEST(RoutingNodeDefaultTest, ThePlacementStartsNarrowAndAnnouncesItsChanges) {
    TestNodeSettings settings;
    EXPECT_EQ(settings.GetPreferredTransitionPlacement(), Placement::Narrower);
    EXPECT_EQ(settings.GetCommonPen(), 1);
    NodeRecorder recorder;
    settings.Attach(recorder);
    // Narrower is already the current value, so setting it again must stay silent.
    settings.SetPreferredTransitionPlacement(Placement::Narrower);
    EXPECT_EQ(recorder.placementChanges, 0);
    settings.SetPreferredTransitionPlacement(Placement::Wider);
    EXPECT_EQ(recorder.placementChanges, 1);

    // A change of the owned bend settings reaches the node's observers under the bend sub-mask.
    settings.GetBendDefault().SetLayer(ADB::CreateAttributeIndex(3));
    // The last mask is read next, so the test has to stop here if none was recorded.
    ASSERT_FALSE(recorder.masks.empty());
    XQUtil::FieldMaskT<RoutingNodeDefault> last(recorder.masks.back());
    EXPECT_FALSE(RoutingNodeDefault::GetBendDefaultFieldMask(last).IsEmpty());
    EXPECT_TRUE(RoutingNodeDefault::GetTransitionDefaultFieldMask(last).IsEmpty());
    // The recorder is declared after the settings and so is destroyed first; it has to be detached
    // while it still exists.
    settings.Detach(recorder);
}

TEST(RoutingNodeDefaultTest, ComparesCopiesAndClonesWithTheOwnedSettings) {
    const TestNodeSettings custom = MakeCustom();
    TestNodeSettings settings;
    XQUtil::FieldMaskT<RoutingNodeDefault> differences;
    EXPECT_EQ(settings.Compare(custom, *settings.GetComparisonMask(), &differences),
              EDB::DefaultElem::Different);
    EXPECT_TRUE(differences.IsFieldSet(RoutingNodeDefault::PreferredTransitionPlacementField));
    EXPECT_FALSE(RoutingNodeDefault::GetBendDefaultFieldMask(differences).IsEmpty());
    EXPECT_FALSE(RoutingNodeDefault::GetTransitionDefaultFieldMask(differences).IsEmpty());

    // The mask holds the whole bend sub-mask and nothing else, so the copy takes layer 7 but
    // leaves the placement at Narrower.
    XQUtil::FieldMaskT<RoutingNodeDefault> bendOnly;
    RoutingNodeDefault::GetBendDefaultFieldMask(bendOnly) =
        XQUtil::FieldMask::Full(MEPElem::BendDefault::GetClassInfoStatic());
    settings.Copy(custom, bendOnly);
    EXPECT_EQ(settings.GetBendDefault().GetLayer(), ADB::CreateAttributeIndex(7));
    EXPECT_EQ(settings.GetPreferredTransitionPlacement(), Placement::Narrower);
    settings.Copy(custom, *custom.GetFullFieldMask());
    EXPECT_EQ(settings.Compare(custom), EDB::DefaultElem::Equal);

    TestNodeSettings copy(custom);
    EXPECT_EQ(copy.GetPreferredTransitionPlacement(), Placement::Wider);
    ExpectSameOwnedSettings(copy, custom);
    // A copy owns separate bend settings: writing layer 9 into it leaves the source at 7.
    copy.GetBendDefault().SetLayer(ADB::CreateAttributeIndex(9));
    EXPECT_EQ(custom.GetBendDefault().GetLayer(), ADB::CreateAttributeIndex(7));

    TestNodeSettings assigned;
    assigned = custom;
    EXPECT_EQ(assigned.Compare(custom), EDB::DefaultElem::Equal);
}

TEST(RoutingNodeDefaultTest, TheBlockHoldsTheOwnedBlocksAndThePlacement) {
    const TestNodeSettings custom = MakeCustom();
    QZ::OChannel oc;
    ASSERT_EQ(custom.Write(oc), QZ::NoError);
    // The frame carries version 1.1, and its content ends with the placement as a 16-bit number,
    // where 1 is Wider.
    const FrozenBytes frozen = FrozenBytes().Frame(1, 1, LeadingBlocks(custom).Int16(1));
    EXPECT_EQ(QZ::Array<UInt8>(oc.GetBytes().begin(), oc.GetBytes().end()), frozen.Get());

    TestNodeSettings read;
    QZ::IChannel ic(frozen.Get());
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetPreferredTransitionPlacement(), Placement::Wider);
    ExpectSameOwnedSettings(read, custom);

    // Version 1.0 had no placement: the current one stays.
    TestNodeSettings fromVersion10;
    // Wider is set beforehand because a new object holds Narrower; only so can keeping the value
    // be told from resetting it.
    fromVersion10.SetPreferredTransitionPlacement(Placement::Wider);
    const FrozenBytes version10 = FrozenBytes().Frame(1, 0, LeadingBlocks(TestNodeSettings()));
    QZ::IChannel ic10(version10.Get());
    ASSERT_EQ(fromVersion10.Read(ic10), QZ::NoError);
    EXPECT_EQ(fromVersion10.GetPreferredTransitionPlacement(), Placement::Wider);

    // A later release's form is left alone.
    TestNodeSettings fromLater;
    const FrozenBytes version2 = FrozenBytes().Frame(2, 0, LeadingBlocks(custom).Int16(1));
    QZ::IChannel ic2(version2.Get());
    // Reading reports success, yet the placement stays Narrower although the content carries a 1.
    EXPECT_EQ(fromLater.Read(ic2), QZ::NoError);
    EXPECT_EQ(fromLater.GetPreferredTransitionPlacement(), Placement::Narrower);
}

TEST(RoutingNodeDefaultTest, APlacementThatCannotBeReadOrWrittenFailsTheBlock) {
    const TestNodeSettings custom = MakeCustom();
    // Version 1.1 promises a placement, so content that ends after the transition block is an
    // error, unlike under version 1.0.
    const FrozenBytes withoutPlacement = FrozenBytes().Frame(1, 1, LeadingBlocks(custom));
    QZ::IChannel ic(withoutPlacement.Get());
    TestNodeSettings read;
    EXPECT_TRUE(QZ::Failed(read.Read(ic)));

    QZ::OChannel fits;
    ASSERT_EQ(custom.Write(fits), QZ::NoError);
    // The first write finds the size needed; a channel one byte smaller must then make the same
    // write fail.
    QZ::OChannel tooSmall(fits.GetBytes().size() - 1);
    EXPECT_TRUE(QZ::Failed(custom.Write(tooSmall)));
}

TEST(RoutingNodeDefaultTest, RoundTripsThroughXML) {
    const TestNodeSettings custom = MakeCustom();
    QZ::XMLOChannel ox;
    ASSERT_EQ(custom.WriteXML(ox), QZ::NoError);
    // XML holds the placement as the same number as the binary block, so 1 stands for Wider here
    // too.
    EXPECT_NE(ox.GetText().find("<PreferredTransitionPlacement>1</PreferredTransitionPlacement>"),
              std::string_view::npos);
    QZ::XMLIChannel ix(ox.GetText());
    TestNodeSettings read;
    ASSERT_EQ(read.ReadXML(ix), QZ::NoError);
    EXPECT_EQ(read.GetPreferredTransitionPlacement(), Placement::Wider);
    ExpectSameOwnedSettings(read, custom);
}
