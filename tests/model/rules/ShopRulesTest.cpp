/*
 * Checks the shop's rules around a purchase: which goods are drawn, how a box is paid for, when a
 * paid pack is granted, and how countdowns, funds, task shortcuts and equipment totals read. The
 * four aliases of ModelTest only group the tests by subject; they add no set-up of their own. Each
 * test writes the tables it needs, changes the user through the model's own calls and then reads
 * the result, so tables come first and questions last.
 */
#include "model/rules/shop/ShopRules.h"

#include "model/rules/common/TimeTexts.h"
#include "model/rules/equip/EquipTotals.h"
#include "model/rules/progress/TaskJump.h"
#include "model/rules/shop/Funds.h"
#include "model/rules/shop/Purchase.h"
#include "support/Found.h"
#include "support/MissingKeys.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using namespace GameFunction;
using ShopRulesTest = ModelTest;
using TimeTextsTest = ModelTest;
using FundsTest = ModelTest;
using ShortcutsTest = ModelTest;

TEST_F(ShopRulesTest, TheDailyShopDrawsUpToSixDistinctGoodsWithTheirDiscounts) {
    const char* columns = "GoodsID|ShopType|DiscountProbability|Discounts|DiscountWeights";
    // Three goods are of shop type 2 and all are drawn, while other belongs to another shop. A
    // discount of 0 means none: never has no chance of one, and broken lists two weights for a
    // single discount.
    SetTable("Shop", columns, {"always|2|100|0.4|1", "never|2|0|0.4|1", "broken|2|100|0.4|1;1", "other|1|0||"});
    std::map<std::string, float> discounts;
    for (const ShopGoodInfo& good : GetRandomDailyShopGoodInfoList()) discounts[good.shopID] = good.discount;
    EXPECT_EQ(discounts, (std::map<std::string, float>{{"always", 0.4f}, {"broken", 0}, {"never", 0}}));

    // Five more goods make eight candidates, which is more than the six places.
    AddRows("Shop", "GoodsID|ShopType", {"a|2", "b|2", "c|2", "d|2", "e|2"});
    User().RefreshDailyShopGoodInfo();
    EXPECT_EQ(User().mDailyShopGoodInfoDic.Size(), 6);
}

TEST_F(ShopRulesTest, ABoxIsPaidFreeThenByKeyThenByAdThenInCurrency) {
    using enum GoodRuleType;
    using Payments = std::vector<GoodRulePayment>;
    // The box all can use every way of paying once, so its answers show their order. The others
    // leave out steps to show what is answered when nothing is left: the last way known, with a
    // count of 0.
    SetTable("ShopBuyRule",
             "GoodsID|FreeTimes|ExclusivePropID|ExclusivePropCounts|LimitUseExclusivePropCount|AdCount|CommonPropID",
             {"all|1|key|2|1|1|Diamond", "freeOnly|1||||0|", "keyOnly|0|key|2|2|0|", "dear|0|key|9|-1|0|"});
    User().RefreshNextDayData();
    User().SetProp("key", 5);
    // For the key the payment carries the number held, 5, not the price. ChangeGoodRuleInfo counts
    // the use but takes no keys, so keyOnly still reads 5 the second time and drops to 0 through
    // its limit of 2 uses. The box dear needs 9 keys and therefore gets 0 at once.
    for (const auto& [box, payments] :
         {std::pair{"all", Payments{{Free, 1}, {ExclusiveProp, 5}, {Ad, 1}, {CommonProp, 1}}},
          {"freeOnly", {{Free, 1}, {Free, 0}}},
          {"keyOnly", {{ExclusiveProp, 5}, {ExclusiveProp, 5}, {ExclusiveProp, 0}}},
          {"dear", {{ExclusiveProp, 0}}},
          {"unknown", {{Free, 0}}}}) {
        for (const GoodRulePayment& payment : payments) {
            EXPECT_EQ(GetGoodRuleType(User().mGoodRuleInfoDic.Find(box)), payment) << box;
            User().ChangeGoodRuleInfo(box, payment.type);
        }
    }
}

