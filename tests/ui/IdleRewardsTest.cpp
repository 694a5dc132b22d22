/*
 * Tests the idle rewards dialog: what gathered time earns, when it may be collected, and how quick
 * patrols pay out for an ad and stamina. The fixture replaces the reward table and the settings
 * with round numbers and empties the purse, so amounts can be worked out by hand. Tests set the
 * gathered time in the record, open the dialog and compare its texts and the props held. The
 * viewer's answer to an ad is set beforehand or given later to cover ads that are watched, broken
 * off or still running.
 */
#include "cells/GoodsItem.h"
#include "engine/ui/Image.h"
#include "support/Found.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

constexpr int64_t kHour = 3600;
// 12 × 3600 + 1800 = 45000 seconds, which must agree with the 12.5 hours set as `TimeGoldMaxTime`
// in the fixture.
constexpr int64_t kCap = 12 * kHour + kHour / 2;

/// Gold and diamonds at 100 and 2 an hour, up to twelve and a half hours, three quick patrols a day for 5 stamina.
class IdleRewardsTest : public HubTest {
protected:
    IdleRewardsTest() {
        SetTable("ChapterReward", "ChapterID|HookGold|HookDiamond", {"1|100|2"});
        SetConfig({{"TimeGoldMaxTime", "12.5"},
                   {"TimeGoldReceiveMinTime", "0.5"},
                   {"HookAdCount", "3"},
                   {"HookCostPropCount", "5"},
                   {"VipHangUpMultReward", "2"}});
        // Starting from nothing, the amount held later is exactly what was paid. The 20 stamina
        // cover four patrols at 5 each.
        User().SetProp("Gold", 0);
        User().SetProp("Diamond", 0);
        User().SetProp("Physical", 20);
    }

    void OpenIdle(int64_t idleSeconds) {
        // The time goes into the record first, so the dialog opens with it.
        User().mOnHookCumulativeTime = idleSeconds;
        Open(Constant::HangeUpDialog);
    }

    /// The counts of the reward cells that are shown, in order.
    static std::string Earned() {
        std::string counts;
        // Cells are numbered from 1 and the walk ends at the first number without a cell. Hidden
        // cells are passed over, and each count is followed by a space, as in "500 10 ".
        for (int n = 1; World::Find("Cells/Reward" + std::to_string(n)); ++n) {
            const std::string cell = "Cells/Reward" + std::to_string(n);
            if (IsShown(cell)) counts += TextOf(cell + "/Prop/Count") + " ";
        }
        return counts;
    }

    static std::string PictureOf(std::string_view path) {
        return Found(Found(World::Find(path)).Get<Image>()).Sprite().Name();
    }
};

TEST_F(IdleRewardsTest, ShowsRatesTimeAndWhatTheTimeHasEarned) {
    OpenIdle(0);
    EXPECT_EQ(TextOf("Gold"), "<color=#57EA00>100</color>/h");
    EXPECT_EQ(TextOf("Diamond"), "<color=#57EA00>2</color>/h");
    EXPECT_EQ(TextOf("Cap"), "Max 12.5h Reward,Higher Chapter, Bigger Reward");
    EXPECT_EQ(TextOf("Gathered"), "00:00:00");
    EXPECT_TRUE(IsShown("NoReward")) << "nothing is earned yet, and rewards of 0 are not shown";
    EXPECT_EQ(Earned(), "");
    EXPECT_EQ(PictureOf("Claim"), "btn_ty_lan4");

    // Five hours give 5 × 100 gold and 5 × 2 diamonds; the 7 seconds are too short to add a whole
    // one.
    User().mOnHookCumulativeTime = 5 * kHour + 7;
    RunFor(1.1f);
    // The last digit is left out since time runs on while the dialog refreshes.
    EXPECT_EQ(TextOf("Gathered").substr(0, 7), "05:00:0") << "the dialog reads the record each second";
    EXPECT_EQ(Earned(), "500 10 ");
    EXPECT_FALSE(IsShown("NoReward"));
    EXPECT_EQ(PictureOf("Claim"), "btn_ty_huang1");

    User().mOnHookCumulativeTime = kCap;
    RunFor(1.1f);
    EXPECT_EQ(TextOf("Gathered"), "Reaching the maximum duration limit");
    EXPECT_EQ(Found(Found(World::Find("Gathered/Fill")).Get<Image>()).FillAmount(), 1);
    EXPECT_EQ(User().mOnHookCumulativeTime, kCap) << "the time stops at its cap";
}

