/*
 * Checks the numbers that hero, cars, skills and bricks bring into a battle, worked out from
 * tables, the user's progress and the upgrades of a run. Expected values are written as sums and
 * products, so each term can be followed to its source. ScriptedRun stands in for a real run and
 * hands over the upgrades a test gives it, while SetStrengths writes manor levels directly. A
 * skill's effect is cached per run, so tests that change a run's upgrades must empty its cache to
 * see the change.
 */
#include <memory>

#include "model/SmallGameTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using Texts = std::vector<std::string>;

class StatsTest : public SmallGameTest {
protected:
    void SetStrengths(int hp, int attack, int force) {
        User().mManorStrengthInfoDic[ManorStrengthType::Hp].level = hp;
        User().mManorStrengthInfoDic[ManorStrengthType::Attack].level = attack;
        User().mManorStrengthInfoDic[ManorStrengthType::Force].level = force;
    }
};

/// A run whose picked upgrades the test sets.
struct ScriptedRun : IRun {
    // Makes itself the active run as soon as it is built, so declaring one is enough, and the last
    // one built wins. Once the active run is destroyed there is none, even if an older one is
    // still alive.
    ScriptedRun() { SetActiveRun(this); }
    AttributeMap GetIntensifyAttrDataByEffectArea(const std::string& area) override { return byArea.Get(area); }
    AttributeMap GetIntensifyDataBySkillID(const std::string& skillID, const std::string&, bool) override {
        return bySkill.Get(skillID);
    }
    float PlayerAttackSpeedPct() const override { return attackSpeed; }
    bool HasSkillEffects() const override { return hasSkillEffects; }

    OrderedMap<std::string, AttributeMap> byArea;
    OrderedMap<std::string, AttributeMap> bySkill;
    float attackSpeed = 0;
    bool hasSkillEffects = true;
};

TEST_F(StatsTest, TheHerosAttackBonusesAreFoldedIntoOneBaseValue) {
    ApiHelper::OnWarEquip(OwnPiece("Sword", "3"));
    User().mEquipSlotInfoDic[EquipSlotType::First].level = 2;
    User().mHeroInfos["Hero"].level = 3;
    OwnSkill("Fire", 2);
    User().OnWarSkill("Fire");
    // The sword gives (0.1 + 0.2) x 1.5; the entries of sword and skill give 0.2 and 0.3 on top of the whole.
    const float attack = 10 * (1 + 0.45f) * (1 + 0.2f + 0.3f);

    const AttributeMap hero = GameFunction::GetPlayerAttr("Hero");
    EXPECT_EQ(hero.Size(), std::ssize(AllAttributeTypes()));
    EXPECT_FLOAT_EQ(GameFunction::GetFinalAttribute(AttributeType::Attack, hero), attack);
    // The percentage is already inside the base value. Leaving it at 0 keeps GetFinalAttribute
    // from applying it a second time.
    EXPECT_EQ(hero.Get(AttributeType::NormalAttackPct), 0);
    EXPECT_FLOAT_EQ(hero.Get(AttributeType::MaxHpBase), 120);
}

