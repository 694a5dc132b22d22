/*
 * Plays short battles and checks how enemies, the hero and his helpers choose targets, move and
 * use skills. A test first fills the tables and defines its probe skills, then places units, lets
 * simulated time pass with RunFor, RunUntil or Frames, and reads what came of it. A probe is a
 * skill that records its uses in order, with time, target and target position, so a check can
 * compare who was hit, how often and how far apart. The cooldowns are chosen to fit the time that
 * is run, so changing one can change the expected count.
 */
#include "battle/support/ArenaTest.h"
#include "engine/animation/Rig.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

class AiTest : public ArenaTest {
public:
    // Whatever the prop, the robot gets the same look and the same place, so distances in the
    // robot tests are counted from (-5, -2). The prop's data is set before the robot is shown.
    UnitPtr AddRobot(const std::string& propId) {
        const UnitPtr robot = controller.CreateBattleRobotData();
        robot->InitRobatData(0, propId);
        return arena.Show(robot, "RobotGun", {-5, -2});
    }

    // The result is empty when the creator is an enemy, which the dome test relies on.
    UnitPtr Summon(const UnitPtr& hero, const std::string& summonId, const std::string& skillId) {
        return controller.CreateSummonUnitByConfig({{"ownerSkillID", summonId},
                                                    {"Creater", hero},
                                                    {"skillIDs", std::vector{skillId}},
                                                    {"summonObj", Template::Load(BattleTemplatePath("SummonNeedle"))}});
    }

    // Keeps the order of use, and a target that was hit three times appears three times.
    static UnitList Targets(const ProbeConfig& probe) {
        UnitList targets;
        for (const auto& use : probe.uses) targets.push_back(use.target);
        return targets;
    }
};

TEST_F(AiTest, AnEnemyGrowsWithLevelAndChapterAndShrinksWithUpgrades) {
    SetTable("Chapter", "ID|HPBonus1|ATKBonus1|SpeedBonus1|EnemyWaveHpAddPct|EnemyWaveAttackAddPct",
             {"1|0.5|1|0.5|0;0.2|0;1"});
    SetTable("Enemy", "ID|Mod|HP|Atk|Speed|Shild|Shape|Type", {"Ogre|EnemyGolem|100|10|2|50|1|3"});
    controller.upgrades["AllEnemy"] = {{AttributeType::HpBase, 0.1f}, {AttributeType::CurShieldPct, 1.2f}};
    controller.mCurLevelID = 1;
    // Level 1 takes the second entry of each list: health is 100 * 1.5 * 1.2 = 180 and attack 10 *
    // 2 * 2 = 40. The upgrades are taken off afterwards: 0.1 leaves 162 of the 180 as current
    // health, and 1.2 would push the shield below zero, so it stops at 0.
    const UnitPtr ogre = arena.AddEnemy("Ogre", {5, 0});
    EXPECT_EQ(ogre->GetMaxHp(), 180);
    EXPECT_EQ(ogre->GetCurHp(), 162);
    EXPECT_EQ(ogre->Stat(AttributeType::Attack), 40);
    EXPECT_EQ(ogre->Stat(AttributeType::CurShield), 0);
    EXPECT_EQ(controller.mBossData, ogre);

    // Past the chapter's lists, and without an attack, it still walks.
    controller.mCurLevelID = 9;
    // The fixed bonuses still count here, only the list entry drops out: health is 100 * 1.5 =
    // 150. Speed is 2 * 1.5 = 3, so one second takes it from x 5 to x 2.
    const UnitPtr late = arena.AddEnemy("Ogre", {5, 0});
    EXPECT_EQ(late->GetMaxHp(), 150);
    AddIdleHero();
    RunFor(1);
    EXPECT_NEAR(late->mPos.x, 2, 0.1f);
}

TEST_F(AiTest, AnEnemyWalksIntoRangeAlongXAndIgnoresItsCooldown) {
    // With a cooldown of 100, three bites within 10 seconds are possible only if the enemy does
    // not wait for it.
    ProbeConfig& bite = DefineProbe("EnemyBite", "SkillCheckRange='2' ColdTime='100'");
    bite.seconds = 0.5f;
    AddIdleHero();
    const UnitPtr bat = arena.AddEnemy("Bat", {3, -7});
    // While this flag is set the bat must not move at all; the walk starts once it is cleared.
    controller.mIsChangeState = true;
    RunFor(1);
    EXPECT_EQ(bat->mPos.x, 3);
    controller.mIsChangeState = false;
    ASSERT_TRUE(RunUntil([&] { return bite.uses.size() == 3; }, 10));
    // The bat stops at twice its attack range, measured along x alone. Its y stays at -7 even
    // though it closes in on the hero.
    EXPECT_NEAR(bat->mPos.x - Arena::kHeroPlace.x, 2 * bat->Stat(AttributeType::AttackRange), 0.1f);
    EXPECT_EQ(bat->mPos.y, -7);
}