TEST_F(IdleRewardsTest, CollectingNeedsTheLeastTimeAndThenStartsAgain) {
    // Ten seconds short of the half hour that `TimeGoldReceiveMinTime` asks for, so the claim is
    // refused and nothing is paid.
    OpenIdle(kHour / 2 - 10);
    Press("Claim");
    EXPECT_TRUE(Shows("Minimum Time Not Reached"));
    EXPECT_EQ(Held("Gold"), 0);

    User().mOnHookCumulativeTime = 2 * kHour;
    Press("Claim");
    Press("Collect");
    EXPECT_EQ(Held("Gold"), 200);
    EXPECT_EQ(Held("Diamond"), 4);
    RunFor(1.1f);
    EXPECT_TRUE(IsShown("NoReward"));
}

TEST_F(IdleRewardsTest, QuickPatrolsPayAFullCapUpToTheirDailyCount) {
    // One patrol of the day is already used, so two of three are left.
    User().mHookAdCount = 1;
    OpenIdle(2 * kHour);
    EXPECT_EQ(TextOf("Patrols"), "Quick Patrols 2/3");
    EXPECT_EQ(Sdk().Reports("OnRewardedVideoButtonShown").size(), 1u);
    for (const char* left : {"1/3", "0/3"}) {
        Press("Patrol");
        Press("Collect");
        EXPECT_EQ(TextOf("Patrols"), std::string("Quick Patrols ") + left);
    }
    // A patrol pays the full 12.5 hours: 12.5 × 100 = 1250 gold each. The two hours gathered
    // before add nothing, or the sum would be above 2500.
    EXPECT_EQ(Held("Gold"), 2 * 1250);
    EXPECT_EQ(Held("Physical"), 10);
    EXPECT_EQ(User().mHookAdCount, 3);
    EXPECT_EQ(User().mOnHookCumulativeTime, 0) << "a patrol takes the place of the time gathered so far";
    EXPECT_FALSE(IsShown("Patrol/RedDot"));
    EXPECT_EQ(PictureOf("Patrol"), "btn_ty_lan4");

    Press("Patrol");
    EXPECT_TRUE(Shows("no ad Count"));
    // The third press, with no patrols left, must not start another ad.
    EXPECT_EQ(Ads().rewarded.size(), 2u);
}

TEST_F(IdleRewardsTest, APatrolShortOfStaminaShowsNoAdAndAnUnfinishedAdPaysNothing) {
    User().SetProp("Physical", 4);
    OpenIdle(0);
    Press("Patrol");
    EXPECT_TRUE(Ads().rewarded.empty()) << "the fee is asked for before the ad";
    EXPECT_TRUE(Shows("Stamina not enough"));
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);

    User().SetProp("Physical", 20);
    Ads().viewer.answer = false;
    OpenIdle(0);
    Press("Patrol");
    EXPECT_EQ(Ads().rewarded.size(), 1u);
    EXPECT_EQ(Held("Gold"), 0);
    EXPECT_EQ(User().mHookAdCount, 0);
}

TEST_F(IdleRewardsTest, AnAdThatOutlastsTheDialogStillPaysAndCounts) {
    // Without an answer the ad stays open, so the dialog can be destroyed while it is still
    // running. The answer given afterwards must still reach the payout.
    Ads().viewer.answer.reset();
    OpenIdle(0);
    Press("Patrol");
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);
    Ads().viewer.Answer(true);
    RunFor(kSettle);
    EXPECT_EQ(Held("Gold"), 1250);
    EXPECT_EQ(User().mHookAdCount, 1);
}

TEST_F(IdleRewardsTest, TheVipRightsDoubleTheRatesAndLiftTheDailyCount) {
    SetTable("ShopVip", "VipID|Type|EntryTypes", {"card|1|2;6"});
    User().BuyVip(VipType::Month);
    // The daily count is already used up, so the patrol below can only work because the card lifts
    // the limit. It is still counted, from 3 to 4.
    User().mHookAdCount = 3;
    OpenIdle(kHour);
    EXPECT_EQ(TextOf("Gold"), "<color=#57EA00>200</color>/h");
    EXPECT_EQ(Earned(), "200 4 ");
    EXPECT_EQ(TextOf("Patrols"), "Quick Patrols Unlimited Uses");
    EXPECT_TRUE(IsShown("Patrol/RedDot"));
    Press("Patrol");
    Press("Collect");
    // Twice the rate over the full cap: 2 × 100 × 12.5 = 2500.
    EXPECT_EQ(Held("Gold"), 2500);
    EXPECT_EQ(User().mHookAdCount, 4);
    EXPECT_EQ(PictureOf("Patrol"), "btn_ty_lan2");
}

}  // namespace
}  // namespace keld
