/*
 * Runs a table of cases in which something is absent, such as a unit, an asset, a component or an
 * animator, and checks that the result is neutral instead of a crash. The cases run in order
 * within a single test and share its world, one spawned unit and one execution record. A case that
 * changes the shared world must therefore put it back for those after it. Where the absence counts
 * as a mistake, the case also names the error that has to be in the log.
 */
#include "combat/context/GameFunction.h"
#include "combat/objects/Bullets.h"
#include "combat/support/CombatWorld.h"
#include "engine/animation/Animator.h"

namespace QV::Combat {
namespace {

/// Whatever a record, a query or a unit lacks is off, none or zero, with a line in the log where it is a mistake.
class MissingPartsTest : public CombatWorld {};

TEST_F(MissingPartsTest, AnAbsentPartGivesNothing) {
    UnitEntity& unit = Spawn(UnitAsset("Unit"), GroupType::SelfTeam, {2, 0, 0});
    ExecData data;
    data.mInputPoint = {7, 0, 0};
    struct Case {
        const char* name;
        std::function<bool()> holds;
        // Text that the log must hold once the case has run. Left empty, the log is not looked at.
        const char* error = "";
    };
    const Case cases[] = {
        {"a finder made without a reason has no offset",
         [&] {
             // Built without a reason, the finder has no offset to add, so the input point {7, 0,
             // 0} comes back unchanged.
             PositionFinder plain;
             plain.mPositionFinderType = PositionFinderType::Input;
             return data.GetPosition(&unit, &plain) == keld::Vec3{7, 0, 0};
         }},
        {"a unit that is not found is at zero, turned by the offset only, and weighs nothing",
         [&] {
             // The types are assigned in code, so the change handlers are called by hand after
             // each assignment. The expected position is zero and not the {2, 0, 0} of the unit
             // passed in, and the direction is the bare offset of 5 with or without a unit.
             PositionFinder lost(ActionExcutionReason::Behavior);
             lost.mPositionFinderType = PositionFinderType::UnitPosition;
             lost.OnValueChanged_PositionFinderType();
             DirectionFinder turn(ActionExcutionReason::Behavior);
             turn.mDirectionType = DirectionType::UnitDirection;
             turn.OnValueChanged_DirectionType();
             turn.mAngelOffset = 5;
             NumberValue constant;
             constant.ConstantNumber = 3;
             return data.GetPosition(&unit, &lost) == keld::Vec3() && data.GetDirection(&unit, &turn) == 5 &&
                    data.GetDirection(nullptr, &turn) == 5 && data.GetNumber(constant, nullptr, nullptr) == 3;
         }},
        {"queries without a unit find none",
         [&] {
             // The distance to a missing unit is huge, not zero, so that a comparison with a range
             // takes it as far away and not as a hit.
             return !context->FindNearEnemy(nullptr, Range::Max()) && !context->FindNearFriend(nullptr, Range::Max()) &&
                    !context->FindNearUnit(nullptr, GroupType::NeutralTeam, Range::Max()) &&
                    GameFunction::UnitDistance(nullptr, &unit) > 1e30f;
         }},
        {"a unit direction by a finder of another reason gives the offset",
         [&] {
             // This finder is made for a behaviour but handed to the function that expects one for
             // a skill release. The call still returns the offset of 5, and the mismatch goes to
             // the log.
             DirectionFinder behaviour(ActionExcutionReason::Behavior);
             behaviour.mDirectionType = DirectionType::UnitDirection;
             behaviour.OnValueChanged_DirectionType();
             behaviour.mAngelOffset = 5;
             return GameFunction::GetDirectionRotation(behaviour, unit.SelfAs<UnitEntity>(), nullptr, {}) == 5;
         },
         "a unit direction needs a finder for a skill release"},
        {"a unit without an asset has no attributes, skills or buffs",
         [&] {
             // The unit joins the player's side because a later case expects the list of enemies
             // to be empty.
             UnitEntity& bare = Spawn(nullptr, GroupType::SelfTeam, {});
             return (*bare.mAttributeComponent)[AttributeType::MaxHP] == 0 && bare.mSkillList.empty() &&
                    bare.mBuffList.empty() && !bare.mAIComponent->mAIData;
         }},
        {"a unit without a behaviour component still dies",
         [&] {
             // The component type is cleared only around this spawn and restored before the unit
             // dies, so units spawned later get their behaviour component again.
             context->mBehaviorComponentType = {};
             UnitEntity& plain = Spawn(UnitAsset("Plain"), GroupType::EnemyTeam, {});
             context->mBehaviorComponentType = ComponentType::Of<BehaviorComponent>();
             plain.OnDead();
             return !plain.mBehaviorComponent && plain.mIsDestorying && context->mEnemyTeamList.empty();
         }},
        {"a bullet whose template has no behaviour is none",
         [&] {
             // The template is a bare node without a bullet component. InitBullet must report
             // failure, and a call to Emit after that must do no harm and leave no object behind.
             BulletConfig config;
             config.mBulletRes = keld::Template::Parse("<Node/>");
             const auto bullet = Entity::Create<BulletEntity>();
             const bool made =
                 bullet->InitBullet(config, {}, unit.SelfAs<UnitEntity>(), nullptr, {}, GroupType::EnemyTeam, 0);
             bullet->Emit();
             return !made && !bullet->mBulletObj;
         },
         "no BulletBase"},
        {"a default animation without a model configuration, or any without an animator, plays nothing",
         [&] {
             // The order matters: the first animation is played before the view is given an
             // animator, the second once it has one but no model configuration. The animator's
             // empty state shows that nothing was started.
             auto* view = static_cast<GameUnitView*>(unit.mUnitViewComponent->mUnitView());
             view->PlayAnimation(AnimationType::Idle, 1);
             auto& animator = keld::Node::Create("Model", &view->GetNode()).Add<keld::Animator>();
             view->mAnimator = &animator;
             view->PlayAnimation(AnimationType::DefaultAttack, 1);
             return animator.CurrentState().empty();
         }},
    };
    // The case has to run before the log is searched, since running it is what writes the error.
    for (const Case& test : cases) {
        EXPECT_TRUE(test.holds()) << test.name;
        if (*test.error) {
            EXPECT_TRUE(LoggedError(test.error)) << test.name;
        }
    }
}

}  // namespace
}  // namespace QV::Combat
