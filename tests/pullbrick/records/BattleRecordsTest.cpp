/*
 * Checks three small battle records by themselves: when a talent counts as fully levelled, where a
 * scroll entry puts its object, and which speed a line attack uses.
 */
#include "battle/object/BattleBaseObjectData.h"
#include "battle/records/BattleConfigData.h"
#include "pullbrick/records/BattleRecords.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

using BattleRecordsTest = EngineTest;

TEST_F(BattleRecordsTest, ANewTalentIsAtItsTopLevelUntilTheTopIsRaised) {
    BattleTalentData talent;
    talent.Init("Sharp");
    EXPECT_EQ(talent.TalentId(), "Sharp");
    EXPECT_TRUE(talent.IsMaxLevel());
    talent.SetMaxTalentLevel(3);
    EXPECT_FALSE(talent.IsMaxLevel());
    talent.SetCurTalentLevel(3);
    EXPECT_TRUE(talent.IsMaxLevel());
}

TEST_F(BattleRecordsTest, ASeaSceneEntryMovesItsObjectAlongTheScrollWhenItHasOne) {
    SeaSceneObject entry;
    entry.mRelativePosition = 2;
    // Without an object this update does nothing that lasts: the one below gives 2 + 3 = 5 for x,
    // not 8.
    entry.Update(3);
    Node& rock = Node::Create("Rock");
    rock.SetLocalPosition({0, 4, 1});
    entry.mObj = &rock;
    entry.Update(3);
    EXPECT_EQ(rock.LocalPosition(), Vec3(5, 0, 0));
}

TEST_F(BattleRecordsTest, ALineAttackTakesTheScenesSpeedOrItsDefault) {
    BattleBaseObjectData object;
    EXPECT_EQ(object.GetLineMoveSpeed(), 40);
    Node& scene = Node::Create("Scene");
    scene.Add<BattleConfigData>().mLineAttackMoveSpeed = 12;
    EXPECT_EQ(object.GetLineMoveSpeed(), 12);
    // The speed is looked up on every call, so it falls back to 40 as soon as the node is gone.
    scene.DestroyNow();
    EXPECT_EQ(object.GetLineMoveSpeed(), 40);
}

}  // namespace
}  // namespace keld
