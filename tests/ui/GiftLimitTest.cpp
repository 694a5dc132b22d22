#include "engine/ui/Image.h"
#include "support/DialogTest.h"
#include "support/Found.h"
#include "ui/shop/gifts/OfferTime.h"

namespace keld {
namespace {

/// The shipped timed offers.
class GiftLimitTest : public DialogTest {
protected:
    GiftLimitTest() {
        User().mChapterID = 8;
        Sdk().prices.Set("keldrimstow.cargift", "$9.99");
        Sdk().prices.Set("keldrimstow.rarecardgift", "$2.99");
    }

    // Matches the whole node name and leaves hidden nodes out. The cast turns the signed count of
    // the algorithm into the int that the expectations compare with.
    static int CountShown(const std::string& name) {
        return static_cast<int>(
            std::ranges::count_if(VisibleUi(), [&](const VisibleNode& shown) { return shown.node->Name() == name; }));
    }
};

/// A pack whose contents were rolled into its offer would sell nothing once the offer is gone.
TEST_F(GiftLimitTest, APackWithRolledContentsIsSoldOutOnceItsOfferIsGone) {
    // The same rule has to hold in both places that sell the pack, the list and the single offer.
    for (const bool fromList : {false, true}) {
        User().AddGiftPushInfo("RareCardGift");
        if (fromList) {
            Open(Constant::ShopLimitGiftListDialog);
        } else {
            Open(Constant::ShopLimitGiftDialog, {{"giftID", "RareCardGift"}});
        }
        // The offer goes while the dialog is already open, so the state has to be looked up when
        // Buy is pressed and not just when the dialog is filled.
        User().RemoveGiftPush("RareCardGift");
        Press("Buy");
        EXPECT_TRUE(Shows("Sold Out")) << fromList;
        EXPECT_TRUE(Sdk().purchases.empty()) << fromList;
        Dialogs().DestroyAllDialog();
        RunFor(kSettle);
    }
}

TEST_F(GiftLimitTest, ACarLeadsTheOfferDrivingInPlaceOfItsCell) {
    User().AddGiftPushInfo("CarGift");
    // Read before the dialog opens, because opening it is what raises the count. The raise happens
    // even though isNotifyPushGift is passed as false.
    const int pushes = Found(User().mGiftPushInfos.Find("CarGift")).pushTimes;
    Open(Constant::ShopLimitGiftDialog, {{"giftID", "CarGift"}, {"isNotifyPushGift", false}});
    EXPECT_TRUE(IsShown("OpenMainMsg/Car"));
    EXPECT_FALSE(IsShown("MainReward"));
    EXPECT_EQ(TextOf("MainName"), "Void Runner");
    EXPECT_EQ(CountShown("Goods"), 3) << "the car is among the rewards too";
    EXPECT_EQ(TextOf("Was"), "$49.99");
    EXPECT_EQ(Found(User().mGiftPushInfos.Find("CarGift")).pushTimes, pushes + 1) << "the parameter counts by presence";

    Press("Buy");
    EXPECT_EQ(Sdk().purchases, std::vector<std::string>{"CarGift"});
    EXPECT_FALSE(IsOpen(Constant::ShopLimitGiftDialog));
    // A successful purchase closes the dialog and also takes the offer out of the record.
    EXPECT_FALSE(User().mGiftPushInfos.Contains("CarGift"));
}

TEST_F(GiftLimitTest, TheOffersGlowBreathesOutAndInForAsLongAsItIsShown) {
    User().AddGiftPushInfo("CarGift");
    Open(Constant::ShopLimitGiftDialog, {{"giftID", "CarGift"}});
    const auto alpha = [] { return Found(Found(World::Find("Main/Rays")).Get<Image>()).GetColor().a; };
    // Opening has already used up kSettle of the first fall, so it is subtracted to land on 1.2 s.
    RunFor(1.2f - kSettle);
    EXPECT_NEAR(alpha(), 0.2f, 0.02f) << "out in 1.2 s";
    RunFor(1.2f);
    EXPECT_NEAR(alpha(), 0.6f, 0.02f) << "and in again";
    // Half of the second fall. An even fall from 0.6 to 0.2 would stand near 0.4 here, and the
    // bound of 0.5 shows that the glow did not stop after one round.
    RunFor(0.6f);
    EXPECT_LT(alpha(), 0.5f) << "for ever";
}

TEST_F(GiftLimitTest, FormerPricesAreDollarsWithoutForcedDecimals) {
    // Amounts are in cents. Whole dollars lose their decimals, so 100 reads $1, while 499 keeps
    // both and reads $4.99.
    for (const auto& [cents, text] : {std::pair{100, "$1"}, {499, "$4.99"}, {3199, "$31.99"}, {0, "$0"}})
        EXPECT_EQ(FormerPrice(cents), text) << cents;
}

TEST_F(GiftLimitTest, AnOfferWithoutEndShowsNoCountdown) {
    // A LimitDownTime of -1 stands for no end, so there is no time left to show; the three rewards
    // are still listed.
    SetTable("ShopGiftPush", "ID|GiftType|LimitDownTime", {"CarGift|3|-1"});
    User().AddGiftPushInfo("CarGift");
    Open(Constant::ShopLimitGiftDialog, {{"giftID", "CarGift"}});
    EXPECT_FALSE(IsShown("TimeLeft"));
    EXPECT_EQ(CountShown("Goods"), 3);
}

TEST_F(GiftLimitTest, TheListLeavesOutTheThreeDayGiftAndTheAdPackAndMarksWhatIsSoldOut) {
    // Four offers are added and two of them have no place in the list, which leaves the two rows
    // counted below.
    for (const char* giftID : {"ThreeDayGift1", "AdPack_Car", "CarGift", "OneSEquipGift"})
        User().AddGiftPushInfo(giftID);
    User().BuyShopGift(ShopGiftType::RewardTrueGift, "OneSEquipGift");
    Open(Constant::ShopLimitGiftListDialog);
    EXPECT_EQ(CountShown("LimitGiftItem"), 2);
    EXPECT_TRUE(Shows("Sold Out")) << "bought out before the list opened";

    // The other row is sold out already, so this purchase is the one of CarGift.
    Press("Buy");
    Press("Collect");
    EXPECT_EQ(Sdk().purchases, std::vector<std::string>{"CarGift"});
    RunFor(2);
    EXPECT_EQ(CountShown("LimitGiftItem"), 2) << "the bought row stays";
    Press("Buy");
    EXPECT_EQ(Sdk().purchases.size(), 1u) << "a second tap only says it is sold out";
    // Sets the end of the offer far in the past. The open list has to notice this by itself while
    // time runs, and it drops this row but keeps the one just bought.
    Found(User().mGiftPushInfos.Find("OneSEquipGift")).limitTime = 1;
    RunFor(3);
    EXPECT_EQ(CountShown("LimitGiftItem"), 1) << "a row whose time ran out goes";
}

TEST_F(GiftLimitTest, TheSixPieceOfferShowsEveryPieceAsEquipment) {
    User().AddGiftPushInfo("SixSEquipGift");
    Open(Constant::SixSEquipGiftPushDialog, {{"giftID", "SixSEquipGift"}, {"isNotifyPushGift", true}});
    EXPECT_EQ(CountShown("Equip"), 6);
    EXPECT_EQ(CountShown("Special"), 6) << "all S pieces";
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::SixSEquipGiftPushDialog));
}

}  // namespace
}  // namespace keld
