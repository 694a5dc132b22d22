/*
 * Checks the queries and the field-wide orders of FieldSurvey against a running level. The fixture
 * starts the level before the survey is built on it, and the tests place enemies, add an effect
 * object or start a battlefield effect, then read the outcome through the survey.
 */
#include "battle/level/FieldSurvey.h"
#include "battle/object/BattleEffectObject.h"
#include "level/LevelTest.h"

namespace keld {
namespace {

using enum BattleObjectCampType;

class FieldTest : public LevelTest {
public:
    FieldTest() { Begin(); }

    static UnitPtr EnemyAt(Vec2 place) {
        Scene().CreateEnemyUnit(StaticDataInterface::Enemy().All().front()->ID, 1);
        const UnitPtr enemy = Level().Units().back();
        enemy->SetPosWithOutZ(place);
        return enemy;
    }

    FieldSurvey mSurvey{Level()};
};

TEST_F(FieldTest, TheNearestEnemyIsSoughtOnOneSide) {
    const Vec3 from{0, -4, 0};
    EXPECT_EQ(mSurvey.GetNearestEnemyDis(from, ENEMY), FieldSurvey::kNoDistance);
    EnemyAt({4, -3});
    // From (0, -4), the enemy at (1, -4) is nearest overall but lies on neither side. UP takes (2,
    // -3) over the farther (4, -3), and LEFT takes the one below, at (3, -5).
    const UnitPtr above = EnemyAt({2, -3}), below = EnemyAt({3, -5});
    EnemyAt({1, -4});
    Frames(3);
    EXPECT_EQ(mSurvey.GetNearestEnemyDis(from, ENEMY), 1);
    EXPECT_EQ(mSurvey.GetOneNearestEnemyByPosAndDir(from, ENEMY, BattleObjectDirectionType::UP), above);
    EXPECT_EQ(mSurvey.GetOneNearestEnemyByPosAndDir(from, ENEMY, BattleObjectDirectionType::LEFT), below);
}

TEST_F(FieldTest, OrdersReachOnlyThoseTheyName) {
    const UnitPtr enemy = EnemyAt({2, -3});
    const auto turret = std::make_shared<BattleEffectObjectData>();
    turret->mEffectType = EffectUnitType::TURRET;
    Level().AddBattleObjectData(turret);

    mSurvey.SetAllUnitEnterStaticStateExceptPlayer();
    EXPECT_TRUE(enemy->mIsStatic && turret->mIsStatic);
    EXPECT_FALSE(Hero().mIsStatic);
    // The turret must outlive this call, so that the floater call after it is what deactivates it.
    mSurvey.CleanAllEvent();
    EXPECT_TRUE(turret->mIsActive);
    mSurvey.CleanAllFloater();
    EXPECT_FALSE(turret->mIsActive);
}

TEST_F(FieldTest, ABattlefieldEffectRunsItsSkillWithoutAUnitOnTheField) {
    Level().mBattlefieldEffects.AddBattlefieldEffect(
        {"fire", PLAYER, BattlefieldEffectType::BattlefieldExecution, "Fireball", "sky"});
    EXPECT_TRUE(RunUntil([&] { return !mSurvey.GetAppointCampBulletList(PLAYER).empty(); }, 2));
    // The count is still 1, the hero alone: the effect fired its bullet without adding a player
    // unit.
    EXPECT_EQ(mSurvey.GetNotDeadBattlePlayerNum(), 1);
}

}  // namespace
}  // namespace keld