TEST_F(AiTest, AnEnemyThatIsFrozenAndSlowedStandsAndStopsItsWalk) {
    AddIdleHero();
    const UnitPtr slime = arena.AddEnemy("Slime", {5, -4});
    const Rig& rig = *slime->View()->Animator();
    RunFor(1);
    ASSERT_NE(rig.CurrentClip(), "Idle");
    const float x = slime->mPos.x;
    // A cut of 130 percent would make the speed negative. The slime has to stay at the same x
    // instead of walking backwards, and its clip has to return to Idle.
    slime->AddBuffDataByValue(AttributeType::MoveSpeedPct, -1.3f, 2);
    RunFor(1);
    EXPECT_EQ(slime->mPos.x, x);
    EXPECT_EQ(rig.CurrentClip(), "Idle");
}

TEST_F(AiTest, TheHeroFiresOneShotForEachOfTheNearestInRange) {
    const ProbeConfig& shot = DefineProbe("P111", "SkillCheckRange='8'");
    const UnitPtr hero = arena.AddHero();
    // Up to five shots are allowed, but only two enemies are within 8, so two are fired, the
    // nearest first. The spare shots are not doubled up on the same enemies.
    Set(hero, AttributeType::OnceThrowCount, 5);
    const UnitPtr second = arena.AddDummy({0, -4}), first = arena.AddDummy({-1, -8});
    arena.AddDummy({5.5f, -4});
    RunFor(0.6f);
    EXPECT_EQ(Targets(shot), (UnitList{first, second}));

    Set(hero, AttributeType::OnceThrowCount, 1);
    // The first two uses belong to the volley above. The third and fourth are single shots from
    // two throws in a row, so the gap between them is one attack interval.
    ASSERT_TRUE(RunUntil([&] { return shot.uses.size() == 4; }));
    EXPECT_NEAR(shot.uses[3].time - shot.uses[2].time, GameFunction::GetOnceAttackInterval(User().mOnWarHeroID), 0.05f);
    EXPECT_EQ(shot.uses[3].target, first);
}

TEST_F(AiTest, TheHeroCastsAQueuedPropAndThenFiresOnEvenIfItWasBroken) {
    AddRows("BrickProp", "Id|Parameter|SmallIcon", {"Dud|NoSuchSkill|img_yxz_zkbd", "Bomb|Bang|img_yxz_zkbd"});
    ProbeConfig& bang = DefineProbe("Bang");
    bang.seconds = 2;
    const ProbeConfig& shot = DefineProbe("P111", "SkillCheckRange='20'");
    const UnitPtr hero = arena.AddHero();
    arena.AddDummy({});
    hero->AddSkillPropID("Bomb");
    hero->AddSkillPropID("Dud");
    // Bang keeps the hero busy for 2 seconds, so at 1.9 he must not have fired a normal shot yet.
    // The queue still holds Dud, whose skill does not exist; it has to be logged and passed over,
    // or he would never get back to shooting.
    RunFor(1.9f);
    EXPECT_EQ(bang.uses.size(), 1u);
    EXPECT_TRUE(shot.uses.empty());
    EXPECT_EQ(controller.spentProps.Get("Bomb"), 1);
    EXPECT_TRUE(RunUntil([&] { return !shot.uses.empty(); }, 2));
    EXPECT_TRUE(LoggedError("NoSuchSkill"));
}

TEST_F(AiTest, TheGunRobotFiresOneBurstForEachCooldown) {
    SetConfig({{"RobatAttackInterval", "0.3"}});
    const ProbeConfig& gun = DefineProbe("GunBot", "SkillCheckRange='12' ColdTime='5'");
    // An extra count of 2 makes a burst of 1 + 2 = 3 shots. The interval of 0.3 is halved to 0.15,
    // so the first and third shots lie 0.3 apart. The cooldown of 5 keeps a second burst out of
    // the 2 seconds that are run.
    controller.SetSkillEffect("GunBot", AttributeType::ContinuoueFiringCountBase, 2);
    controller.SetSkillEffect("GunBot", AttributeType::NormalAttackIntervalPct, 0.5f);
    AddIdleHero();
    AddRobot("prop25");
    arena.AddDummy({1, -2});
    // From the robot this enemy is 5 away along x and the other one 6, yet across the plane it is
    // the farther one, about 7.8 against 6. The choice is therefore not made by planar distance
    // from the robot.
    const UnitPtr nearest = arena.AddDummy({0, -8});
    RunFor(2);
    ASSERT_EQ(Targets(gun), UnitList(3, nearest));
    EXPECT_NEAR(gun.uses[2].time - gun.uses[0].time, 0.3f, 0.04f);
}