TEST_F(StatsTest, EntriesWakeWithQualityAndSpecialOnesAreUpgraded) {
    const int64_t sword = OwnPiece("Sword", "1");
    ApiHelper::OnWarEquip(sword);
    // Changes the worn piece in place, so the same uid is asked about at each quality and nothing
    // has to be put on again.
    const auto propsAt = [&](const char* quality) {
        Found(User().FindEquip(sword)).quality = quality;
        return GameFunction::GetBattleLevelData(1).equipEntryPropIDs;
    };
    EXPECT_EQ(propsAt("1"), Texts{});
    EXPECT_FALSE(GameFunction::JudgeBaseEquipAttrIsUnlock(sword, "Sharp"));
    EXPECT_EQ(propsAt("2"), Texts{"spark"});
    EXPECT_TRUE(GameFunction::JudgeSpecialEquipAttrIsUnlock(sword, "Spark"));
    // At this quality the entry's upgraded prop takes the place of spark, and it is listed three
    // times.
    EXPECT_EQ(propsAt("5"), Texts(3, "blaze"));
    EXPECT_FALSE(GameFunction::JudgeBaseEquipAttrIsUnlock(sword, "Hot")) << "it has no unlock quality";

    ApiHelper::OnWarEquip(OwnPiece("Crown", "4"));
    EXPECT_EQ(GameFunction::GetEquipSpecialEntryValue(AttributeType::FireCommonOnWarSkillDamagePct),
              std::vector<float>{0.05f});
    const BattleChapterData data = GameFunction::GetBattleLevelData(1);
    EXPECT_FLOAT_EQ(data.specialEquipEntryAttrDic.Get(AttributeType::FireCommonOnWarSkillDamagePct), 0.05f);
    // The sword's plain percentage must not turn up here, as this map holds special entries only.
    EXPECT_FALSE(data.specialEquipEntryAttrDic.Contains(AttributeType::NormalAttackPct));
    EXPECT_EQ(data.onWarSkillIDs, Texts{"P111"});
}

TEST_F(StatsTest, EitherTheManorOrTheTalentTreeCounts) {
    User().UnlockDrill("Hp");
    SetStrengths(1, 0, 0);
    EXPECT_FLOAT_EQ(GameFunction::GetTalentTreeAttr("Self").Get(AttributeType::MaxHpBase), 7)
        << "the first stage earns at the rates of the second";

    User().mManorStage = 1;
    // Levels are split between two rates: hp level 3 is two at 5 and one at 7, and force level 4
    // is two at 1 and two at 3, which makes 8.
    SetStrengths(3, 2, 4);
    EXPECT_FLOAT_EQ(GameFunction::GetPlayerAttr("Hero").Get(AttributeType::MaxHpBase), 100 + 2 * 5 + 7 + 1000);
    const AttributeMap car = GameFunction::GetTalentTreeAttr("Car");
    EXPECT_EQ(car.Size(), 1);
    EXPECT_FLOAT_EQ(car.Get(AttributeType::PullForceBase), 2 * 1 + 2 * 3);

    // The switch trades one source for the other. The drill unlocked at the start now gives its
    // 25, while the manor's 17 and 1000 are gone, and the car gets nothing.
    Remote().mRemoteConfigFunctionController.TalentSwitch = true;
    EXPECT_FLOAT_EQ(GameFunction::GetPlayerAttr("Hero").Get(AttributeType::MaxHpBase), 100 + 25);
    EXPECT_TRUE(GameFunction::GetTalentTreeAttr("Car").Empty());
}

TEST_F(StatsTest, ACarGainsFromEveryOwnedCarItsEntriesVipAndTheRun) {
    User().UpCarLv("Starter", false);
    User().UpCarLv("Racer", false);
    User().BuyVip(VipType::Month);
    ScriptedRun run;
    run.byArea["Car"] = {{AttributeType::ChainCountBase, 2}};
    EXPECT_FLOAT_EQ(GameFunction::GetFinalAttribute(AttributeType::PullForce, GameFunction::GetCarAttr("Starter")),
                    (100 + 20) * (1 + 0.15f + 0.1f));
    // The second argument decides whether the run's upgrades count: 4 without them and 4 + 2 = 6
    // with them.
    EXPECT_EQ(GameFunction::GetCarAttr("Starter", false).Get(AttributeType::ChainCountBase), 4);
    EXPECT_EQ(GameFunction::GetCarAttr("Starter", true).Get(AttributeType::ChainCountBase), 6);
    // An unknown car stays at 0 although the run still offers its 2, so the run's share is not
    // handed out without a car.
    EXPECT_EQ(GameFunction::GetCarAttr("Unknown", true).Get(AttributeType::ChainCountBase), 0);
}

