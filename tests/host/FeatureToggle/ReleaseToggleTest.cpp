/*
 * Checks that a toggle reports its default until a value is set for its name, and that such a
 * value is kept per name, not per toggle object. The values outlive a test, so the fixture resets
 * both names after each one.
 */
#include <gtest/gtest.h>

#include "FeatureToggle/ReleaseToggle.hpp"

namespace {

constexpr std::string_view Update1 = "DRN_VQ28_Update1_FeatureToggle";

class ReleaseToggleTest : public testing::Test {
protected:
    // Without these resets a value set in one test would override the default the next one
    // expects. A further name set by a test needs its own reset here.
    void TearDown() override {
        FeatureToggle::ResetToggle(Update1);
        FeatureToggle::ResetToggle("Unfinished");
    }
};

}  // namespace

TEST_F(ReleaseToggleTest, AToggleFollowsItsDefaultUntilItIsSet) {
    // Status 0 counts as enabled, as the first expectation shows, so the number does not read like
    // a bool.
    const FeatureToggle::ReleaseToggle released(Update1, FeatureToggle::ToggleDefaultStatus{0});
    const FeatureToggle::ReleaseToggle unfinished("Unfinished", FeatureToggle::ToggleDefaultStatus::Disabled);
    EXPECT_TRUE(FeatureToggle::IsToggleEnabled(released));
    EXPECT_FALSE(FeatureToggle::IsToggleEnabled(unfinished));

    FeatureToggle::SetToggleEnabled(Update1, false);
    FeatureToggle::SetToggleEnabled("Unfinished", true);
    EXPECT_FALSE(FeatureToggle::IsToggleEnabled(released));
    EXPECT_TRUE(FeatureToggle::IsToggleEnabled(unfinished));

    // A reset touches one name only: "Unfinished" keeps the value set above.
    FeatureToggle::ResetToggle(Update1);
    EXPECT_TRUE(FeatureToggle::IsToggleEnabled(released));
    EXPECT_TRUE(FeatureToggle::IsToggleEnabled(unfinished));
}

TEST_F(ReleaseToggleTest, ASettingReachesEveryToggleOfThatNameAtOnce) {
    const FeatureToggle::ReleaseToggle first(Update1, FeatureToggle::ToggleDefaultStatus::Enabled);
    FeatureToggle::SetToggleEnabled(Update1, false);
    // Built after the setting, yet it must see it in place of its own default.
    const FeatureToggle::ReleaseToggle madeLater(Update1, FeatureToggle::ToggleDefaultStatus::Enabled);
    EXPECT_FALSE(FeatureToggle::IsToggleEnabled(first));
    EXPECT_FALSE(FeatureToggle::IsToggleEnabled(madeLater));
    FeatureToggle::SetToggleEnabled(Update1, true);
    EXPECT_TRUE(FeatureToggle::IsToggleEnabled(first));
}
