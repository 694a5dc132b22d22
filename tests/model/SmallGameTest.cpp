/*
 * Sets up a tiny game with known rows and offers helpers that turn an operation's outcome into
 * text a test can compare. The constructor clears the static tables, fills in a few rows and then
 * restarts the game. A test passes the callback from Reply to an operation, which leaves its
 * answer in mCode and mGoods, and then asks Done or Refused to judge it. Reply must come first,
 * because it clears the previous answer and keeps the record text that Refused compares against.
 * TakeShown and TakeReported empty what they read, so each call covers what happened since the one
 * before.
 */
#include "model/SmallGameTest.h"

#include <fmt/format.h>

#include "engine/platform/DiskWriter.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "support/Found.h"

namespace keld {

SmallGameTest::SmallGameTest() {
    // Every table is first left without rows, so one that the methods below don't fill stays empty
    // instead of keeping shipped data.
    for (const Table* table : StaticDataInterface::AllTables()) SetTable(table->Name(), "", {});
    SetGeneralTables();
    SetChapterTables();
    SetGrowthTables();
    SetEquipTables();
    SetShopTables();
    SetEventTables();
    // The restart follows the tables so that whatever it reads from them comes from these rows.
    RestartGame();
    User().SetEquipSuitID("Suit");
    // With no preset answer, store and ad requests stay pending until the test answers them, for
    // example through AnswerStore.
    Sdk().store.answer.reset();
    Ads().viewer.answer.reset();
    // Created last, so messages sent during setup are not counted. Emitted can be asked about
    // these four routes; another route has to be added here first.
    mRoutes.emplace(std::initializer_list<std::string_view>{Constant::MSG_UPDATE_PROPS, Constant::MSG_NOTIFY_CHANGE_CAR,
                                                            Constant::MSG_NOTIFY_OPEN_SHOP_BOX,
                                                            Constant::MSG_NOTIFY_SIGN_RECIEVE});
}

void SmallGameTest::SetGeneralTables() {
    // StartCarID and StartHeroID must match IDs in the Car and Hero tables. The box quality
    // weights put everything on the first entry, which leaves a weighted draw a single outcome.
    SetTable(
        "Config", "Key|Value",
        {"StartCarID|Starter", "StartHeroID|Hero", "MaxPhysical|30", "RecovePhysicalTime|300", "RandomSkillIndex|1.25",
         "GiftSkillHighQuality|3", "EquipBoxQualityWeights|1;0;0;0;0", "SEquipPoolOpen|1", "SEquipMinAppearCount|5"});
    // Props whose PropAnalyticsType is 0, such as Physical, are not reported, so their changes do
    // not turn up in TakeReported.
    SetTable("Prop", "Id|Name|PropAnalyticsType|Type",
             {"Gold||1|1", "Diamond||2|1", "CarPiece||3|1", "EquipStrength||4|1", "EquipUpgradDrawing|Blueprint|5|1",
              "Key|Silver key|6|1", "CarGold||8|1", "AdFreeCoupons||9|1", "Physical|Stamina|0|1", "TaskScore||0|1",
              "ChallengeRewardPoint||0|1", "Fire||7|2", "Ice||7|2", "Storm||7|2"});
    // Parameter refers to other tables in several rows: BoxProp to the box Silver, BlueSword to
    // the equip Sword, GiftCarKey to the car GiftCar. LostPiece refers to Lost, which has no Equip
    // row.
    AddRows("Prop", "Id|Type|Parameter|Quality",
            {"BoxProp|3|Silver|", "P111SSS|4|3|", "AnyPiece|5||", "BlueSword|6|Sword|3", "LostPiece|6|Lost|1",
             "GiftCarKey|8|GiftCar|", "RareCards|12|3|", "SuitPiece|14||", "HalfHourOfGold|101|30|"});
    SetTable("Hero", "ID|Hp|HpUp|Attack|AttackUp|OnceAttackInterval", {"Hero|100|10|10|5|50"});
}

void SmallGameTest::SetChapterTables() {
    SetTable("Chapter", "ID|Physical|CarLvLimit|OnWarSkillCount|LevelIds", {"1|5|2|1|1;2;3", "2|5|9|2|1;2"});
    // The lists pair up by position: level 1 has the box Early and level 3 the box Late, and the
    // first-pass reward is 100 Gold and 5 Diamond. Chapter 2 has no row here.
    SetTable("ChapterReward",
             "ChapterID|HookGold|LevelIDs|ChapterBoxIDs|FirstPassRewardTypes|FirstPassRewardIDs|FirstPassRewardCounts|"
             "LevelRewardTypes|LevelRewardIDs|LevelRewardCounts|LevelOnceRewardTypes|LevelOnceRewardIDs|"
             "LevelOnceRewardCounts",
             {"1|600|1;3|Early;Late|1;1|Gold;Diamond|100;5|1;1;1|Gold;Diamond;Gold|10;2;20|1|Gold|1.5"});
    // Unlisted exists as a box, but no chapter's ChapterBoxIDs names it.
    SetTable("ChapterLevelBox", "ID|LevelRewardTypes|LevelRewardIDs|LevelRewardCounts",
             {"Early|1|Gold|5", "Late|1|Diamond|6", "Unlisted|1|Gold|1"});
}

void SmallGameTest::SetGrowthTables() {
    SetTable(
        "Car",
        "ID|UnlockType|UnlockChapterID|UnlockPropID|CosumeDiamod|Pull|ChainCount|GlobalForceBonus|GlobalForceBonusUp",
        {"Starter|1|0||0|100|3|0.1|0.05", "Racer|1|1|Diamond|50|200|3|0.1|0", "GiftCar|2|5||0|300|3|0|0"});
    SetTable("CarEntry", "EntryID|CarID|UnlockCarLv|EntryType|EffectID|EffectValue", {"Winch|Starter|2|2|607301|20"});
    SetTable("CarUpLv", "LevelID|CostGoldCount", {"1|10", "2|20", "3|0"});
    SetTable("Drill", "ID|CostGoldCount|UnlockChapterID|EffectIds|EffectCounts|EffectAreas",
             {"Hp|10|0|20101|25|Self", "Pull|10|1|607301|5|Car"});
    // Fire, Ice and Storm are also Prop rows, while P111 is not. The unlock chapters 5 and 9 lie
    // beyond the two chapters defined above.
    SetTable("Skill",
             "SkillID|ConsumingPropID|Type|Quality|UnlockChapterID|DemageType|SkillRatio|BaseAttack|BaseAttackUp|"
             "Duration|DurationUp",
             {"P111|P111|2|1|0|1|1|0|0|0|0", "Fire|Fire|1|1|1|2|1|20|4|4|1", "Ice|Ice|1|1|5|3|0|5|0|0|0",
              "Storm|Storm|1|3|9|2|1|50|0|0|0"});
    SetTable("SkillUpLv", "LevelID|CostShardCount|CostGoldCount|BaseAttackUp|SkillUp|DurationUp",
             {"1|2|100|0.1|0.02|0.25", "2|4|200|0.1|0.02|0.25", "3|0|0|0|0|0"});
    // Hotter pairs two effects with two values, 612603 with 0.3 and 608803 with 0.5. More has a
    // value but no effect ID.
    SetTable("SkillEntry", "EntryID|SkillID|SkillLv|EntryType|EffectID|EffectValue",
             {"Hotter|Fire|2|1|612603;608803|0.3;0.5", "More|Fire|3|3||2.5"});
    SetTable("ManorStrength", "Stage|CostGoldCount|HpAdd|PowerPct|LvUpLimit|BuildUnlockTypes|BuildIDs",
             {"0|10|5|1|2||", "1|20|7|3|2|1|1002"});
    // Each level fills a different column: level 1 pays 3 Diamond, level 2 names the entry Tough
    // from ManorAttribute, and level 3 names the function Gate.
    SetTable("ManorStrengthLv", "Lv|RewardType|RewardID|RewardCount|EntryID|UnlockFunctionID",
             {"1|1|Diamond|3||", "2|2|||Tough|", "3|3||||Gate"});
    SetTable("ManorAttribute", "ID|AreaType|EffectId|EffectValue", {"Tough|1|20101|1000"});
}

void SmallGameTest::SetEquipTables() {
    // The IDs in the effect lists refer to EquipAttribute rows. Sharp is paired with quality 2,
    // whereas Hot has no entry of its own in the unlock list.
    SetTable("Equip",
             "Id|Position|Type|Weights|AttributeValue|BaseEffectIDs|BaseEffectUnlockQualitys|SpecialEffectIDs|"
             "SpecialEffectUnlockQualitys",
             {"Sword|1|1|1|0.2|Sharp;Hot|2|Spark|2"});
    AddRows("Equip", "Id|Position|Type|Weights|SSSEffectID",
            {"Axe|1|1|1|", "Ring|3|1|1|", "Crown|2|1|1|Royal", "SwordOre|1|2|0|"});
    SetTable(
        "EquipAttribute", "ID|AreaType|PropID|EffectId|EffectValue",
        {"Sharp|1||612603|0.2", "Hot|1||612603|9", "Spark|3|spark||", "Blaze|3|blaze||3.9", "Royal|6||613503|0.05"});
    // At quality 5 this row links Spark to Blaze, so both need their rows in EquipAttribute.
    SetTable("EquipSkillChange", "ID|EquipQuality|ChangeEntryID", {"Spark|5|Blaze"});
    // EquipQualityID and EquipQuality differ from the fifth row on: IDs 4 and 5 both have quality
    // 4, and ID 6 has quality 5. Code that takes one for the other shows up at those rows.
    SetTable("EquipSynthesis",
             "EquipQualityID|EquipQuality|NeedType|NeedCount|TargetEquip|RewardEquipCount|AttributeValue",
             {"1|1|1|2||0|0", "2|2|2|1||0|0.2", "3|3|2|1||0|0.5", "4|4|3|2|SwordOre;Axe|0|1",
              "5|4|3|2|SwordOre;SwordOre|1|2", "6|5|0|0||3|3"});
    SetTable("EquipPosition", "Id|AttributeType|CaluteAttributeType",
             {"1|10101|10103", "2|20101|20101", "3|20101|20101"});
    // Levels 2 to 9 have no row, so a test that raises a slot through them must add its own.
    SetTable("EquipSlotUp", "Level|CostPaper|WeaponPct", {"1|3|0.1", "10|9|0.1", "11|0|0"});
    SetTable("EquipStage", "Stage|CostPaper", {"0|2", "1|0"});
    // The constructor selects this suit by its ID, so the two names must stay the same.
    SetTable("EquipGroup", "SuitId|IncludeEquipID", {"Suit|Crown"});
}

void SmallGameTest::SetShopTables() {
    // Hollow sells Unheard, which has no Prop row.
    SetTable("Shop", "GoodsID|ShopType|RewardType|RewardID|RewardCount|CostGoodsID|CostGoodsCount|QuotaCount",
             {"Daily|2|1|Gold|500|Diamond|100|1", "Hollow|1|1|Unheard|1|Diamond|1|0"});
    // Silver gives Diamond a weight of 0 against 1 for Gold, so a draw by weight yields 7 Gold.
    SetTable("ShopBox", "ID|BoxKind|RewardTypes|RewardIDs|RewardCounts|RewardTypeWeights|Minimum",
             {"Cards|1|1|Gold|10||", "Gear|3|1|AnyPiece|1||3", "Silver|4|1;1|Gold;Diamond|7;1|1;0|"});
    // Short is incomplete: it lists two reward types but a single ID and count.
    SetTable("ShopGift", "GiftID|GiftKind|Price|BuyCount|RewardTypes|RewardIDs|RewardCounts",
             {"FreeGems|4|0|-1|1|Diamond|5", "Coupons|12|1|-1|1|AdFreeCoupons|10", "Pushed|7|1|-1|1|BlueSword|1",
              "Days|5|1|1|1|Gold|1", "Short|6|1|1|1;1|Gold|1"});
    AddRows("ShopGift",
            "GiftID|GiftKind|Price|BuyCount|ProductionId|RewardTypes|RewardIDs|RewardCounts|FirstRewardType|"
            "FirstRewardID|FirstRewardCount",
            {"Gems|4|1|-1|store.gems|1|Diamond|100|1|Diamond|100", "AdPack|11|0|2|||||1|GiftCarKey|1"});
    // The Sale rows point through RealGiftID at the gift they stand for, at price 1 instead of 2.
    // CardlessVip has no row in ShopVip, unlike Month and AdFree.
    AddRows("ShopGift", "GiftID|GiftKind|Price|BuyCount|ProductionId|RealGiftID|UnlockType|UnlockID",
            {"Chapter2|1|2|1|||1|2", "Chapter2Sale|1|1|1||Chapter2|1|2", "Month|8|2|-1|store.month|||",
             "MonthSale|8|1|-1||Month||", "AdFree|8|1|-1||||", "CardlessVip|8|1|-1||||", "Fund|9|1|1|store.fund|||"});
    SetTable("ShopVip",
             "VipID|Type|DayCount|EntryTypes|MastRewardTypes|MastRewardIDs|MastRewardCounts|DayRewardTypes|"
             "DayRewardIDs|DayRewardCounts",
             {"Month|1|30|4;7;8|1|Diamond|300|1|Diamond|10", "AdFree|4|-1|5||||||"});
    // Three steps of the gift Fund, with rising conditions of 3, 5 and 8, and free and advanced
    // rewards that differ at each step.
    SetTable(
        "ShopFunds",
        "UniqID|ShopID|FundsType|UnlockConditional|FreeRewardTypes|FreeRewardIDs|FreeRewardCounts|AdvancedRewardTypes|"
        "AdvancedRewardIDs|AdvancedRewardCounts",
        {"a|Fund|2|3|1|Gold|3|1|Diamond|30", "b|Fund|2|5|1|Gold|5|1|Diamond|50", "c|Fund|2|8|1|Gold|8|1|Diamond|80"});
}

void SmallGameTest::SetEventTables() {
    std::vector<std::string> tasks;
    // Relies on the TaskType values running from 1 to WatchAd without gaps. A type placed after
    // WatchAd would get no row.
    for (int number = 1; number <= static_cast<int>(TaskType::WatchAd); ++number) {
        const auto type = static_cast<TaskType>(number);
        // PassXChapter gets condition 1 and count 1; the other types get -1 and a count of 100.
        const char* goal = type == TaskType::PassXChapter ? "1|1" : "-1|100";
        tasks.push_back(fmt::format("{}|9|{}|{}|1;1|Gold;ChallengeRewardPoint|50;10", TaskID(type), number, goal));
    }
    SetTable("Task", "ID|TaskKind|TaskType|CompleteCondition|CompleteNumber|RewardTypes|RewardIDs|RewardCounts", tasks);
    // The 10 points required equal the ChallengeRewardPoint that one task row pays.
    SetTable("SevenDayTaskReward", "Id|Round|RequirePoint|RewardType|RewardId|RewardNum", {"Round|1|10|1|Diamond|9"});
    SetTable("SignIn", "DayIndex|GoodsType|GoodsID|GoodsCount", {"1|1;1|Gold;Diamond|1;2"});
    SetTable("ThreeDayGift", "GiftID|DayIndex|GoodsType|GoodsID|GoodsCount", {"Days|1|1|Gold|11"});
    SetTable("AdReward",
             "AdType|RewardID|DayRewardCount|AdCount|AdRewardCount|PropChangeCount|PropChangeCosumeID|"
             "PropChangeCosumeCount|PropChangeGetRewardCount",
             {"1|Physical|5|2|6|3|Diamond|20|7"});
}

void SmallGameTest::Give(std::initializer_list<std::pair<const char*, int64_t>> amounts) {
    for (const auto& [propID, count] : amounts) User().SetProp(propID, count);
}

// Writes the entry straight into the dictionary, replacing one already there, so no cost or unlock
// rule applies.
void SmallGameTest::OwnSkill(const std::string& skillID, int level) {
    User().mSkillInfoDic[skillID] = {skillID, level, false, true};
}

int64_t SmallGameTest::OwnPiece(const std::string& equipID, const std::string& quality) {
    return Found(User().GetEquip(equipID, quality)).equipUid;
}

// Task rows and TaskProgress both build their IDs here, so they cannot drift apart. A type with
// value 3 gives task_1_103.
std::string SmallGameTest::TaskID(TaskType type) { return fmt::format("task_1_{}", 100 + static_cast<int>(type)); }

std::string SmallGameTest::AnswerStore(bool isPaid) {
    if (!Sdk().store.waiting) {
        // This failure does not stop the test; the empty string returned lets the caller carry on.
        ADD_FAILURE() << "no purchase is waiting";
        return {};
    }
    Sdk().store.Answer(isPaid);
    return Sdk().purchases.back();
}

// An operation that never answered leaves mCode empty, which equals no code, so it fails here. On
// success the tips and dialogs stay unread for the test to check with TakeShown.
testing::AssertionResult SmallGameTest::Done(const std::string& goods) {
    // What was done is answered once it is on disk.
    DiskWriter::Finish();
    if (mCode == ResultCode::kDone && Text(mGoods) == goods) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "answered " << testing::PrintToString(mCode) << " with '" << Text(mGoods)
                                       << "', showed '" << TakeShown() << "'";
}

testing::AssertionResult SmallGameTest::Refused(const std::string& shown, int code) {
    // Taken once into a variable because TakeShown empties the lists, and both the check and the
    // failure text need the result.
    const std::string reallyShown = TakeShown();
    if (mCode != code || reallyShown != shown || !mGoods.empty()) {
        return testing::AssertionFailure() << "answered " << testing::PrintToString(mCode) << " with '" << Text(mGoods)
                                           << "', showed '" << reallyShown << "'";
    }
    // The comparison reaches back to the Reply call, so belongings handed out between Reply and
    // the operation would count as a change.
    if (RecordText() != mRecordBefore) return testing::AssertionFailure() << "the refusal changed the record";
    return testing::AssertionSuccess();
}

testing::AssertionResult SmallGameTest::RefusedForBadRow() {
    const testing::AssertionResult refused = Refused();
    // The log is consulted only after the refusal itself holds; otherwise its own failure message
    // is passed on.
    return refused ? LoggedError("missing or incomplete") : refused;
}

std::string SmallGameTest::Text(const GoodsList& goods) {
    std::vector<std::string> entries;
    for (const GoodsInfo& entry : goods) {
        const EquipRef& piece = entry.parameters.equipInfo;
        // A piece is written with its quality and without its count. Entries keep their order, so
        // expected texts depend on it, and an empty list gives the empty text that Done expects by
        // default.
        entries.push_back(piece ? entry.ID + "@" + piece->quality : fmt::format("{}:{}", entry.ID, entry.count));
    }
    return fmt::to_string(fmt::join(entries, " "));
}

std::string SmallGameTest::TakeShown() {
    // Tips come before dialogs in the result, whatever order they appeared in.
    std::vector<std::string> shown = std::exchange(Shown().tips, {});
    for (const auto& [path, parameters] : std::exchange(Shown().dialogs, {})) {
        // Keeps the file name up to its first dot: a/b/Name.ext becomes Name.
        const std::string name = SplitText(SplitText(path, '/').back(), '.').front();
        const std::string subject = parameters.Get("propID", parameters.Get("carID")).ToString();
        shown.push_back(subject.empty() ? name : fmt::format("{}({})", name, subject));
    }
    return fmt::to_string(fmt::join(shown, ", "));
}

std::string SmallGameTest::TakeReported() {
    std::vector<std::string> changes;
    for (const auto& report : Sdk().Reports("OnItemTransaction")) {
        const bool isSpent = report.data.Get("transactionType").ToInt() == DataAnalyticsManager::kSpend;
        const std::string subPosition = report.data.Get("subPlacement").ToString();
        // The sign comes from the transaction type, since the reported count is positive for
        // spending too. Spending 3 at car_unlock for racer reads "-3 car_unlock/racer"; the prop's
        // ID is not part of the text.
        changes.push_back(fmt::format("{}{} {}{}{}", isSpent ? '-' : '+', report.data.Get("dealPropCount").ToLong(),
                                      PropPosName(report.data.Get("placement").ToEnum<PropPosType>()),
                                      subPosition.empty() ? "" : "/", subPosition));
    }
    // Drops reports of every name, not just the transactions, so a test must read others before
    // calling this.
    Sdk().reports.clear();
    return fmt::to_string(fmt::join(changes, ", "));
}

}  // namespace keld
