/*
 * Checks the lookups over the static data tables with tiny tables written inside the tests.
 * SetTable takes a table's name, its columns joined by | and its rows in the same form, and has to
 * run before the lookup that reads them; some tests fill several tables because one lookup crosses
 * them. What a lookup asks about the player is answered by ScriptedPlayer, which the Lookups
 * fixture installs for the length of a test. Random draws are repeated and judged by the set of
 * results.
 */
#include <set>

#include "config/PlayerFacts.h"
#include "support/Found.h"
#include "support/TablesTest.h"

namespace keld {
namespace {

namespace Tables = StaticDataInterface;
using Texts = std::vector<std::string>;

// Answers come from plain fields, so a test can change them between two lookups. Untouched, the
// player has no skill in use, no gift bought and no box open.
struct ScriptedPlayer : PlayerFacts {
    bool IsSkillOnWar(const std::string& id) const override { return skillsOnWar.contains(id); }
    bool HasBoughtChapterGift(const std::string& id) const override { return gifts.contains(id); }
    ShopBoxKindType OpenBoxKind() const override { return box; }

    std::set<std::string> skillsOnWar;
    std::set<std::string> gifts;
    ShopBoxKindType box = ShopBoxKindType::None;
};

class Lookups : public TablesTest {
protected:
    // The constructor body runs after mPlayer is built, and the destructor body runs before it is
    // destroyed, so the installed pointer does not outlive the player.
    Lookups() { PlayerFacts::Install(&mPlayer); }
    ~Lookups() override { PlayerFacts::Install(nullptr); }

