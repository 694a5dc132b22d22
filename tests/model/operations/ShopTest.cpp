/*
 * Runs shop purchases and reward claims through ApiHelper and checks the reply, the player's
 * record and the reported gains and costs. A priced purchase takes two steps: the request leaves
 * the reply open, and AnswerStore then completes or refuses it. Free goods and refusals that need
 * no payment are answered within the request itself. Tests write record fields directly to reach a
 * state that would otherwise take days or ads.
 */
#include "model/SmallGameTest.h"

namespace keld {
namespace {

class ShopTest : public SmallGameTest {
protected:
    /// Asks for a gift and has the store accept the payment.
    void Buy(const std::string& giftID) {
        ApiHelper::BuyShopGift(giftID, "", Reply());
        AnswerStore(true);
    }
};

TEST_F(ShopTest, ADailyOfferIsDiscountedAndLimited) {
    User().mDailyShopGoodInfoDic["Daily"].discount = 0.4f;
    // One short of the price of 60. With 200 more the player holds 259, pays 60 and keeps 199.
    Give({{"Diamond", 59}});
    ApiHelper::BuyShopGood("Daily", Reply());
    EXPECT_TRUE(Refused("PropNoEnoughDialog(Diamond)"));
    Give({{"Diamond", 200}});
    ApiHelper::BuyShopGood("Daily", Reply());
    EXPECT_TRUE(Done("Gold:500"));
    EXPECT_EQ(TakeReported(), "-60 daily_offers, +500 daily_offers");
    // The refused attempt before it is not counted.
    EXPECT_EQ(TaskProgress(TaskType::DaySpecailBuyX), 1);
    ApiHelper::BuyShopGood("Daily", Reply());
    EXPECT_TRUE(Refused("Purchase Limit Reached"));
    ApiHelper::BuyShopGood("Hollow", Reply());
    EXPECT_TRUE(RefusedForBadRow());

    // The first refresh lifts the purchase limit, so the offer sells again; the second finds no
    // refresh left.
    ApiHelper::RefreshDayShopGold();
    ApiHelper::BuyShopGood("Daily", Reply());
    EXPECT_TRUE(Done("Gold:500"));
    ApiHelper::RefreshDayShopGold(Reply());
    EXPECT_TRUE(Refused("No Refreshes"));
}

TEST_F(ShopTest, APricedGiftArrivesWhenTheStoreHasBeenPaid) {
    ApiHelper::BuyShopGift("Gems", "", Reply());
    // The reply stays open until the store answers, so nothing may be delivered or refused yet.
    EXPECT_EQ(mCode, std::nullopt);
    AnswerStore(false);
    EXPECT_TRUE(Refused());

    // The failed payment did not use up the larger first purchase: the first paid one gives 200,
    // the next 100.
    Buy("Gems");
    EXPECT_TRUE(Done("Diamond:200"));
    Buy("Gems");
    EXPECT_TRUE(Done("Diamond:100"));
    EXPECT_EQ(TakeReported(), "+200 gems_pack/gems, +100 gems_pack/gems");

    // Scales the coupons delivered: a base of 10 gives 15 at 1.5.
    Remote().mRemoteConfigAdSkipTicketPurchaseAmount.AmountMultiplier = 1.5f;
    Buy("Coupons");
    EXPECT_TRUE(Done("AdFreeCoupons:15"));
}

TEST_F(ShopTest, GiftsAreLimitedByChapterCountAndDay) {
    ApiHelper::BuyShopGift("Chapter2", "", Reply());
    EXPECT_TRUE(Refused("Unlock through 2 chapter"));
    User().mChapterID = 2;
    Buy("Chapter2Sale");
    // Only Chapter2Sale was bought, yet both are now refused, so the two offers share one purchase
    // count.
    for (const char* giftID : {"Chapter2", "Chapter2Sale"}) {
        ApiHelper::BuyShopGift(giftID, "", Reply());
        EXPECT_TRUE(Refused("no buy count")) << giftID;
    }
    ApiHelper::BuyShopGift("FreeGems", "", Reply());
    EXPECT_TRUE(Done("Diamond:5"));
    ApiHelper::BuyShopGift("FreeGems", "", Reply());
    EXPECT_TRUE(Refused("Sold Out"));
}

TEST_F(ShopTest, TheStoreIsNotAskedForWhatCannotBeDelivered) {
    // No AnswerStore follows in this test: the refusal has to come from the request, before the
    // player could pay.
    for (const char* giftID : {"Unknown", "Short", "CardlessVip"}) {
        ApiHelper::BuyShopGift(giftID, "", Reply());
        EXPECT_TRUE(RefusedForBadRow()) << giftID;
    }
    ApiHelper::BuyShopVip(VipType::Year, 0, Reply());
    EXPECT_TRUE(RefusedForBadRow());
    // The number selects the card's offer. FreeAd sells at 0 but has nothing at 1, while the
    // monthly card has MonthSale there.
    ApiHelper::BuyShopVip(VipType::FreeAd, 1, Reply());
    EXPECT_TRUE(RefusedForBadRow());
    ApiHelper::BuyFund("Unknown", FundsType::Ad, Reply());
    EXPECT_TRUE(RefusedForBadRow());
}

TEST_F(ShopTest, APushedGiftGivesWhatItShowedOrItsRowWhenTheOfferHasGone) {
    // The shown goods differ from the gift's row on purpose: Axe@2 proves that the offer was used,
    // and Sword@3, once the purchase has removed the offer, that the row was.
    User().mGiftPushInfos["Pushed"].mGoodInfos = {GoodsInfo::OfShownEquip("Axe", "2")};
    Buy("Pushed");
    EXPECT_TRUE(Done("Axe@2"));
    EXPECT_TRUE(User().mGiftPushInfos.Empty());
    Buy("Pushed");
    EXPECT_TRUE(Done("Sword@3"));
}

TEST_F(ShopTest, AVipCardPaysDailyUntilItExpiresAndCanThenBeBoughtAgain) {
    ApiHelper::RecieveShopVipDayReward(VipType::Month, Reply());
    EXPECT_TRUE(Refused("Not Purchased"));
    ApiHelper::BuyShopVip(VipType::Month, 0, Reply());
    AnswerStore(true);
    EXPECT_TRUE(Done("Diamond:300"));

    // On day 29 the card still runs, and it blocks the offer at 1 as well, although it was bought
    // through the offer at 0.
    LetTimePass(29 * kDay);
    ApiHelper::BuyShopVip(VipType::Month, 1, Reply());
    EXPECT_TRUE(Refused("Already Purchased"));
    ApiHelper::RecieveShopVipDayReward(VipType::Month, Reply());
    EXPECT_TRUE(Done("Diamond:10"));
    ApiHelper::RecieveShopVipDayReward(VipType::Month, Reply());
    EXPECT_TRUE(Refused("have recieved reward"));

    LetTimePass(kDay);
    // Clears the claim made a day earlier, so that the refusal can only come from the card's
    // expiry at 30 days.
    User().mVipInfoDic[VipType::Month].dayRewardSign = 0;
    ApiHelper::RecieveShopVipDayReward(VipType::Month, Reply());
    EXPECT_TRUE(Refused("Not Purchased"));
    ApiHelper::BuyShopVip(VipType::Month, 1);
    EXPECT_EQ(AnswerStore(true), "MonthSale");
    EXPECT_TRUE(User().IsVipCardRunning(VipType::Month));
}

TEST_F(ShopTest, TheAdFreeCardSwitchesPremiumOnAndIsSoldOnlyOnce) {
    ApiHelper::BuyShopVip(VipType::FreeAd, 0);
    AnswerStore(true);
    EXPECT_TRUE(Sdk().premium);
    // Far beyond the monthly card's 30 days, to show that this card does not run out.
    LetTimePass(1000 * kDay);
    ApiHelper::BuyShopVip(VipType::FreeAd, 0, Reply());
    EXPECT_TRUE(Refused("Already Purchased"));
}

TEST_F(ShopTest, RestoringRecordsWithoutGrantingAndLeavesAHeldCardAlone) {
    ApiHelper::RestoreShopGood("store.fund");
    ApiHelper::RestoreShopGood("store.month");
    ApiHelper::RestoreShopGood("store.gems");
    EXPECT_TRUE(User().mBuyFundsDic.Contains("Fund"));
    // The month card and the gems would both have brought diamonds if they had been bought.
    EXPECT_EQ(Held("Diamond"), 0);
    // The claim and the minute that follows make a second registration visible: it would reset the
    // claim or move the card's start, and the record's text would differ.
    ApiHelper::RecieveShopVipDayReward(VipType::Month);
    LetTimePass(60);
    const std::string before = RecordText();
    ApiHelper::RestoreShopGood("store.month");
    EXPECT_EQ(RecordText(), before);
}

TEST_F(ShopTest, AThreeDayGiftPaysOneDayAtATime) {
    ApiHelper::ThreeDayGiftSignIn("Days", Reply());
    EXPECT_TRUE(Refused("Get 3-Day rewards after purchase"));
    Buy("Days");
    ApiHelper::ThreeDayGiftSignIn("Days");
    EXPECT_EQ(TakeReported(), "+1 three_gift/days_0, +11 three_gift/days_1");
    ApiHelper::ThreeDayGiftSignIn("Days", Reply());
    EXPECT_TRUE(Refused("Claimed Today"));
    // Stands in for the next day. Without it the refusal would be for today's claim and not for
    // the rewards having run out.
    User().mThreeDayGiftInfos["Days"].isSigin = false;
    ApiHelper::ThreeDayGiftSignIn("Days", Reply());
    EXPECT_TRUE(Refused("3-Day Rewards Ended"));
}

TEST_F(ShopTest, AnAdPackCountsAdsOnlyWhileOnOfferAndIsUsedUpByItsClaim) {
    User().mShopGiftInfoDic[ShopGiftType::AdPack]["AdPack"].shopID = "AdPack";
    // With no pushed offer this call neither replies nor counts. The pack needs two ads, so had it
    // counted, the claim after the next call would already succeed.
    ApiHelper::AdGiftAddCount(Reply());
    EXPECT_EQ(mCode, std::nullopt);
    User().mGiftPushInfos["AdPack"].giftID = "AdPack";
    ApiHelper::AdGiftAddCount();
    ApiHelper::RecieveAdPack("AdPack", Reply());
    EXPECT_TRUE(Refused("Watch an ad anywhere to claim reward"));

    Give({{"AdFreeCoupons", 1}});
    // The second count comes from showing a rewarded ad, not from a direct call, which proves that
    // ads shown elsewhere feed the pack.
    GameFunction::ShowRewardAd("anywhere");
    ApiHelper::RecieveAdPack("AdPack", Reply());
    EXPECT_TRUE(Done());
    EXPECT_EQ(User().mOnWarCarID, "GiftCar");
    EXPECT_TRUE(User().mGiftPushInfos.Empty());
    ApiHelper::RecieveAdPack("AdPack", Reply());
    EXPECT_TRUE(Refused());
}

TEST_F(ShopTest, AGiftWhoseCarTheTablesLackIsNeitherSoldNorClaimed) {
    SetTable("Car", "ID", {"Starter"});
    // Enough ads for the claim, so the refusal must come from the missing car.
    User().mShopGiftInfoDic[ShopGiftType::AdPack]["AdPack"].buyCount = 2;
    ApiHelper::RecieveAdPack("AdPack", Reply());
    EXPECT_TRUE(RefusedForBadRow());

    // The car is reached through the reward's key, so the request has to look past the gift's own
    // row before the store is asked.
    AddRows("ShopGift", "GiftID|GiftKind|Price|BuyCount|FirstRewardType|FirstRewardID|FirstRewardCount",
            {"WithCar|6|1|1|1|GiftCarKey|1"});
    ApiHelper::BuyShopGift("WithCar", "", Reply());
    EXPECT_TRUE(RefusedForBadRow());
}

TEST_F(ShopTest, AFundPaysEveryDueStepAtOnceAndItsSecondTrackOnlyToBuyers) {
    User().mChapterID = 7;
    ApiHelper::RecieveFreeFund(FundsType::Chapter, "", Reply());
    EXPECT_TRUE(Done("Gold:8"));
    EXPECT_EQ(TakeReported(), "+8 chapter_fund_free/chapter_founds_free_3_5");
    // Nothing is flagged although the second track has steps due, because the fund is not bought
    // yet. After the purchase the same call returns true.
    EXPECT_FALSE(GameFunction::IsRedFunds(FundsType::Chapter));
    // Both give the same tip for different reasons: the free steps are already taken, and the
    // second track is not bought.
    for (const auto claim : {ApiHelper::RecieveFreeFund, ApiHelper::RecieveAdvanceFund}) {
        claim(FundsType::Chapter, "", Reply());
        EXPECT_TRUE(Refused("No rewards available"));
    }

    ApiHelper::BuyFund("Fund", FundsType::Chapter);
    AnswerStore(true);
    EXPECT_TRUE(GameFunction::IsRedFunds(FundsType::Chapter));
    ApiHelper::RecieveAdvanceFund(FundsType::Chapter, "", Reply());
    EXPECT_TRUE(Done("Diamond:80"));
    ApiHelper::BuyFund("Fund", FundsType::Chapter, Reply());
    EXPECT_TRUE(Refused("Sold Out"));
    ApiHelper::RecieveFreeFund(FundsType::Ad, "", Reply());
    EXPECT_TRUE(Refused("No rewards available"));
}

TEST_F(ShopTest, TheBattlePassPaysEachStepOfItsPaidTrackOnceAndApartFromTheFreeOne) {
    AddRows("ShopGift", "GiftID|GiftKind|Price|BuyCount|ProductionId", {"Pass|9|1|1|store.pass"});
    // Each step asks for 100 on top of the one before. A score of 150 reaches s1 but not s2, which
    // needs 200; 250 reaches both.
    SetTable("ShopFunds",
             "UniqID|ShopID|FundsType|UnlockConditional|FreeRewardTypes|FreeRewardIDs|FreeRewardCounts|"
             "AdvancedRewardTypes|AdvancedRewardIDs|AdvancedRewardCounts",
             {"s1|Pass|3|100|1|Gold|1|1|Diamond|10", "s2|Pass|3|100|1|Gold|2|1|Diamond|20"});
    Give({{Constant::TaskScore, 150}});
    ApiHelper::BuyFund("Pass", FundsType::Score);
    AnswerStore(true);
    ASSERT_TRUE(User().mBuyFundsDic.Contains("Pass"));

    ApiHelper::RecieveAdvanceFund(FundsType::Score, "", Reply());
    EXPECT_TRUE(Done("Diamond:10"));
    // The two tracks keep separate marks for a step, so a paid claim must leave the free reward of
    // s1 open.
    EXPECT_TRUE(GameFunction::JudgeIsGetFundAdvanceReward(FundsType::Score, "s1"));
    EXPECT_FALSE(GameFunction::JudgeIsGetFundFreeReward(FundsType::Score, "s1"));
    ApiHelper::RecieveAdvanceFund(FundsType::Score, "", Reply());
    EXPECT_TRUE(Refused("No rewards available"));
    ApiHelper::RecieveFreeFund(FundsType::Score, "", Reply());
    EXPECT_TRUE(Done("Gold:1"));

    // Sets the total instead of adding to it. Paying s1 again would give 30 diamonds here, not 20.
    User().SetProp(Constant::TaskScore, 250);
    ApiHelper::RecieveAdvanceFund(FundsType::Score, "", Reply());
    EXPECT_TRUE(Done("Diamond:20")) << "the step already paid is not paid again";
}

TEST_F(ShopTest, ScoreIsBoughtAtTheExchangeRateAndCannotBeSold) {
    SetConfig({{"TaskScoreExchangeRate", "2.5"}});
    // 11 points at 2.5 come to 27.5, and the fraction is dropped: 27 diamonds are enough and none
    // remain.
    Give({{"Diamond", 27}});
    ApiHelper::BuyFundScore(11);
    EXPECT_EQ(Held("Diamond"), 0);
    EXPECT_EQ(Held("TaskScore"), 11);
    // A negative amount would turn the cost into a gain of diamonds, so it has to be refused.
    ApiHelper::BuyFundScore(-11, Reply());
    EXPECT_TRUE(Refused());
}

}  // namespace
}  // namespace keld
