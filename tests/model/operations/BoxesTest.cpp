/*
 * Opens shop boxes singly and in bulk and checks what pays for them and what they give. SetRule
 * writes a box's price rule and restarts its counters; each opening then works through free
 * openings, keys, ads and currency, and leaves its goods in mGoods for Reply's checks. The
 * counters live in the user data, so the order of openings within a test decides which payment is
 * due.
 */
#include "model/SmallGameTest.h"

namespace keld {
namespace {

class BoxesTest : public SmallGameTest {
protected:
    /// Gives one box the rule "FreeTimes|ExclusivePropID|ExclusivePropCounts|AdCount|CommonPropID|CommonPropCount".
    void SetRule(const std::string& boxID, const std::string& rule) {
        SetTable("ShopBuyRule",
                 "GoodsID|FreeTimes|ExclusivePropID|ExclusivePropCounts|AdCount|CommonPropID|CommonPropCount|"
                 "LimitUseExclusivePropCount|AdInterval",
                 {boxID + "|" + rule + "|-1|60"});
        // Rebuilds the counters from the row just written. The dictionary is replaced whole, so a
        // second call starts afresh and drops the counters of other boxes.
        User().mGoodRuleInfoDic = {{boxID, GameFunction::GetGoodRuleInfos().at(0)}};
    }
};

TEST_F(BoxesTest, OpeningsArePaidFreeThenByKeyThenByAdThenInCurrency) {
    SetRule("Cards", "1|Key|1|2|Diamond|30");
    Give({{"Key", 1}, {"Diamond", 30}});
    // The first is free, the second takes the key and the third uses one of the two ads.
    for (int i = 0; i < 3; ++i) ApiHelper::OpenOneShopCardBox("Cards");
    EXPECT_EQ(Held("Key"), 0);
    // While the ad cools down the box is refused, although the 30 diamonds held would pay for it.
    ApiHelper::OpenOneShopCardBox("Cards", Reply());
    EXPECT_TRUE(Refused("cd"));
    User().mGoodRuleInfoDic["Cards"].adCD = 0;
    ApiHelper::OpenOneShopCardBox("Cards");
    // The second ad paid for this one, so the diamonds are still there; the next opening takes
    // them.
    EXPECT_EQ(Held("Diamond"), 30);
    ApiHelper::OpenOneShopCardBox("Cards");
    ApiHelper::OpenOneShopCardBox("Cards", Reply());
    EXPECT_TRUE(Refused("PropNoEnoughDialog(Diamond)"));
    EXPECT_EQ(Held("Gold"), 5 * 10);
    EXPECT_EQ(Emitted(Constant::MSG_NOTIFY_OPEN_SHOP_BOX), 5);
    EXPECT_EQ(Running().mOpenBoxKindType, ShopBoxKindType::None);
}

TEST_F(BoxesTest, ABoxWithoutAPriceStaysShutOnceItsOpeningsAreUsedUp) {
    // The rules allow one free opening, one ad, and one free opening followed by a key that the
    // user does not hold.
    const std::pair<const char*, const char*> rules[] = {
        {"1||0|0||0", "no free Count"}, {"0||0|1||0", "no free Count"}, {"1|Key|1|0||0", "no use count"}};
    for (const auto& [rule, tip] : rules) {
        SetRule("Cards", rule);
        ApiHelper::OpenOneShopCardBox("Cards", Reply());
        EXPECT_TRUE(Done("Gold:10")) << rule;
        ApiHelper::OpenOneShopCardBox("Cards", Reply());
        EXPECT_TRUE(Refused(tip)) << rule;
        ApiHelper::OpenTenShopCardBox("Cards", 10, Reply());
        EXPECT_TRUE(Refused()) << rule;
    }
}

TEST_F(BoxesTest, KeysOpenTenBoxesOnlyWhenTheyPayForTen) {
    SetRule("Cards", "0|Key|2|0||0");
    // Ten boxes cost 10 x 2 = 20 keys. With 19 a single box is opened for 2, leaving 17; with 20
    // the same call opens ten.
    Give({{"Key", 19}});
    ApiHelper::OpenOneShopCardBox("Cards", Reply());
    EXPECT_TRUE(Done("Gold:10"));
    EXPECT_EQ(Held("Key"), 17);
    Give({{"Key", 20}});
    ApiHelper::OpenOneShopCardBox("Cards", Reply());
    EXPECT_TRUE(Done("Gold:100"));
    EXPECT_EQ(Held("Key"), 0);
    // Both the counter and the task count payments, not boxes: two, though eleven boxes were
    // opened.
    EXPECT_EQ(User().mGoodRuleInfoDic.Get("Cards").exclusivePropCount, 2);
    EXPECT_EQ(TaskProgress(TaskType::ExtractXSkill), 2);
}

TEST_F(BoxesTest, ABulkPurchaseIsDiscountedInSinglePrecision) {
    SetRule("Cards", "0||0|0|Diamond|300");
    SetConfig({{"SkillBox10BuyDiscount", "0.9"}});
    // The price is 10 x 300 x 0.9 = 2700. The single-precision 0.9 is slightly too small, but the
    // product rounds back to 2700 in single precision; worked out in double from that same value
    // and truncated, it would be 2699 and this purchase would pass.
    Give({{"Diamond", 2699}});
    ApiHelper::OpenTenShopCardBox("Cards", 10, Reply());
    EXPECT_TRUE(Refused("PropNoEnoughDialog(Diamond)"));
    // A negative count would make the price negative too, so it is refused.
    ApiHelper::OpenTenShopCardBox("Cards", -10, Reply());
    EXPECT_TRUE(Refused());
    Give({{"Diamond", 2700}});
    ApiHelper::OpenTenShopCardBox("Cards", 10, Reply());
    EXPECT_TRUE(Done("Gold:100"));
    EXPECT_EQ(Held("Diamond"), 0);
}

TEST_F(BoxesTest, TheSilverBoxGivesOneLineAloneButEveryLineInBulk) {
    SetRule("Silver", "1||0|0|Key|1");
    Give({{"Key", 10}});
    ApiHelper::OpenOneShopCardBox("Silver", Reply());
    EXPECT_TRUE(Done("Gold:7"));
    ApiHelper::OpenTenShopCardBox("Silver", 10, Reply());
    EXPECT_TRUE(Done("Gold:70 Diamond:10"));
    // Here the task counts boxes: one single opening and ten in bulk.
    EXPECT_EQ(TaskProgress(TaskType::ExtractXEquip), 11);
}

TEST_F(BoxesTest, TheGoldBoxGuaranteesAnSPieceAndThenASuitPiece) {
    // Nine free openings, so that no payment gets in the way of the five below.
    SetRule("Gear", "9||0|0||0");
    std::string qualities;
    for (int box = 1; box <= 5; ++box) {
        ApiHelper::OpenOneShopCardBox("Gear", Reply());
        qualities += mGoods.at(0).parameters.equipInfo->quality;
    }
    // Quality 4 comes with the third box and again with the fifth, whose piece is the Crown.
    EXPECT_EQ(qualities, "11414");
    EXPECT_EQ(mGoods[0].ID, "Crown");
    // The list describes the piece without a uid, though the piece itself is stored with the user.
    EXPECT_EQ(mGoods[0].parameters.equipInfo->equipUid, kNoEquipUid);
    EXPECT_EQ(User().mEquipInfoDic.Size(), 5);
    // The two guarantee counters are back at 0 after the fifth box, while the one for the chosen
    // piece keeps counting.
    EXPECT_EQ(User().mBuyEquipShopCount, 0);
    EXPECT_EQ(User().mSEquipOpenBoxTimes, 0);
    EXPECT_EQ(User().mAutoEquipOpenBoxTimes, 5);
}

TEST_F(BoxesTest, NothingIsPaidForABoxThatTheTablesCannotFill) {
    ApiHelper::OpenOneShopCardBox("Unknown", Reply());
    EXPECT_TRUE(Refused("不存在的宝箱"));
    SetRule("Gear", "0||0|0|Diamond|1");
    Give({{"Diamond", 100}});
    // SetRule left a rule for Gear alone, so Cards no longer has one.
    ApiHelper::OpenOneShopCardBox("Cards", Reply());
    EXPECT_TRUE(RefusedForBadRow());
    User().mEquipSuitID = "";
    ApiHelper::OpenTenShopCardBox("Gear", 10, Reply());
    EXPECT_TRUE(RefusedForBadRow());
}

TEST_F(BoxesTest, TheChosenPieceSpendsTheCounterButAMaterialIsRefused) {
    SetConfig({{"SAutoEquipMinCount", "20"}});
    User().mAutoEquipOpenBoxTimes = 25;
    ApiHelper::RecieveAutoChooseSEquip("SwordOre", Reply());
    EXPECT_TRUE(Refused("", ResultCode::kNotGranted));
    ApiHelper::RecieveAutoChooseSEquip("Crown", Reply());
    EXPECT_TRUE(Done("Crown@4"));
    // The claim takes the 20 it needs and keeps the rest: 25 - 20 = 5. The refused material took
    // nothing.
    EXPECT_EQ(User().mAutoEquipOpenBoxTimes, 5);
    EXPECT_EQ(Emitted(Constant::MSG_NOTIFY_OPEN_SHOP_BOX), 2);
}

}  // namespace
}  // namespace keld
