#include "combat/fight/FightKit.h"

#include <map>
#include <sstream>

namespace QV::Combat::Fight {
namespace {

constexpr float kGiveUpSeconds = 60;

/// Two teams on a line: the hero with a skill of bolts that burn, two ogres that close in and spit back.
///
/// The framework's AI decides nothing, so `FightBrain` chooses by the units' AI settings; Hp 0 does not kill, so the
/// fixture's hurt marks a unit dead there. Positions have z 0 and distances are taken over x and z, so the fight is
/// laid out along x, and bullets fly along it.
class FightTest : public CombatWorld {
public:
    static std::shared_ptr<ActionBase> Tag(const std::string& name, bool jump = false) {
        auto tag = jump ? std::make_shared<ActionGotoTag>(ActionExcutionReason::SkillRelease)
                        : std::make_shared<ActionTag>(ActionExcutionReason::SkillRelease);
        tag->Tag = name;
        return tag;
    }

    static std::shared_ptr<ActionShoot> Shot(int damage, std::shared_ptr<keld::BuffDataObject> buff = nullptr) {
        auto shot = std::make_shared<ActionShoot>(ActionExcutionReason::SkillRelease);
        shot->mBullet.mBulletRes = keld::Template::Parse("<Node class='BulletNormal'/>");
        shot->mBullet.mBulletSpeed = 12;
        shot->mDamage = damage;
        shot->mHitBuff = std::move(buff);
        return shot;
    }

    static std::shared_ptr<keld::SkillDataObject> Skill(const std::string& id, float cooldown,
                                                        std::vector<std::shared_ptr<ActionBase>> actions) {
        auto skill = std::make_shared<keld::SkillDataObject>();
        skill->Id = skill->Name = id;
        skill->AwakeColdTime = 0.5f;
        skill->ColdTime = cooldown;
        auto config = std::make_shared<SkillConfig_ActionList>();
        config->mEventData.ActionList = std::move(actions);
        skill->SkillTemplateConfig = config;
        return skill;
    }

    /// Burns for 2.5 s, 3 every half second; each hit while it burns pushes the unit back. It holds `Stun` only to
    /// count its stacks: nothing in the fixture reads the status.
    static std::shared_ptr<keld::BuffDataObject> Burn() {
        auto burn = BuffAsset("Burn", 2.5f);
        burn->StatusType = StatusType::Stun;
        EventData tick(ActionExcutionReason::Buff);
        tick.IsEventTrigger = true;
        tick.EventExecType = EventExecType::Interval;
        tick.ExecInterval = 0.5f;
        auto hurt = std::make_shared<ActionHurt>(ActionExcutionReason::Buff);
        hurt->mDamage = 3;
        tick.ActionList = {hurt, Tag("tick")};
        EventData pushed = tick;
        pushed.EventExecType = EventExecType::Event;
        pushed.EventTriggerType = EventTriggerType::PostReceiveDamage;
        auto push = std::make_shared<ActionPush>(ActionExcutionReason::Buff);
        push->mDistance = 0.5f;
        pushed.ActionList = {push, Tag("pushed")};
        burn->EventDataList = {tick, pushed};
        return burn;
    }

    /// Seek a target when there is none, release the skill within `reach`, and otherwise close in.
    static keld::UnitAIDataConfig Brain(const std::shared_ptr<keld::SkillDataObject>& skill, float reach) {
        keld::UnitAIDataConfig ai;
        ai.Enable = true;
        AIBehaviorConfig seek;
        seek.Priority = 30;
        seek.AIBehaviorType = AIBehaviorType::Custom;
        seek.AIConditionList = {std::make_shared<AICondition_TargetNull>()};
        auto seeking = std::make_shared<BehaviorNormal>();
        seeking->mEventData.ActionList = {std::make_shared<ActionSeek>(ActionExcutionReason::Behavior)};
        seek.BehaviorBase = seeking;

        AIBehaviorConfig release;
        release.Priority = 20;
        release.AIBehaviorType = AIBehaviorType::ReleaseSkill;
        auto near = std::make_shared<AICondition_TargetDist>();
        near->Dist = reach;
        release.AIConditionList = {near};
        release.SkillData = skill;

        AIBehaviorConfig close;
        close.Priority = 10;
        close.AIBehaviorType = AIBehaviorType::Move;
        auto step = std::make_shared<ActionStep>(ActionExcutionReason::Behavior);
        step->mLength = 0.5f;
        auto pause = std::make_shared<ActionDelayTime>(ActionExcutionReason::Behavior);
        pause->DelayTime = 0.25f;
        auto closing = std::make_shared<BehaviorNormal>();
        closing->mEventData.ActionList = {step, pause};
        close.BehaviorBase = closing;
        ai.AIBehaviorConfigList = {seek, release, close};
        return ai;
    }

