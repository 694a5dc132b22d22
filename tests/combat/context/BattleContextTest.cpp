/*
 * Checks how the battle context finds units, translates groups and moves through its states. Units
 * are spawned at chosen places and then asked for by nearness, sector, circle or group. Removing
 * units drives the events for cleared teams and the end of the battle, and those events depend on
 * whether the battle runs. Time for the units passes only in the running state.
 */
#include "combat/actions/DamageRange.h"
#include "combat/context/GameFunction.h"
#include "combat/support/CombatWorld.h"

namespace QV::Combat {
namespace {

class BattleContextTest : public CombatWorld {
public:
    // Shared by the tests in which the units need not be told apart; where Ids matter, the test
    // makes its own assets.
    std::shared_ptr<keld::UnitDataObject> asset = UnitAsset("Grunt");
};

TEST_F(BattleContextTest, NearQueriesSkipTheImmuneAndMeasureOnlyAlongX) {
    UnitEntity& self = Spawn(asset, GroupType::SelfTeam, {0, 0, 0});
    // 40 units off in y, yet it is nearer than the unit at x = 6, because only x is measured. The
    // gap is 3 less both radii of 1, which is 1.
    UnitEntity& close = Spawn(asset, GroupType::EnemyTeam, {3, 40, 0});
    UnitEntity& far = Spawn(asset, GroupType::EnemyTeam, {6, 0, 0});
    EXPECT_EQ(context->FindNearEnemy(&self, Range::Max()).get(), &close);
    // With a range of zero the enemy at a gap of 1 is out of reach, while a unit still finds
    // itself, since it counts among its own friends.
    EXPECT_EQ(context->FindNearEnemy(&self, {0, 0}), nullptr);
    EXPECT_EQ(context->FindNearFriend(&self, {0, 0}).get(), &self);
    EXPECT_EQ(context->FindNearFriend(&self, {0, 10}).get(), &self);
    EXPECT_FLOAT_EQ(GameFunction::UnitDistance(&self, &close), 1);

    // StatusCount returns a reference, so the status can be raised without a buff. The unit then
    // drops out of the nearest enemy query and out of the circle, which counts 2 of the 3 units.
    ++close.StatusCount(StatusType::ImmuneDamage);
    EXPECT_EQ(context->FindNearEnemy(&self, Range::Max()).get(), &far);
    EXPECT_EQ(context->GetUnitsByCircleRange({}, 0, 100, GroupType::SelfTeam | GroupType::EnemyTeam).size(), 2u);
    // The group passed in is the side that asks, so the enemy team gets the self-team unit as its
    // enemy.
    EXPECT_EQ(context->FindFirstEnemyUnit(GroupType::EnemyTeam).get(), &self);
}

TEST_F(BattleContextTest, SectorsWrapThroughZeroAndAWidthOfZeroTakesAll) {
    UnitEntity& self = Spawn(asset, GroupType::SelfTeam, {0, 0, 0});
    struct Case {
        float width;
        float rotation;
        size_t taken;
    };
    // Headings are counter-clockwise from "up"; both enemies lie on the x axis, at 270 and at 90 degrees.
    Spawn(asset, GroupType::EnemyTeam, {5, 0, 0});
    Spawn(asset, GroupType::EnemyTeam, {-5, 0, 0});
    // A width of 90 at 270 spans 225 to 315 and takes the unit on the right. At 0 it spans 315 to
    // 45 and takes none. A width of 200 at 0 runs from 260 through zero to 100 and takes both.
    for (const Case& test : {Case{90, 270, 1}, Case{90, 0, 0}, Case{0, 0, 2}, Case{360, 45, 2}, Case{200, 0, 2}}) {
        DamageRangeConfig range;
        range.mDamageRangeType = DamageRangeType::Sector;
        range.mMaxRange = 10;
        range.mAngel = test.width;
        EXPECT_EQ(context
                      ->GetTargetUnits(range, nullptr, self.mPosition(), test.rotation, GroupType::EnemyTeam,
                                       GroupType::SelfTeam)
                      .size(),
                  test.taken)
            << test.width << " at " << test.rotation;
    }
}

TEST_F(BattleContextTest, GroupsSwapForTheEnemyAndBothBecomeTheSelfTeam) {
    EXPECT_EQ(GameFunction::ConverGroup(GroupType::EnemyTeam, GroupType::SelfTeam | GroupType::EnemyTeam),
              GroupType::SelfTeam);
    EXPECT_EQ(GameFunction::ConverGroup(GroupType::EnemyTeam, GroupType::SelfTeam), GroupType::EnemyTeam);
    EXPECT_EQ(GameFunction::ConverGroup(GroupType::SelfTeam, GroupType::EnemyTeam), GroupType::EnemyTeam);

    UnitEntity& self = Spawn(asset, GroupType::SelfTeam, {0, 0, 0});
    UnitEntity& enemy = Spawn(asset, GroupType::EnemyTeam, {1, 0, 0});
    // The range is left at its default type, which considers the one unit handed in and checks
    // just its group. With EnemyTeam in both group arguments, the self-team unit passes and the
    // enemy unit does not.
    DamageRangeConfig single;
    EXPECT_EQ(
        context->GetTargetUnits(single, self.SelfAs<UnitEntity>(), {}, 0, GroupType::EnemyTeam, GroupType::EnemyTeam)
            .size(),
        1u);
    EXPECT_TRUE(
        context->GetTargetUnits(single, enemy.SelfAs<UnitEntity>(), {}, 0, GroupType::EnemyTeam, GroupType::EnemyTeam)
            .empty());
}

TEST_F(BattleContextTest, TheLastEnemyClearsAndTheLastFriendEndsTheBattle) {
    std::string trail;
    // The callbacks append to one string, so the final text also proves the order in which they
    // were called.
    context->OnEnemyClear.Add(this, [&] { trail += "E"; });
    context->OnSelfClear.Add(this, [&] { trail += "S"; });
    context->OnUnitDead.Add(this, [&](UnitEntity* unit) { trail += unit->mUnitDataObject->Id; });
    UnitEntity& self = Spawn(UnitAsset("a"), GroupType::SelfTeam, {});
    UnitEntity& enemy = Spawn(UnitAsset("b"), GroupType::EnemyTeam, {});
    UnitEntity& paused = Spawn(UnitAsset("c"), GroupType::EnemyTeam, {});
    // Removed before the battle starts: no callback is called, and no enemy but "b" is left for
    // later.
    context->RemoveUnitEntity(&paused);
    EXPECT_EQ(trail, "");
    context->StartBattle();
    context->RemoveUnitEntity(&enemy);
    EXPECT_EQ(context->mGameStatus, BattleStatus::Running);
    context->RemoveUnitEntity(&self);
    // The death of a unit is reported before its team is reported clear, which gives "b", "E",
    // "a", "S". Losing the last enemy leaves the battle running; losing the last friend ends it.
    EXPECT_EQ(trail, "bEaS");
    EXPECT_EQ(context->mGameStatus, BattleStatus::GameOver);
}

TEST_F(BattleContextTest, TimeStandsStillUnlessTheBattleRuns) {
    UnitEntity& unit = Spawn(asset, GroupType::SelfTeam, {});
    int fired = 0;
    // A repeat count of -1 goes on without end. In 1.01 seconds the task is due at 0.5 and 1.0,
    // and the extra hundredth leaves room for rounding of the time steps.
    unit.StartScheduler([&] { ++fired; }, 0.5f, -1);
    Battle(1);
    EXPECT_EQ(fired, 0);
    context->StartBattle();
    Battle(1.01f);
    EXPECT_EQ(fired, 2);
    context->PasueBattle();
    Battle(1);
    EXPECT_EQ(fired, 2);
    context->ResumeBattle();
    context->ResetBattle();
    EXPECT_TRUE(unit.IsDisposed);
    EXPECT_TRUE(context->mSelfTeamList.empty());
}

}  // namespace
}  // namespace QV::Combat
