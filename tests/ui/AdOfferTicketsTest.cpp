/*
 * Tests the screens that sell a way round ads: the ticket shop, the dialog that removes pop-up
 * ads, the sign on a rewarded ad's button and the label that leads to these offers. Remote
 * settings choose which offers appear, so a test sets them before it opens a screen, then buys
 * through taps and compares the tickets held, the dialogs open and whether an interstitial still
 * shows. Player data and settings persist within a test, so loops over cases reset what an earlier
 * case left or measure differences.
 */
#include "cells/AdItem.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "model/operations/Goods.h"
#include "model/rules/shop/Ads.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

/// The shipped ticket packs AdTickets_1 to _3 (10, 30 and 80 tickets) and the removal InorgeInterstitialAD_1.
class AdOfferTicketsTest : public DialogTest {
public:
    // Interstitials are enabled for each test, so when ShowsInterstitial returns false, the cause
    // is a removal or a card and not the setting.
    AdOfferTicketsTest() { Remote().mRemoteConfigInterstitialAd.InterstitialAdEnable = true; }

    static int64_t Tickets() { return Held(Constant::AdFreeCoupons); }
    void SetRemoveType(int type) { Remote().mRemoteConfigRemoveInterstitialAdType.RemoveType = type; }
    void OpenShop() { Open(Constant::ShopInorgeAdDialog); }
    /// Buys a pack in the open shop: several cells have a button "Buy".
    void BuyPack(const std::string& pack) {
        // A missing cell and a button that can't be tapped both leave `point` empty and end in the
        // same message.
        const Node* button = World::Find(pack + "/Buy");
        const auto point = button ? PointToTap(*button) : std::nullopt;
        // ASSERT_TRUE returns from this helper alone, which is why the helper returns void; the
        // calling test goes on and fails at its own checks.
        ASSERT_TRUE(point) << "cannot tap the button of " << pack;
        Input::PushPointerDown(*point);
        Input::PushPointerUp(*point);
        RunFor(kSettle);
    }
    /// Whether an interstitial would be shown now.
    bool ShowsInterstitial() {
        // Asks by really requesting an ad and comparing the count before and after, so each call
        // that returns true also adds an entry to the recorded interstitials.
        const size_t before = Ads().interstitials.size();
        GameFunction::ShowInterstitialAd([](bool) {}, true, "test");
        return Ads().interstitials.size() > before;
    }
};

/// A multiplier that is not a power of two gives a product just under a whole number in single precision: 2.1 x 50
/// is 104.99999. The cell shows what the purchase grants.
TEST_F(AdOfferTicketsTest, APackShowsTheTicketsThatItGrants) {
    // The packs of 3 and 50 are made up so that the multipliers below give fractions.
    AddRows("ShopGift", "GiftID|ProductionId|GiftKind|Name|Price|BuyCount|RewardTypes|RewardIDs|RewardCounts",
            {"Tickets_3|test.tickets_3|12|3 Tickets|99|-1|1|AdFreeCoupons|3",
             "Tickets_50|test.tickets_50|12|50 Tickets|99|-1|1|AdFreeCoupons|50"});
    const struct {
        float multiplier;
        const char* pack;
        const char* shown;
        int64_t granted;
    } cases[] = {
        {0, "AdTickets_2", "x30", 30},
        {1.5f, "Tickets_3", "x4", 4},
        {2.1f, "Tickets_50", "x104", 104},
        {1, "AdTickets_3", "x80", 80},
    };
    // A multiplier of 0 leaves the pack's 30 as it is. Fractions are cut, not rounded: 1.5 x 3 =
    // 4.5 gives 4, and 2.1 x 50 in single precision gives 104.
    for (const auto& [multiplier, pack, shown, granted] : cases) {
        Remote().mRemoteConfigAdSkipTicketPurchaseAmount.AmountMultiplier = multiplier;
        OpenShop();
        EXPECT_EQ(TextOf(std::string(pack) + "/Count"), shown) << pack;
        // Tickets pile up over the cases, so the grant is measured as a difference.
        const int64_t before = Tickets();
        BuyPack(pack);
        EXPECT_EQ(Tickets() - before, granted) << pack;
        EXPECT_EQ(TextOf("Packs/../Held/Count"), std::to_string(Tickets())) << "the count held follows";
        // The rewards lie over the shop and have to be collected before the shop can be closed.
        Press("Collect");
        Press("Close");
    }
}

