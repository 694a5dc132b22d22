/*
 * Drives the game's running loop through ModelTest and checks what it does unasked: opening
 * waiting dialogs, noticing a lost network, and telling the ad SDK about premium and removed
 * interstitials. A test sets up scene, tables or purchases, lets time pass with Play or calls
 * OpenDelayDialog itself, then reads the result from the recorders Shown() and Sdk(). Waiting
 * dialogs sit in mDelayDialog, lists keyed by priority, which adding, removing and opening all
 * change.
 */
#include "app/net/NetworkChecker.h"
#include "app/resource/SceneHelper.h"
#include "model/GuideState.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using RunningManagerTest = ModelTest;

TEST_F(RunningManagerTest, WaitingDialogsOpenOneAtATimeByPriorityOnAQuietMainPage) {
    Running().AddDelayDialog("low", {{"giftID", "first"}});
    Running().AddDelayDialog("high", {}, 5);
    // A name that already waits isn't queued again: had this call counted, "low" would open first
    // at 9, or with "second" as its gift. It opens after "high" (5) and still carries "first".
    Running().AddDelayDialog("low", {{"giftID", "second"}}, 9);

    // Each of these three calls lacks one condition: the main scene, then the main tab, then a
    // guide that is not in a step. The dialogs keep waiting and open further down.
    Running().OpenDelayDialog();
    SceneHelper::Instance()->SetCurScene(Constant::MainScene);
    Running().mBottomUI = BottomUI::Shop;
    Running().OpenDelayDialog();
    Running().mBottomUI = BottomUI::Main;
    SetGuideStepQuery([] { return true; });
    Running().OpenDelayDialog();
    EXPECT_TRUE(Shown().dialogs.empty());

    SetGuideStepQuery([] { return false; });
    // One call opens at most one dialog, so the third call finds nothing left and the count stays
    // at two.
    for (int call = 0; call < 3; ++call) Running().OpenDelayDialog();
    ASSERT_EQ(Shown().dialogs.size(), 2u);
    EXPECT_EQ(Shown().dialogs[0].path, "high");
    EXPECT_EQ(Shown().dialogs[1].parameters.Get("giftID").ToString(), "first");
}

TEST_F(RunningManagerTest, NoWaitingDialogOpensWhileTheMainSceneIsOnItsWayOut) {
    SceneHelper::Instance()->SetCurScene(Constant::MainScene);
    Running().AddDelayDialog("popup");
    WriteAsset("Scene/Next.xml", "<Node/>");
    // The switch has only begun here, so a check of the current scene alone wouldn't be enough to
    // hold the dialog back.
    SceneHelper::Instance()->LoadSceneAsyncNoMark("Next");
    Running().OpenDelayDialog();
    EXPECT_TRUE(Shown().dialogs.empty());

    EXPECT_TRUE(RunUntil([] { return !SceneHelper::Instance()->IsSwitching(); }));
    // The dialog is still queued after the switch; with the main scene current again, the next
    // call opens it.
    SceneHelper::Instance()->SetCurScene(Constant::MainScene);
    Running().OpenDelayDialog();
    EXPECT_EQ(Shown().dialogs.size(), 1u);
}

TEST_F(RunningManagerTest, AListEmptiedByARemovalStaysUntilTheNextOpeningDropsIt) {
    SceneHelper::Instance()->SetCurScene(Constant::MainScene);
    Running().AddDelayDialog("low", {}, 1);
    Running().AddDelayDialog("gone", {}, 7);
    Running().RemoveDelayDialog("gone");
    Running().RemoveDelayDialog("nothing");
    EXPECT_EQ(Running().mDelayDialog.size(), 2u);
    // Removal empties the list but leaves its key, so both 7 and 1 are still in the map. Removing
    // an unknown name changes nothing.
    EXPECT_TRUE(Running().mDelayDialog.at(7).empty());

    // The larger number comes first: this call meets the empty list at 7, drops it and ends. The
    // next one opens "low" at 1 and drops that list at once, as it took the last entry.
    Running().OpenDelayDialog();
    EXPECT_TRUE(Shown().dialogs.empty()) << "the empty priority costs one call";
    EXPECT_EQ(Running().mDelayDialog.size(), 1u);
    Running().OpenDelayDialog();
    ASSERT_EQ(Shown().dialogs.size(), 1u);
    EXPECT_EQ(Shown().dialogs[0].path, "low");
    EXPECT_TRUE(Running().mDelayDialog.empty());
}