TEST_F(ShopRulesTest, APurchaseGrantsOnlyWhenTheStoreSaysSo) {
    AddRows("ShopGift", "GiftID|GiftKind|Price|RewardTypes|RewardIDs|RewardCounts", {"pack|4|5|1;1|Gold;Gold|10;5"});
    const int64_t gold = Held("Gold");
    // Without a ready answer the store keeps the purchase open, so the spinner can be seen before
    // Answer ends the wait.
    Sdk().store.answer.reset();
    // The refusal runs first, so the same starting gold serves both rounds: 0 more after it, then
    // 10 + 5 = 15 after the paid one. The two Gold rewards arrive merged into one entry.
    for (bool isPaid : {false, true}) {
        std::optional<size_t> entries;
        ShowPurchase("pack", "product.pack", "shop_normal", [&](bool success, const GoodsList& goods) {
            EXPECT_EQ(success, isPaid);
            entries = goods.size();
        });
        EXPECT_TRUE(Shown().spinner);
        Sdk().store.Answer(isPaid);
        EXPECT_FALSE(Shown().spinner);
        EXPECT_EQ(entries, isPaid ? 1u : 0u);
        EXPECT_EQ(Held("Gold") - gold, isPaid ? 15 : 0);
        EXPECT_EQ(User().mIsBuyShop, isPaid);
    }
}

TEST_F(TimeTextsTest, CountdownsChangeFormAtTheirThresholds) {
    // The day form starts at 90000 seconds, which is 25 hours and not 24, so 89999 still reads as
    // hours. The hour field goes away below 3600.
    for (const auto& [seconds, text] :
         {std::pair{90000, "1d1h"}, {89999, "24:59:59"}, {3600, "01:00:00"}, {3599, "59:59"}, {-60, "-01:00"}}) {
        EXPECT_EQ(ShowRuleTimeSpan(seconds), text);
    }
    // The function adds three days to the moment it is given, so taking them off here leaves
    // exactly msLeft. Less than a whole second shows dashes, and 190800000 ms are 53 hours, hence
    // 2d05h.
    for (const auto& [msLeft, text] :
         {std::pair{999, "--:--:--"}, {86400999, "24:00:00"}, {86401000, "1d00:01"}, {190800000, "2d05h"}}) {
        EXPECT_EQ(ShowDayIntervalTimeSpan(TimestampNow() + msLeft - 3 * kDay * 1000, 3), text);
    }
}

TEST_F(TimeTextsTest, CountdownsNameTheirUnitsInThePlayersLanguage) {
    // Must exist before the first text is looked up, so that it can report at the end which keys
    // were missing.
    const MissingKeys speaksTheTable;
    const int64_t dayAndASecond = TimestampNow() + 86401000 - 3 * kDay * 1000;
    for (const auto& [code, days, dayAndRest] : {std::tuple{"ENGLISH", "2d23h", "1d00:01"},
                                                 {"RUSSIAN", "2д 23ч", "1д 00:01"},
                                                 {"JAPANESE", "2日23時間", "1日00:01"}}) {
        Localization::SetLanguage(code);
        EXPECT_EQ(ShowRuleTimeSpan(2 * kDay + 23 * kHour), days) << code;
        EXPECT_EQ(ShowDayIntervalTimeSpan(dayAndASecond, 3), dayAndRest) << code;
    }
    // Goes through every language code: a text equal to the English one in another language would
    // mean that its units were not translated.
    for (const std::string& code : Localization::LanguageCodes()) {
        Localization::SetLanguage(code);
        EXPECT_EQ(ShowRuleTimeSpan(2 * kDay + 23 * kHour) == "2d23h", code == "ENGLISH") << code;
    }
    EXPECT_EQ(speaksTheTable.Lines(), "");
}

TEST_F(TimeTextsTest, TheWeekEndsOnSundayNight) {
    EXPECT_EQ(ShowWeekEndSeasonTimeSpan(), "4d11h");
    // The clock starts with 4 days and 11:59:59 to go, which is a Wednesday noon. Four days later
    // it is Sunday, so the week and the day end together.
    LetTimePass(4 * kDay);
    EXPECT_EQ(ShowWeekEndSeasonTimeSpan(), "11:59:59");
    EXPECT_EQ(GetWeekEndDataTimeSpan(), GetDayEndDataTimeSpan());
}

TEST_F(FundsTest, BattlePassStepsAddUpAndOtherFundsDoNot) {
    // Score steps are summed, so s2 needs 100 + 100 = 200 and s3 needs 300, with 250 held. For ads
    // each step stands alone, and the one ad watched reaches a2 as well as a1.
    SetTable("ShopFunds", "UniqID|FundsType|UnlockConditional",
             {"s1|3|100", "s2|3|100", "s3|3|100", "t1|1|2", "a1|4|1", "a2|4|1"});
    User().SetProp(Constant::TaskScore, 250);
    User().WatchAd();
    User().ManorStrengthUp(ManorStrengthType::Hp);
    User().ManorStrengthUp(ManorStrengthType::Force);
    EXPECT_TRUE(JudgeIsEnoughConditionalFreeFundReward(FundsType::Score, "s2"));
    EXPECT_FALSE(JudgeIsEnoughConditionalFreeFundReward(FundsType::Score, "s3"));
    EXPECT_FALSE(JudgeIsEnoughConditionalFreeFundReward(FundsType::Score, "unknown"));
    EXPECT_TRUE(JudgeIsEnoughConditionalFreeFundReward(FundsType::Ad, "a2"));
    EXPECT_TRUE(JudgeIsEnoughConditionalFreeFundReward(FundsType::Talent, "t1"));
    // The switch takes the manor's levels out of the count, so the two upgrades above no longer
    // reach t1.
    Remote().mRemoteConfigFunctionController.TalentSwitch = true;
    EXPECT_FALSE(JudgeIsEnoughConditionalFreeFundReward(FundsType::Talent, "t1"));
}