    ScriptedPlayer mPlayer;
};

// Collects one member of each row in row order, so that a whole result can be compared with a
// list, order and duplicates included.
template <class Row, class Field>
std::vector<Field> ColumnOf(const Rows<Row>& rows, Field Row::*column) {
    std::vector<Field> values;
    for (const Row* row : rows) values.push_back(row->*column);
    return values;
}

/// Everything that 200 draws gave.
std::set<std::string> Drawn(const std::function<std::string()>& draw) {
    std::set<std::string> seen;
    // With two equally likely results, the chance that 200 draws miss one of them is negligible,
    // so the set can be compared exactly.
    for (int i = 0; i < 200; ++i) seen.insert(draw());
    return seen;
}

TEST(AttributeTypes, NameEveryStatAndPart) {
    // The sizes are pinned: a new stat needs both numbers changed.
    EXPECT_EQ(AllStats().size(), 165u);
    EXPECT_EQ(AllAttributeTypes().size(), 991u);
    EXPECT_EQ(EnumName(AttributeType{607304}), "PullForceFinalAdd");
    EXPECT_EQ(EnumName(AttributeType{612203}), "FireBuffDamageyPct");
    // ValueOf goes the opposite way to EnumName, from the name to the id.
    EXPECT_EQ(NamesOfEnum(AttributeType{}).ValueOf("MoveSpeedPct"), 900103);
    for (int id : {0, 10000, 10100, 10106, 7000}) EXPECT_FALSE(IsAttributeType(id)) << id;
}

TEST_F(Lookups, TuningValuesKeepFullPrecision) {
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold. Read by way of a
    // float it would come back as 16777216.
    SetTable("Config", "Key|Value", {"Big|16777217", "List|1;2;3", "Blank|"});
    EXPECT_EQ(Tables::Configs().GetIntDataById("Big"), 16777217);
    EXPECT_EQ(Tables::Configs().GetIntArrayDataById("List"), (std::vector{1, 2, 3}));
    // A blank cell and a missing key look the same to the caller: 0, or an empty list.
    for (const char* key : {"Blank", "Absent"}) {
        EXPECT_EQ(Tables::Configs().GetFloatDataById(key), 0);
        EXPECT_TRUE(Tables::Configs().GetLongArrayDataById(key).empty());
    }
}

TEST_F(Lookups, GuideSteps) {
    // Group 3 stands first in the table, yet the guide starts with group 1, the lowest ID. Rows c
    // and d share step 2 of that group, and the lookup gives the earlier one.
    SetTable("Guide", "GuideID|ID|Index", {"a|3|1", "b|1|1", "c|1|2", "d|1|2"});
    const StaticGuide& guide = Tables::Guide();
    EXPECT_EQ(guide.GetStartGuideGroupID(), 1);
    EXPECT_EQ(Found(guide.GetGuideData(1, 2)).GuideID, "c");
    EXPECT_FALSE(guide.IsFinishGuide(1, 1));
    EXPECT_TRUE(guide.IsFinishGuide(1, 2));
}

TEST_F(Lookups, ChaptersNameTheOneToPass) {
    SetTable("Chapter", "ID|CarLvLimit|OnWarSkillCount", {"1|10|2", "2|20|3", "3|30|3"});
    // The answer is the chapter before the first one whose limit lies above the level: for 25 that
    // limit is 30 in chapter 3, which gives 2. Level 30 has no limit above it and gives -1.
    for (auto [level, chapter] : {std::pair{5, 0}, {10, 1}, {25, 2}, {30, -1}})
        EXPECT_EQ(Tables::Chapter().GetNextLvLimitID(level), chapter);
    // Three slots first appear in chapter 2, so chapter 1 is the one to pass. No chapter offers
    // four, and the answer for that is -2, not the -1 of the level lookup.
    for (auto [slots, chapter] : {std::pair{2, 0}, {3, 1}, {4, -2}})
        EXPECT_EQ(Tables::Chapter().GetUnlockSkillOnWarCountChapterID(slots), chapter);
}

TEST_F(Lookups, ThemesSwapOnlyWhatTheyPair) {
    // The lists pair by position, and both pairs are one short: b has no new model and r has no
    // icon. A model without a partner, or a theme without a row, keeps the old name, while a brick
    // without a partner gives -1.
    SetTable("EnemyCompare", "ThemeID|CurEnemyMods|ChangeMods|CurBrickIDs|ChangeBrickIconIndexs",
             {"1|a;b|x|p;q;r|4;5"});
    const StaticEnemyCompare& themes = Tables::EnemyCompare();
    EXPECT_EQ(themes.GetEnemyChangeMode(1, "a"), "x");
    EXPECT_EQ(themes.GetEnemyChangeMode(1, "b"), "b");
    EXPECT_EQ(themes.GetEnemyChangeMode(2, "a"), "a");
    EXPECT_EQ(themes.GetBrickIconChangeIndex(1, "q"), 5);
    EXPECT_EQ(themes.GetBrickIconChangeIndex(1, "r"), -1);
}

TEST_F(Lookups, CarPerksFollowTheLevel) {
    SetTable("Car", "ID|BrickPropID", {"car|prop"});
    SetTable("BrickProp", "Id|Parameter", {"prop|own"});
    // EntryType 1 carries a skill and 2 carries an attribute. The last row belongs to a car that
    // has no row in Car.
    SetTable("CarEntry", "EntryID|CarID|UnlockCarLv|EntryType|EffectID|EffectValue",
             {"a|car|1|1|first|", "b|car|5|2|607303|0.25", "c|car|10|1|second|", "d|car|10|2|607303|0.5",
              "e|other|1|1|alien|"});
    const StaticCarEntry& entries = Tables::CarEntry();
    // At level 0 no entry is open, so the skill comes from the car's own brick prop. At 9 the
    // entry of level 1 counts, and at 10 the later one replaces it.
    for (auto [level, skill] : {std::pair{0, "own"}, {9, "first"}, {10, "second"}})
        EXPECT_EQ(entries.GetUnlockSkillID("car", level), skill);
    // Without a row in Car the answer is empty, although that car has a skill entry open at level
    // 1.
    EXPECT_EQ(entries.GetUnlockSkillID("other", 1), "");
    // Attribute entries add up instead of replacing one another: 0.25 from level 5, and 0.25 + 0.5
    // = 0.75 from level 10.
    EXPECT_EQ(entries.GetCarEntryAttr("car", 9).Get(AttributeType::PullForcePct), 0.25f);
    EXPECT_EQ(entries.GetCarEntryAttr("car", 10).Get(AttributeType::PullForcePct), 0.75f);
    // The question is asked of the entries of all cars, but an EffectID of an attribute entry does
    // not count.
    EXPECT_TRUE(entries.JudgeIsCarMainSkill("alien"));
    EXPECT_FALSE(entries.JudgeIsCarMainSkill("607303"));
}

TEST_F(Lookups, ForceStepsWithTheRatioToPar) {
    SetTable("ForceLimit", "ForcID|ForceValue", {"-1|10", "0|20", "1.6|30", "1.7|40"});
    // The thresholds are not plain ratios: at par, 1.0, the row at 0 is reached, while 4.0 reaches
    // the row at 1.6 but not the one at 1.7. Just below par the first row applies, and it also
    // serves a pull of zero or less.
    for (auto [pull, force] : {std::pair{0.0, 10}, {0.99, 10}, {1.0, 20}, {4.0, 30}, {9.0, 40}, {-1.0, 10}}) {
        EXPECT_EQ(Tables::ForceLimit().GetForceValue(pull * 100, 100), force) << pull;
    }
}

TEST_F(Lookups, DrawPlansAndRefreshPricesFallBackToTheLast) {
    // TypeT 1 is the shop's plan and 2 the other kind. The second shop plan of chapter 1 stands
    // after chapter 2, so plans must be gathered by chapter and not by neighbouring rows.
    SetTable("Investment", "ID|TypeT|IntensifyIDs", {"1|1|a", "1|2|b", "2|1|c", "1|1|d"});
    const auto planOf = [](int chapter, int index, bool isShop) {
        const auto* plan = Tables::Investment().GetInvestmentData(chapter, index, isShop);
        return plan ? plan->IntensifyIDs.at(0) : "none";
    };
    // Index 5 runs past chapter 1's two shop plans and gives its last, d. Chapter 9 is past the
    // table and uses chapter 2, which gives c.
    EXPECT_EQ((Texts{planOf(1, 0, true), planOf(1, 0, false), planOf(1, 5, true), planOf(9, 0, true)}),
              (Texts{"a", "b", "d", "c"}));
    // The fallback does not reach across kinds: chapter 2 has a shop plan only, so the result is
    // null and an error is logged, which the next line asks for.
    EXPECT_EQ(planOf(2, 0, false), "none");
    EXPECT_TRUE(LoggedError("table Investment has no"));

    SetTable("IntensifyRefresh", "ID|Score", {"1|10", "2|20"});
    EXPECT_EQ(Found(Tables::IntensifyRefresh().GetIntensifyData(7)).Score, 20);
}

TEST_F(Lookups, EquipmentDraws) {
    // Rows a and b differ from core in Type alone and from s in the top effect alone, so each
    // exclusion below has a single cause.
    SetTable("Equip", "Id|Type|SSSEffectID|Weights", {"a|1||5", "b|1||5", "s|1|top|5", "core|2||5"});
    EXPECT_EQ(Drawn([] { return Tables::Equip().GetRandomEquipID(); }), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(Drawn([] { return Tables::Equip().GetRandomEquipID(EquipRanomType::QualityS); }),
              std::set<std::string>{"s"});

    // Weights belong to qualities 1 to 5 by position, and the third is 0, so quality 3 does not
    // come up.
    SetTable("Config", "Key|Value", {"EquipBoxQualityWeights|9;9;0;9;9", "EquipBoxInorgeQualitys|2;70;5"});
    const auto quality = [] { return Tables::EquipSynthesis().GetRandomEquipQuality(); };
    EXPECT_EQ(Drawn(quality), (std::set<std::string>{"1", "2", "4", "5"}));
    // With this box open the list of ignored qualities applies as well: 2 and 5 drop out of 1, 2,
    // 4 and 5. The 70 matches no quality and removes nothing.
    mPlayer.box = ShopBoxKindType::Box4;
    EXPECT_EQ(Drawn(quality), (std::set<std::string>{"1", "4"}));
}

TEST_F(Lookups, QualityLadderFollowsFileOrder) {
    // The ids are out of numeric order on purpose of the lookup's rule: position in the table
    // decides what comes next, so sorting by id would break the ladder.
    SetTable("EquipSynthesis", "EquipQualityID|EquipQuality", {"9|1", "5|2", "7|2", "1|3"});
    const StaticEquipSynthesis& ladder = Tables::EquipSynthesis();
    // Stages count from 0 within one quality: 5 and 7 share quality 2, so 7 is at stage 1 and 5 is
    // the first of the two.
    EXPECT_EQ(ladder.GetCurQualityStage("7"), 1);
    EXPECT_EQ(ladder.GetFirstEquipSynthesisByEquipQualityID("7")->EquipQualityID, "5");
    EXPECT_EQ(ladder.GetNextEquipSynthesisByEquipQualityID("9")->EquipQualityID, "5");
    // The top of the ladder is its own successor, while an id without a row gives null. The "2"
    // here is an id; that a quality 2 exists does not help.
    EXPECT_EQ(ladder.GetNextEquipSynthesisByEquipQualityID("1")->EquipQualityID, "1");
    EXPECT_FALSE(ladder.GetNextEquipSynthesisByEquipQualityID("2"));

    SetTable("EquipSkillChange", "ID|Type|EquipQuality|ChangeEntryID", {"base|1|5;1|better;best"});
    SetTable("EquipAttribute", "ID|PropID", {"base|p", "better|", "best|p"});
    const StaticEquipSkillChange& changes = Tables::EquipSkillChange();
    // The base entry becomes better at quality id 5 and best at 1, compared by place on the
    // ladder. Id 7 comes after 5 and before 1, so it still has better and waits for 1; at the top
    // no further quality is left.
    for (auto [quality, entry, next] :
         {std::tuple{"9", "base", "5"}, {"5", "better", "1"}, {"7", "better", "1"}, {"1", "best", ""}}) {
        EXPECT_EQ(changes.GetExchangeEntryID("base", quality), entry);
        EXPECT_EQ(changes.GetNextEntryUnlockQuality("base", quality), next);
    }
    EXPECT_EQ(changes.GetEntryLevel("best", "base"), 2);
    // The entry with an empty PropID is left out, but the same skill reached by two entries is
    // listed twice.
    EXPECT_EQ(changes.GetAllEquipSkillIDsByType(1), (Texts{"p", "p"}));
}

TEST_F(Lookups, TheLastTwoSuitsAlternate) {
    SetTable("EquipGroup", "SuitId", {"A", "B", "C"});
    // An empty suit starts at A. After the last suit comes the one before it, so B and C take
    // turns, and an unknown suit gives the last.
    for (auto [suit, next] : {std::pair{"", "A"}, {"A", "B"}, {"B", "C"}, {"C", "B"}, {"?", "C"}}) {
        EXPECT_EQ(Tables::EquipGroup().GetNextEquipGroupBySuitID(suit), next) << suit;
    }
}

TEST_F(Lookups, LaddersSumTheStepsBelowALevel) {
    SetTable("EquipSlotUp", "Level|WeaponPct|ShoePct", {"1|1|10", "2|2|20", "3|4|40"});
    // A row is the step that leaves its level, so level 1 has gained nothing yet. At level 3,
    // Decoration reads the shoe column and adds rows 1 and 2: 10 + 20 = 30.
    EXPECT_EQ(Tables::EquipSlotUp().GetEquipSlotLvAdd(1, EquipType::Weapon), 0);
    EXPECT_EQ(Tables::EquipSlotUp().GetEquipSlotLvAdd(3, EquipType::Decoration), 30);

    SetTable("SkillUpLv", "LevelID|CostShardCount|DurationUp", {"1|2|0.5", "2|4|0.25", "3|8|1"});
    // Reaching level 3 cost 2 + 4 = 6; the row of level 3 itself counts only in the full cost of
    // 14. The duration adds up likewise, 0.5 + 0.25, and an attribute whose column is not filled
    // gives 0.
    EXPECT_EQ(Tables::SkillUpLv().GetCurCostSuiAll(3), 6);
    EXPECT_EQ(Tables::SkillUpLv().GetAllCostSui(), 14);
    EXPECT_EQ(Tables::SkillUpLv().GetSkillUpAdd(3, SkillAttrType::Duration), 0.75f);
    EXPECT_EQ(Tables::SkillUpLv().GetSkillUpAdd(3, SkillAttrType::BuffDuration), 0);

    SetTable("ManorStrength", "Stage|LvUpLimit", {"0|5", "1|10", "2|20"});
    // Here the stage itself is included, unlike in the ladders above: stages 0 and 1 give 5 + 10 =
    // 15.
    EXPECT_EQ(Tables::ManorStrength().GetCurAllUpLimitLv(1), 15);
    EXPECT_EQ(Tables::ManorStrength().GetCurAllUpLimitLv(-1), 0);
    SetTable("ManorStrengthLv", "Lv", {"3", "4", "7", "8"});
    // The lower end is left out and the upper one is kept: from 3 to 7 gives 4 and 7.
    EXPECT_EQ(ColumnOf(Tables::ManorStrengthLv().GetIntervalData(3, 7), &Static_ManorStrengthLv_t::Lv),
              (std::vector{4, 7}));
}

TEST_F(Lookups, SkillPerks) {
    using enum AttributeType;
    SetTable("Skill", "SkillID|GroupID|DemageType", {"main||2", "member|main|"});
    // Attribute ids and their values pair by position, so row a gives 20801 the value 2. Row b
    // adds 3 to the same attribute, but its ActiveType 3 counts only while the skill is in use.
    SetTable("SkillEntry", "EntryID|SkillID|SkillLv|ActiveType|EntryType|EffectID|EffectValue",
             {"a|main|1||1|10103;611703;20801|1;1;2", "b|main|1|3|1|20801|3", "c|main|2||2|upgrade|",
              "d|main|2||3|bricks|2", "e|member|1||1|10101|1"});
    const StaticSkillEntry& entries = Tables::SkillEntry();
    EXPECT_EQ(entries.GetUnlockAttrDic("main", 1).Get(BulletThroughNumAdditionBase), 2);
    mPlayer.skillsOnWar = {"main"};
    // Both rows apply now: 2 + 3 = 5.
    EXPECT_EQ(entries.GetUnlockAttrDic("main", 1).Get(BulletThroughNumAdditionBase), 5);
    EXPECT_TRUE(entries.GetUnlockThreeChooseBySkillID("main", 1).empty());
    // The choices come from entry types 2 and 3 of the level asked for, so level 1 has none.
    EXPECT_EQ(entries.GetUnlockThreeChooseBySkillID("main", 2), (Texts{"upgrade", "bricks"}));

    // The result is split by skill, and member joins main through its GroupID. Of main's
    // attributes only 20801 is listed, and member's 10101 is left out too, so member is present
    // with nothing in it.
    const auto bySkill = entries.GetUnlockAttrDicMult("main", 1);
    ASSERT_EQ(bySkill.Keys(), (Texts{"main", "member"}));
    EXPECT_EQ(bySkill.Get("main").Keys(), std::vector{BulletThroughNumAdditionBase});
    EXPECT_TRUE(bySkill.Get("member").Empty());
}

TEST_F(Lookups, TheRemoteConfigurationChoosesTheFund) {
    SetTable("ShopFunds", "UniqID|ShopID|FundsType", {"a1|A|1", "a2|A|1", "b1|B|1", "c1|C|2", "d1|D|2"});
    const StaticShopFunds& funds = Tables::ShopFunds();
    const auto steps = [&](int type) {
        return ColumnOf(funds.GetShopFundListByFundType(type), &Static_ShopFunds_t::UniqID);
    };
    // An empty id means the first shop of that fund type, a known id means that shop, and an
    // unknown id gives the rows of the type from all shops.
    for (const auto& [fund, expected] :
         {std::pair{"", Texts{"a1", "a2"}}, {"B", Texts{"b1"}}, {"?", Texts{"a1", "a2", "b1"}}}) {
        Remote().mRemoteConfigTalentFund.TalentFundID = fund;
        EXPECT_EQ(steps(1), expected) << fund;
    }
    Remote().mRemoteConfigLevelFund.LevelFundID = "D";
    EXPECT_EQ(steps(2), Texts{"d1"});
    // The switch outranks the id: LevelFundID is still D, yet the first level fund is given.
    Remote().mRemoteConfigFunctionController.LevelFundSwitch = true;
    EXPECT_EQ(steps(2), Texts{"c1"});

    // The first step of shop B leads to the first step of shop A. The second step of A has no
    // counterpart in B, so the answer is empty.
    EXPECT_EQ(funds.GetChangeUniqID("b1", 1), "a1");
    EXPECT_EQ(funds.GetChangeUniqID("a2", 1), "");
}

TEST_F(Lookups, OffersTheLatestChapterGiftNotYetBought) {
    SetTable("ShopGift", "GiftID|GiftKind|UnlockType|UnlockID",
             {"two|1|1|2", "daily|2|1|3", "five|1|1|5", "nine|1|1|9", "ten|1|1|10"});
    // For chapter 6 the search goes down first: five, then two. The daily gift is of another kind
    // and is passed over. When the reached gifts are bought, the nearest one ahead, nine, is
    // offered before ten.
    for (const char* expected : {"five", "two", "nine"}) {
        EXPECT_EQ(Tables::ShopGift().GetNewShopGiftByChapterIDAndCanBuy(6)->GiftID, expected);
        mPlayer.gifts.insert(expected);
    }
}

TEST_F(Lookups, SignInRepeatsItsLastWeek) {
    Texts days;
    for (int day = 1; day <= 14; ++day) days.push_back(std::to_string(day));
    SetTable("SignIn", "DayIndex", days);
    // After day 14 the last seven rows repeat, as in 8 + (day - 15) % 7: day 20 gives 13, day 21
    // gives 14 and day 22 starts again at 8.
    for (auto [day, row] : {std::pair{14, 14}, {15, 8}, {20, 13}, {21, 14}, {22, 8}})
        EXPECT_EQ(Found(Tables::SignIn().GetSignInData(day)).DayIndex, row);
}

TEST_F(Lookups, TheChallengeRepeatsItsLastRound) {
    // The round is the first number in the id. The other cells of the later rows stay empty,
    // because only the ids are compared.
    SetTable("Task", "ID|TaskKind|CompleteCondition|CompleteNumber|Des",
             {"t_1_101|9|4|2|Clear <CompleteCondition>, <CompleteNumber> times", "t_2_199|9|||", "t_2_200|9|||",
              "first|1|||", "second|1|||"});
    const StaticTask& tasks = Tables::Task();
    // Round 5 has no tasks, so the last round, 2, is used. The -1 asks for the whole round, while
    // 2 in the next call narrows it to one task.
    EXPECT_EQ(ColumnOf(tasks.GetChallengeTaskByRound(5, -1), &Static_Task_t::ID), (Texts{"t_2_199", "t_2_200"}));
    EXPECT_EQ(ColumnOf(tasks.GetChallengeTaskByRound(2, 2), &Static_Task_t::ID), Texts{"t_2_200"});
    EXPECT_EQ(tasks.GetDiscription("t_1_101"), "Clear 4, 2 times");
    // The earlier row counts as finished when the later one is given first, and an id without a
    // row does not.
    EXPECT_TRUE(tasks.JudgeMainTaskIsFinished("second", "first"));
    EXPECT_FALSE(tasks.JudgeMainTaskIsFinished("second", "unknown"));

    SetTable("SevenDayTaskReward", "Id|Round|RequirePoint", {"a|1|100", "b|2|300"});
    EXPECT_EQ(Tables::SevenDayTaskReward().GetTaskRewardByRound(5).at(0)->Id, "b");
    // The maximum lies 40 above the highest RequirePoint: 300 + 40.
    EXPECT_EQ(Tables::SevenDayTaskReward().GetMaxPoint(), 340);
}

}  // namespace
}  // namespace keld
