/*
 * Checks two process-wide switches driven by scope objects, and the rule for connecting parts of
 * different renovation status. Each switch is read before, inside and after nested scopes, so both
 * the effect and its undoing are covered. The tests expect to start with feedback off and split
 * point changes allowed, so a scope left alive elsewhere would break them.
 */
#include <gtest/gtest.h>

#include "Kernel/FeedbackMode.hpp"
#include "Kernel/RenovationStatus.hpp"
#include "Kernel/SplitPointReferenceDistanceGuard.hpp"

TEST(KernelSwitchesTest, FeedbackModeIsOffUntilSwitchedAndAScopeRestoresIt) {
    EXPECT_FALSE(MEPUtils::IsFeedbackModeActive());
    {
        const MEPUtils::FeedbackModeScope feedback;
        EXPECT_TRUE(MEPUtils::IsFeedbackModeActive());
        {
            // A scope may also switch the mode off. Its end restores the value found at the start,
            // which is on here, and does not simply clear the mode.
            const MEPUtils::FeedbackModeScope editing(false);
            EXPECT_FALSE(MEPUtils::IsFeedbackModeActive());
        }
        EXPECT_TRUE(MEPUtils::IsFeedbackModeActive());
    }
    EXPECT_FALSE(MEPUtils::IsFeedbackModeActive());
}

TEST(KernelSwitchesTest, SplitPointDistancesAreFrozenWhileAnyGuardLives) {
    EXPECT_TRUE(MEPUtils::IsSplitPointReferenceDistanceModificationAllowed());
    {
        const MEPUtils::SplitPointReferenceDistanceGuard outer;
        {
            const MEPUtils::SplitPointReferenceDistanceGuard inner;
            EXPECT_FALSE(MEPUtils::IsSplitPointReferenceDistanceModificationAllowed());
        }
        // The end of the inner guard must not lift the freeze while the outer one lives, so a
        // plain flag cleared by each destructor would fail here.
        EXPECT_FALSE(MEPUtils::IsSplitPointReferenceDistanceModificationAllowed());
    }
    EXPECT_TRUE(MEPUtils::IsSplitPointReferenceDistanceModificationAllowed());
}

TEST(KernelSwitchesTest, OnlyDemolishedAndNewPartsCannotBeConnected) {
    using enum Phasing::RenovationStatusType;
    struct Case {
        Phasing::RenovationStatusType first;
        Phasing::RenovationStatusType second;
        bool connectable;
    };
    // The refused pair is listed in both orders because the rule is symmetric. Each entry names
    // Case, since a loop over a braced list needs elements of one known type.
    for (const auto& [first, second, connectable] :
         {Case{Existing, Existing, true}, Case{Existing, New, true}, Case{Existing, ToBeDemolished, true},
          Case{New, New, true}, Case{ToBeDemolished, ToBeDemolished, true},
          Case{Undefined, ToBeDemolished, true}, Case{ToBeDemolished, New, false},
          Case{New, ToBeDemolished, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " with " << static_cast<int>(second));
        EXPECT_EQ(MEPUtils::IsConnectableRenovationStatus(first, second), connectable);
    }
}