TEST_F(AdOfferTicketsTest, TheFirstPackBringsTheNewsOfTheRemovalFirstWhenPacksRemoveThePopUps) {
    // Under type 2 a ticket pack also removes the pop-ups, so the shop shows the reminder of that
    // in place of the separate removal offer.
    SetRemoveType(2);
    OpenShop();
    EXPECT_EQ(Sdk().interstitialRemovals, 0);
    EXPECT_TRUE(IsShown("ShopInorgeAdDialog/Panel/Reminder"));
    EXPECT_FALSE(IsShown("ShopInorgeAdDialog/Panel/Removal"));
    BuyPack("AdTickets_1");
    EXPECT_TRUE(IsOpen(Constant::BuyAfterInorgeInterstitialADDialog));
    EXPECT_FALSE(IsOpen(Constant::ShowRewardDialog));
    EXPECT_FALSE(IsShown("ShopInorgeAdDialog/Panel/Reminder"));
    Press("Ok");
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog)) << "the rewards follow the news";
    Press("Collect");

    // The same pack a second time: the pop-ups are already gone, so the rewards come at once
    // without the news.
    BuyPack("AdTickets_1");
    EXPECT_FALSE(IsOpen(Constant::BuyAfterInorgeInterstitialADDialog));
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
    Press("Collect");
    Press("Close");
    // Two packs were bought by now, yet the count went from 0 to 1: the second purchase doesn't
    // tell the publisher again.
    EXPECT_EQ(Sdk().interstitialRemovals, 1) << "the publisher is told to stop the pop-up ads";

    SetRemoveType(1);
    // Forgetting the packs bought makes the next one a first purchase again, so the missing news
    // below comes from the rule and not from the earlier purchases.
    User().mShopGiftInfoDic.Remove(ShopGiftType::AdInorePack);
    OpenShop();
    BuyPack("AdTickets_1");
    EXPECT_FALSE(IsOpen(Constant::BuyAfterInorgeInterstitialADDialog)) << "other rules show the rewards at once";
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
}

TEST_F(AdOfferTicketsTest, TheShopOffersTheRemovalOnlyUnderItsRuleAndUntilThePopUpsAreGone) {
    // The offer needs both type 1 and a player without the ad-free card; types 0 and 2 hide it
    // even without a card.
    const struct {
        int removeType;
        bool hasCard, offered;
    } cases[] = {{1, false, true}, {1, true, false}, {0, false, false}, {2, false, false}};
    for (const auto& [removeType, hasCard, offered] : cases) {
        SetRemoveType(removeType);
        // The card bought in the second case would otherwise still be held in the cases after it.
        User().mVipInfoDic.Clear();
        if (hasCard) User().BuyVip(VipType::FreeAd);
        OpenShop();
        EXPECT_EQ(IsShown("ShopInorgeAdDialog/Panel/Removal"), offered) << removeType << hasCard;
        Press("Close");
    }

    SetRemoveType(1);
    User().mVipInfoDic.Clear();
    OpenShop();
    EXPECT_EQ(TextOf("Removal/Column/Row/Tickets"), "x10");
    // Shows that pop-ups still come before the purchase; without this the check after it would
    // prove nothing.
    EXPECT_TRUE(ShowsInterstitial());
    Press("BuyRemoval");
    EXPECT_TRUE(IsOpen(Constant::BuyAfterInorgeInterstitialADDialog));
    EXPECT_FALSE(IsShown("ShopInorgeAdDialog/Panel/Removal"));
    EXPECT_EQ(TextOf("Held/Count"), "10");
    EXPECT_FALSE(ShowsInterstitial());
    Press("Ok");
    Press("Close");
    // The offer has to be missing from a newly opened shop too, not just hidden in the one where
    // it was bought.
    OpenShop();
    EXPECT_FALSE(IsShown("ShopInorgeAdDialog/Panel/Removal"));
}

