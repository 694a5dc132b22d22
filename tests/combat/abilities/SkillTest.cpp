/*
 * Releases skills from one self-team caster and checks their cooldown, sound, effect and child
 * buffs. A skill asset is attached to the caster, the ability creates an execution, and
 * BeginExecute starts the action list, which runs on as Battle lets time pass. An execution is a
 * child of the caster and is disposed when its list ends. Destroying the execution, the ability or
 * the caster has to take along what depended on it.
 */
#include "app/audio/AudioManager.h"
#include "app/resource/ResourceManager.h"
#include "combat/abilities/SkillActionList.h"
#include "combat/objects/EffectEntity.h"
#include "combat/support/CombatWorld.h"
#include "combat/support/Marks.h"

namespace QV::Combat {
namespace {

class SkillTest : public CombatWorld {
public:
    SkillTest() {
        ActionMark::Register();
        context->StartBattle();
    }

    // The two cooldowns differ, 3 on awake and 1 after a release, so a test can tell from the
    // value which of them was applied.
    static std::shared_ptr<keld::SkillDataObject> ListSkill(std::vector<std::shared_ptr<ActionBase>> actions) {
        auto skill = std::make_shared<keld::SkillDataObject>();
        skill->Id = skill->Name = "Listed";
        skill->AwakeColdTime = 3;
        skill->ColdTime = 1;
        auto config = std::make_shared<SkillConfig_ActionList>();
        config->mEventData.ActionList = std::move(actions);
        skill->SkillTemplateConfig = config;
        return skill;
    }

