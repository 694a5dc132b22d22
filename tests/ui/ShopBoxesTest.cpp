/*
 * Opens the shop's boxes by key, by diamonds and by ad, and checks that each tap takes exactly the
 * payment its button shows. Tests set keys, diamonds, ad counts and cooldowns in the user record,
 * open the shop and press the buttons, leaving the opening show before the next tap. The fake ads
 * and SDK keep lists of what was asked of them, which proves that an ad was or was not requested.
 * Price rules come from the shipped tables or from rows that a test puts in their place.
 */
#include "engine/ui/Image.h"
#include "support/Found.h"
#include "ui/ShopTest.h"

namespace keld {
namespace {

/// The box pairs of the store, tapped as a player taps them.
class ShopBoxesTest : public ShopTest {
protected:
    // This is the live entry of the record, not a copy, so a test can change a cooldown while the
    // page is open and read the counts after a tap.
    static GoodRuleInfo& Counters(const std::string& boxID) { return Found(User().mGoodRuleInfoDic.Find(boxID)); }

    /// Waits for the opening show to end and leaves it.
    void LeaveShow() {
        ASSERT_TRUE(IsOpen(Constant::ShopBoxRewardDialog));
        // Lets the rewards land before the dialog is closed; otherwise the shop's buttons stay
        // covered for the next step.
        RunFor(2);
        Press("Close");
        EXPECT_FALSE(IsOpen(Constant::ShopBoxRewardDialog));
    }

