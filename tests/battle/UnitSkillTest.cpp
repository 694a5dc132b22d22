/*
 * Checks when a unit's skills start, how long they hold their action and whom they answer. Most
 * tests define a probe skill from a string of attributes, give it to a unit and then cause a use
 * by an attack, an event, a hit or passing time. The probe notes its uses with their time, target
 * and direction, and the test counts them after letting some frames run, because a triggered skill
 * need not start within the call that raised the event. The probe is defined before a unit
 * receives the skill.
 */
#include "battle/support/ArenaTest.h"

namespace keld {
namespace {

using Trigger = EventTriggerBaseType;

class UnitSkillTest : public ArenaTest {
public:
    /// Raises the event, and lets what it fires run.
    void Raise(const UnitPtr& unit, Trigger event, Bag bag = {}) {
        unit->mEventComponent.TriggerEvent(event, TriggerData(std::move(bag)));
        Frames(2);
    }
};

TEST_F(UnitSkillTest, ABaseAttacksCooldownFollowsAttackSpeedAndUpgrades) {
    DefineProbe("Jab", "ColdTime='2'");
    const UnitPtr unit = arena.AddDummy({});
    unit->AddBaseAttackSkillById("Jab");
    Set(unit, AttributeType::AttackSpeed, 2);
    controller.SetSkillEffect("Jab", AttributeType::CoolDownReducePct, 0.25f);
    unit->StartBaseAttack({});
    // Attack speed 2 halves the cooldown of 2 to 1 second, and the upgrade takes a quarter off,
    // which leaves 0.75. The two checks at 0.7 and 0.8 enclose that moment.
    RunFor(0.7f);
    EXPECT_FALSE(unit->CanBaseAttack());
    RunFor(0.1f);
    EXPECT_TRUE(unit->CanBaseAttack());
}

TEST_F(UnitSkillTest, ANewMainActionFinishesTheOldButSideActionsRunOn) {
    DefineProbe("Slow").seconds = 1;
    const UnitPtr unit = arena.AddDummy({});
    const SkillPtr skill = unit->CreateBattleSkillData("Slow");
    int finished = 0;
    const Bag bag{{"finishedCallBack", std::function<void()>([&] { ++finished; })}};
    unit->StartAttack(skill, bag);
    // The overload with a flag starts a side action for either value of the flag, so neither call
    // ends the main action above. The next call without a flag does, and the other three run out
    // their second, which makes four reports and four counted uses.
    unit->StartAttack(skill, false, bag);
    unit->StartAttack(skill, true, bag);
    EXPECT_EQ(finished, 0);
    unit->StartAttack(skill, bag);
    EXPECT_EQ(finished, 1);
    RunFor(1.1f);
    EXPECT_EQ(finished, 4);
    EXPECT_TRUE(unit->mCurActionList.empty());
    EXPECT_EQ(controller.mDpsParameters_Enemy.Get("Slow").mUseNum, 4);
}

TEST_F(UnitSkillTest, ASkillWithNothingToRunStillReportsItsEnd) {
    AddRows("Skill", "SkillID|SkillModel", {"NoFile|NoFile", "NoRecord|NoRecord"});
    WriteAsset("Common/Data/Skill/NoRecord.xml", "<Asset/>");
    const UnitPtr unit = arena.AddDummy({});
    // Three different gaps: no row in the table, a row without its file, and a file without a
    // record. No frame runs before the checks, so the callback must come from within StartAttack;
    // a caller waiting for it would otherwise be stuck.
    for (const char* skillId : {"NoRow", "NoFile", "NoRecord"}) {
        bool finished = false;
        unit->StartAttack(unit->CreateBattleSkillData(skillId),
                          {{"finishedCallBack", std::function<void()>([&] { finished = true; })}});
        EXPECT_TRUE(finished) << skillId;
        EXPECT_FALSE(unit->IsHaveExecuteAction());
        EXPECT_TRUE(LoggedError(skillId));
    }
}

TEST_F(UnitSkillTest, ASkillAnswersTheNormalAttackAndItsGroupButNotItself) {
    const ProbeConfig& probe = DefineProbe("Spark", "TriggerType='Hit'", "Bolt");
    const UnitPtr hero = AddIdleHero();
    hero->AddSkillById("Spark");
    // The totals add up over the loop. Spark must ignore its own hits, or one hit could set it off
    // again and again. Bolt is the group it was defined with, and P111 counts as the hero's normal
    // attack.
    for (const auto& [source, total] : {std::pair{"Spark", 0u}, {"Other", 0u}, {"Bolt", 1u}, {"P111", 2u}}) {
        Raise(hero, Trigger::Hit, {{"skillID", source}});
        EXPECT_EQ(probe.uses.size(), total) << source;
    }
    EXPECT_TRUE(hero->mBattleExecutionList.empty());
}

TEST_F(UnitSkillTest, KeysCountsCooldownsAndChancesHoldATriggerBack) {
    // Each case raises the key seven times. A needed count of 3 is met at the third and sixth,
    // hence 2 uses, and a cooldown of 5 seconds outlasts all the later raises. TriggerProbability
    // works as a bar to pass: 0 lets every raise through and 1 none, while the last attribute
    // turns the result for 0 around.
    const std::pair<const char*, size_t> cases[] = {
        {"mTriggerKey='Rally'", 7},
        {"mTriggerKey='Other'", 0},
        {"mTriggerKey='Rally' mIsNeedTriggerCount='true' mTriggerCountValue='3'", 2},
        {"mTriggerKey='Rally' ColdTime='5'", 1},
        {"mTriggerKey='Rally' TriggerProbability='0'", 7},
        {"mTriggerKey='Rally' TriggerProbability='1'", 0},
        {"mTriggerKey='Rally' TriggerProbability='0' mIsEffectByOtherTriggerProbability='true'", 0},
    };
    for (const auto& [attributes, uses] : cases) {
        const ProbeConfig& probe = DefineProbe("Answer", std::string("TriggerType='Key' ") + attributes);
        const UnitPtr unit = arena.AddDummy({});
        unit->AddSkillById("Answer");
        for (int i = 0; i < 7; ++i) Raise(unit, Trigger::Key, {{"Key", "Rally"}});
        EXPECT_EQ(probe.uses.size(), uses) << attributes;
    }
}

TEST_F(UnitSkillTest, ExtraTriggersFollowAFifthOfASecondApart) {
    const ProbeConfig& probe = DefineProbe("Copy", "TriggerType='LevelStart' IsTriggerCountEffectByOther='true'");
    const UnitPtr hero = AddIdleHero();
    hero->AddSkillById("Copy");
    controller.extraTriggers = 2;
    Raise(hero, Trigger::LevelStart);
    RunFor(1);
    ASSERT_EQ(probe.uses.size(), 3u);
    // Two extra triggers make three uses, and the last comes two gaps of 0.2 seconds after the
    // first.
    EXPECT_NEAR(probe.uses[2].time - probe.uses[0].time, 0.4f, 0.04f);
}

TEST_F(UnitSkillTest, APoisonedKillTellsTheKillerAndThePoisonsGroup) {
    const ProbeConfig& kill = DefineProbe("OnKill", "TriggerType='Kill'");
    const ProbeConfig& burst = DefineProbe("Burst", "TriggerType='DuDead'", "Venom");
    const ProbeConfig& stranger = DefineProbe("Stranger", "TriggerType='DuDead'", "Other");
    const UnitPtr hero = AddIdleHero();
    for (const char* skillId : {"OnKill", "Burst", "Stranger"}) hero->AddSkillById(skillId);
    const UnitPtr enemy = arena.AddDummy({2, -3});
    // A buff that changes nothing serves as the poison: its id and the skill name it belongs to
    // are written in by hand.
    enemy->AddBuffDataByValue(AttributeType::Armor, 0, 5);
    enemy->mBuffDataList[0]->mUniquenessId = BuffId::kPoisoned;
    enemy->mBuffDataList[0]->mBelongSkillName = "Venom";
    Hit(enemy, 1000, hero);
    // The enemy is already dead, so this hit must not count as a second kill.
    Hit(enemy, 1000, hero);
    Frames(2);
    ASSERT_EQ(kill.uses.size(), 1u);
    EXPECT_EQ(kill.uses[0].target, enemy);
    ASSERT_EQ(burst.uses.size(), 1u);
    EXPECT_EQ(burst.uses[0].targetPos, Vec2(2, -3));
    EXPECT_TRUE(stranger.uses.empty());
}

TEST_F(UnitSkillTest, EachHitTellsItsAttackerWhetherItWasCritical) {
    const ProbeConfig& onCrit = DefineProbe("OnCrit", "TriggerType='Crit'");
    const ProbeConfig& onPlain = DefineProbe("OnPlain", "TriggerType='NotCrit'");
    const UnitPtr attacker = AddIdleHero(), target = arena.AddDummy({});
    attacker->AddSkillById("OnCrit");
    attacker->AddSkillById("OnPlain");
    for (bool isCrit : {false, true, false}) target->Onhurt({attacker, 1, isCrit}, "");
    Frames(2);
    EXPECT_EQ(onCrit.uses.size(), 1u);
    EXPECT_EQ(onPlain.uses.size(), 2u);
}

TEST_F(UnitSkillTest, AnAlwaysSkillWaitsForATargetAndForTheFight) {
    const ProbeConfig& probe = DefineProbe("Aura", "TriggerType='Always' ColdTime='1'");
    const UnitPtr unit = arena.AddDummy({});
    unit->AddSkillById("Aura");
    RunFor(1);
    controller.mIsWaitFightStart = true;
    unit->mCurLockOnTarget = arena.AddDummy({0, 3});
    RunFor(1);
    EXPECT_TRUE(probe.uses.empty());
    controller.mIsWaitFightStart = false;
    // The cooldown ran out during the wait, so the first use comes at once and the second a second
    // later. The target stands straight above the unit, hence 90 degrees.
    RunFor(1.5f);
    ASSERT_EQ(probe.uses.size(), 2u);
    EXPECT_NEAR(probe.uses[0].direction, 90, 0.01f);
}

TEST_F(UnitSkillTest, AnAlwaysSkillStopsWithTheLastKillOfAFight) {
    const ProbeConfig& rocket = DefineProbe("Rocket", "TriggerType='Always' ColdTime='1'");
    const UnitPtr hero = arena.AddHero(), enemy = arena.AddDummy({});
    hero->AddSkillById("Rocket");
    ASSERT_TRUE(RunUntil([&] { return !rocket.uses.empty(); }));
    // The fight ends at once, so the hero's AI does not get to choose again.
    enemy->Dead();
    controller.mBattleState = BattleState::NONE;
    // Three seconds would leave room for several more uses at a cooldown of 1.
    RunFor(3);
    EXPECT_EQ(rocket.uses.size(), 1u);
}

TEST_F(UnitSkillTest, UnitsThatPointAtEachOtherAreFreedOnceSwept) {
    DefineProbe("Echo", "TriggerType='Kill'").seconds = 100;
    UnitPtr a = arena.AddDummy({}), b = arena.AddDummy({});
    const std::weak_ptr watchA = a, watchB = b;
    a->AddSkillById("Echo");
    a->mCurLockOnTarget = b;
    b->mCurLockOnTarget = a;
    // The units now hold each other as targets, and the bag of an action lasting 100 seconds holds
    // its own unit. Shared pointers in such a ring free nothing by themselves, so sweeping the
    // dead units has to cut them.
    a->mEventComponent.TriggerEvent(Trigger::Kill, TriggerData(Bag{{"Creater", a}}));
    a->Dead();
    b->Dead();
    Frames(4);
    // A bullet of a swept unit may still land.
    a->mEventComponent.TriggerEvent(Trigger::Kill, TriggerData(Bag{{"Creater", a}}));
    // These were the test's own owners. If the late event had stored its bag in the swept unit,
    // that unit would keep itself alive here.
    a = b = nullptr;
    EXPECT_TRUE(watchA.expired());
    EXPECT_TRUE(watchB.expired());
}

}  // namespace
}  // namespace keld