TEST_F(AiTest, TheRestOfABurstIsDroppedWhenItsTargetIsGone) {
    SetConfig({{"RobatAttackInterval", "0.5"}});
    const ProbeConfig& gun = DefineProbe("GunBot", "SkillCheckRange='12' ColdTime='0.1'");
    controller.SetSkillEffect("GunBot", AttributeType::ContinuoueFiringCountBase, 2);
    AddIdleHero();
    AddRobot("prop25");
    const UnitPtr enemy = arena.AddDummy({});
    ASSERT_TRUE(RunUntil([&] { return !gun.uses.empty(); }));
    // The enemy dies between the first shot and the second, which is due 0.5 later. The two shots
    // left must not go to a dead target, and with no other enemy around the short cooldown starts
    // no new burst.
    enemy->Dead();
    RunFor(2);
    EXPECT_EQ(gun.uses.size(), 1u);
}

TEST_F(AiTest, ACompanionWithoutAPropIsReportedAndOnlyStandsBy) {
    AddIdleHero();
    const UnitPtr enemy = arena.AddDummy({});
    // Each kind of companion has its own way to look up its prop, so each is tried with an unknown
    // id. Earlier companions stay in the arena while the next is tried, and the enemy's full
    // health at the end covers all three.
    const std::function<void(BattleUnitObjectData&)> kinds[] = {
        [](auto& unit) { unit.InitRobatData(0, "NoSuchProp"); },
        [](auto& unit) { unit.InitNoPeopleFlyData("NoSuchProp"); },
        [](auto& unit) { unit.InitIceUAVData("NoSuchProp"); },
    };
    for (const auto& init : kinds) {
        const UnitPtr companion = controller.CreateBattleRobotData();
        init(*companion);
        EXPECT_TRUE(LoggedError("NoSuchProp"));
        arena.Show(companion, "RobotGun", {-1, 0});
        RunFor(1);
        EXPECT_FALSE(companion->mCurAction);
    }
    EXPECT_EQ(enemy->GetCurHp(), enemy->GetMaxHp());
}

TEST_F(AiTest, TheFlameRobotKeepsTheStrongestInRangeAndTheVenomRobotWaitsForTheStrongestOfAll) {
    const ProbeConfig& flame = DefineProbe("FlameBot", "SkillCheckRange='6' ColdTime='1'");
    const ProbeConfig& venom = DefineProbe("VenomBot", "SkillCheckRange='6' ColdTime='1'");
    AddIdleHero();
    AddRobot("prop25_1");
    AddRobot("DuYeFire");
    arena.AddDummy({-3, -2}, 10);
    const UnitPtr strong = arena.AddDummy({-1, -2}, 50), far = arena.AddDummy({5, -2}, 900);
    // Both robots stand at x -5 with a range of 6. The enemy with 900 health is 10 away, so the
    // venom robot holds its fire, while the flame robot takes the one with 50, which is 4 away.
    RunFor(0.5f);
    EXPECT_TRUE(venom.uses.empty());
    // Now the strongest is 5 away and in range of both. The venom robot fires at it, but the flame
    // robot's second shot still goes to the target it already had.
    far->SetPosWithOutZ({0, -2});
    RunFor(0.7f);
    EXPECT_EQ(Targets(flame), UnitList(2, strong));
    EXPECT_EQ(Targets(venom), UnitList{far});
}

TEST_F(AiTest, TheBallLightningStrikesAtRandomUntilItsTimeIsUp) {
    const ProbeConfig& zap = DefineProbe("BallLightning", "SkillCheckRange='14' ColdTime='0.2'");
    AddIdleHero();
    const UnitPtr orb = controller.CreateBattleRobotData();
    orb->InitNoPeopleFlyData("SphereLight");
    arena.Show(orb, "DroneSphere", {});
    const UnitPtr weak = arena.AddDummy({1, 0}, 1), strong = arena.AddDummy({2, 0});
    // Stops just short of the orb's lifetime to show that it does not leave early. The further
    // second carries it past the end, when it must be gone from the controller's units.
    RunFor(GameFunction::GetUnitActiveTime("BallLightning") - 0.1f);
    EXPECT_FALSE(orb->mIsDead);
    RunFor(1);
    EXPECT_EQ(std::ranges::count(controller.Units(), orb), 0);
    EXPECT_GT(std::ranges::count(Targets(zap), weak), 0);
    EXPECT_GT(std::ranges::count(Targets(zap), strong), 0);
}

