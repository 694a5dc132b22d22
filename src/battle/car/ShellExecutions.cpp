/*
 * Shoots from the car at the tapped point. `Release` reads the target once and schedules one shot
 * per entry; a shot spawns at the muzzle and gets a mover, whose callback applies the effect and
 * dismisses it. Bullets act on the brick they hit, bursting shells on the bricks around their
 * arrival, and black-hole shells leave a node that pulls bricks until it closes. Without a target
 * nothing is fired.
 */
#include "battle/car/ShellExecutions.h"

#include "app/util/RandomHelper.h"
#include "battle/car/Projectiles.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"

namespace keld {
namespace {

Vec3 Muzzle(const CommonCarConfig& projectile) { return ActiveScene()->GetCarPos() + Vec3(projectile.FixedOffset()); }

/// Every point of the disc is as likely.
Vec2 Scattered(const PaoDanCommonConfig& shell, Vec3 target, float radius) {
    if (!shell.mIsRandomTargetPos) return target.XY();
    // The square root keeps the points from crowding at the centre. With radius 4 a draw of 0.25
    // gives distance 2, so a quarter of the shots fall within half the radius, which is a quarter
    // of the area.
    const float distance = std::sqrt(RandomHelper::RandomRange(0.0f, 1.0f)) * radius;
    return target.XY() + Vec2::FromAngle(RandomHelper::RandomRange(0.0f, 360.0f)) * distance;
}

}  // namespace

void BattleJiGuanQiangExecution::Release() {
    PlayCarAnim();
    const std::optional<Vec3> target = PointParameter(Param::CarSkillTarget);
    if (!target) return;
    for (const JiGuanQiangCommonConfig& bullet : Config().mBullets) {
        Schedule(bullet.mDelayTime, [this, &bullet, target] { Fire(bullet, *target); });
    }
}

void BattleJiGuanQiangExecution::Fire(const JiGuanQiangCommonConfig& bullet, Vec3 target) {
    Node* node = Spawn(bullet, Muzzle(bullet));
    if (!node) return;
    // The parts add up in degrees: a heading of 90, a `mStartDir` of 10 and a random -5 give 95.
    // The random part is drawn anew for each bullet.
    const float aim = Heading(node->Position(), target) + bullet.mStartDir +
                      (bullet.mIsRandomDir ? bullet.mRandomDirRange.Random() : 0);
    node->SetRotation(aim);
    BulletMoveType2& mover = node->Add<BulletMoveType2>();
    // Comes after `Spawn` has placed the node, since the mover takes its current position as the
    // start of its range.
    mover.SetMoveDir(aim, bullet.mMoveSpeed,
                     Kept([&bullet](BulletMoveType2& self, Node& hit) { CallBack(self, hit, bullet); }));
    ActiveScene()->AddBattleSpecialMove(mover);
}

void BattleJiGuanQiangExecution::CallBack(BulletSpecialMove& mover, const Node& hit,
                                          const JiGuanQiangCommonConfig& bullet) {
    // The mover goes by the collider's tag, which does not prove that the node has an `IBrick`.
    if (IBrick* brick = hit.Get<IBrick>()) KnockLoose(*brick);
    ShowEffect(bullet.mHitPrefab, mover.GetNode().Position(), bullet.mHitSize);
    mover.Dismiss();
    ClearCarAnim();
}

void BurstingShellExecution::Release() {
    PlayCarAnim();
    const std::optional<Vec3> tapped = PointParameter(Param::CarSkillTarget);
    if (!tapped) return;
    for (const PaoDanCommonConfig& shell : Config().mBullets) {
        Schedule(shell.mDelayTime, [this, &shell, tapped] {
            // Drawn when the shell is fired, so shells with the same tapped point scatter
            // independently.
            const Vec2 target = Scattered(shell, *tapped, shell.mRandomTargetRadius);
            if (Node* node = Fly(shell, Muzzle(shell), target)) node->SetRotation(Heading(node->Position(), target));
        });
    }
}

Node* BurstingShellExecution::Fly(const PaoDanCommonConfig& shell, Vec3 from, Vec2 target) {
    Node* node = Spawn(shell, from);
    if (node)
        BulletSpecialMove::Launch(*node, target, shell.mMoveSpeed,
                                  Kept([this, &shell](BulletSpecialMove& mover) { MoveCallBack(mover, shell); }));
    return node;
}

void BurstingShellExecution::MoveCallBack(BulletSpecialMove& mover, const PaoDanCommonConfig& shell) {
    // Taken before `Dismiss` destroys the node, and copied into the steps below, which may run
    // long after that.
    const Vec3 pos = mover.GetNode().Position();
    // Counts from the arrival, as do the sub-shells' delays: with 0.3 here and a sub-shell at 0.1,
    // the sub-shell flies off before the bricks are affected.
    Schedule(shell.mDealyAttackTime, [this, &shell, pos] { ForBricksInCircle(pos.XY(), shell.mAttackArea, mEffect); });
    if (shell.mIsUseTriggerBullets) {
        for (const PaoDanCommonConfig& sub : shell.mBullets) {
            // The scatter radius is the parent's; a sub-shell's own `mRandomTargetRadius` serves
            // the shells that it releases in turn. One without `mIsRandomTargetPos` is aimed at
            // the very point it starts from.
            Schedule(sub.mDelayTime,
                     [this, &shell, &sub, pos] { Fly(sub, pos, Scattered(sub, pos, shell.mRandomTargetRadius)); });
        }
    }
    ShowEffect(shell.mHitPrefab, pos, shell.mHitSize);
    mover.Dismiss();
    ClearCarAnim();
}

void BattleBlackHoleExecution::Release() {
    PlayCarAnim();
    if (const std::optional<Vec3> target = PointParameter(Param::CarSkillTarget)) {
        for (const auto& shell : Config().mBullets)
            Schedule(shell.mDelayTime, [this, &shell, target] { Fire(shell, *target); });
    }
}

void BattleBlackHoleExecution::OnActiveTimeOver() {
    // The other shooting skills clear the animation at a hit or arrival; this one keeps it until
    // the active phase ends.
    ClearCarAnim();
    CarSkillOf::OnActiveTimeOver();
}

void BattleBlackHoleExecution::Fire(const BlcakHoleCommonConfig& shell, Vec3 target) {
    Node* node = Spawn(shell, Muzzle(shell));
    if (!node) return;
    node->SetRotation(Heading(node->Position(), target));
    BulletSpecialMove::Launch(*node, target.XY(), shell.mMoveSpeed,
                              Kept([this, &shell](BulletSpecialMove& mover) { MoveCallBack(mover, shell); }));
}

void BattleBlackHoleExecution::MoveCallBack(BulletSpecialMove& mover, const BlcakHoleCommonConfig& shell) {
    const Vec3 pos = mover.GetNode().Position();
    // Done before the checks below, so the shell disappears even when no hole can be opened.
    mover.Dismiss();
    BattleStage* scene = ActiveScene();
    const Ref<Node> hole = scene && shell.mHitRes ? shell.mHitRes.Instantiate(scene->mBattleRootObject) : nullptr;
    if (!hole) return;
    hole->SetLocalScale(shell.mHitScale);
    hole->SetPosition(pos);
    // Holds the hole by `Ref` and tests it, since the hole may be gone before its time. The bricks
    // are released either way.
    const auto close = [this, hole] {
        if (hole) hole->Destroy();
        DestoryCallBack();
    };
    // `DelayAction` rather than the `Schedule` used for the shots, because the hole's life does
    // not stop with the battle.
    scene->DelayAction(Kept(close), shell.mContinueTime);
    for (IBrick* brick : BricksInCircle(pos.XY(), shell.mAttackArea)) {
        // One list serves all holes of this use. If holes open at 1 s and 2 s and last 3 s, the
        // closing at 4 s releases the bricks of both.
        mFactorBrickCtrs.emplace_back(brick);
        brick->AddTempForce(hole, shell.mForceValue);
    }
}

void BattleBlackHoleExecution::DestoryCallBack() {
    for (IBrick* brick : mFactorBrickCtrs) {
        // The list is not emptied, so a later closing walks the same bricks again and merely
        // clears the flag once more.
        if (brick) brick->mIsAddTempForce = false;
    }
}

}  // namespace keld