TEST_F(RunningManagerTest, FiveSecondsWithoutANetworkOpenTheDialogOnce) {
    NetworkChecker::Simulate(NetworkKind::NotReachable);
    Play(4);
    EXPECT_TRUE(Shown().dialogs.empty());
    // Ten seconds in all, long enough for a second five-second wait, yet only one dialog may be
    // there.
    Play(6);
    ASSERT_EQ(Shown().dialogs.size(), 1u);
    EXPECT_EQ(Shown().dialogs[0].path, Constant::CheckNetWorkDialog);

    NetworkChecker::Simulate(NetworkKind::LocalArea);
    // The returning network alone doesn't end the offline state; the dialog's tryCallBack has to
    // run to look again.
    EXPECT_FALSE(Running().IsConnectNetwork());
    Shown().dialogs[0].parameters.Get("tryCallBack").To<std::function<void()>>()();
    EXPECT_TRUE(Running().IsConnectNetwork());
}

TEST_F(RunningManagerTest, PremiumFollowsTheAdFreeCard) {
    SetTable("ShopVip", "VipID|Type|DayCount|EntryTypes", {"week|5|7|5"});
    User().BuyVip(VipType::FreeAdWeek);
    // Saved before the restart, so that the new run finds the card in the stored progress and
    // reports premium from it.
    Save();
    RestartGame();
    EXPECT_TRUE(Sdk().premium);
    LetTimePass(7 * kDay);
    // The card lasts 7 days (DayCount), and the running game must notice its end without another
    // restart.
    Play(60);
    EXPECT_FALSE(Sdk().premium);
}

TEST_F(RunningManagerTest, InterstitialsAreRemovedOnceByWhatTheRemoteRuleAccepts) {
    SetTable("ShopVip", "VipID|Type|EntryTypes", {"noInterstitials|1|7", "noAds|4|5"});
    const std::function<void()> nothing = [] {}, anything = [] { User().SetIsBuyShop(); },
                                card = [] { User().BuyVip(VipType::Month); },
                                adFree = [] { User().BuyVip(VipType::FreeAd); },
                                gift = [] { User().BuyShopGift(ShopGiftType::InorgeInterstitialAD, "g"); },
                                coupons = [] { User().BuyShopGift(ShopGiftType::AdInorePack, "c"); };
    int number = 0;
    // Rule 0 accepts any purchase, rule 1 a card or the interstitial gift but neither a plain
    // purchase nor the coupons, and rule 2 takes the coupons.
    for (const auto& [removeType, buy, removals] : {std::tuple{0, nothing, 0},
                                                    {0, anything, 1},
                                                    {0, adFree, 1},
                                                    {1, anything, 0},
                                                    {1, coupons, 0},
                                                    {1, card, 1},
                                                    {1, gift, 1},
                                                    {2, anything, 0},
                                                    {2, coupons, 1}}) {
        // The expected removals are per case, so each one starts with a restart, and the rule is
        // in place before the purchase. Play(3) then gives a repeated removal time to show up as
        // 2.
        RestartGame();
        Remote().mRemoteConfigRemoveInterstitialAdType.RemoveType = removeType;
        buy();
        Play(3);
        EXPECT_EQ(Sdk().interstitialRemovals, removals) << "case " << number++;
    }
}

}  // namespace
}  // namespace keld