TEST_F(FundsTest, ClaimsAndThePurchaseCarryOverToTheOtherVariant) {
    SetTable("ShopFunds", "UniqID|ShopID|FundsType", {"a1|fundA|2", "a2|fundA|2", "b1|fundB|2", "b2|fundB|2"});
    User().RecieveFreeFund(FundsType::Chapter, "a1");
    // Taking the paid reward is not enough by itself: it counts for b1 only after the fund is
    // bought further down. Steps of the two variants match by position, a1 with b1.
    User().RecieveAdvanceFund(FundsType::Chapter, "a1");
    EXPECT_TRUE(JudgeIsGetFundFreeReward(FundsType::Chapter, "b1"));
    EXPECT_FALSE(JudgeIsGetFundFreeReward(FundsType::Chapter, "b2"));
    EXPECT_FALSE(JudgeIsGetFundAdvanceReward(FundsType::Chapter, "b1"));
    User().BuyFund("fundA");
    EXPECT_TRUE(JudgeIsGetFundAdvanceReward(FundsType::Chapter, "b1"));
}

TEST_F(ShortcutsTest, ATaskLeadsToItsScreenOnceThatIsOpen) {
    SetTable("Task", "ID|TaskType", {"merge|6", "car|13", "battle|1", "odd|15"});
    SetUnlock(Constant::Function_Key_Equip, 0);
    SetUnlock(Constant::Function_Key_Car, 1);
    MessageProbe tabs{Constant::MSG_CHANGE_DIALOG};
    std::vector<int> answers;
    const auto jump = [&](const char* taskID) { TaskJump(taskID, [&](int code) { answers.push_back(code); }); };

    // Five jumps give only three answers, so two of these tasks end without calling back. The 10
    // comes from the car screen, which is still locked.
    for (const char* taskID : {"merge", "car", "battle", "odd", "unknown"}) jump(taskID);
    EXPECT_EQ(answers, (std::vector{0, 10, 0}));
    EXPECT_TRUE(LoggedError("unknown"));
    ASSERT_EQ(tabs.payloads.size(), 1u);
    EXPECT_EQ(tabs.payloads[0].ToString(), "equip");
    EXPECT_TRUE(Shown().dialogs.empty());

    // Ending a battle brings the player to the point where the car screen unlocks, so the same
    // jump now opens a dialog.
    User().EndBattle();
    jump("car");
    EXPECT_EQ(Shown().dialogs.at(0).path, Constant::CarListDialog);
}

TEST_F(ShortcutsTest, TheEquipmentTotalsAddUpTheWornPiecesOfTheirKind) {
    SetTable("Equip", "Id|Type|Position|AttributeValue", {"hook|1|4|12", "sword|1|1|5", "odd|1|9|100"});
    SetTable("EquipPosition", "Id|AttributeType|CaluteAttributeType", {"1|10101|10103", "4|607301|607301"});
    SetTable("EquipSynthesis", "EquipQualityID", {"1"});
    // This hook is owned but never worn. It would raise the pull to 36 if totals counted owned
    // pieces and not the 12 + 12 in the two slots.
    User().GetEquip("hook", "1");
    for (const auto& [slot, id] :
         {std::pair{EquipSlotType::First, "sword"}, {EquipSlotType::Fifth, "hook"}, {EquipSlotType::Sixth, "hook"}}) {
        User().OnWarEquip(slot, Found(User().GetEquip(id, "1")).equipUid);
    }
    EXPECT_EQ(GetCarPull(), 24);
    EXPECT_EQ(GetHeroAttack(), 5);

    // The piece odd takes the place of the second hook, and its position 9 has no row, so its 100
    // is logged and left out.
    User().OnWarEquip(EquipSlotType::Sixth, Found(User().GetEquip("odd", "1")).equipUid);
    EXPECT_EQ(GetCarPull(), 12);
    EXPECT_TRUE(LoggedError("unknown position"));
}

}  // namespace
}  // namespace keld
