/*
 * Checks that an operation is refused when a config table it depends on is empty. The constructor
 * stocks the player, Act empties the table, keeps the record's text in mBefore and chooses the
 * operation by table name, and the test then compares reply, goods and record.
 */
#include "model/SmallGameTest.h"

namespace keld {
namespace {

/// Each case empties the table named by the parameter and tries an operation that needs one of its rows, with
/// everything else that the operation asks for at hand.
class MissingRowsTest : public SmallGameTest, public testing::WithParamInterface<const char*> {
protected:
    MissingRowsTest() {
        Give({{"Gold", 1000}, {"Diamond", 1000}, {"Fire", 1000}, {"CarPiece", 1000}, {"Key", 10}, {"Physical", 10}});
        OwnSkill("Fire");
        User().mChapterID = 7;
        // Set before the next statement, whose at(0) throws if there is no rule info to take.
        SetTable("ShopBuyRule", "GoodsID|FreeTimes|ExclusivePropID|ExclusivePropCounts|CommonPropID|CommonPropCount",
                 {"Cards|0|Key|1|Diamond|30"});
        User().mGoodRuleInfoDic = {{"Cards", GameFunction::GetGoodRuleInfos().at(0)}};
        // Gift and card go straight into the record, because claiming an unbought one is refused
        // for that reason and would hide the effect of the missing row.
        User().BuyShopGift(ShopGiftType::ThreeGift, "Days");
        User().BuyVip(VipType::Month);
    }

    void Act(std::string_view table) {
        const int64_t main = OwnPiece("Sword", "1");
        const std::vector<int64_t> spares{OwnPiece("Sword", "1"), OwnPiece("Sword", "1")};
        SetTable(std::string(table), "", {});
        // Taken after the setup, so that the three Sword pieces do not count as a change made by
        // the operation.
        mBefore = RecordText();
        if (table == "Skill" || table == "SkillUpLv") ApiHelper::UpSkillLv("Fire", Reply());
        if (table == "CarUpLv") ApiHelper::UpLvCar("Starter", Reply());
        if (table == "Equip" || table == "EquipSynthesis") ApiHelper::EquipSyna(main, spares, Reply());
        if (table == "ManorStrength") ApiHelper::ManorStrengthUp(ManorStrengthType::Hp, Reply());
        if (table == "ShopBox" || table == "ShopBuyRule") ApiHelper::OpenOneShopCardBox("Cards", Reply());
        if (table == "ChapterLevelBox") ApiHelper::RecieveChapterLevelBox(1, Reply());
        if (table == "Chapter") ApiHelper::StartBattle(1, true, Reply());
        if (table == "SignIn") ApiHelper::SignIn(Reply());
        if (table == "AdReward")
            ApiHelper::RecieveCommomPropReward(AdRewardType::Physical, RewardRecieveType::Free, Reply());
        if (table == "ShopFunds") ApiHelper::RecieveFreeFund(FundsType::Chapter, "a", Reply());
        if (table == "ShopVip") ApiHelper::RecieveShopVipDayReward(VipType::Month, Reply());
        // A free gift replies at once, whereas a priced one would leave mCode empty until the
        // store answers.
        if (table == "ShopGift") ApiHelper::BuyShopGift("FreeGems", "", Reply());
        if (table == "ThreeDayGift") ApiHelper::ThreeDayGiftSignIn("Days", Reply());
    }

    std::string mBefore;
};

// Most of these answer with the tip that the rules give for a missing row; what matters is that nothing is paid.
TEST_P(MissingRowsTest, AnOperationWhoseRowIsGoneChangesNothing) {
    EXPECT_NO_THROW(Act(GetParam()));
    // An empty optional also differs from kDone, so without this line a table that Act has no
    // branch for would pass the next check.
    EXPECT_TRUE(mCode.has_value());
    EXPECT_NE(mCode, ResultCode::kDone);
    EXPECT_TRUE(mGoods.empty());
    EXPECT_EQ(RecordText(), mBefore) << "the refusal changed the record";
    TakeErrors();
}

// The table name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Tables, MissingRowsTest,
                         testing::Values("Skill", "SkillUpLv", "CarUpLv", "Equip", "EquipSynthesis", "ManorStrength",
                                         "ShopBox", "ShopBuyRule", "ChapterLevelBox", "Chapter", "SignIn", "AdReward",
                                         "ShopFunds", "ShopVip", "ShopGift", "ThreeDayGift"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace keld