    /// Plays the fight to its end and a while beyond, and gives its trace.
    std::string Play() {
        Install(*context);
        auto random = std::make_shared<ActionDelayTime>(ActionExcutionReason::SkillRelease);
        random->IsRandomTime = true;
        random->DelayTimeMin = 0.2f;
        random->DelayTimeMax = 0.6f;
        // A volley of two bolts; the jump passes over a third.
        const auto bolt =
            Skill("Bolt", 1.5f, {Shot(12, Burn()), random, Shot(12, Burn()), Tag("done", true), Shot(99), Tag("done")});
        auto hero = UnitAsset("Hero", 200);
        hero->SkillList = {bolt};
        hero->AIData = Brain(bolt, 9);

        // Spits until the ogre is gone: the jump back never ends the list.
        auto wait = std::make_shared<ActionDelayTime>(ActionExcutionReason::SkillRelease);
        wait->DelayTime = 1;
        const auto spit = Skill("Spit", 0, {Tag("again"), Shot(4), wait, Tag("again", true)});
        const auto ogre = [&](const std::string& id) {
            auto asset = UnitAsset(id, 80);
            asset->SkillList = {spit};
            asset->AIData = Brain(spit, 4);
            return asset;
        };
        context->OnHpChanged = [](UnitEntity* unit, int hp, int) { Note(fmt::format("{} hp {}", NameOf(unit), hp)); };
        context->OnUnitDead.Add(this, [](UnitEntity* unit) { Note(NameOf(unit) + " leaves"); });
        context->OnEnemyClear.Add(this, [&] {
            Note("enemies cleared");
            cleared = true;
        });

        heroUnit = Spawn(hero, GroupType::SelfTeam, {0, 0, 0}, true).SelfAs<UnitEntity>();
        ogres = {Spawn(ogre("OgreA"), GroupType::EnemyTeam, {12, 0, 0}).SelfAs<UnitEntity>(),
                 Spawn(ogre("OgreB"), GroupType::EnemyTeam, {16, 0, 0}).SelfAs<UnitEntity>()};
        context->StartBattle();
        while (!cleared && Clock() < kGiveUpSeconds) Step();
        for (int i = 0; i < 5 * 60; ++i) Step();
        return Trace();
    }

    void Step() {
        Frames(1);
        Clock() += kFrame;
    }

    /// Whether a burn, once stacked on a unit, was seen to end: a later burn counts no more stacks than the one before.
    static bool AStackRanOut(const std::string& trace) {
        std::map<std::string, int> stacks;
        std::istringstream lines(trace);
        std::string time, unit, verb, count;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            if (!(words >> time >> unit >> verb >> count) || verb != "burns") continue;
            const int now = std::stoi(count.substr(1));
            if (stacks.contains(unit) && now <= stacks[unit]) return true;
            stacks[unit] = now;
        }
        return false;
    }

    static std::string NameOf(const UnitEntity* unit) {
        return unit && unit->mUnitDataObject ? unit->mUnitDataObject->Id : "?";
    }

    bool cleared = false;
    std::shared_ptr<UnitEntity> heroUnit;
    std::vector<std::shared_ptr<UnitEntity>> ogres;
};

TEST_F(FightTest, TwoTeamsFightToTheEndAndTheDeadAreDisposed) {
    const std::string trace = Play();
    ASSERT_TRUE(cleared) << trace;
    for (const char* event :
         {"Hero chooses Custom", "Hero seeks OgreA", "Hero chooses ReleaseSkill", "OgreA chooses Move",
          "OgreB chooses ReleaseSkill", "Hero shoots at OgreA", "OgreA burns x2", "OgreA pushed to", "OgreA falls",
          "Hero's shot finds OgreB gone", "OgreB shoots at Hero", "OgreB leaves", "enemies cleared"}) {
        EXPECT_NE(trace.find(event), std::string::npos) << event << "\n" << trace;
    }
    EXPECT_EQ(trace.find("hp -"), std::string::npos);
    EXPECT_TRUE(AStackRanOut(trace)) << trace;
    for (const auto& ogre : ogres) EXPECT_TRUE(ogre->IsDisposed) << NameOf(ogre.get());
    EXPECT_FALSE(heroUnit->IsDisposed);
    EXPECT_GT((*heroUnit->mAttributeComponent)[AttributeType::Hp], 0);
    EXPECT_EQ(context->mGameStatus, BattleStatus::Running);
    // Only the hero is left at the top, with nothing of the ogres: no bullet, no list, no buff.
    EXPECT_EQ(Entity::Master().Children.size(), 1u) << trace;
}

TEST_F(FightTest, TheSameSeedGivesTheSameFight) {
    const std::string first = Play();
    Reopen();
    cleared = false;
    const std::string second = Play();
    EXPECT_EQ(first, second);
    EXPECT_GT(std::ranges::count(first, '\n'), 40);
}

}  // namespace
}  // namespace QV::Combat::Fight
