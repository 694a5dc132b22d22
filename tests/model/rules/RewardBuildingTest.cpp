/*
 * Checks how reward lists from the tables become concrete goods, and how idle time is turned into
 * goods. Spell flattens a GoodsList into one line of text, so IDs, equipment quality, counts and
 * order are all compared at once. The outcome depends on the user's skills, suit and chapter as
 * well as on the tables, so each test sets those before it asks.
 */
#include "model/rules/rewards/IdleRewards.h"
#include "model/rules/rewards/Rewards.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using namespace GameFunction;

/// "Gold 15, sword/3 1"
std::string Spell(const GoodsList& goods) {
    std::vector<std::string> entries;
    for (const GoodsInfo& entry : goods) {
        const EquipRef& piece = entry.parameters.equipInfo;
        entries.push_back(fmt::format("{}{} {}", entry.ID, piece ? "/" + piece->quality : "", entry.count));
    }
    return fmt::to_string(fmt::join(entries, ", "));
}

class RewardBuildingTest : public ModelTest {
protected:
    RewardBuildingTest() {
        // The rates are per hour. Chapter 1 has a card rate of 2.5 to show what happens to
        // fractions, and chapter 2 is the last one, used for chapters beyond the table.
        SetTable("ChapterReward", "ChapterID|HookGold|HookDiamond|HookCarPiece|HookCard|HookEquipStrength",
                 {"1|100|2|4|2.5|6", "2|1000|0|0|0|0"});
        AddRows("Prop", "Id|Type|Quality|Parameter",
                {"piece|6|3|sword", "newCard|9||zip;zap", "highCard|10||", "usedCard|11||", "qualityCard|12||2",
                 "suitPiece|14||", "goldTime|101||30", "cardTime|104||60"});
        SetTable("EquipGroup", "SuitId|IncludeEquipID", {"suit|relic"});
    }
};

TEST_F(RewardBuildingTest, PropsResolveToWhatTheyStandFor) {
    User().IncompleteUnlockingSkill("zap");
    User().SetInBattleMaxUseSkillID("used");
    User().SetEquipSuitID("suit");
    Running().mHightQualitySkillID = "high";
    // A count of 2 is asked for each time. The time props turn it into idle rewards: 2 x 30
    // minutes at 100 gold an hour give 100, and 2 x 60 minutes at 2.5 cards give 5. The granted
    // and shown forms differ for piece and highCard.
    for (const auto& [id, granted, shown] : {std::tuple{"Gold", "Gold 2", "Gold 2"},
                                             {"piece", "sword/3 2", "sword/3 1"},
                                             {"newCard", "zap 5", "zap 5"},
                                             {"highCard", "high 5", "high 4"},
                                             {"usedCard", "used 5", "used 5"},
                                             {"qualityCard", "qualityCard 5", "qualityCard 5"},
                                             {"suitPiece", "relic/4 2", "relic/4 2"},
                                             {"goldTime", "Gold 100", "Gold 100"},
                                             {"cardTime", "P111SSS 5", "P111SSS 5"}}) {
        EXPECT_EQ(Spell(GetGoodsInfos({1}, {id}, {2})), granted);
        EXPECT_EQ(Spell(GetGoodsInfosNoRule({1}, {id}, {2})), shown);
    }
}

TEST_F(RewardBuildingTest, WhatCannotBeResolvedIsLeftOut) {
    User().IncompleteUnlockingSkill("zap");
    // With zap finished, no skill of newCard is left to unlock, so the card has nothing to stand
    // for.
    User().CompleteUnlockingSkill("zap");
    for (const char* id : {"unknown", "newCard", "highCard", "usedCard", "suitPiece"}) {
        EXPECT_EQ(Spell(GetGoodsInfos({1, 1}, {id, "Gold"}, {1, 1})), "Gold 1") << id;
        EXPECT_FALSE(GetGoodsInfoNoRule(1, id, 1)) << id;
    }
    // The count list is one short, so Diamond has no partner and is dropped while Gold before it
    // still counts.
    EXPECT_EQ(Spell(GetGoodsInfos({1, 1}, {"Gold", "Diamond"}, {1})), "Gold 1");
    EXPECT_TRUE(LoggedError("reward list"));
}

TEST_F(RewardBuildingTest, MergingAddsUpPropsButNeverEquipment) {
    const GoodsInfo sword = GoodsInfo::OfShownEquip("sword", "2");
    EXPECT_EQ(Spell(GetCaluteGoodInfos({GoodsInfo::OfProp("Gold", 10), sword, GoodsInfo::OfProp("Gold", 5), sword})),
              "Gold 15, sword/2 1, sword/2 1");
}

TEST_F(RewardBuildingTest, IdleRewardsFollowChapterRemoteBonusAndCard) {
    EXPECT_EQ(Spell(GetAllOnHookGoldReward(0)), "Gold 0, Diamond 0, CarPiece 0, P111SSS 0, EquipStrength 0");
    Remote().mRemoteConfigLevelReward.LevelRewardGoldAdjust_LevelArray = {1, 2};
    Remote().mRemoteConfigLevelReward.LevelRewardGoldAdjust_ValueArray = {0.05f, 0};
    // As a float, 1 + 0.05f lies just under 1.05, so 100 gold becomes 104.99999 and is cut to 104.
    // The 2.5 cards are cut to 2 in the same way.
    EXPECT_EQ(Spell(GetAllOnHookGoldReward(kHour)), "Gold 104, Diamond 2, CarPiece 4, P111SSS 2, EquipStrength 6");

    SetConfig({{"VipHangUpMultReward", "1.5"}, {"TimeGoldMaxTime", "8"}, {"VipHangUpTimes", "4"}});
    SetTable("ShopVip", "VipID|Type|EntryTypes", {"card|1|2;3"});
    EXPECT_EQ(GetOnHookMaxTime(), 8);
    User().BuyVip(VipType::Month);
    // Chapter 99 has no row, so the last chapter's 1000 is used, and the card's 1.5 makes it 1500.
    // The card also lengthens the idle time from 8 to 8 + 4 hours.
    User().mChapterID = 99;
    EXPECT_EQ(GetOnHookMaxTime(), 12);
    EXPECT_EQ(GetAllOnHookGoldReward(kHour).front().count, 1500);

    SetTable("ChapterReward", "ChapterID", {});
    EXPECT_EQ(GetOnHookGoldReward(kHour).value().count, 0);
    EXPECT_TRUE(LoggedError("ChapterReward"));
}

}  // namespace
}  // namespace keld