TEST_F(StatsTest, WhatTheTablesLackIsLoggedAndLeftOut) {
    Remote().mRemoteConfigFunctionController.TalentSwitch = true;
    // Drill a names an effect that doesn't exist and b has two effects for one count. Only c is
    // whole, and its 4 must still arrive after the two bad rows.
    SetTable("Drill", "ID|EffectIds|EffectCounts|EffectAreas", {"a|77|1|Self", "b|1;2|1|Self", "c|20101|4|Self"});
    User().mUnlockDrillIds = {"a", "b", "c"};
    const AttributeMap hero = GameFunction::GetPlayerAttr("Nobody");
    EXPECT_EQ(hero.Get(AttributeType::MaxHpBase), 4);
    EXPECT_EQ(hero.Size(), std::ssize(AllAttributeTypes()));
    // One call logs all three problems, so the errors are taken out once and searched together.
    const std::string errors = TakeErrors();
    for (const char* culprit : {"Nobody", "77", "1;2"}) EXPECT_NE(errors.find(culprit), std::string::npos) << culprit;

    AddRows("Skill", "SkillID|GroupID", {"Orphan|Lost"});
    for (const char* skillID : {"Unknown", "Orphan"}) {
        EXPECT_TRUE(GameFunction::GetSkillBaseAttr(skillID, 1).Empty());
        EXPECT_TRUE(LoggedError(skillID));
    }
    // The missing car data is logged, yet the chosen ID is still passed on to the battle.
    User().mOnWarCarID = "Racer";
    EXPECT_EQ(GameFunction::GetBattleLevelData(1).carID, "Racer");
    EXPECT_TRUE(LoggedError("Racer"));
}

TEST_F(StatsTest, SkillDamageGrowsWithLevelEntriesAndTheSkillsOnTheField) {
    EXPECT_FLOAT_EQ(GameFunction::GetSkillNoInBattleAttack("Fire", 0), 10)
        << "an unowned skill deals the hero's attack";
    OwnSkill("Fire", 2);
    OwnSkill("Storm");
    User().mOnWarSkillIDs = {"Fire", "Storm"};
    ApiHelper::OnWarEquip(OwnPiece("Crown", "4"));
    // Level 2 adds 10 % and 4 points; then come its entry, the crown for two fire skills, and the shared bonus.
    const float damage = (2 + 20 + 4) * (1 + 0.5f + 2 * 0.05f + 0.02f);
    // In numbers, damage is 26 x 1.62 = 42.12. GetSkillBaseAttack answers twice that, while the
    // Hurt value on the card is the single figure.
    EXPECT_FLOAT_EQ(GameFunction::GetSkillBaseAttack("Fire", 2), 2 * damage);
    EXPECT_FLOAT_EQ(GameFunction::GetAllSkillAttackPct("Storm"), 0.04f);
    EXPECT_FLOAT_EQ(GameFunction::GetSkillBaseAttr("Fire", 2).Get(SkillAttrType::Hurt), damage);
    // At level 3 the growth is 8 points and 20 %, and the level's share of the bonus to every skill counts too.
    const float atThree = (4 + 20 + 8) * (1 + 0.5f + 2 * 0.05f + 0.04f);
    // The level passed in counts, not the owned level 2: 32 x 1.64 = 52.48.
    EXPECT_FLOAT_EQ(GameFunction::GetSkillNoInBattleAttackPassLv("Fire", 3), atThree);

    const auto card = GameFunction::GetSkillBaseAttr("Fire", 3);
    EXPECT_FLOAT_EQ(card.Get(SkillAttrType::Hurt), atThree);
    EXPECT_FLOAT_EQ(card.Get(SkillAttrType::Duration), 0.5f * 4 + 4 + 2);
    // An attribute the skill doesn't have is left out of the map altogether and not stored as 0,
    // so a caller can tell the two apart.
    EXPECT_FALSE(card.Contains(SkillAttrType::DemageScope));
    EXPECT_FALSE(GameFunction::GetSkillBaseAttr("Ice", 1).Contains(SkillAttrType::Hurt));

    // The coefficient for level 1 adds 0.2 to the whole, so P111 deals 1.2 times the hero's
    // attack.
    Remote().mRemoteConfigLevelDifficulty.SkillCoefficientAdjust_LevelArray = {1};
    Remote().mRemoteConfigLevelDifficulty.SkillCoefficientAdjust_ValueArray = {0.2f};
    EXPECT_FLOAT_EQ(GameFunction::GetSkillNoInBattleAttack("P111", 1), 1.2f * GameFunction::GetPlayBaseAttack());
}

