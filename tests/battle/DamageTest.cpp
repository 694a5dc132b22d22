/*
 * Checks how a hit's damage is worked out and what it does when it lands. The first two tests read
 * the result of GetBattleHurtData; the others land hits or raise events on units and read hit
 * points, armour, shields, displayed numbers and the controller's tallies, through to healing,
 * death and rebirth. A dummy has 1000 hit points unless a test gives another figure.
 */
#include "battle/support/ArenaTest.h"

namespace keld {
namespace {

using enum AttributeType;
using DamageTest = ArenaTest;

TEST_F(DamageTest, ThePlayersSideRollsItsSkillsDamageAndIgnoresTheRate) {
    const UnitPtr hero = AddIdleHero();
    controller.skillDamage["Fireball"] = 200;
    controller.SetSkillEffect("Fireball", SkillDamageRatioPct, 0.5f);
    controller.upgrades["2"][FireCommonSkillDamagePct] = 0.2f;
    Bag bag{{"skillID", "Fireball"}, {"AttackType", AttackType::Fire}};
    // 200 * 1.5 * 1.2 = 360; the rate of 7 plays no part. The special bonus of 1 set next doubles
    // that.
    EXPECT_FLOAT_EQ(hero->GetBattleHurtData(7, bag).mDamage, 360);
    bag.Set("SpecialDeamgePct", 1.0f);
    EXPECT_FLOAT_EQ(hero->GetBattleHurtData(7, bag).mDamage, 720);

    controller.skillDamage["P111"] = 10;
    Set(hero, NormalAttack, 1);
    Set(hero, NormalAttackCritProbability, 1);
    Set(hero, CritDamageAddition, 1.51f);
    const BattleHurtData critical = hero->GetBattleHurtData(1, {{"skillID", "P111"}});
    EXPECT_TRUE(critical.mIsCrit);
    EXPECT_EQ(critical.mDamage, 31);
}

TEST_F(DamageTest, AnEnemyRollsItsAttackInFloatsAndNeverCriticallyAtChanceZero) {
    const UnitPtr enemy = arena.AddDummy({});
    Set(enemy, Attack, 10);
    // 10 * 1.1f rounds to exactly 11 in float, while double would keep about 11.0000002. A
    // critical caused by a rare draw would hardly show in a few rolls.
    for (int i = 0; i < 60000; ++i) ASSERT_EQ(enemy->GetBattleHurtData(1.1f).mDamage, 11);
}

TEST_F(DamageTest, ReductionArmourAndShieldsComeBeforeHitPoints) {
    // roll is the random factor on a hit of 40. With temp 15 and shield 100, the second shield
    // loses 40 - 15 = 25 and keeps 75, whatever the roll. With temp 30 and roll 0.5, the rolled 20
    // is held, yet the unrolled 40 is taken off the shield, which stops at 0.
    const struct {
        const char* what;
        float reduce, armour, temp, shield, roll;
        float lost, tempLeft, shieldLeft;
    } cases[] = {
        {"reduced", 0.25f, 0, 0, 0, 1, 30, 0, 0},
        {"armour", 0, 2, 0, 0, 1, 1, 0, 0},
        {"armour's point rolled away", 0, 2, 0, 0, 0.9f, 0, 0, 0},
        {"and the shield is spared", 0, 2, 0, 30, 0.9f, 0, 0, 30},
        {"a shield that holds loses the unrolled damage", 0, 0, 50, 0, 1.1f, 0, 10, 0},
        {"and spares the second", 0, 0, 50, 30, 1, 0, 10, 30},
        {"the second loses what the first left", 0, 0, 15, 100, 1.1f, 0, 0, 75},
        {"both break", 0, 0, 15, 5, 1, 20, 0, 0},
        {"the first stops at zero", 0, 0, 30, 0, 0.5f, 0, 0, 0},
        {"the second stops at zero", 0, 0, 0, 30, 0.5f, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr enemy = arena.AddDummy({});
        Set(enemy, CommonDamageReduce, c.reduce);
        Set(enemy, CurArmor, c.armour);
        Set(enemy, ShieldTemp, c.temp);
        Set(enemy, CurShield, c.shield);
        // Equal ends fix the roll. The controller is shared by the cases, so each one sets its
        // own.
        controller.mMyDemageFloatingRangeList = {c.roll, c.roll};
        Hit(enemy, 40);
        EXPECT_EQ(1000 - Hp(enemy), c.lost);
        // A hit that costs no hit points still shows a number, 0.
        EXPECT_EQ(arena.damageNumbers.back(), c.lost);
        EXPECT_EQ(enemy->Stat(ShieldTemp), c.tempLeft);
        EXPECT_EQ(enemy->Stat(CurShield), c.shieldLeft);
        EXPECT_EQ(enemy->Stat(CurArmor), std::max(c.armour - 1, 0.0f));
    }
}

TEST_F(DamageTest, AShortFloatingRangeMeansNoVariation) {
    SetConfig({{"MyDemageFloatingRange", "0.5"}});
    controller.ResetObjects();
    const UnitPtr enemy = arena.AddDummy({});
    // With one end of the range given instead of two, the factor is 1 and the whole 40 is lost.
    Hit(enemy, 40);
    EXPECT_EQ(Hp(enemy), 960);
}

TEST_F(DamageTest, AnEnemyIsImmuneUntilItIsOnScreen) {
    DefineProbe("EnemyBite");
    AddIdleHero();
    const UnitPtr bat = arena.AddEnemy("Bat", {7, -4});
    const float full = Hp(bat);
    Hit(bat, 5);
    EXPECT_EQ(Hp(bat), full);
    // The bat comes in from x = 7 and can be hurt from about x = 6.
    ASSERT_TRUE(RunUntil([&] { return bat->IsEnableAttacked(); }));
    EXPECT_NEAR(bat->mPos.x, 6, 0.1f);
    Hit(bat, 5);
    EXPECT_EQ(Hp(bat), full - 5);
}

TEST_F(DamageTest, OnlyTheLevelsFirstHitOnTheHeroOffersHelpAndHitsAreCountedForTheDealer) {
    const UnitPtr hero = AddIdleHero();
    const UnitPtr enemy = arena.AddDummy({});
    // A hit on an enemy must not use up the level's one offer.
    enemy->Onhurt({hero, 30}, "Fireball");
    EXPECT_EQ(controller.adOffers, 0);
    Hit(hero, 1);
    Hit(hero, 1);
    EXPECT_EQ(controller.adOffers, 1);
    EXPECT_EQ(controller.mDpsParameters.Get("Fireball").mNum, 30);
    EXPECT_TRUE(controller.mDpsParameters_Enemy.Empty());
}

TEST_F(DamageTest, HealOnHitDoesNotRaiseTheDead) {
    const UnitPtr hero = AddIdleHero();
    controller.SetSkillEffect("P111", HitRecoveryHpProbabilityPct, 1);
    controller.SetSkillEffect("P111", HitRecoveryHpPct, 0.01f);
    const auto land = [&] {
        hero->mEventComponent.TriggerEvent(EventTriggerBaseType::Hit, TriggerData(Bag{{"skillID", "P111"}}));
    };
    // Leaves room below the maximum, without which a heal would not show.
    Set(hero, AttributeType::Hp, 100);
    land();
    EXPECT_GT(hero->GetCurHp(), 100);
    Hit(hero, 1e6);
    land();
    EXPECT_LE(hero->GetCurHp(), 0);
}

TEST_F(DamageTest, TheRebirthSkillSavesTheHeroOnceThroughPausesAndLongFrames) {
    DefineProbe("EquipEntry_5", "TriggerType='Dead'").action = [](BattleUnitObjectData& hero) {
        hero.RecoveryHpPerfect(0.5f);
    };
    for (const float frame : {kFrame, 0.4f}) {
        const UnitPtr hero = AddIdleHero();
        // Hit points at or below zero are no loss while a rebirth is still owed, so both
        // conditions are needed.
        const auto isLost = [&] { return hero->GetCurHp() <= 0 && hero->mReBrithCount == 0; };
        hero->AddSkillById("EquipEntry_5");
        Hit(hero, 1e6);
        // While time stands still the hero must stay dead; the rebirth comes only in the steps
        // below.
        arena.timeScale = 0;
        RunFor(1);
        EXPECT_TRUE(hero->mIsDead);
        for (int i = 0; i < 60; ++i) {
            arena.Step(frame);
            ASSERT_FALSE(isLost()) << frame;
        }
        EXPECT_TRUE(hero->IsEnableAttacked());
        EXPECT_TRUE(hero->View()->mObj->IsActive());
        Hit(hero, 1e6);
        EXPECT_TRUE(isLost());
    }
}

TEST_F(DamageTest, HealsStopAtTheMaximumWhichTakesTheHitPointsAlong) {
    const UnitPtr unit = arena.AddDummy({}, 100);
    Set(unit, AttributeType::Hp, 90);
    unit->RecoveryHp(50);
    EXPECT_EQ(unit->GetCurHp(), 100);
    // The number shows the 50 asked for, although only 10 fitted under the maximum.
    EXPECT_EQ(arena.healNumbers, std::vector{50});
    Set(unit, AttributeType::Hp, -20);
    // Sets the hit points to a quarter of the maximum; adding it to -20 would give 5.
    unit->RecoveryHpPerfect(0.25f);
    EXPECT_EQ(unit->GetCurHp(), 25);
    // The maximum grows by 50 and the current points gain the same 50; keeping their share would
    // give 37.5.
    unit->ChangeAttributeByType(MaxHpPct, 0.5f);
    EXPECT_EQ(unit->GetCurHp(), 75);
}

}  // namespace
}  // namespace keld