    UnitEntity& caster = Spawn(UnitAsset("Caster"), GroupType::SelfTeam, {});
};

TEST_F(SkillTest, ACooldownStartsAwakeIsResetByAReleaseAndRunsBelowZero) {
    const auto skill = caster.AttachSkillAbility(ListSkill({ActionMark::Make("a"), ActionMark::Make("b")}));
    skill->ActivateAbility();
    // Activation alone sets the awake cooldown of 3; no time has passed yet.
    EXPECT_EQ(skill->mCooldownTime, 3);
    const auto execution = skill->CreateExecution();
    ASSERT_TRUE(execution);
    EXPECT_EQ(execution->Parent(), &caster);
    const keld::Task done = execution->BeginExecute();
    Battle(0.1f);
    // A release sets the cooldown to 1 at its start. After 0.1 seconds about 0.9 is left, whereas
    // the awake value would still stand near 2.9.
    EXPECT_LT(skill->mCooldownTime, 1);
    EXPECT_GT(skill->mCooldownTime, 0.8f);
    Battle(0.2f);
    EXPECT_EQ(ActionMark::Trail(), "ab");
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_TRUE(done.IsDone());
    Battle(1);
    // About 1.3 seconds have passed since a cooldown of 1 began, so it stands near -0.3. It is not
    // held at zero, so code that asks whether a skill is ready has to test for zero or less.
    EXPECT_LT(skill->mCooldownTime, 0);
}

TEST_F(SkillTest, TheActionListSkillIsTheLastOfTheRegistry) {
    const auto captions = keld::SkillDataObject::SkillTypeSelect();
    ASSERT_FALSE(captions.empty());
    // The order of the captions matters here: the entry for the action list has to close the
    // selection.
    EXPECT_EQ(captions.back(), "自定义通用技能");
    const auto skill = caster.AttachSkillAbility(ListSkill({}));
    const auto execution = skill->CreateExecution();
    ASSERT_TRUE(std::dynamic_pointer_cast<SkillExecution_ActionList>(execution));
    execution->BeginExecute();
    Battle(0.1f);
    EXPECT_TRUE(execution->IsDisposed) << "an empty list ends the skill at once";

    // Without a SkillTemplateConfig there is nothing to execute, and CreateExecution returns null.
    // Callers have to check for that before they begin.
    auto none = std::make_shared<keld::SkillDataObject>();
    EXPECT_FALSE(caster.AttachSkillAbility(none)->CreateExecution());
}

TEST_F(SkillTest, ASingleActionRunsAsItsOwnExecution) {
    auto delay = std::make_shared<ActionDelayTime>(ActionExcutionReason::SkillRelease);
    delay->DelayTime = 5;
    const auto skill = caster.AttachSkillAbility(ListSkill({delay}));
    const auto execution = skill->CreateExecution();
    auto list = std::make_shared<EventData>(ActionExcutionReason::SkillRelease);
    list->ActionList = {delay};
    const auto own = execution->CreateEventExecution(list, caster.SelfAs<UnitEntity>(), nullptr, {});
    ASSERT_TRUE(own);
    // A list of one action yields the execution of that action itself, with no list interpreter
    // around it. That is why the delay of 5 seconds ends within 0.1: the waiting belongs to the
    // list.
    EXPECT_FALSE(std::dynamic_pointer_cast<EventExecution>(own));
    own->BeginExecute();
    Battle(0.1f);
    EXPECT_TRUE(own->IsDisposed) << "a delay alone does not wait";
    // An EventData without actions gives no execution at all.
    EXPECT_FALSE(execution->CreateEventExecution(std::make_shared<EventData>(), nullptr, nullptr, {}));
}

TEST_F(SkillTest, TheSoundWaitsItsDelayAndDiesWithTheExecution) {
    keld::Node::Create("Resources").Add<keld::ResourceManager>();
    keld::Node::Create("Audio").Add<keld::AudioManager>();
    // There is no such sound: each try to play it logs the failed load.
    int heard = 0;
    // Adds new hits to a total kept outside the lambda, so a call returns the tries counted so
    // far. The search resumes one character after a hit and therefore counts several failures in
    // one text.
    const auto count = [&] {
        const std::string errors = TakeErrors();
        for (size_t at = errors.find("none.mp3"); at != errors.npos; at = errors.find("none.mp3", at + 1)) ++heard;
        return heard;
    };
    auto slow = ActionMark::Make("x");
    // Two seconds keep the execution running well past the 0.5 second delay of the sound.
    slow->Seconds = 2;
    auto skill = ListSkill({slow});
    skill->mSkillAudioClip = "Sound/none.mp3";
    skill->mAudioDelay = 0.5f;
    const auto ability = caster.AttachSkillAbility(skill);

    const auto kept = ability->CreateExecution();
    kept->BeginExecute();
    const auto killed = ability->CreateExecution();
    killed->BeginExecute();
    Battle(0.1f);
    // Destroyed after 0.1 seconds, before its sound is due. At 0.4 seconds no sound has been
    // tried, and at 0.7 exactly one has, that of the execution left alive.
    Entity::Destroy(killed);
    Battle(0.3f);
    EXPECT_EQ(count(), 0);
    Battle(0.3f);
    EXPECT_EQ(count(), 1);
}

TEST_F(SkillTest, AReleaseEffectOnTheUnitGoesWithItAndOneSwitchedOffIsNone) {
    auto skill = ListSkill({ActionMark::Make("x")});
    skill->mSkillReleaseEffect.EffectRes = keld::Template::Parse("<Node class='EffectNormal'/>");
    skill->mSkillReleaseEffect.IsAttachUnit = true;
    const auto ability = caster.AttachSkillAbility(skill);
    // An attached effect becomes a child of the unit, so it is looked for among the caster's
    // children.
    const auto count = [&] {
        return std::ranges::count_if(
            caster.Children, [](auto& child) { return std::dynamic_pointer_cast<EffectEntity>(child) != nullptr; });
    };
    ability->CreateExecution()->BeginExecute();
    Battle(0.1f);
    EXPECT_EQ(count(), 0);

    // The first release ran with the effect filled in but not enabled and left no child. The same
    // ability sees the changed asset at its next release.
    skill->mSkillReleaseEffect.Enable = true;
    ability->CreateExecution()->BeginExecute();
    Battle(0.1f);
    ASSERT_EQ(count(), 1);
    const auto effect = std::ranges::find_if(
        caster.Children, [](auto& child) { return std::dynamic_pointer_cast<EffectEntity>(child) != nullptr; });
    const auto entity = std::static_pointer_cast<EffectEntity>(*effect);
    ASSERT_TRUE(entity->mEffectObj);
    EXPECT_EQ(entity->mEffectObj->GetNode().LocalPosition(), (keld::Vec3{0, 0, -1}));
    Entity::Destroy(caster.SelfAs<UnitEntity>());
    EXPECT_TRUE(entity->IsDisposed);
}

TEST_F(SkillTest, DestroyingASkillTakesBackTheBuffsItGave) {
    auto skill = ListSkill({});
    auto shield = BuffAsset("Shield");
    shield->StatusType = StatusType::ImmuneDamage;
    skill->ChildBuffs = {shield};
    const auto ability = caster.AttachSkillAbility(skill);
    ability->ActivateAbility();
    EXPECT_TRUE(caster.mIsImmuneDamage());
    // The buff counts the skill's owner as its caster, although the owner is also the unit that
    // carries it.
    EXPECT_EQ(ability->mChildBuffList.at(0)->mCasterUnit.get(), &caster);
    Entity::Destroy(ability);
    EXPECT_FALSE(caster.mIsImmuneDamage());
    EXPECT_TRUE(caster.mBuffList.empty());
}

}  // namespace
}  // namespace QV::Combat
