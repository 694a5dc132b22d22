// What units can do although no shipped skill or level asks for it, so that playing would never show a fault.

#include "battle/car/Projectiles.h"
#include "battle/object/BattleBallSparObject.h"
#include "battle/support/ArenaTest.h"

namespace keld {
namespace {

using UnitExtrasTest = ArenaTest;

TEST_F(UnitExtrasTest, TheSuperSkillWaitsForItsCooldownAndStopsWithTheGame) {
    const ProbeConfig& nova = DefineProbe("Nova", "ColdTime='2'");
    const UnitPtr unit = arena.AddDummy({});
    // The calls come 1.1 seconds apart against a cooldown of 2. The use at second 0 blocks the
    // call at 1.1; at 2.2 the cooldown is over, so mIsGameOver alone refuses that one.
    const auto use = [&] {
        unit->StartSuperSkill({{"MoveDir", 30}, {"TargetPos", Vec2(1, 2)}});
        RunFor(1.1f);
        return nova.uses.size();
    };
    EXPECT_EQ(use(), 0u) << "it has none yet";
    unit->AddSuperSkillById("Nova");
    ASSERT_EQ(use(), 1u);
    EXPECT_EQ(nova.uses[0].direction, 30);
    EXPECT_EQ(nova.uses[0].targetPos, Vec2(1, 2));
    EXPECT_EQ(use(), 1u);
    controller.mIsGameOver = true;
    EXPECT_EQ(use(), 1u);
    controller.mIsGameOver = false;
    EXPECT_EQ(use(), 2u);
}

TEST_F(UnitExtrasTest, KillsFillTheRageThatACooldownWaitsFor) {
    DefineProbe("Fury", "AwakeColdTime='1' ColdTime='2' mNeedRage='8' mIsNotCdWhenNoRage='true'");
    const UnitPtr unit = AddIdleHero();
    const SkillPtr fury = unit->AddSkillById("Fury");
    EXPECT_EQ(unit->GetRagePercent(), 0) << "without a maximum";
    Set(unit, AttributeType::MaxRage, 8);
    Set(unit, AttributeType::RageRecoveryKill, 4.2f);

    Hit(arena.AddDummy({}, 1), 1, unit);
    // A kill worth 4.2 reads as 5, short of the 8 needed. The cooldown therefore still stands at
    // half after two seconds, the awake time of 1 out of 2.
    RunFor(2);
    EXPECT_EQ(unit->GetCurRage(), 5);
    EXPECT_EQ(fury->GetCoolDownPercent(), 0.5f);

    Hit(arena.AddDummy({}, 1), 1, unit);
    // The second kill fills the rage, so the remaining second of cooldown can now run out.
    RunFor(1.1f);
    EXPECT_TRUE(unit->isFullRage());
    EXPECT_TRUE(fury->CanUse());
}

TEST_F(UnitExtrasTest, ADistanceTriggerCarriesItsOvershootOver) {
    DefineProbe("Stride", "mTriggerNeedMoveDis='10'");
    const SkillPtr stride = arena.AddDummy({})->AddSkillById("Stride");
    // The total runs 7, then 12, which fires and leaves 2, then 9, then exactly 10, which fires
    // too. Were the 2 dropped, the last call would see 8 and answer false.
    EXPECT_FALSE(stride->CheckFinishNeedMoveDis(7));
    EXPECT_TRUE(stride->CheckFinishNeedMoveDis(5));
    EXPECT_FALSE(stride->CheckFinishNeedMoveDis(7));
    EXPECT_TRUE(stride->CheckFinishNeedMoveDis(1));
}

TEST_F(UnitExtrasTest, ARemovedSkillTakesItsUnitAlongAndHandsOnItsRole) {
    DefineProbe("Call", "TriggerType='ActiveUseSkill'");
    DefineProbe("Jab");
    DefineProbe("Kick");
    const UnitPtr unit = arena.AddDummy({}), minion = arena.AddDummy({});
    const SkillPtr first = unit->AddSkillById("Call", 1), second = unit->AddSkillById("Call", 2);
    second->mRelationUnitKey = minion->mUniqueKey;
    EXPECT_EQ(unit->mSpecialSkill, second);
    // The number tells two skills of one id apart. None was added with 3, so the minion must stay;
    // removing 2 deactivates the unit behind mRelationUnitKey and returns mSpecialSkill to the
    // earlier skill.
    unit->RemoveSkillById("Call", 3);
    EXPECT_TRUE(minion->mIsActive);
    unit->RemoveSkillById("Call", 2);
    EXPECT_FALSE(minion->mIsActive);
    EXPECT_EQ(unit->mSpecialSkill, first);

    unit->AddBaseAttackSkillById("Jab");
    unit->ChangeBaseAttackSkillById("Kick");
    // Comparing the whole list shows that Kick replaced Jab and did not merely join it.
    EXPECT_EQ(unit->mBattleSkillDataList, (std::vector{first, unit->GetSkillDataById("Kick")}));
    EXPECT_EQ(unit->mBaseAttackSkill, unit->GetSkillDataById("Kick"));
}

TEST_F(UnitExtrasTest, ARoundBuffEndsWithItsLastRoundAndARefreshCountsAnew) {
    AttributeBuffData record;
    record.mEffectUseType = EffectUseType::Round;
    record.mRoundTime = 2;
    record.mIsBuff = record.mIsUniqueness = true;
    record.mUniquenessId = "Rounds";
    const UnitPtr unit = arena.AddDummy({});
    const auto apply = [&] { controller.DealAttributeBuffEffect({unit}, record, unit, 1, {}); };
    const auto outlastsARound = [&] {
        for (const BuffPtr& buff : unit->mBuffDataList) buff->StartBufferByRoundType();
        RunFor(1);
        return unit->HasBuff("Rounds");
    };
    apply();
    EXPECT_TRUE(outlastsARound());
    // One of two rounds is spent, and this sets the count back to 2. Without the refresh the next
    // round would end the buff; if rounds added up to 3, the last check would still find it.
    apply();
    EXPECT_TRUE(outlastsARound());
    EXPECT_FALSE(outlastsARound());
}

TEST_F(UnitExtrasTest, AWandererGoesFromPointToPointAtItsSpeed) {
    const UnitPtr unit = arena.AddDummy({});
    Set(unit, AttributeType::MoveSpeed, 4);
    int rests = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec3 before = unit->mPos;
        unit->UpdateRandomMove(0.25f);
        rests += unit->mPos == before;
        // At speed 4 a step of 0.25 covers at most 1 unit; the rest allows for float rounding.
        ASSERT_LE(PlanarDistance(before, unit->mPos), 1.001f);
        ASSERT_LE(std::max(std::abs(unit->mPos.x), std::abs(unit->mPos.y)), 9);
    }
    EXPECT_GT(rests, 3) << "it rests for one step at each point";
    EXPECT_LT(rests, 100);
}

TEST_F(UnitExtrasTest, AGlideArrivesOnceEvenWithStepsLongerThanTheWay) {
    for (float time : {0.5f, 0.013f, 0.0f}) {
        const UnitPtr unit = arena.AddDummy({});
        int arrivals = 0;
        // Even a glide of no duration must report its arrival, and the frames that follow must not
        // report it again or carry the unit past the target.
        unit->UpdateMoveToTargetByAnim(time, {3, -4, 0}, [&] { ++arrivals; });
        RunFor(1);
        EXPECT_EQ(arrivals, 1) << time;
        EXPECT_EQ(unit->mPos.XY(), Vec2(3, -4)) << time;
    }
}

TEST_F(UnitExtrasTest, AUnitWithAnAppearDelayCannotBeSeenOrHitUntilThen) {
    const UnitPtr unit = controller.CreateEnemyData();
    Set(unit, AttributeType::Shape, 2);
    Node& node = Node::Create("Late");
    const auto view = std::make_shared<BattleBaseObjectUnit>();
    // No arena updates this view, so the calls below are its clock: 0.4 lies before the delay of
    // 0.5, and two more steps of 0.2 reach 0.8. The scale then comes from Shape.
    view->Init(unit, node, 0.5f);
    view->BattleUpdate(0.4f);
    EXPECT_FALSE(unit->IsEnableAttacked());
    EXPECT_EQ(node.LocalScale(), Vec2());
    for (int i = 0; i < 2; ++i) view->BattleUpdate(0.2f);
    EXPECT_TRUE(unit->IsEnableAttacked());
    EXPECT_EQ(node.LocalScale(), Vec2(2, 2));
}

TEST_F(UnitExtrasTest, APickupPopsOutAfterItsDelayAndItsDataFollows) {
    const Vec2 start{3, -4};
    const auto pickup = std::make_shared<BattleBallSparObjectData>();
    pickup->SetPosWithOutZ(start);
    Node& node = Node::Create("Pickup");
    const auto view = std::make_shared<BattleBallSparObjectUnit>();
    view->Init(pickup, node, 0.5f);
    arena.AddBattleUnit(view);
    RunFor(0.4f);
    EXPECT_EQ(node.LocalScale(), Vec2());
    RunFor(0.5f);
    // At 0.9 seconds the delay of 0.5 and the pop are both over.
    EXPECT_EQ(node.LocalScale(), Vec2(1, 1));
    EXPECT_LT(Distance(node.XY(), pickup->mPos.XY()), 1e-4f);
    EXPECT_NE(pickup->mPos.XY(), start);
    EXPECT_LT(Distance(pickup->mPos.XY(), start), 0.71f);
}

TEST_F(UnitExtrasTest, AProjectileVanishesOnceForEachTimeItIsShown) {
    Node& node = Node::Create("Shell");
    BulletAnimCtr& vanisher = node.Add<BulletAnimCtr>();
    int reports = 0;
    for (int shown = 1; shown <= 2; ++shown) {
        node.SetActive(true);
        // The second call of a pass must stay silent. Switching the node off and on arms it again,
        // or the second pass would leave the count at 1.
        for (int i = 0; i < 2; ++i) vanisher.DisAppearAnim([&] { ++reports; });
        EXPECT_EQ(reports, shown);
        node.SetActive(false);
    }
}

}  // namespace
}  // namespace keld