TEST_F(AdOfferTicketsTest, TheRemovalDialogSellsOnceAndThenSaysItIsBought) {
    const MessageProbe probe({Constant::MSG_NOTIFY_SIGN_RECIEVE});
    // The store's price is set before the dialog opens, as the button's label is expected to show
    // the store's own text.
    Sdk().prices.Set("keldrimstow.inorgeinterstitialad_1", "$3.99");
    Open(Constant::InorgeInterstitialADDialog);
    EXPECT_EQ(TextOf("InorgeInterstitialADDialog/Panel/Buy"), "$3.99");
    EXPECT_FALSE(IsShown("InorgeInterstitialADDialog/Panel/Owned"));

    // The store now declines: the dialog stays, no message is sent and pop-ups still show.
    Sdk().store.answer = false;
    Press("Buy");
    EXPECT_TRUE(IsOpen(Constant::InorgeInterstitialADDialog)) << "a cancelled purchase changes nothing";
    EXPECT_EQ(probe.Count(Constant::MSG_NOTIFY_SIGN_RECIEVE), 0);
    EXPECT_TRUE(ShowsInterstitial());

    Sdk().store.answer = true;
    Press("Buy");
    EXPECT_FALSE(IsOpen(Constant::InorgeInterstitialADDialog));
    EXPECT_TRUE(IsOpen(Constant::BuyAfterInorgeInterstitialADDialog));
    EXPECT_EQ(probe.Count(Constant::MSG_NOTIFY_SIGN_RECIEVE), 1);
    EXPECT_FALSE(ShowsInterstitial());
    Press("Ok");

    // Opened again, the dialog shows the "Owned" mark where the buy button was.
    Open(Constant::InorgeInterstitialADDialog);
    EXPECT_TRUE(IsShown("InorgeInterstitialADDialog/Panel/Owned"));
    EXPECT_FALSE(IsShown("InorgeInterstitialADDialog/Panel/Buy"));
}

TEST_F(AdOfferTicketsTest, MissingRowsAreLoggedAndTheScreensStayClosable) {
    // SetTable replaces the shipped rows, unlike AddRows, so the removal's row is gone too. The
    // one row left is a ticket pack whose reward columns are empty.
    SetTable("ShopGift", "GiftID|ProductionId|GiftKind|Name|Price|BuyCount|RewardTypes|RewardIDs|RewardCounts",
             {"Empty_Pack|test.empty_pack|12|Nothing|99|-1|||"});
    // Type 1 makes the shop look for the removal's row, which brings the second of the two errors.
    SetRemoveType(1);
    OpenShop();
    // Taken once into a string, as both messages have to be found in the same log.
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("RewardIDs of Empty_Pack"), std::string::npos) << errors;
    EXPECT_NE(errors.find("ShopGift has no row 'InorgeInterstitialAD_1'"), std::string::npos) << errors;
    Press("Close");
    EXPECT_FALSE(Dialogs().IsDialogExist());

    Open(Constant::InorgeInterstitialADDialog);
    EXPECT_TRUE(LoggedError("ShopGift has no row"));
    EXPECT_FALSE(IsShown("InorgeInterstitialADDialog/Panel/Buy"));
    Press("Close");
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

TEST_F(AdOfferTicketsTest, ClosingTheShopRunsItsCallback) {
    int closed = 0;
    Open(Constant::ShopInorgeAdDialog, {{"callBack", std::function<void()>([&] { ++closed; })}});
    Press("Close");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

/// The sign of a rewarded ad's button says whether the next ad is skipped with a ticket, and a ticket is spent so.
TEST_F(AdOfferTicketsTest, AnAdButtonShowsATicketWhileTheNextAdWillBeSkippedWithOne) {
    Open(Constant::CommonGetRewardDialog, {{"adRewardType", AdRewardType::Physical}});
    // Looks the item up anew at each call and answers "none" if there is no item, so a failed
    // check says what was missing.
    const auto sign = [] {
        const AdItem* item = Found(World::Find("Watch")).GetInChildren<AdItem>();
        return item ? Found(item->GetNode().Get<Image>()).Sprite().Name() : std::string("none");
    };
    EXPECT_EQ(sign(), "video");
    // The dialog stays open while the ticket arrives: the sign has to change by itself within the
    // next frames.
    ApiHelper::UpdateProps(Constant::AdFreeCoupons, 1, ShowRewardEffectType::None, PropPosType::none);
    RunFor(0.1f);
    EXPECT_EQ(sign(), "item_ad_ticket");

    Press("Watch");
    EXPECT_TRUE(Ads().rewarded.empty()) << "the ticket stands in for the ad";
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(sign(), "video");

    // Two tickets are held along with the card, so the "video" sign can't come from a lack of
    // tickets.
    ApiHelper::UpdateProps(Constant::AdFreeCoupons, 2, ShowRewardEffectType::None, PropPosType::none);
    User().BuyVip(VipType::FreeAd);
    // Sets the sign up again now that both the tickets and the card are there.
    Found(Found(World::Find("Watch")).GetInChildren<AdItem>()).Init();
    EXPECT_EQ(sign(), "video") << "a card that spares all ads keeps the tickets";
}

}  // namespace
}  // namespace keld

