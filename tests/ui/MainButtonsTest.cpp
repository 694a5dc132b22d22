/*
 * Checks which offer and feature buttons the hub's main page shows, and with which dot, countdown
 * or lock. Nearly all tests follow one pattern: change remote settings, tables or the user record,
 * enter the hub, and compare the visible nodes. Entering again after each change matters, as the
 * expectations are about a newly loaded page. Settings, purchases and the clock carry over between
 * the cases of a loop, so a case must set or clear whatever it depends on.
 */
#include "app/remote/RemoteConfigLoader.h"
#include "engine/assets/AssetFiles.h"
#include "engine/ui/CanvasGroup.h"
#include "model/GameFunction.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/hub/main/MainOffers.h"

namespace keld {
namespace {

constexpr double kDay = 24 * 60 * 60;

/// A player in the third chapter, for whom the offers, funds and three-day gift have opened.
class MainButtonsTest : public HubTest {
protected:
    MainButtonsTest() {
        // Chapter 4 is the one being played, so three chapters are behind the player.
        User().mChapterID = 4;
        Remote().mRemoteConfigBattlePass = {true, true};
    }

    // Tells whether the countdown's node is shown. It says nothing of transparency, so a countdown
    // faded out by its canvas group still counts.
    static bool CountsDown(const std::string& box) { return IsShown(box + "/TimeLeft"); }
};

TEST_F(MainButtonsTest, TheThreeDayWindowOpensOnTheFirstVisitAndClosesAfterItsDays) {
    const struct {
        const char* pushRow;
        double daysLater;
        bool bought, buttonShown, countsDown;
    } cases[] = {
        {"ThreeDayGift1|1|4320|0", 0, false, true, true},   {"ThreeDayGift1|1|4320|0", 2, false, true, true},
        {"ThreeDayGift1|1|4320|0", 3, false, false, false}, {"ThreeDayGift1|1|4320|1", 5, false, true, true},
        {"ThreeDayGift1|1|4320|0", 1, true, true, false},
    };
    for (const auto& [pushRow, daysLater, bought, buttonShown, countsDown] : cases) {
        SetTable("ShopGiftPush", "ID|GiftType|LimitDownTime|IsLoopTime", {pushRow});
        // Put back before each case so that the first visit has to stamp a new start. Without it,
        // the stamp of the case before would be kept.
        User().mThreeDayTimeSpan = kNotStarted;
        User().mThreeDayGiftInfos.Clear();
        EnterHub();
        const int64_t stamp = User().mThreeDayTimeSpan;
        EXPECT_NEAR(static_cast<double>(stamp), static_cast<double>(GameFunction::TimestampNow()), 1000) << pushRow;
        // The loop clears the three-day infos but not the shop purchase made here. This case
        // therefore stands last; one added after it would begin with the tier already bought.
        if (bought) {
            User().BuyShopGift(ShopGiftType::ThreeGift, "ThreeDayGift2");
            User().BuyThreeDayGift("ThreeDayGift2");
        }
        // The second visit is the one under test: the first has fixed the start, and the clock now
        // moves on from there. After 2 days the button still counts down, after 3 it is gone.
        LetTimePass(daysLater * kDay);
        EnterHub();
        EXPECT_EQ(User().mThreeDayTimeSpan, stamp) << "a later visit keeps the start";
        EXPECT_EQ(IsShown("NewGift"), buttonShown) << pushRow << " after " << daysLater << " days";
        EXPECT_EQ(CountsDown("NewGift/Countdown"), countsDown) << pushRow << " after " << daysLater << " days";
        // The last column of the row is the loop flag, so a row ending in "1" describes a window
        // that begins again instead of closing.
        const bool loops = std::string_view(pushRow).ends_with("1");
        // In the looping case the countdown node is active, yet its group has an alpha of 0. Both
        // have to be checked, as `CountsDown` alone would report it as visible.
        if (const Node* countdown = World::Find("NewGift/Countdown")) {
            EXPECT_EQ(Found(countdown->Get<CanvasGroup>()).Alpha(), loops ? 0 : 1)
                << "a looping window shows no countdown";
        }
    }
}

TEST_F(MainButtonsTest, AMissingWindowRowIsReportedAndThePageStaysUsable) {
    // The table keeps a row for another gift but none for the three-day gift, so the lookup fails
    // on that row and not on an empty table.
    SetTable("ShopGiftPush", "ID|GiftType|LimitDownTime", {"CarGift|3|60"});
    User().mThreeDayTimeSpan = GameFunction::TimestampNow();
    EnterHub();
    EXPECT_TRUE(LoggedError("ShopGiftPush has no row 'ThreeDayGift1'"));
    EXPECT_TRUE(IsShown("NewGift"));
    EXPECT_EQ(MainOffers::GetThreeDayDownTime(), "");
    // Another button is pressed to show that the failed lookup didn't stop the rest of the page
    // from being set up.
    Press("Idle");
    EXPECT_TRUE(IsOpen(Constant::HangeUpDialog));
}

TEST_F(MainButtonsTest, TheAdPackShowsItsDotOnceEnoughAdsAreWatchedAndItsCountdownBefore) {
    Remote().mRemoteConfigAdPackShow.IsOpenAdGift = true;
    User().AddGiftPushInfo("AdPack_Car");
    ASSERT_NE(User().FirstShopGift(ShopGiftType::AdPack), nullptr);
    for (const int watched : {0, 9, 10}) {
        // Adds only the ads that are missing from the count so far: none, then 9, then 1. The
        // counts have to rise from case to case, since nothing here takes them back.
        while (User().FirstShopGift(ShopGiftType::AdPack)->buyCount < watched)
            User().CountAdPackWatch(ShopGiftType::AdPack, "AdPack_Car");
        EnterHub();
        // The tenth ad makes the pack due. From then on the dot takes the place of the countdown,
        // so exactly one of the two is shown.
        const bool isDue = watched >= 10;
        EXPECT_TRUE(IsShown("AdGift"));
        EXPECT_EQ(IsShown("AdGift/RedDot"), isDue) << watched;
        EXPECT_EQ(CountsDown("AdGift"), !isDue) << watched;
    }
    Remote().mRemoteConfigAdPackShow.IsOpenAdGift = false;
    EnterHub();
    EXPECT_FALSE(IsShown("AdGift"));
}

TEST_F(MainButtonsTest, AdOffersStayAwayFromThoseWhomAVipRightSpares) {
    const struct {
        bool tickets, interstitials, removal;
        VipType card;
        bool showsTickets, showsNoAds;
    } cases[] = {
        {true, true, true, VipType::None, true, true},     {false, true, true, VipType::None, false, true},
        {true, false, true, VipType::None, true, false},   {true, true, false, VipType::None, true, false},
        {true, true, true, VipType::FreeAd, false, false},
    };
    for (const auto& [tickets, interstitials, removal, card, showsTickets, showsNoAds] : cases) {
        Remote().mRemoteConfigAdFreeCard.RvSkipTicketEnable = tickets;
        Remote().mRemoteConfigInterstitialAd.InterstitialAdEnable = interstitials;
        Remote().mRemoteConfigRemoveInterstitialAd.RemoveByDesignatedIAP = removal;
        // Removes the card of an earlier case, so that only the switches and the card of this one
        // decide.
        User().mVipInfoDic.Clear();
        if (card != VipType::None) User().BuyVip(card);
        EnterHub();
        EXPECT_EQ(IsShown("AdTickets"), showsTickets) << tickets << interstitials << removal;
        EXPECT_EQ(IsShown("NoAds"), showsNoAds) << tickets << interstitials << removal;
    }
    // The last case left all switches on. With its card gone too, the purchase is the only thing
    // left that can hide the button.
    User().mVipInfoDic.Clear();
    User().BuyShopGift(ShopGiftType::InorgeInterstitialAD, "InorgeInterstitialAD_1");
    EnterHub();
    EXPECT_FALSE(IsShown("NoAds")) << "once bought";
}

TEST_F(MainButtonsTest, TimedOffersGetButtonsInTheirOrderButTheThreeDayGiftChapterGiftAndAdPackDoNot) {
    // Seven offers are pushed, and only the last four may appear in the strip. The first three are
    // there to prove that they are left out.
    for (const char* giftID : {"ThreeDayGift1", "ChapterGift_4", "AdPack_Car", "CarGift", "Vip_Year_Offer",
                               "RareCardGift", "SixSEquipGift"}) {
        User().AddGiftPushInfo(giftID);
    }
    EnterHub();
    const auto offersIn = [](const char* column) {
        std::vector<std::string> names;
        for (const Node* button : Found(World::Find(column)).Children()) {
            // Inactive children are skipped, so only the buttons a player can see are compared.
            if (button->IsActive()) names.push_back(Found(Found(button->Find("Name")).Get<Label>()).Text());
        }
        return names;
    };
    EXPECT_EQ(offersIn("OfferStrip/Content"),
              (std::vector<std::string>{"Void Runner Pack", "Lifetime Card", "Rare Skill Pack", "Storm Suit Pack"}));
    EXPECT_TRUE(IsShown("LimitGifts"));
}

/// An offer without end counts below zero: it keeps its button, without a countdown.
TEST_F(MainButtonsTest, AnOfferWithoutEndKeepsItsButtonWithoutACountdown) {
    // The three-day row is kept although the test is about the car gift: without it the page would
    // log an error for the missing row.
    SetTable("ShopGiftPush", "ID|GiftType|LimitDownTime", {"ThreeDayGift1|1|4320", "CarGift|3|-1"});
    User().AddGiftPushInfo("CarGift");
    EnterHub();
    // Gives the page's timers two seconds to run, so a button wrongly removed or a countdown
    // wrongly started would show up.
    RunFor(2);
    EXPECT_TRUE(IsShown("OfferStrip/Content/LimitGiftBtnItem"));
    EXPECT_FALSE(IsShown("OfferStrip/Content/LimitGiftBtnItem/TimeLeft"));
}

TEST_F(MainButtonsTest, AButtonWhoseScreenIsMissingIsLockedAndSaysSo) {
    EnterHub();
    for (const auto& [button, screen] : {std::pair{"SevenTask", Constant::SevenDayTaskDialog},
                                         {"Funds", Constant::FundsDialog},
                                         {"NewGift", Constant::ThreeDayDialog}}) {
        // The expectation follows from whether the screen's asset exists. The test thus holds for
        // a screen that is present, which must open, and for one that is missing, which must show
        // the lock and the message.
        const bool missing = !AssetFiles::Exists(screen);
        EXPECT_EQ(IsShown(std::string(button) + "/Lock"), missing) << button;
        Press(button);
        EXPECT_EQ(IsOpen(screen), !missing) << button;
        if (missing) {
            EXPECT_TRUE(Shows("Not open yet")) << button;
        }
        // Closes what this button opened, so that no dialog covers the next button.
        Dialogs().DestroyAllDialog();
        RunFor(kSettle);
    }
}

TEST_F(MainButtonsTest, TheFundsButtonNeedsTheBattlePassTheChapterFundOrTheTalentFund) {
    // The first case has the ad fund alone, which must not bring up the button. In the others
    // exactly one of the three remaining switches is on, proving that each is enough by itself.
    const struct {
        bool pass, chapter, talent, adFund, shown;
    } cases[] = {{false, false, false, true, false},
                 {true, false, false, false, true},
                 {false, true, false, false, true},
                 {false, false, true, false, true}};
    for (const auto& [pass, chapter, talent, adFund, shown] : cases) {
        // All four switches are written in each pass, as the remote settings outlive a visit and
        // the fixture has turned the battle pass on.
        Remote().mRemoteConfigBattlePass.FunctionSwitch = pass;
        Remote().mRemoteConfigLevelFund.FunctionSwitch = chapter;
        Remote().mRemoteConfigTalentFund.FunctionSwitch = talent;
        Remote().mRemoteConfigAdFund.IsOpenAdFund = adFund;
        EnterHub();
        EXPECT_EQ(IsShown("Funds"), shown) << pass << chapter << talent << adFund;
    }
}

}  // namespace
}  // namespace keld