TEST_F(StatsTest, ACardShowsTheWholeScopeAndABulletGetsOnlyItsGrowth) {
    // Ember's own 9s must have no effect, because a skill with a group takes its scope from the
    // group's row.
    SetTable("Skill", "SkillID|GroupID|DamageScope|DamageScopeUp", {"Fire||2|0.1", "Ember|Fire|9|9"});
    SetTable("SkillUpLv", "LevelID|DamageScopeUp", {"1|0.25", "2|0.25", "3|0"});
    SetTable("SkillEntry", "EntryID|SkillID|SkillLv|EntryType|EffectID|EffectValue", {"Wider|Fire|2|1|21003|0.5"});
    OwnSkill("Fire", 3);
    // The shared growth is 0.25 + 0.25 = 0.5 of the base 2, and Fire's own growth is 0.1 for each
    // of two level-ups: 1 + 2.4 = 3.4. The entry Wider names Fire alone, so Fire gets 3.4 x 1.5 =
    // 5.1 and Ember keeps 3.4.
    const float scope = 0.5f * 2 + 2 * (1 + 2 * 0.1f);
    EXPECT_FLOAT_EQ(GameFunction::GetSkillBaseAttr("Fire", 3).Get(SkillAttrType::DemageScope), scope * 1.5f);
    EXPECT_FLOAT_EQ(GameFunction::GetSkillBaseAttr("Ember", 3).Get(SkillAttrType::DemageScope), scope) << "its group's";
    // Gives 1 + 0.2 = 1.2, without the base 2 and without the half that Wider adds.
    EXPECT_FLOAT_EQ(GameFunction::GetSkillBaseDamageScope("Fire"), 0.5f * 2 + 2 * 0.1f);
}

TEST_F(StatsTest, ASkillsEffectIsCachedForTheRunAndOutlivesTheCache) {
    // Declared outside the block so that it outlives the run and its cache. The check after the
    // block shows that the effect is shared and not borrowed.
    SharedAttributes first;
    {
        ScriptedRun run;
        run.mSkillEntryEffectDic["Ice"] = {{AttributeType::UnitDurationBase, 1}};
        run.bySkill["Ice"] = {{AttributeType::UnitDurationBase, 2}};
        first = GameFunction::GetSkillEffect("Ice");
        // The upgrade changes after the effect was cached. The refresh still leaves the same
        // object in place, so only emptying the cache lets new values in.
        run.bySkill["Ice"] = {{AttributeType::UnitDurationBase, 5}};
        GameFunction::RefreshSkillEffect("Ice");
        EXPECT_EQ(GameFunction::GetSkillEffect("Ice"), first);
        run.mSkillEffectAllCacheDic.Clear();
        // With the picked upgrades gone too, the recomputed effect holds only the entry's 1.
        run.bySkill.Clear();
        EXPECT_EQ(GameFunction::GetUnitActiveTime("Ice"), 6);
        run.hasSkillEffects = false;
        EXPECT_TRUE(GameFunction::GetSkillEffect("Ice")->Empty());
    }
    EXPECT_EQ(first->Get(AttributeType::UnitDurationBase), 3);
    EXPECT_EQ(ActiveRun(), nullptr);
    EXPECT_EQ(GameFunction::GetUnitActiveTime("Unknown"), 3);
}

