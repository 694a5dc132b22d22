/*
 * Checks the conditions an AI decides by, the distances its component measures, and how a normal
 * behaviour runs its action list for a unit. Conditions are tested with plain values, while
 * distances and behaviours need spawned units and a running battle. A behaviour's execution hangs
 * under the executing unit and owns the list it runs, so destroying it ends that list too.
 */
#include "combat/ai/Behaviors.h"
#include "combat/support/CombatWorld.h"
#include "combat/support/Marks.h"

namespace QV::Combat {
namespace {

class AITest : public CombatWorld {
public:
    AITest() {
        ActionMark::Register();
        context->StartBattle();
    }
};

TEST_F(AITest, ConditionsTestTheTargetAndDistances) {
    // By default the condition wants no target; clearing IsNull turns the answer round.
    AICondition_TargetNull isNull;
    EXPECT_TRUE(isNull.IsTrue(nullptr));
    isNull.IsNull = false;
    EXPECT_FALSE(isNull.IsTrue(nullptr));
    EXPECT_EQ(isNull.AIConditionType(), AIConditionType::TargetNull);

    AICondition_TargetDist near;
    // The default limit is 4 and belongs to the range: 4 holds and 4.01 does not.
    EXPECT_TRUE(near.IsTrue(4));
    EXPECT_FALSE(near.IsTrue(4.01f));
    EXPECT_EQ(AICondition_EnnemyDist().AIConditionType(), AIConditionType::EnemyDist);
    struct Case {
        int judge;
        float distance;
        bool holds;
    };
    // The distance is judged against the same limit of 4 throughout. The codes 0 and 7 answer
    // false even for a distance of 1, so an unknown code makes a condition fail.
    for (const Case& test : {Case{1, 5, true}, Case{2, 5, false}, Case{3, 4, true}, Case{4, 4, true}, Case{6, 4, false},
                             Case{0, 1, false}, Case{7, 1, false}}) {
        near.JudgeType = static_cast<keld::JudgeType>(test.judge);
        EXPECT_EQ(near.IsTrue(test.distance), test.holds) << test.judge << " " << test.distance;
    }
}

TEST_F(AITest, AComponentMeasuresItsTargetAndNearestEnemy) {
    UnitEntity& self = Spawn(UnitAsset("Self"), GroupType::SelfTeam, {0, 0, 0});
    // The offset in y tells the two measures apart. The straight distance is the root of 25 + 9,
    // while the target distance uses x alone, 5 less a radius of 1 on both sides, which is 3.
    UnitEntity& enemy = Spawn(UnitAsset("Enemy"), GroupType::EnemyTeam, {5, 3, 0});
    AIComponent& ai = *self.mAIComponent;
    // Without a target there is nothing to measure, and the marker value is returned in place of a
    // distance.
    EXPECT_EQ(ai.mTargetDistance(), AIComponent::kNotComputed);
    EXPECT_FLOAT_EQ(ai.mEnemyDistance(), std::sqrt(34.f)) << "straight, without radii";
    ai.mTargetUnit = enemy.SelfAs<UnitEntity>();
    EXPECT_FLOAT_EQ(ai.mTargetDistance(), 3) << "along x, less both radii";
    enemy.mIsDead = true;
    // The component lets go of a dead target during an update, so a short step has to pass first.
    Battle(0.05f);
    EXPECT_FALSE(ai.mTargetUnit);
}

TEST_F(AITest, ANormalBehaviourRunsItsListForItsUnitAndEndsWithIt) {
    UnitEntity& self = Spawn(UnitAsset("Self"), GroupType::SelfTeam, {});
    UnitEntity& other = Spawn(UnitAsset("Other"), GroupType::EnemyTeam, {});
    auto behavior = std::make_shared<BehaviorNormal>();
    auto slow = std::make_shared<ActionMark>(ActionExcutionReason::Behavior);
    slow->Mark = "b";
    // Three seconds keep the list alive past the checks, so the test can look at the action it is
    // waiting for.
    slow->Seconds = 3;
    // TargetUnit selects the input unit of the data, so this action runs on the other unit
    // although the behaviour belongs to self.
    slow->mExcutorUnit->mBehaviorSelectUnitType = BehaviorSelectUnitType::TargetUnit;
    behavior->mEventData.ActionList = {ActionMark::Make("a"), slow};
    ExecData data;
    data.mBehaviorExcutorUnit = self.SelfAs<UnitEntity>();
    data.mBehaviorInputUnit = other.SelfAs<UnitEntity>();
    const auto execution = BehaviorBase::CreateExecution(behavior, data);
    ASSERT_TRUE(execution);
    EXPECT_EQ(execution->Parent(), &self);
    execution->BeginExecute();
    Battle(0.2f);
    EXPECT_EQ(ActionMark::Trail(), "ab");
    const auto running = std::static_pointer_cast<BehaviorNormalExecution>(execution)->mCurExecutionEntity;
    ASSERT_TRUE(running);
    // The cast is unchecked and relies on the behaviour having more than one action, for which a
    // list execution is created.
    const auto& list = std::static_pointer_cast<EventExecution>(running);
    EXPECT_EQ(list->mCurActionExecution->mExecutor.get(), &other);
    Entity::Destroy(execution);
    EXPECT_TRUE(running->IsDisposed);

    auto empty = std::make_shared<BehaviorNormal>();
    const auto nothing = BehaviorBase::CreateExecution(empty, data);
    nothing->BeginExecute();
    Battle(0.05f);
    EXPECT_TRUE(nothing->IsDisposed);
    // The plain base behaviour has no execution, so callers must be ready for null.
    EXPECT_FALSE(BehaviorBase::CreateExecution(std::make_shared<BehaviorBase>(), data));
}

}  // namespace
}  // namespace QV::Combat
