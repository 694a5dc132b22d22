/*
 * Applies attribute buffs to an enemy and checks the stats, timers, positions and damage numbers
 * that result. Records are written as XML attributes, parsed by the fixture and dealt by the
 * controller with the hero as source; RunFor then moves time on. The last two tests leave that
 * path: one asks the controller for a record's targets, the other drives an effect component by
 * hand.
 */
#include "battle/support/ArenaTest.h"
#include "battle/unit/BattleAdditionalEffect.h"

namespace keld {
namespace {

using enum AttributeType;

class BuffTest : public ArenaTest {
public:
    // Members are initialized before this body runs, so enemy exists. Records that name no
    // mAttributeType change Attack, so expected values read as 100 plus the buffs.
    BuffTest() { Set(enemy, Attack, 100); }

    static AttributeBuffData Record(const std::string& attributes) {
        AttributeBuffData record;
        FromData(record, ParseXmlData("<Item " + attributes + "/>", "record"));
        return record;
    }
    void Apply(const std::string& attributes, const Bag& bag = {}, int level = 1) {
        controller.DealAttributeBuffEffect({enemy}, Record(attributes), hero, level, bag);
    }

    const UnitPtr hero = AddIdleHero();
    const UnitPtr enemy = arena.AddDummy({});
    const std::string unique = "mIsBuff='true' mIsUniqueness='true' mUniquenessId='X' ";
};

TEST_F(BuffTest, StacksOfDifferentStrengthAreTakenBackExactlyOnce) {
    const std::string stacking = unique + "mIsStackable='true' mCanStackableNum='2' mDuration='2' mAttributeValue=";
    Apply(stacking + "'10'");
    Apply(stacking + "'30'");
    RunFor(1.5f);
    // Both stacks are taken: the 50 is not added but restarts the 2 s timer, so 3 s after the
    // first application Attack still reads 100 + 10 + 30.
    Apply(stacking + "'50'");
    RunFor(1.5f);
    EXPECT_EQ(enemy->Stat(Attack), 140);
    // Takes back the 40 that was added. The update after it must drop the record without
    // subtracting again, which would leave 60.
    enemy->RemoveBuffData(*enemy->mBuffDataList.at(0));
    EXPECT_EQ(enemy->Stat(Attack), 100);
    RunFor(1);
    EXPECT_TRUE(enemy->mBuffDataList.empty());
    EXPECT_EQ(enemy->Stat(Attack), 100);
}

TEST_F(BuffTest, FullResistanceDropsHarmAndLetsHelpRunOut) {
    for (const float resistance : {1.0f, 1.5f}) {
        Set(enemy, DebuffResistance, resistance);
        // If the harmful -50 got through, Attack would read 60 below instead of 110.
        Apply("mIsBuff='true' mDuration='1' mAttributeValue='-50'");
        Apply("mIsBuff='true' mDuration='1' mAttributeValue='10' mIsBeneficial='true'");
        RunFor(0.9f);
        EXPECT_EQ(enemy->Stat(Attack), 110);
        RunFor(0.2f);
        EXPECT_EQ(enemy->Stat(Attack), 100);
    }
}

TEST_F(BuffTest, ResistanceShortensARefreshButUpgradesLengthenOnlyTheFirstRun) {
    Set(enemy, DebuffResistance, 0.5f);
    controller.SetSkillEffect("Chill", BuffDurationBase, 1);
    controller.upgrades["3"][IceBuffContinueTimeBase] = 2;
    const std::string chill = unique + "mSkillID='Chill' mAttackType='Ice' mDuration='4'";
    // The first run lasts 4 + 1 + 2 = 7, untouched by the resistance. The refresh takes the bare 4
    // and halves it, so it cuts the running timer to 2.
    Apply(chill);
    EXPECT_EQ(enemy->mBuffDataList.at(0)->mBuffTimer, 7);
    Apply(chill);
    ASSERT_EQ(enemy->mBuffDataList.size(), 1u);
    EXPECT_EQ(enemy->mBuffDataList[0]->mBuffTimer, 2);
}

TEST_F(BuffTest, ABurnTakesAShareOfTheHitAtEveryInterval) {
    controller.upgrades["2"][FireBuffDamagePct] = 1;
    // Each tick takes 60 * 0.25 = 15, doubled to 30 by the fire bonus of 1. Ticks fall at 1, 2 and
    // 3 s; the buff ends at 3.5 s, before a fourth.
    Apply(
        "mIsBuff='true' mAttributeType='Hp' mEffectUseType='Interval' mIntervalTime='1' mDuration='3.5' "
        "mAttackType='Fire' mAttributeValue='0.25' mIsSpecialAttributeValue='true'",
        {{"hurtData", std::make_shared<BattleHurtData>(BattleHurtData{hero, 60})}});
    RunFor(6);
    EXPECT_EQ(arena.damageNumbers, (std::vector{30, 30, 30}));
}

TEST_F(BuffTest, ImmediateEffectsGrowWithTheLevelAndStay) {
    // Level 3 raises the 5 to 20. Not being a buff, it survives the removal below, which takes
    // back only the last record's 1.
    Apply("mAttributeValue='5' mLevelChangeFormulaType='Multiplication' mLevelChangeValue='2'", {}, 3);
    Apply("mAttributeType='GetScore' mAttributeValue='7'");
    Apply("mIsBuff='true' mAttributeValue='1' mIsExitByOtherRound='true'");
    enemy->RemoveBuffByCondition();
    EXPECT_EQ(enemy->Stat(Attack), 120);
    EXPECT_EQ(controller.score, 7);
}

TEST_F(BuffTest, APushRunsItsTimeAPullStopsAtItsSourceAndABossStands) {
    const std::string push = "mAttributeType='Force' mForcePower='4' mForceDuration='0.5' ";
    // A power of 4 for 0.5 s moves the unit 2 units, along y at 90 degrees.
    Apply(push, {{"ForceDir", 90}});
    RunFor(1);
    EXPECT_NEAR(enemy->mPos.y, 2, 0.1f);

    const UnitPtr source = arena.AddDummy({1, 2});
    // The source is 1 unit away and the pull could cover 2, so without the stop the enemy would
    // overshoot.
    Apply(push + "mForceDir='-1'", {{"Trigger", ObjectPtr(source)}});
    RunFor(1);
    EXPECT_EQ(enemy->mPos.XY(), source->mPos.XY());

    enemy->mIsBoss = true;
    Apply(push);
    RunFor(1);
    EXPECT_EQ(enemy->mPos.XY(), source->mPos.XY());
}

TEST_F(BuffTest, EachTargetTypeFindsItsUnits) {
    const UnitPtr near = arena.AddDummy(Arena::kHeroPlace + Vec2(1, 0));
    const UnitPtr robot = controller.CreateUnitData(BattleObjectCampType::PLAYER);
    robot->mUnitId = "prop25";
    const UnitPtr summon = controller.CreateUnitData(BattleObjectCampType::PLAYER);
    // Each list is complete, so it also tells who is left out: AllTeammate skips the hero, and
    // HitUnitArea skips the enemy that was hit.
    const std::pair<std::string, UnitList> cases[] = {{"Self", {hero}},
                                                      {"Ship", {hero}},
                                                      {"HitUnit", {enemy}},
                                                      {"HitUnitArea", {near}},
                                                      {"AllTeammate", {robot, summon}},
                                                      {"AllTeammateRobat", {robot}},
                                                      {"AllTeammateInRange", {hero}},
                                                      {"AllTurret", {}}};
    for (const auto& [type, targets] : cases) {
        const AttributeBuffData record = Record("mEffectTargetRange='2' mEffectTargetType='" + type + "'");
        EXPECT_EQ(controller.GetEffectTargetList(record, {{"Creater", hero}, {"TargetEnemy", enemy}}), targets) << type;
    }
}

TEST_F(BuffTest, AdditionalEffectsCountFromTheFirstEventAndAlwaysMeansTheCaster) {
    const auto onHit = std::make_shared<BattleAdditionalEffectConfig>();
    onHit->TriggerType = EventTriggerBaseType::Hit;
    onHit->mIsNeedTriggerCount = true;
    onHit->mTriggerCountValue = 3;
    onHit->mAttributeBuffDataList = {Record("mEffectTargetType='HitUnit' mAttributeValue='1'")};
    const auto always = std::make_shared<BattleAdditionalEffectConfig>();
    always->TriggerType = EventTriggerBaseType::Always;
    always->mTriggerColdTime = 2;
    always->mAttributeBuffDataList = {Record("mAttributeType='ShieldTemp' mAttributeValue='1'")};
    BattleAdditionalEffectComponent effects;
    effects.Init({onHit, always});
    effects.SetOwner(hero);

    effects.TriggerEvent(EventTriggerBaseType::Hit, TriggerData(Bag{{"Creater", hero}, {"TargetEnemy", enemy}}));
    EXPECT_EQ(enemy->Stat(Attack), 101);
    // With the event above these make seven; a count of 3 fires on the 1st, 4th and 7th.
    for (int i = 0; i < 6; ++i)
        effects.TriggerEvent(EventTriggerBaseType::Hit, TriggerData(Bag{{"TargetEnemy", enemy}}));
    EXPECT_EQ(enemy->Stat(Attack), 103);

    // Only two cooldowns of 2 s fit into these updates, so three shields mean that the first one
    // does not wait. No event names a target; the owner receives them.
    for (int i = 0; i < 4; ++i) effects.BattleUpdate(1);
    EXPECT_EQ(hero->Stat(ShieldTemp), 3);
}

}  // namespace
}  // namespace keld
