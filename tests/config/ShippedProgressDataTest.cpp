/*
 * Holds the shipped progression tables to the rules that the game relies on: tuning values, items,
 * car events, feature unlocks, chapter rewards, equipment, the manor and talents. Tests read the
 * tables through the static Tables accessors and pass no state to one another, so they can run in
 * any order. A table is mostly walked with FOR_ROWS, which supplies row and table, and its cells
 * go to the helpers in TableChecks.h. Running values, such as a Counter or the previous tier, live
 * inside one test and depend on the rows being in file order. ASSERT is used where going on with a
 * bad value makes no sense, EXPECT elsewhere.
 */
#include <map>
#include <set>

#include "support/Found.h"
#include "support/TableChecks.h"
#include "support/TablesTest.h"

namespace keld {
namespace {

using namespace checks;
using ShippedProgressData = TablesTest;

// Equip rows of this Type are worn, carry a drop weight and may have an S effect. Rows of other
// types are treated below as merge materials.
constexpr int kWearable = 1;

// Configuration keys are plain strings that the compiler cannot check, so each must be spelled
// here exactly as in the table, odd spellings included.
TEST_F(ShippedProgressData, TuningValuesAreSetAndWellFormed) {
    const StaticConfig& configs = Tables::Configs();
    // These are read as integers, so the least value that passes is 1. Zero fails like a negative
    // value, which means that none of these can be set to 0 to turn something off.
    for (const char* key : {"StartGold",
                            "StartDiamond",
                            "StartPhysical",
                            "MaxPhysical",
                            "RecovePhysicalTime",
                            "StartScore",
                            "HookExchangeRatio",
                            "ConversionRateOfGeneralAttack",
                            "OnceMaxSkillCount",
                            "StarCount",
                            "BattleMultRewardUnlockChapter",
                            "ChapterEndRewardlimitLevelID",
                            "InBattleGainMorePullsAdCount",
                            "InBattleInsufficientPoints",
                            "InBattleInsufficientPointsAdCount",
                            "AutoPopInBattleGetPullUnlockLevelID",
                            "MultSpeedContinueTime",
                            "DayMultSpeedLimitAdCount",
                            "SEquipMinAppearCount",
                            "HookAdCount",
                            "HookCostPropCount",
                            "EventPointMax",
                            "EventPointCD",
                            "EventTriggerCD",
                            "EventTriggerLongCD",
                            "EventPopInterval",
                            "TaskScoreExchangeRate",
                            "DayAdLimitCount"}) {
        EXPECT_GT(configs.GetIntDataById(key), 0) << key;
    }
    // Read as floats, so a fraction such as 0.25 passes here, while 0 still fails.
    for (const char* key :
         {"BaseAppearPropProbability", "BrickMaxSpeed", "CarMoveTime", "MaxAngeOffset", "ShakeCheckMinMagnitude",
          "StarMassRate", "OnceAttackInterval", "RobatAttackInterval", "RebirdRecoveryHp", "InBattleGainMorePulls",
          "AutoPopInBattleGetPullUnlockProcess", "AutoPopInBattleGetPullUnlockSkill", "SkillBox10BuyDiscount",
          "EquipBox10BuyDiscount", "TimeGoldMaxTime", "TimeGoldReceiveMinTime", "VipHangUpTimes", "VipHangUpMultReward",
          "VipChapterGoldRewardPct"}) {
        EXPECT_GT(configs.GetFloatDataById(key), 0) << key;
    }
    // The bound is strict: a value of exactly 1 fails.
    EXPECT_GT(configs.GetFloatDataById("RandomSkillIndex"), 1);
    // The ten-box prices are ten single prices times these.
    for (const char* key : {"SkillBox10BuyDiscount", "EquipBox10BuyDiscount"})
        EXPECT_LE(configs.GetFloatDataById(key), 1) << key;
    // The guided first shop charges 50 for its first card.
    EXPECT_GE(configs.GetIntDataById("StartScore"), 50);
    // Zero is a legal value for this key, which keeps it out of the list of positive integers
    // above.
    const int poolSwitch = configs.GetIntDataById("SEquipPoolOpen");
    EXPECT_TRUE(poolSwitch == 0 || poolSwitch == 1) << "SEquipPoolOpen is a switch";
    // A loop over an empty list checks nothing and passes, so emptiness needs an expectation of
    // its own. The same holds for the other lists below.
    EXPECT_FALSE(configs.GetStringArrayDataById("StartSkillIDs").empty());
    for (const std::string& id : configs.GetStringArrayDataById("StartSkillIDs"))
        EXPECT_TRUE(Tables::Skill().Find(id)) << "StartSkillIDs: " << id;
    // Collects the distinct qualities of the cards in list 1. Calling the lambda on the spot lets
    // the finished set be const. Cards of quality 2, 3 and 3 give {2, 3}.
    const std::set<int> cardQualities = [] {
        std::set<int> qualities;
        for (const auto* card : Tables::Skill().GetSkillList(1)) qualities.insert(card->Quality);
        return qualities;
    }();
    // Each high quality has to be held by at least one card of that list, or a gift asking for it
    // would have no card to pick.
    const std::vector<int> highQualities = configs.GetIntArrayDataById("GiftSkillHighQuality");
    EXPECT_FALSE(highQualities.empty());
    for (int quality : highQualities)
        EXPECT_TRUE(cardQualities.contains(quality)) << "GiftSkillHighQuality " << quality;
    // The silver skill box leaves these out, and must still find cards of some other quality.
    std::set<int> silverQualities = cardQualities;
    // Erasing a quality that no card has does nothing, so extra entries do no harm. With cards of
    // 2, 3 and 4, leaving out 2 and 5 still keeps 3 and 4.
    for (int quality : configs.GetIntArrayDataById("ShopBox2InorgeQuality")) silverQualities.erase(quality);
    EXPECT_FALSE(silverQualities.empty()) << "ShopBox2InorgeQuality leaves out every card";
    EXPECT_EQ(configs.GetFloatArrayDataById("MyDemageFloatingRange").size(), 2u);
    EXPECT_EQ(configs.GetFloatArrayDataById("EnemyDemageFloatingRange").size(), 2u);
    // The shop tests divide these weights by their sum and compare the result, index by index,
    // with the odds in ShopBoxRule.
    EXPECT_EQ(configs.GetIntArrayDataById("EquipBoxQualityWeights").size(), 5u);
    // These weights double as a list of qualities to leave out.
    const std::vector<int> silverWeights = configs.GetIntArrayDataById("EquipBoxInorgeQualitys");
    EXPECT_EQ(silverWeights.size(), 5u);
    // Qualities run from 1 to 5, so a weight of 3 would also leave out quality 3. Zero and
    // anything from 6 up match no quality and can serve as plain weights.
    for (int weight : silverWeights) EXPECT_TRUE(weight == 0 || weight > 5) << weight;
    EXPECT_FALSE(configs.GetStringArrayDataById("RandomEquipFixArray").empty());
    for (const std::string& id : configs.GetStringArrayDataById("RandomEquipFixArray")) {
        const auto* piece = Tables::Equip().Find(id);
        // Finding the id is not enough, since a merge material is an Equip row as well. The
        // pointer is tested first, so an unknown id fails the expectation instead of being
        // dereferenced.
        EXPECT_TRUE(piece && piece->Type == kWearable) << id;
    }
    // The shop's rules text states these two.
    EXPECT_EQ(configs.GetIntDataById("SAutoEquipMinCount"), 180);
    EXPECT_EQ(configs.GetIntDataById("EquipGroupRefreshDay"), 30);
}

// What Parameter means depends on the item's Type: a box, a piece of equipment, a car, skills or a
// number. The switch below picks the matching check.
TEST_F(ShippedProgressData, Items) {
    for (const char* id :
         {"Gold", "Diamond", "Physical", "CarPiece", "CarGold", "EquipStrength", "EquipUpgradDrawing", "AdFreeCoupons",
          "TaskScore", "ChallengeRewardPoint", "CardSilverKey", "CardGoldKey", "EquipSilverKey"}) {
        const auto* item = Tables::Props().Find(id);
        // An id that exists under another type fails too, because the lookup and the type are
        // tested together.
        EXPECT_TRUE(item && PropType{item->Type} == PropType::Prop) << id;
    }
    HasRows(Tables::Props(), {"P111SSS", "P111SSSBox", "P111SSSBox10", "P111SSSTime_1", "NewSkillCard"});
    // Idle skill-card rewards are paid in this item and granted again, so it must not be an idle reward itself.
    const auto* cards = Tables::Props().Find("P111SSS");
    EXPECT_TRUE(cards && PropType{cards->Type} == PropType::RandomSkill) << "P111SSS";
    FOR_ROWS(Props) {
        InRange(CELL(Quality), 1, 5);
        switch (PropType{row->Type}) {
            // A skill item has the same id as its skill, so here Id is looked up and not
            // Parameter.
            case PropType::Skill: Names(CELL(Id), Tables::Skill()); break;
            case PropType::ShopBox: {
                Names(CELL(Parameter), Tables::ShopBox());
                const auto* box = Tables::ShopBox().Find(row->Parameter);
                // A box that lists its own item as a reward would pay out itself. An unknown box
                // passes this line, as the Names call above already covers it, and its null
                // pointer is not read.
                Require(CELL(Parameter), !box || std::ranges::count(box->RewardIDs, row->Id) == 0, "holds itself");
                break;
            }
            case PropType::TargetEquipID:
            case PropType::TargetSSSEquipQuality: Names(CELL(Parameter), Tables::Equip()); break;
            case PropType::UnlockCar: Names(CELL(Parameter), Tables::Car()); break;
            case PropType::NewSkillCard: Names(Items(CELL(Parameter)), Tables::Skill()); break;
            case PropType::RandomSkill:
            // Parameter is text, so it must first be read as a number before its sign can be
            // tested.
            case PropType::TargetSkillQualityCard: Positive(NumberIn<int>(CELL(Parameter))); break;
            default:
                // Types from XMinGoldReward upwards in the enum need a positive number. A new type
                // placed after it comes under this rule by itself, while one placed before it
                // needs its own case to have its Parameter checked.
                if (PropType{row->Type} >= PropType::XMinGoldReward) Positive(NumberIn<int>(CELL(Parameter)));
        }
    }
    HasRows(Tables::AdReward(), {static_cast<int>(AdRewardType::Physical)});
    FOR_ROWS(AdReward) {
        Names(CELL(RewardID), Tables::Props());
        Names(CELL(PropChangeCosumeID), Tables::Props());
    }
}

TEST_F(ShippedProgressData, CarEventsOfferTwoRewardsInSomeChapter) {
    // Without this, an empty table would pass, as the loop would have no rows to look at.
    EXPECT_FALSE(Tables::CarEvent().All().empty());
    FOR_ROWS(CarEvent) {
        // Both options must be complete rewards, since the player is offered a choice of two. For
        // the chapters, the lower bound is exclusive and the upper one inclusive: 3 and 4 leave
        // chapter 4, but 3 and 3 leave none.
        Reward(CELL(Reward1Type), CELL(Reward1ID), CELL(Reward1Count));
        Reward(CELL(Reward2Type), CELL(Reward2ID), CELL(Reward2Count));
        // An event is drawn after its first chapter and up to its last.
        Require(CELL(UnlockMaxChapterID), row->UnlockMinChapterID < row->UnlockMaxChapterID, "leaves no chapter");
        Positive(CELL(TriggerWeight));
        for (const auto& text : {CELL(Describe), CELL(OptionDescribe1), CELL(OptionDescribe2)})
            Require(text, !text.value.empty(), "is empty");
    }
}

TEST_F(ShippedProgressData, EveryFeatureOpensWithinTheCampaign) {
    for (const char* feature :
         {"Shop", "Drill", "Car", "Equip", "Skill", "Sign", "Vip", "SevenDayTask", "HangUp", "NewGift", "TalentFund",
          "ChapterFund", "BattlePass", "AdFund", "Event", "OpenInorgeAdShow", "OpenShopInorgeAdDialog"}) {
        // Row keys carry a prefix, so "Shop" is looked up as "FunctionShop".
        HasRows(Tables::Unlock(), {std::string("Function") + feature});
    }
    FOR_ROWS(Unlock) {
        // For this type Parameter is a chapter number. It may go up to one below the last chapter:
        // with 20 chapters, 19 passes and 20 fails. The skill page is held to 0 or 1.
        if (UnlockFunticonType{row->Type} == UnlockFunticonType::Level) {
            // The skill page must be open by the time the first skills can be deployed.
            InRange(NumberIn<int>(CELL(Parameter)), 0,
                    row->Key == "FunctionSkill" ? 1 : Tables::Chapter().GetLastChapterID() - 1);
        } else {
            // For the other type Parameter is a function id, and the search runs from the manor
            // side: some level must name that id in UnlockFunctionID. Without one, nothing would
            // open the feature.
            const auto opens = [&](const auto& level) { return level.UnlockFunctionID == row->Parameter; };
            Require(CELL(Parameter), Tables::ManorStrengthLv().FirstWhere(opens), "is opened by no manor level");
        }
    }
}

TEST_F(ShippedProgressData, ChapterRewards) {
    FOR_ROWS(ChapterReward) {
        // The chapter's highest level id serves as its number of levels. It bounds the levels that
        // have a box and fixes the length of the per-level reward list.
        const int levels = Tables::Chapter().GetMaxLvID(row->ChapterID);
        InRange(CELL(LevelIDs), 1, levels);
        // The lists are paired by index, so a level without a box, or a box without a level, would
        // shift or break the pairing.
        SameLength(CELL(LevelIDs), CELL(ChapterBoxIDs));
        Names(CELL(ChapterBoxIDs), Tables::ChapterLevelBox());
        Rewards(CELL(FirstPassRewardTypes), CELL(FirstPassRewardIDs), CELL(FirstPassRewardCounts));
        Rewards(CELL(LevelOnceRewardTypes), CELL(LevelOnceRewardIDs), CELL(LevelOnceRewardCounts));
        // These two further count lists belong to the same reward ids but are not passed to the
        // Rewards call above, so their lengths are compared here.
        SameLength(CELL(LevelOnceRewardIDs), CELL(LevelOnceRewardCounts2), CELL(LevelAdRewardCounts));
        Rewards(CELL(LevelRewardTypes), CELL(LevelRewardIDs), CELL(LevelRewardCounts));
        // A chapter of 10 levels needs exactly 10 entries; 9 and 11 both fail. std::ssize gives a
        // signed length, which compares cleanly with the int.
        Require(CELL(LevelRewardIDs), std::ssize(row->LevelRewardIDs) == levels, "has not one entry per level");
    }
    FOR_ROWS(ChapterLevelBox) { Rewards(CELL(LevelRewardTypes), CELL(LevelRewardIDs), CELL(LevelRewardCounts)); }
    // The weighted pick draws from 0 up, so it can fall on a first row of weight 0.
    const auto* firstEvent = Tables::CarEvent().All().at(0);
    // Taking the smaller weight tests both at once: 5 and 0 give 0 and fail.
    EXPECT_GT(std::min(firstEvent->TriggerWeight, firstEvent->InorgeAdTriggerWeight), 0) << "CarEvent.csv, first row";
    FOR_ROWS(CarEvent) {
        Reward(CELL(Reward1Type), CELL(Reward1ID), CELL(Reward1Count));
        Reward(CELL(Reward2Type), CELL(Reward2ID), CELL(Reward2Count));
        Require(CELL(UnlockMaxChapterID), row->UnlockMaxChapterID > row->UnlockMinChapterID, "admits no chapter");
    }
}

TEST_F(ShippedProgressData, LaddersHaveNoGaps) {
    // Each Counter starts at the first number its ladder must have and expects the next one on
    // each call. Started at 1, it accepts 1, 2, 3 but not 1, 3. The two stage ladders count from
    // 0.
    Counter cars(1), skills(1), waves(1), slots(1), slotStages(0), manorStages(0), days(1), refreshes(1);
    FOR_ROWS(IntensifyRefresh) { refreshes.Expect(CELL(ID)); }
    FOR_ROWS(CarUpLv) { cars.Expect(CELL(LevelID)); }
    FOR_ROWS(SkillUpLv) { skills.Expect(CELL(LevelID)); }
    FOR_ROWS(ChapterSkill) { waves.Expect(CELL(WaveID)); }
    FOR_ROWS(EquipSlotUp) { slots.Expect(CELL(Level)); }
    FOR_ROWS(EquipStage) { slotStages.Expect(CELL(Stage)); }
    FOR_ROWS(ManorStrength) { manorStages.Expect(CELL(Stage)); }
    FOR_ROWS(SignIn) { days.Expect(CELL(DayIndex)); }
    // Stages count from 0 and each spans ten slot levels, so a top stage of 5 needs a top level of
    // 60. Extending one table without the other fails here.
    EXPECT_EQ(Tables::EquipSlotUp().GetSlotMaxLv(), Tables::EquipStage().GetMaxStage() * 10 + 10);
    // Sign-in days must fill whole weeks: 28 rows pass, 30 leave a remainder of 2.
    EXPECT_EQ(Tables::SignIn().GetCount() % 7, 0);
}

TEST_F(ShippedProgressData, Equipment) {
    FOR_ROWS(Equip) {
        Names(CELL(Position), Tables::EquipPosition());
        // An effect and the quality that unlocks it share an index, as do the special effects
        // below.
        SameLength(CELL(BaseEffectIDs), CELL(BaseEffectUnlockQualitys));
        SameLength(CELL(SpecialEffectIDs), CELL(SpecialEffectUnlockQualitys));
        Require(CELL(BaseEffectIDs), row->BaseEffectIDs.size() <= 4, "has more entries than the dialog shows");
        for (const auto& cell : {CELL(BaseEffectIDs), CELL(SpecialEffectIDs)}) Names(cell, Tables::EquipAttribute());
        for (const auto& cell : {CELL(BaseEffectUnlockQualitys), CELL(SpecialEffectUnlockQualitys)})
            Names(cell, Tables::EquipSynthesis());
        // Empty is allowed, since a piece without an S effect leaves this cell blank.
        NamesIfSet(CELL(SSSEffectID), Tables::EquipAttribute());
        // A worn piece needs a weight above 0. A material is also an item, so its id must exist in
        // Props under the same name.
        row->Type == kWearable ? Positive(CELL(Weights)) : Names(CELL(Id), Tables::Props());
    }
    FOR_ROWS(EquipAttribute) {
        Attributes(CELL(EffectId));
        SameLength(CELL(EffectId), CELL(EffectValue));
        NamesIfSet(CELL(PropID), Tables::BrickProp());
        // When PropID is set it is looked up in two tables and has to exist in both.
        NamesIfSet(CELL(PropID), Tables::Skill());
    }
    // The row's own ID and its replacements are all EquipAttribute rows. EquipQuality gives, index
    // by index, the ladder step that goes with each replacement.
    FOR_ROWS(EquipSkillChange) {
        Names(CELL(ID), Tables::EquipAttribute());
        Names(CELL(ChangeEntryID), Tables::EquipAttribute());
        Names(CELL(EquipQuality), Tables::EquipSynthesis());
        SameLength(CELL(EquipQuality), CELL(ChangeEntryID));
    }
    HasRows(Tables::EquipPosition(), {1, 2, 3, 4});
    FOR_ROWS(EquipPosition) {
        // The last two digits of an attribute type are its part: 10102 gives 2 and can pass, 10103
        // gives 3 and cannot.
        const int part = row->AttributeType % 100;
        Require(CELL(AttributeType), IsAttributeType(row->AttributeType) && (part == 1 || part == 2 || part == 4),
                "is not an additive part");
        const int total = row->CaluteAttributeType;
        // Being a valid attribute type is not enough for the total; it must be one of these three.
        Require(CELL(CaluteAttributeType), total == 10103 || total == 20101 || total == 607301,
                "does not reach the stats");
        // A position's material is identified by its Position and by not being wearable, so none
        // and two are equally wrong.
        const auto isMaterial = [&](const auto& piece) { return piece.Type != kWearable && piece.Position == row->Id; };
        Require(CELL(Id), Tables::Equip().Where(isMaterial).size() == 1, "has not exactly one merge material");
    }
    EXPECT_TRUE(Tables::Equip().FirstWhere([](const auto& piece) {
        return piece.Type == kWearable && !piece.SSSEffectID.empty();
    })) << "there are no S pieces";
    EXPECT_GE(Tables::EquipGroup().GetCount(), 2);
    FOR_ROWS(EquipGroup) {
        // An unknown id gives a null piece and fails with the same message as a piece that lacks
        // an S effect.
        Each(CELL(IncludeEquipID), [](const auto& id) {
            const auto* piece = Tables::Equip().Find(id.value);
            Require(id, piece && piece->Type == kWearable && !piece->SSSEffectID.empty(), "is no S piece");
        });
    }
}

TEST_F(ShippedProgressData, QualityLadder) {
    const StaticEquipSynthesis& ladder = Tables::EquipSynthesis();
    // Ids "1" to "5" must sit at indexes 0 to 4, so for these an index is the id less one.
    for (int rank = 0; rank < 5; ++rank) ASSERT_EQ(ladder.GetIndex(std::to_string(rank + 1)), rank);
    EXPECT_EQ(Found(ladder.Find("4")).EquipQuality, 4);
    // Several ladder rows can share one tier, and the stage counts the steps inside it. Id "4"
    // must be the first step of tier 4.
    EXPECT_EQ(ladder.GetCurQualityStage("4"), 0);
    EXPECT_EQ(ladder.GetCurQualityStage(ladder.All().back()->EquipQualityID), 0) << "the top tier has one step";
    int tier = 0;
    FOR_ROWS(EquipSynthesis) {
        // std::exchange stores this row's tier and returns the one before, so each row is compared
        // with the row above. Tiers 4, 4, 5 pass; 5 followed by 4 fails.
        Require(CELL(EquipQuality), row->EquipQuality >= std::exchange(tier, row->EquipQuality), "falls on the ladder");
        // Below tier 4 both bounds are 2, so the count must be exactly 2. From tier 4 on, 0 and 1
        // are allowed as well.
        InRange(CELL(NeedCount), row->EquipQuality < 4 ? 2 : 0, 2);
        Names(CELL(TargetEquip), Tables::Equip());
        if (row->NeedType != 3) continue;
        // The set drops repeats: with a NeedCount of 2, the same piece listed twice leaves one
        // entry and fails.
        const std::set<std::string> distinct(row->TargetEquip.begin(), row->TargetEquip.end());
        Require(CELL(TargetEquip), std::ssize(distinct) == row->NeedCount, "is not NeedCount different pieces");
    }
}

TEST_F(ShippedProgressData, ManorAndTalents) {
    const auto& stages = Tables::ManorStrength().All();
    // The next lines read stages[1], and a limit of 0 would keep the level loop further down from
    // advancing, so both values are asserted before use.
    ASSERT_GE(stages.size(), 2u);
    const int limit = stages[0]->LvUpLimit;
    ASSERT_GT(limit, 0);
    // Stage 0 is paid out at the rates of stage 1.
    EXPECT_EQ(std::tie(stages[0]->AttackPct, stages[0]->HpAdd, stages[0]->PowerPct),
              std::tie(stages[1]->AttackPct, stages[1]->HpAdd, stages[1]->PowerPct));
    EXPECT_TRUE(stages[0]->BuildIDs.empty());
    FOR_ROWS(ManorStrength) {
        // The level loop below multiplies a single limit by the number of stages, which is right
        // only if all stages share it.
        Require(CELL(LvUpLimit), row->LvUpLimit == limit, "differs from stage 0");
        // The range 1001 to 1008 also stands in the two building checks below; a new building
        // means changing all three.
        InRange(CELL(BuildIDs), 1001, 1008);
    }
    // Holds one Counter per building. The first row of a building creates it at 1 and later rows
    // continue it, so levels must run without gaps within each building.
    std::map<int, Counter> buildingLevels;
    FOR_ROWS(ManorBuild) {
        InRange(CELL(BuildID), 1001, 1008);
        // The last row of a building is its top level.
        buildingLevels.try_emplace(row->BuildID, 1).first->second.Expect(CELL(Lv));
    }
    // A building with no rows at all gets no Counter and would go unnoticed, so level 1 of each is
    // asked for by name.
    for (int building = 1001; building <= 1008; ++building)
        EXPECT_TRUE(Tables::ManorBuild().GetDataByBuildIDAndLv(building, 1)) << building;
    // With a limit of 5 and 4 stages this asks for levels 10, 20 and so on up to 60.
    for (int level = 2 * limit; level <= 3 * limit * std::ssize(stages); level += 2 * limit)
        HasRows(Tables::ManorStrengthLv(), {level});

    int level = 0;
    FOR_ROWS(ManorStrengthLv) {
        // Levels may skip numbers here, unlike in the ladders above, but may not repeat or fall:
        // 10, 20, 40 passes.
        Require(CELL(Lv), row->Lv > std::exchange(level, row->Lv), "does not ascend");
        NamesIfSet(CELL(EntryID), Tables::ManorAttribute());
        NamesIfSet(CELL(UnlockFunctionID), Tables::Unlock());
        // Only rows of RewardType 1 have their reward cells checked.
        if (row->RewardType == 1) Reward(CELL(RewardType), CELL(RewardID), CELL(RewardCount));
    }
    FOR_ROWS(ManorAttribute) {
        InRange(CELL(AreaType), 1, 2);
        Attributes(CELL(EffectId));
        SameLength(CELL(EffectId), CELL(EffectValue));
    }
    FOR_ROWS(Drill) {
        Attributes(NumberIn<int>(CELL(EffectIds)));
        Require(CELL(EffectAreas), row->EffectAreas == "Self" || row->EffectAreas == "Car", "is neither Self nor Car");
        Each(CELL(FrontID), [&](const auto& id) {
            const auto* before = table.Find(id.value);
            // "-1" stands for no earlier talent. A real one must have a strictly lower Level, so
            // the links cannot form a circle.
            Require(id, id.value == "-1" || (before && before->Level < row->Level), "is no talent of an earlier row");
        });
    }
}

}  // namespace
}  // namespace keld