    int ShownAdOffers(std::string_view placement) const {
        // The cast lets this const method call Sdk(). The reports are then counted by their
        // subject, which holds the ad placement.
        const auto reports = const_cast<ShopBoxesTest*>(this)->Sdk().Reports("OnRewardedVideoButtonShown");
        return static_cast<int>(std::ranges::count(reports, placement, &FakeSdk::Report::subject));
    }
};

TEST_F(ShopBoxesTest, AGearBoxOpensWithItsKeyThenForDiamondsThenTenAtOnceThenByAnAd) {
    // With a single key, the first open takes the key and leaves the diamonds alone, and the
    // second has to pay 260 diamonds.
    User().SetProp("EquipGoldKey", 1);
    User().SetProp(Constant::Diamond_ID, 5000);
    OpenShop();
    ScrollTo("GearBoxes");
    EXPECT_EQ(TextOf("GearOpenOne/Key/Content/Opens"), "X1");
    Press("GearOpenOne");
    EXPECT_EQ(Held("EquipGoldKey"), 0);
    EXPECT_EQ(Held(Constant::Diamond_ID), 5000);
    LeaveShow();

    EXPECT_EQ(TextOf("GearOpenOne/Price/Content/Amount"), "260");
    Press("GearOpenOne");
    EXPECT_EQ(Held(Constant::Diamond_ID), 5000 - 260);
    LeaveShow();

    const std::string tenPrice = TextOf("GearOpenTen/Content/Price");
    // Ten opens at 260 would cost 2600; the shown 2340 is nine tenths of that. The balance is then
    // checked against the text on the button, so the shown and the charged price cannot drift
    // apart.
    EXPECT_EQ(tenPrice, "2340");
    Press("GearOpenTen");
    EXPECT_EQ(Held(Constant::Diamond_ID), 5000 - 260 - std::stoll(tenPrice));
    RunFor(2);
    // Ten pieces of equipment are ten cells: equipment is never merged.
    EXPECT_EQ(Found(World::Find("Rewards")).ChildCount(), 2 * 10);
    LeaveShow();

    EXPECT_EQ(TextOf("GearOpenSecond/Ad/Content/AdsLeft"), "2/2");
    Press("GearOpenSecond");
    EXPECT_EQ(Ads().rewarded, std::vector<std::string>{"shop_equipbox"});
    // adCount holds the ads that are left, so watching one takes it from 2 to 1.
    EXPECT_EQ(Counters("4").adCount, 1);
    LeaveShow();
}

/// A button that leaves its ad layout must not ask for an ad on the next tap, which would cost an ad and the price.
TEST_F(ShopBoxesTest, AButtonThatHasRunOutOfAdsChargesItsPriceWithoutAnAd) {
    User().SetProp(Constant::Diamond_ID, 500);
    // One ad is left, so the first tap uses it up and the second must pay 80 diamonds, leaving
    // 420.
    Counters("4").adCount = 1;
    OpenShop();
    ScrollTo("GearBoxes");
    Press("GearOpenSecond");
    LeaveShow();
    ASSERT_TRUE(IsShown("GearOpenSecond/Price"));
    Press("GearOpenSecond");
    EXPECT_EQ(Ads().rewarded.size(), 1u);
    EXPECT_EQ(Held(Constant::Diamond_ID), 500 - 80);
}

TEST_F(ShopBoxesTest, DuringTheAdCooldownTheButtonCountsDownAndShowsNoAd) {
    OpenShop();
    ScrollTo("GearBoxes");
    EXPECT_TRUE(IsShown("GearOpenSecond/Ad/RedDot"));
    Counters("4").adCD = 90;
    // A single frame must be enough for the open page to pick up the new cooldown: 90 seconds read
    // 01:30.
    Frames(1);
    EXPECT_EQ(TextOf("GearOpenSecond/Ad/Content/Cooldown"), "01:30");
    EXPECT_FALSE(IsShown("GearOpenSecond/Ad/Content/AdsLeft"));
    EXPECT_FALSE(IsShown("GearOpenSecond/Ad/RedDot"));
    RunFor(2.5f);
    // The text always has two digits on each side here, so comparing strings also compares times.
    // After 2.5 seconds of the 90, it must be below 01:29.
    EXPECT_LT(TextOf("GearOpenSecond/Ad/Content/Cooldown"), "01:29");
    Press("GearOpenSecond");
    EXPECT_TRUE(Ads().rewarded.empty());
    EXPECT_TRUE(Shows("cd"));
    // The refused tap must leave both ads in place.
    EXPECT_EQ(Counters("4").adCount, 2);
}

/// The daily chest's ad button: an ad watched during the cooldown would be spent on an opening that is refused.
TEST_F(ShopBoxesTest, TheDailyChestShowsNoAdDuringItsCooldown) {
    Remote().mRemoteConfigShop.IsOpenNewBrickChest = true;
    Counters("5") = {.shopID = "5", .freeCount = 0, .adCount = 1, .adCD = 100};
    OpenShop();
    ASSERT_TRUE(IsShown("DailyAd"));
    EXPECT_EQ(TextOf("DailyAd"), "1/1");
    Press("DailyAd");
    EXPECT_TRUE(Shows("cd"));
    EXPECT_TRUE(Ads().rewarded.empty());

    // The page stays open: the same button must work as soon as the cooldown is over.
    Counters("5").adCD = 0;
    Press("DailyAd");
    // The placement is compared to the letter, including the space at its end.
    EXPECT_EQ(Ads().rewarded, std::vector<std::string>{"shop_skillbox_1 "});
    LeaveShow();
    EXPECT_EQ(Counters("5").adCount, 0);
}

TEST_F(ShopBoxesTest, AKeyButtonShowsTheKeysAndWhatATapOpens) {
    // With a limit of -1 the tap opens with the full twelve keys. With a limit of 5 the button is
    // expected to offer one open and one key, and without keys it reads X1 and 0 on a grey button.
    const struct {
        int64_t keys;
        int useLimit;
        const char *opens, *held;
    } cases[] = {{12, -1, "X12", "12"}, {12, 5, "X1", "1"}, {0, -1, "X1", "0"}};
    for (const auto& [keys, useLimit, opens, held] : cases) {
        // The rule table is replaced before the shop is opened. The rows for the other boxes are
        // there because the same page shows their buttons too.
        SetTable("ShopBuyRule",
                 "GoodsID|Type|ExclusivePropID|ExclusivePropCounts|LimitUseExclusivePropCount|AdCount|CommonPropID|"
                 "CommonPropCount",
                 {"1|1|CardGoldKey|1|" + std::to_string(useLimit) + "|0||0", "2|1|CardSilverKey|1|-1|2|Diamond|80",
                  "3|1|EquipGoldKey|1|-1|0|Diamond|260", "4|1|EquipSilverKey|1|-1|2|Diamond|80",
                  "5|1|CardGoldKey|1|-1|1||0"});
        User().SetProp("CardGoldKey", keys);
        OpenShop();
        EXPECT_EQ(TextOf("SkillOpenOne/Key/Content/Opens"), opens) << keys << " " << useLimit;
        EXPECT_EQ(TextOf("SkillOpenOne/Key/Held"), held) << keys << " " << useLimit;
        EXPECT_EQ(
            Found(Found(World::Find("SkillOpenOne")).Get<Image>()).Sprite().Path().find("grey") != std::string::npos,
            keys == 0);
        // Leaving the shop makes the next pass fill the page again from its own table.
        Press("MainTab");
    }
}

TEST_F(ShopBoxesTest, TheTenOpenPriceIsWhatTenOpensCost) {
    // The discount applies to the sum of ten opens and fractions are dropped at the end: 7 times
    // 10 times 0.95 is 66.5, so 66. Rounding each single open first would give 60 or 70.
    const struct {
        int64_t price;
        const char* discount;
        const char* shown;
    } cases[] = {{300, "0.8", "2400"}, {7, "0.95", "66"}};
    for (const auto& [price, discount, shown] : cases) {
        SetTable(
            "ShopBuyRule",
            "GoodsID|Type|ExclusivePropID|ExclusivePropCounts|LimitUseExclusivePropCount|CommonPropID|CommonPropCount",
            {"1|1|CardGoldKey|1|-1|Diamond|" + std::to_string(price), "2|1|CardSilverKey|1|-1|Diamond|80",
             "3|1|EquipGoldKey|1|-1|Diamond|260", "4|1|EquipSilverKey|1|-1|Diamond|80", "5|1|CardGoldKey|1|-1||0"});
        SetConfig({{"SkillBox10BuyDiscount", discount}});
        User().SetProp(Constant::Diamond_ID, 10000);
        OpenShop();
        EXPECT_EQ(TextOf("SkillOpenTen/Content/Price"), shown);
        Press("SkillOpenTen");
        EXPECT_EQ(Held(Constant::Diamond_ID), 10000 - std::stoll(shown));
        LeaveShow();
        Press("MainTab");
    }
}

TEST_F(ShopBoxesTest, AVisibleAdOfferIsReportedOnceEachTimeThePageIsFilled) {
    OpenShop();
    EXPECT_EQ(ShownAdOffers("shop_skillbox_2"), 1);
    // A change of props updates the open page but must not count as a new showing of the offer.
    User().SetProp(Constant::Gold_ID, 1);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
    EXPECT_EQ(ShownAdOffers("shop_skillbox_2"), 1);
    // Going to the main page and back fills the shop again, so the same offer is reported a second
    // time.
    Press("MainTab");
    Press("ShopTab");
    RunFor(1);
    EXPECT_EQ(ShownAdOffers("shop_skillbox_2"), 2);
}

TEST_F(ShopBoxesTest, TheGuaranteedEpicCountsDownOnTheGearPairOnlyWithoutThePool) {
    // With the pool switched off, the plain gear pair takes the place of the pool's pair, and the
    // countdown is on its first card.
    SetConfig({{"SEquipPoolOpen", "0"}});
    // Three opens already made leave seven, so the guarantee runs over ten opens.
    User().mBuyEquipShopCount = 3;
    OpenShop();
    ScrollTo("GearBoxes");
    EXPECT_TRUE(IsShown("GearPair"));
    EXPECT_FALSE(IsShown("PoolGearPair"));
    EXPECT_FALSE(IsShown("SGearPool"));
    EXPECT_EQ(TextOf("GearPair/First/Card/Epic"),
              "Get <color=#9753E6>Epic</color> equipment in <color=#9753E6>7</color> open(s)");
    EXPECT_FALSE(IsShown("SkillPair/First/Card/Epic"));
}

}  // namespace
}  // namespace keld
