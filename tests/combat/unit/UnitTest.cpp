/*
 * Exercises single units in the battle world that the CombatWorld fixture provides: attributes and
 * hit points, lifetime, animation, status counts, events and destruction. A test spawns a unit
 * from an asset, changes it through its components and reads the outcome back from those
 * components or from the view. Where time matters, the battle is started first and then advanced
 * in small steps, so an expectation belongs to the running total of those steps. Statuses are
 * counters: a test that raises one lowers it again before a step that must not be blocked.
 */
#include "combat/support/CombatWorld.h"
#include "engine/animation/Animator.h"

namespace QV::Combat {
namespace {

// These ids write one part of a stat, while reading by AttributeType alone gives the combined
// value.
constexpr int kMaxHPBase = AttributeId(AttributeType::MaxHP, AttributePart::Base);
constexpr int kMaxHPPct = AttributeId(AttributeType::MaxHP, AttributePart::Pct);
constexpr int kAttackSpeedBase = AttributeId(AttributeType::AttackSpeed, AttributePart::Base);

class UnitTest : public CombatWorld {};

TEST_F(UnitTest, HitPointsFollowTheirMaximumAndAttackSpeedSetsTheInterval) {
    UnitEntity& unit = Spawn(UnitAsset("Unit", 100), GroupType::SelfTeam, {});
    AttributeComponent& attributes = *unit.mAttributeComponent;
    struct Step {
        int id, value, maxHp, hp;
    };
    // The steps build on one another: a base of 100 with 50 percent on top gives 150, and taking
    // the percentage away returns to 100. The unit is at full health at each step, so nothing here
    // tells what a wounded unit's Hp does when its maximum moves.
    for (const Step& step :
         {Step{kMaxHPBase, 100, 100, 100}, Step{kMaxHPPct, 50, 150, 150}, Step{kMaxHPPct, 0, 100, 100}}) {
        attributes.Set(step.id, step.value);
        EXPECT_EQ(attributes[AttributeType::MaxHP], step.maxHp);
        EXPECT_EQ(attributes[AttributeType::Hp], step.hp);
    }
    struct Speed {
        int base;
        float interval;
    };
    // The figures fit an interval of 100 / speed held to at most 5: 50 gives 2 and 20 gives
    // exactly 5, while 19 (5.26) and 10 (10) are cut to 5.
    for (const Speed& speed : {Speed{10, 5}, Speed{50, 2}, Speed{19, 5}, Speed{20, 5}}) {
        attributes.Set(kAttackSpeedBase, speed.base);
        EXPECT_FLOAT_EQ(attributes.mAttackInterval(), speed.interval) << speed.base;
    }
}

TEST_F(UnitTest, HpChangesAreReportedOnceAndZeroOrImmuneHpStays) {
    UnitEntity& unit = Spawn(UnitAsset("Unit", 100), GroupType::SelfTeam, {});
    int reports = 0;
    context->OnHpChanged = [&](UnitEntity*, int, int) { ++reports; };
    unit.mAttributeComponent->Set(AttributeType::Hp, 60);
    // Writing 60 a second time changes nothing, so the count of reports has to stay at 1.
    unit.mAttributeComponent->Set(AttributeType::Hp, 60);
    EXPECT_EQ(reports, 1);
    // 60 + 500 is held at the maximum of 100.
    unit.mAttributeComponent->AddHP(500);
    EXPECT_EQ((*unit.mAttributeComponent)[AttributeType::Hp], 100);
    // The status is a counter, so it has to be lowered again before the next loss can reach the
    // unit.
    ++unit.StatusCount(StatusType::ImmuneDamage);
    unit.mAttributeComponent->AddHP(-30);
    EXPECT_EQ((*unit.mAttributeComponent)[AttributeType::Hp], 100);
    --unit.StatusCount(StatusType::ImmuneDamage);
    unit.mAttributeComponent->AddHP(-300);
    EXPECT_EQ((*unit.mAttributeComponent)[AttributeType::Hp], 0);
    EXPECT_FALSE(unit.mIsDead) << "Hp 0 does not kill";
    // Hp 0 is a state that healing does not leave, even though the unit is not marked dead.
    unit.mAttributeComponent->AddHP(50);
    EXPECT_EQ((*unit.mAttributeComponent)[AttributeType::Hp], 0);
}

TEST_F(UnitTest, ALifetimeRemovesTheUnitAndItsCorpseGoesFourSecondsLater) {
    auto asset = UnitAsset("Fleeting");
    keld::Node& node = keld::Node::Create("Fleeting", &*root);
    auto& view = node.Add<TestUnitView>();
    view.mUnitData = asset;
    view.mGroupType = GroupType::EnemyTeam;
    view.mLeftTime = 3;
    // The Ref turns false once the view is destroyed, which the plain reference `view` could not
    // tell.
    const keld::Ref<TestUnitView> shown = &view;
    Spawn(UnitAsset("Stays"), GroupType::SelfTeam, {});
    context->StartBattle();
    // Copied out of the view, because the view no longer exists when the unit is asked for the
    // last time.
    const auto unit = view.mUnitEntity;
    ASSERT_TRUE(unit);
    // 2.9 stops just short of the lifetime of 3, and the next step brings the total to 3.1.
    Battle(2.9f);
    EXPECT_FALSE(unit->mIsDestorying);
    Battle(0.2f);
    EXPECT_TRUE(unit->mIsDestorying);
    EXPECT_TRUE(context->mEnemyTeamList.empty());
    // The unit left somewhere between 2.9 and 3.1, so its four seconds as a corpse end between 6.9
    // and 7.1. This step reaches 6.9 and the last one 7.2, one on each side of that span.
    Battle(3.8f);
    EXPECT_FALSE(unit->IsDisposed);
    Battle(0.3f);
    EXPECT_TRUE(unit->IsDisposed);
    EXPECT_FALSE(shown) << "the unit takes its view along";
}

TEST_F(UnitTest, ADeadUnitPlaysOnlyItsDeathAndALockBlocksEven) {
    UnitEntity& unit = Spawn(UnitAsset("Anim"), GroupType::SelfTeam, {});
    auto* view = static_cast<TestUnitView*>(unit.mUnitViewComponent->mUnitView());
    keld::Node& model = keld::Node::Create("Model", &view->GetNode());
    view->mAnimator = &model.Add<keld::Animator>();
    unit.mUnitViewComponent->PlayAnimation(AnimationType::Idle, 1);
    EXPECT_EQ(view->mAnimator->CurrentState(), "Idle");
    // Only the flag is set, so the animator still shows Idle and a refused call can be told from
    // an accepted one.
    unit.mIsDead = true;
    unit.mUnitViewComponent->PlayAnimation(AnimationType::Attack, 1);
    EXPECT_EQ(view->mAnimator->CurrentState(), "Idle");
    // The lock outranks the exception for the death animation: Dead is refused while the count is
    // above 0 and accepted once it is lowered.
    ++unit.StatusCount(StatusType::LockAnimation);
    unit.mUnitViewComponent->PlayAnimation(AnimationType::Dead, 1);
    EXPECT_EQ(view->mAnimator->CurrentState(), "Idle");
    --unit.StatusCount(StatusType::LockAnimation);
    unit.mUnitViewComponent->PlayAnimation(AnimationType::Dead, 2);
    EXPECT_EQ(view->mAnimator->CurrentState(), "Dead");
    EXPECT_EQ(view->mAnimator->speed, 2);
}

TEST_F(UnitTest, TheAISettingsForbidForLifeAndEventNamesShareAList) {
    auto asset = UnitAsset("Rooted");
    asset->AIData.Enable = true;
    // Set before the spawn. Nothing in the test raises MoveForbid on the unit itself, so the ban
    // comes from the asset.
    asset->AIData.FrobidType = StatusType::MoveForbid;
    UnitEntity& unit = Spawn(asset, GroupType::SelfTeam, {});
    EXPECT_FALSE(unit.mIsEnableMove());
    // The component points at the asset's own settings and holds no copy, so a change to the asset
    // shows in the unit.
    EXPECT_EQ(unit.mAIComponent->mAIData, &asset->AIData);

    struct Listener : IEventHandler {
        std::string heard;
        // Each call leaves its own piece of text, so being told twice would read
        // "PostGiveCrit;PostGiveCrit;".
        void EventHandler(const std::string& type, const TriggerDataBase*) override { heard += type + ";"; }
    };
    const auto listener = std::make_shared<Listener>();
    unit.mEventComponent->AddListener(EventTriggerType::PostGiveCrit, listener);
    // The enum value and its name reach the same list, and a listener that is already on that list
    // is not added again.
    unit.mEventComponent->AddListener("PostGiveCrit", listener);
    EXPECT_EQ(unit.mEventComponent->ListenerCount("PostGiveCrit"), 1u);
    unit.TriggerEvent(EventTriggerType::PostGiveCrit, nullptr);
    EXPECT_EQ(listener->heard, "PostGiveCrit;");
}

TEST_F(UnitTest, ADestroyedUnitIsFreedThoughItsBehaviourAndMovePointedBack) {
    std::weak_ptr<UnitEntity> gone;
    {
        UnitEntity& unit = Spawn(UnitAsset("Busy"), GroupType::SelfTeam, {});
        gone = unit.SelfAs<UnitEntity>();
        // The unit's components hold these executions and the executions point back at the unit.
        // If both directions owned their target, the ring would keep the unit alive and `gone`
        // would not expire.
        const auto behavior = unit.CreateChild<ExecutionEntity>();
        behavior->mExecutor = unit.SelfAs<UnitEntity>();
        unit.mBehaviorComponent->mCurBehaviorExection = behavior;
        const auto move = unit.CreateChild<ExecutionEntity>();
        move->mExecutor = unit.SelfAs<UnitEntity>();
        unit.mMotionComponent->mCurMoveExecution = move;
        context->RemoveUnitEntity(&unit);
        Entity::Destroy(unit.SelfAs<UnitEntity>());
    }
    // The unit is given two frames to go before the weak pointer is asked.
    Frames(2);
    EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace QV::Combat