TEST_F(AiTest, TheIceDronePatrolsThenFollowsItsTarget) {
    const ProbeConfig& chill = DefineProbe("IceDrone", "SkillCheckRange='2' ColdTime='100'");
    AddIdleHero();
    const UnitPtr drone = controller.CreateBattleRobotData();
    drone->InitIceUAVData("IceUAV");
    arena.Show(drone, "DroneIce", {-4, -2});
    // Reaching the second patrol point shows that the drone moves without any enemy around.
    EXPECT_TRUE(
        RunUntil([&] { return PlanarDistance(drone->mPos, arena.mIceUAVRandomMoveTrans[1]->Position()) < 0.2f; }));
    arena.mIceUAVRandomMoveTrans.clear();
    Frames(2);

    // Placed 1 away from wherever the drone is now, inside its range of 2, so it can fire within
    // two frames. The cooldown of 100 rules out a second use.
    const UnitPtr enemy = arena.AddDummy(drone->mPos.XY() + Vec2(1, 0));
    Frames(2);
    EXPECT_EQ(Targets(chill), UnitList{enemy});
    enemy->SetPosWithOutZ({-3, -3});
    RunFor(8);
    // The drone follows only until the enemy is in range and then keeps that distance of 2, so it
    // does not end up on top of its target.
    EXPECT_NEAR(PlanarDistance(drone->mPos, enemy->mPos), 2, 0.1f);
}

TEST_F(AiTest, TheNeedleGuardSpendsAChargeOnlyOnACrowdAndLeavesWhenEmpty) {
    const ProbeConfig& needle = DefineProbe("NeedleShot", "SkillCheckRange='9' ColdTime='0.5'");
    const UnitPtr hero = AddIdleHero();
    const UnitPtr guard = Summon(hero, "FanTanDuZen_1", "NeedleShot");
    controller.SaveSpecailBrickDic("FanTanDuZen_1", 1);
    controller.mEmptyObjectList = {"FanTanDuZen"};
    // Hurts the hero and then leaves 6 seconds, which at a cooldown of 0.5 is time for several
    // shots.
    const auto provoke = [&] {
        Hit(hero, 1);
        RunFor(6);
    };
    controller.AddOtherUnitSkillProp("FanTanDuZen", 1);
    arena.AddDummy({});
    provoke();
    // One enemy is not a crowd: the guard stays with the hero and keeps its charge for the next
    // provocation.
    EXPECT_TRUE(needle.uses.empty());
    EXPECT_EQ(guard->mPos.XY(), hero->mPos.XY());

    arena.AddDummy({1, 0});
    provoke();
    // A single charge pays for a whole series of shots, not for one. It is gone afterwards, but
    // the guard leaves only when it is provoked again with nothing left, and its brick and its
    // entry in the list go with it.
    EXPECT_GT(needle.uses.size(), 2u);
    EXPECT_EQ(controller.mDropOtherUnitPropIDDic.Get("FanTanDuZen"), 0);
    provoke();
    EXPECT_FALSE(guard->mIsActive);
    EXPECT_FALSE(controller.JudgeIsContainSpecialBrick("FanTanDuZen_1"));
    EXPECT_TRUE(controller.mEmptyObjectList.empty());
}

TEST_F(AiTest, TheGuardCarRamsTheLaneOfTheEnemyNearestToTheHero) {
    const ProbeConfig& ram = DefineProbe("GuardRam", "SkillCheckRange='9'");
    const UnitPtr hero = AddIdleHero();
    Summon(hero, "FangWeiCar_1", "GuardRam");
    controller.AddOtherUnitSkillProp("FangWeiCar", 1);
    arena.AddDummy({3, -2});
    arena.AddDummy({-1, -7});
    // There is one charge for two hits, so the second hit must not start another ram.
    for (int i = 0; i < 2; ++i) {
        Hit(hero, 1);
        RunFor(1);
    }
    ASSERT_EQ(ram.uses.size(), 1u);
    // The car aims at the hero's own x and takes only y from the enemy, so it rams along that
    // enemy's lane and not at the enemy itself.
    EXPECT_EQ(ram.uses[0].targetPos, Vec2(Arena::kHeroPlace.x, -7));
}

TEST_F(AiTest, TheDomeKeepsTheNearestLockedAndEnemiesCannotSummon) {
    DefineProbe("Sparks");
    const UnitPtr dome = Summon(AddIdleHero(), "DianCiHuZao_1", "Sparks");
    arena.AddDummy({2, -4});
    const UnitPtr nearest = arena.AddDummy({1, 0});
    Frames(2);
    EXPECT_EQ(dome->mCurLockOnTarget, nearest);
    EXPECT_EQ(controller.mDianCiHuZhaoRoleObj, dome);
    // A summon asked for by an enemy gives back nothing and leaves no unit behind, so the count of
    // living enemies stays at the two dummies.
    EXPECT_FALSE(Summon(nearest, "Minion", "Sparks"));
    EXPECT_EQ(controller.GetNotDeadBattleEnemyNum(), 2);
}

}  // namespace
}  // namespace keld
