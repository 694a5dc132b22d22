/*
 * Checks the dialogs that offer cards and push offers: which cards are listed, the daily treat,
 * the countdown and discount of an offer, and what happens without a valid card. Each test sets
 * remote switches or the player record, opens a dialog by name and reads its texts. A purchase is
 * followed only as far as the product ID that reaches the SDK.
 */
#include "cells/VipItem.h"
#include "support/DialogTest.h"
#include "support/Found.h"
#include "support/MissingKeys.h"

namespace keld {
namespace {

using VipDialogsTest = DialogTest;

// A bought card is listed even when its switch is off, and the other ad-free card is then left
// out. Purchases are not undone between cases, so those without one come first, and the last case
// also carries the weekly card bought in the fourth.
TEST_F(VipDialogsTest, AdFreeCardsAreListedBySwitchesAndOwnership) {
    const struct {
        RemoteConfigAdFreeCard switches;
        VipType bought;
        bool listsLifetime, listsWeekly;
    } cases[] = {
        {{true, true, false}, VipType::None, true, true},    {{false, true, false}, VipType::None, false, true},
        {{true, true, true}, VipType::None, false, false},   {{true, false, false}, VipType::FreeAdWeek, false, true},
        {{false, true, true}, VipType::FreeAd, true, false},
    };
    for (const auto& [switches, bought, listsLifetime, listsWeekly] : cases) {
        Remote().mRemoteConfigAdFreeCard = switches;
        if (bought != VipType::None) User().BuyVip(bought);
        Open(Constant::ShopVipDialog);
        std::vector<std::string> names;
        for (const VipItem* card : Found(World::Find("Cards")).GetAllInChildren<VipItem>())
            names.push_back(Found(Found(card->GetNode().Find("Name")).Get<Label>()).Text());
        // These two are listed in every case, and the order counts: ad-free cards follow them,
        // lifetime before weekly.
        std::vector<std::string> expected = {"Monthly Card", "Lifetime Card"};
        if (listsLifetime) expected.push_back("Ad-Free Card");
        if (listsWeekly) expected.push_back("Weekly Ad-Free Card");
        EXPECT_EQ(names, expected);
        Press("Close");
    }
}

TEST_F(VipDialogsTest, TheDailyTreatIsClaimedOnce) {
    Open(Constant::ShopVipDialog);
    const int64_t gold = Held("Gold");
    const std::string timeLeft = TextOf("DailyTreat/Column/Row");
    Press("ClaimFree");
    Press("Collect");
    // A second press, on the button that has replaced the first, must add nothing to the 200 gold.
    Press("ClaimedFree");
    EXPECT_EQ(Held("Gold"), gold + 200);
    // The times are compared as text, which works while both have the same layout; the presses
    // above must take long enough for the shown time to change.
    EXPECT_LT(TextOf("DailyTreat/Column/Row"), timeLeft);
}

TEST_F(VipDialogsTest, APushOfferSellsItsOwnProductAndCountsDownOnlyWhenItEnds) {
    User().AddGiftPushInfo("Vip_Year_Offer");
    Open(Constant::VipOneDialog, {{"vipID", "Vip_Year_Offer"}, {"isNotifyPushGift", false}});
    EXPECT_EQ(TextOf("Discount"), "<color=#F9FE4D>30%</color> Off");
    EXPECT_TRUE(IsShown("VipOneDialog/Panel/TimeLeft"));
    // Lets the offer run out while its dialog is open; the countdown then has just over a second
    // to disappear.
    Found(User().mGiftPushInfos.Find("Vip_Year_Offer")).limitTime = -60;
    RunFor(1.1f);
    EXPECT_FALSE(IsShown("VipOneDialog/Panel/TimeLeft"));

    // The button still works after the countdown is gone, and it asks for the offer's own ID.
    Press("Buy");
    ASSERT_EQ(Sdk().purchases.size(), 1u);
    EXPECT_EQ(Sdk().purchases[0], "Vip_Year_Offer");
}

/// The discount is one text with the figure in it, so that a language may put the figure after the word.
TEST_F(VipDialogsTest, ADiscountIsTranslatedAsAWhole) {
    const MissingKeys speaksTheTable;
    User().AddGiftPushInfo("Vip_Year_Offer");
    for (const auto& [language, discount] : {std::pair{"ENGLISH", "<color=#F9FE4D>30%</color>\nOff"},
                                             std::pair{"SIMPLIFIED CHINESE", "立省\n<color=#F9FE4D>30%</color>"}}) {
        // Set before the dialog opens, so that its texts are filled in with this language.
        Localization::forcedLanguage() = language;
        Open(Constant::VipOneDialog, {{"vipID", "Vip_Year_Offer"}, {"isNotifyPushGift", false}});
        EXPECT_EQ(TextOf("Discount"), discount);
        Press("Close");
    }
}

// No vipID is passed, so the lookup finds no row. The dialog must still close and call back. The
// callback writes to a local variable by reference, so it has to run before the test ends.
TEST_F(VipDialogsTest, AnUnknownCardLeavesTheDialogClosable) {
    bool toldOfClosing = false;
    Open(Constant::VipOneDialog, {{"callBack", std::function<void()>([&] { toldOfClosing = true; })}});
    EXPECT_TRUE(LoggedError("ShopVip has no row"));
    Press("Close");
    EXPECT_TRUE(toldOfClosing);
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

}  // namespace
}  // namespace keld