namespace keld {
namespace {

// The label that leads to the ticket shop or to a card, shown while the player has neither tickets
// nor a card that skips ads.
class AdOfferLabelTest : public AdOfferTicketsTest {
public:
    // The chapter and the switch are the same for all tests here, so the differences between cases
    // come from their own flags.
    AdOfferLabelTest() {
        User().mChapterID = 3;
        Remote().mRemoteConfigVipShow.IsOpenAdFreeCardShow = true;
    }
};

TEST_F(AdOfferLabelTest, TheLabelOffersTicketsOrACardAndGoesOnceThePlayerHasEither) {
    const struct {
        bool tickets, weekly, lifetime, holdsTickets, skipsAds;
        /// Null when the label is hidden.
        const char* title;
        /// The card offered; null for the ticket shop.
        const char* card;
    } cases[] = {
        {true, false, false, false, false, "Ad-Skip Ticket", nullptr},
        {true, false, false, true, false, nullptr, nullptr},
        {true, false, false, false, true, nullptr, nullptr},
        {false, true, true, false, false, "Ad-Free Card", "Weekly Ad-Free Card"},
        {false, false, true, false, false, "Ad-Free Card", "Ad-Free Card"},
        {false, false, false, false, false, nullptr, nullptr},
        {false, false, true, true, false, nullptr, nullptr},
        {false, false, true, false, true, nullptr, nullptr},
    };
    // With both cards open the weekly one is offered, as the fourth case shows; holding tickets or
    // skipping ads hides the label whichever offer is open.
    for (const auto& [tickets, weekly, lifetime, holdsTickets, skipsAds, title, card] : cases) {
        // The values go in by position, as lifetime, weekly, tickets: the reverse of the order in
        // the cases above.
        Remote().mRemoteConfigAdFreeCard = {lifetime, weekly, tickets};
        User().mVipInfoDic.Clear();
        if (skipsAds) User().BuyVip(VipType::FreeAd);
        // Sets an absolute count, so the 3 tickets of one case don't reach the next.
        ApiHelper::SetProps(Constant::AdFreeCoupons, holdsTickets ? 3 : 0);
        // Placed after the settings and the player's data are ready, so a fresh label decides for
        // each case.
        Node& label = Place<Component>("Dialog/ShopInorgeAdDialog/VipLabelItem.prefab").GetNode();
        RunFor(0.1f);
        const std::string which = fmt::format("{} {} {} {} {}", tickets, weekly, lifetime, holdsTickets, skipsAds);
        EXPECT_EQ(label.IsActive(), title != nullptr) << which;
        if (title) {
            EXPECT_EQ(TextOf("AdFreeLabel/Back/Title"), title) << which;
            Press("Back");
            EXPECT_TRUE(IsOpen(card ? Constant::VipOneDialog : Constant::ShopInorgeAdDialog)) << which;
            if (card) {
                EXPECT_EQ(TextOf("VipItem/Name"), card) << which;
            }
            Press("Close");
        }
        // Removes the label with its parent, so that the paths of the next case find the new label
        // and not this one.
        label.Parent()->Destroy();
        RunFor(0.1f);
    }
}

TEST_F(AdOfferLabelTest, TheLabelLooksAgainWhenTheShopItOpenedCloses) {
    Remote().mRemoteConfigAdFreeCard = {false, false, true};
    Node& label = Place<Component>("Dialog/ShopInorgeAdDialog/VipLabelItem.prefab").GetNode();
    RunFor(0.1f);
    Press("Back");
    // The tickets arrive while the shop is open. The label keeps its state until the shop closes
    // and then hides.
    ApiHelper::SetProps(Constant::AdFreeCoupons, 5);
    EXPECT_TRUE(label.IsActive());
    Press("Close");
    EXPECT_FALSE(label.IsActive());
}

}  // namespace
}  // namespace keld