// Asked thousands of times a frame, a skill's effect is answered from the last one asked for: it must still follow
// every change of skill, of the run's cache and of the run itself.
TEST_F(StatsTest, ASkillsEffectFollowsTheSkillTheCacheAndTheRunAskedFor) {
    const auto duration = [](const std::string& skill) {
        return GameFunction::GetSkillEffectValue(skill, AttributeType::UnitDurationBase);
    };
    // Held by pointer so that the run can be destroyed in the middle of the test, while another
    // one is still alive.
    auto first = std::make_unique<ScriptedRun>();
    first->bySkill["Ice"] = {{AttributeType::UnitDurationBase, 1}};
    first->bySkill["Fire"] = {{AttributeType::UnitDurationBase, 2}};
    EXPECT_EQ(duration("Ice"), 1);
    EXPECT_EQ(duration("Fire"), 2) << "another skill";
    EXPECT_EQ(duration("Ice"), 1) << "the first skill again";

    first->bySkill["Ice"] = {{AttributeType::UnitDurationBase, 4}};
    EXPECT_EQ(duration("Ice"), 1) << "kept until the cache is emptied";
    first->mSkillEffectAllCacheDic.Clear();
    EXPECT_EQ(duration("Ice"), 4) << "after the cache is emptied";

    ScriptedRun second;
    second.bySkill["Ice"] = {{AttributeType::UnitDurationBase, 7}};
    EXPECT_EQ(duration("Ice"), 7) << "another run made active";
    // Switching back finds the first run's own cached 4, so an answer kept from the second run
    // must not leak through.
    SetActiveRun(first.get());
    EXPECT_EQ(duration("Ice"), 4) << "the first run active again";

    first.reset();
    EXPECT_EQ(duration("Ice"), 0) << "no run once the active one is gone";
    // The new run may be placed at the address of the destroyed one. An answer remembered by
    // address alone would then still be 4.
    auto third = std::make_unique<ScriptedRun>();
    third->bySkill["Ice"] = {{AttributeType::UnitDurationBase, 9}};
    EXPECT_EQ(duration("Ice"), 9) << "a new run, wherever it lies";
    third->hasSkillEffects = false;
    EXPECT_EQ(duration("Ice"), 0) << "a run without skill effects";
}

TEST_F(StatsTest, OnlyTheSharedKeysOfADamageTypesUpgradesCount) {
    ScriptedRun run;
    run.byArea["2"] = {{AttributeType::FireCommonSkillDamagePct, 0.3f}, {AttributeType::DuCommonSkillDamagePct, 1}};
    const AttributeMap fire = GameFunction::GetCommonSystemSkillEffect(2);
    // Eight keys come back although the run names two, so shared keys without an upgrade are
    // listed as well.
    EXPECT_EQ(fire.Size(), 8);
    EXPECT_EQ(fire.Get(AttributeType::FireCommonSkillDamagePct), 0.3f);
}

TEST_F(StatsTest, EveryStartedTenthOfAttackSpeedShortensTheInterval) {
    ScriptedRun run;
    // The count is the number of whole tenths plus one, and 0 for a negative speed. A speed of
    // 0.25 gives 3 steps, so 2 x 0.9 x 0.9 x 0.9 = 1.458.
    for (const auto& [speed, steps] : {std::pair(-0.1f, 0), {0.0f, 1}, {0.1f, 2}, {0.25f, 3}, {0.3f, 4}}) {
        run.attackSpeed = speed;
        EXPECT_FLOAT_EQ(GameFunction::GetOnceAttackInterval("Hero"), 2 * std::pow(0.9f, steps)) << speed;
    }
    // Taking 60 off the base would make the interval negative, so it stops at the lower bound of
    // 0.1.
    run.byArea["Self"] = {{AttributeType::NormalAttackIntervalBase, -60}};
    EXPECT_EQ(GameFunction::GetOnceAttackInterval("Hero"), 0.1f);
}

TEST_F(StatsTest, ExtraBricksComeFromTheSkillsOnTheField) {
    SetTable("BrickProp", "Id|Parameter", {"fireBrick|Fire", "iceBrick|Ice"});
    OwnSkill("Fire", 3);
    // Ice is owned but not put on the field, so its brick must be missing from the result.
    OwnSkill("Ice");
    User().OnWarSkill("Fire");
    const auto bricks = GameFunction::GetBrickAdd();
    EXPECT_EQ(bricks.Keys(), Texts{"fireBrick"});
    EXPECT_EQ(bricks.Get("fireBrick"), 2);
}

}  // namespace
}  // namespace keld
