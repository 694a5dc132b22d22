/*
 * Carries out the skills of the special bricks and the car's boosts. A brick skill shows its
 * effect at the start point and schedules its work on the bricks around it. The fireworks take
 * longer: each shell picks a brick, flies there and bursts, and the show closes once, when all
 * shells have burst or the active time is over. The source brick is looked up when needed, and the
 * code copes with its absence.
 */
#include "battle/car/AreaExecutions.h"

#include "app/util/RandomHelper.h"
#include "battle/car/Projectiles.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "engine/physics/Physics2D.h"

namespace keld {
namespace {

constexpr float kBlastForce = 1;
/// Added to the push, so that blasted bricks jump.
constexpr Vec2 kBlastLift{0, 1};
/// How much nearer to the viewer the fireworks start for each of their shells.
constexpr float kDepthPerShell = 5;

/// Left, right or up; every other direction counts as down.
Vec2 MainDirection(Vec2 direction) {
    // A diagonal such as (1, 1) fails the first test for its y and the second for its x, so it
    // ends as (0, -1).
    if (direction.y == 0 && direction.x != 0) return {std::copysign(1.0f, direction.x), 0};
    return {0, direction.x == 0 && direction.y > 0 ? 1.0f : -1.0f};
}

}  // namespace

void BattleTNTExecution::Release() {
    const CarConfig_TNT& tnt = Config();
    const Vec3 center = GetParameter(Param::StartPos);
    const bool isLine = tnt.mTntType == TNTType::Line;
    ShowEffect(tnt.mHitEffect, center, tnt.mHitScale, isLine ? MainDirection(tnt.mTNTDirType).Angle() : 0);
    // The bricks are looked up when the delay ends, so the blast meets those in reach at that
    // moment, not those there at release.
    Schedule(tnt.mDealyDestory, [this, center, isLine] {
        Deal(isLine ? BricksInLine(center.XY()) : BricksInCircle(center.XY(), Config().mAttackArea));
    });
}

BrickList BattleTNTExecution::BricksInLine(Vec2 center) const {
    const CarConfig_TNT& tnt = Config();
    BrickList bricks = BricksAmong(Physics2D::BoxCast(center, tnt.mAttackVec, tnt.mTNTDirType));
    if (!tnt.mIsOneDir) return bricks;
    const Vec2 source = SourceBrick() ? SourceBrick()->XY() : center;
    const Vec2 ahead = MainDirection(tnt.mTNTDirType);
    // Drops what lies behind the source. With `ahead` (1, 0) and the source at x = 2, a brick at x
    // = 1.5 gives -0.5 and goes, while one level with the source gives 0 and stays.
    std::erase_if(bricks, [&](const IBrick* brick) { return Dot(brick->GetNode().XY() - source, ahead) < 0; });
    return bricks;
}

// The push grows with the distance from the source.
void BattleTNTExecution::Deal(const BrickList& bricks) const {
    InvokeIn(*parameters, Param::MastCallBack1);
    InvokeIn(*parameters, Param::MastCallBack2);
    Node* source = SourceBrick();
    for (IBrick* brick : bricks) {
        // The search can find the source itself, which is not pushed but destroyed at the end.
        if (!brick || &brick->GetNode() == source) continue;
        KnockLoose(*brick);
        // A brick 2 to the right of the source and 1 above it is pushed along (2, 1) + (0, 1) =
        // (2, 2). Without a source the push is zero.
        brick->AddBoomForce(kBlastForce, source ? brick->GetNode().XY() - source->XY() + kBlastLift : Vec2());
    }
    // Comes last because each push above reads the source's position.
    if (source) source->Destroy();
}

void BattleYanHuaExecution::Release() {
    const CarConfig_YanHua& show = Config();
    InvokeIn(*parameters, Param::MastCallBack1);
    const std::optional<Vec3> start = PointParameter(Param::StartPos);
    // The first callback has already run, so even a show without a start point closes through
    // `EndShow` and runs the second.
    if (!start) return EndShow();
    ShowEffect(show.mSelfEffect, *start, show.mSelfEffectSize);
    // Listing the source as chosen keeps the shells from aiming at it.
    if (const Node* source = SourceBrick()) mChosenBricks.emplace_back(source->Get<IBrick>());
    mStartPos = *start - Vec3(0, 0, kDepthPerShell * static_cast<float>(show.mBullets.size()));
    // The callback holds a reference into the config's `mBullets`, so that list must not change
    // while shells are waiting.
    for (const YanHuaCommonConfig& shell : show.mBullets) Schedule(shell.mDelayTime, [this, &shell] { Fire(shell); });
}

void BattleYanHuaExecution::ExecuteUpdate(float dt) {
    CarSkillOf::ExecuteUpdate(dt);
    // Stays true on later updates, which `EndShow` tolerates. A config without shells ends at the
    // first update.
    if (mHaveFinishedCount == Config().mBullets.size()) EndShow();
}

// Closes the shows whose count never fills: a shell that finds no free brick does not launch and
// so is never counted.
void BattleYanHuaExecution::OnActiveTimeOver() {
    EndShow();
    CarSkillOf::OnActiveTimeOver();
}

void BattleYanHuaExecution::EndShow() {
    // Several paths lead here, and the flag lets only the first through, so the second callback
    // runs once.
    if (std::exchange(mIsShowOver, true)) return;
    if (IBrick* source = SourceBrick() ? SourceBrick()->Get<IBrick>() : nullptr) source->DestorySpecialBrickIcon();
    InvokeIn(*parameters, Param::MastCallBack2);
}

void BattleYanHuaExecution::Fire(const YanHuaCommonConfig& shell) {
    BrickList candidates = BricksInCircle(mStartPos.XY(), shell.mChooseArea);
    std::erase_if(candidates, [this](const Ref<IBrick>& brick) {
        return std::ranges::count(mChosenBricks, brick.Get(), &Ref<IBrick>::Get) > 0;
    });
    const Ref<IBrick> target = RandomHelper::RandomItem(candidates);
    if (!target) return;
    // Entered before the spawn, so later shells pass over this brick from now on.
    mChosenBricks.push_back(target);
    // Offsets add up from shell to shell: after two shells with an x offset of 1, the start has
    // moved by 2. The search above still used the point before this shell's offset.
    mStartPos += shell.FixedOffset();
    if (Node* node = Spawn(shell, mStartPos)) {
        BulletSpecialMove::Launch(*node, target->GetNode().XY(), shell.mMoveSpeed,
                                  Kept([this, &shell](BulletSpecialMove& mover) { MoveCallBack(mover, shell); }));
    }
}

void BattleYanHuaExecution::MoveCallBack(BulletSpecialMove& mover, const YanHuaCommonConfig& shell) {
    // Counts the burst, not the knocks scheduled below, so the end of the show does not wait for
    // `mDealyDestory`.
    ++mHaveFinishedCount;
    for (const Ref<IBrick>& brick : BricksInCircle(mover.GetNode().XY(), shell.mAttackArea)) {
        ShowEffect(shell.mHitPrefab, brick->GetNode().Position(), shell.mHitSize);
        Schedule(shell.mDealyDestory, [brick] {
            // The brick may be gone by the time the delay ends.
            if (brick) KnockLoose(*brick);
        });
    }
    // Dismissed last, since its position is the centre of the search above.
    mover.Dismiss();
}

void BattleBoliPropExecution::Release() {
    const std::optional<Vec3> center = PointParameter(Param::StartPos);
    if (!center) return;
    ShowEffect(Config().mHitEffectObj, *center, Config().mHitScale);
    Schedule(Config().mDealyAttackTime,
             [this, center] { ForBricksInCircle(center->XY(), Config().mAttackArea, TurnToIce); });
}

void BattleAttributeExecution::Release() {
    PlayCarAnim();
    ICar* car = ActiveCar();
    if (!car) return;
    const AttributeType type = Config().mAtributeType;
    // The two supported types go through different calls of the car. With any other type, only the
    // animation plays.
    if (type == AttributeType::ChainCount) car->ChangeCarAttribute(type, Config().mAtributeValue);
    if (type == AttributeType::PullForce) car->AddCarAttribute(type, Config().mAtributeValue, "");
}

}  // namespace keld
