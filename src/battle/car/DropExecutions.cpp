/*
 * Lets the records' projectiles fall on the wall, one scheduled `Drop` per entry. A drop picks its
 * start point when its delay is over, then spawns the projectile. A rock just gets its mass and is
 * left to the physics, while a missile reports its contact through `DaoDanProp`, and that leads to
 * the effect and the delayed blast.
 */
#include "battle/car/DropExecutions.h"

#include "battle/car/BrickEffects.h"
#include "battle/car/Projectiles.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "engine/core/Logging.h"
#include "engine/physics/RigidBody2D.h"

namespace keld {
namespace {

/// None, with a warning, without a wall or the scene's two anchors.
std::optional<Vec3> DropPoint(const BattleExecution& skill, bool isFirst) {
    IBrickWall* wall = ActiveWall();
    const std::vector<Ref<Node>> anchors = wall ? ActiveScene()->mStarTrans : std::vector<Ref<Node>>();
    // Without a wall the list is empty, so this one test covers that case too.
    if (anchors.size() < 2 || !anchors[0] || !anchors[1]) {
        LogWarn("There is no wall to drop things on");
        return {};
    }
    // Any height between the two anchors: with anchors at y 8 and 10 the drop starts somewhere
    // from 8 to 10.
    const float y = Range{anchors[0]->Position().y, anchors[1]->Position().y}.Random();
    const std::optional<float> tapped = skill.FindParameter(Param::TapX);
    if (isFirst && !tapped) LogWarn("A car skill was given no \"{}\"", Param::TapX.Name());
    // A first drop without a tapped x falls at x 0, after the warning. The later ones take a
    // random x from the wall.
    return Vec3(isFirst ? tapped.value_or(0) : wall->GetStarRandomPosX(), y, anchors[0]->Position().z);
}

}  // namespace

void BattleYunShiExecution::Release() {
    PlayCarAnim();
    for (const YunShiCommonConfig& meteor : Config().mBullets) {
        // The first entry is known by its address, so "first" means first in the list, not in
        // time: entry 0 with a delay of 1 s still gets the tapped x when entry 1 falls after 0.2
        // s.
        Schedule(meteor.mDelayTime, [this, &meteor] { Drop(meteor, &meteor == Config().mBullets.data()); });
    }
}

void BattleYunShiExecution::Drop(const YunShiCommonConfig& meteor, bool isFirst) {
    const std::optional<Vec3> pos = DropPoint(*this, isFirst);
    const Node* rock = pos ? Spawn(meteor, *pos) : nullptr;
    // A wall is certain here, because `DropPoint` gave a point just before. With a lightest brick
    // of 0.5 and a factor of 4 the rock weighs 2.
    if (RigidBody2D* body = rock ? rock->Get<RigidBody2D>() : nullptr)
        body->SetMass(ActiveWall()->mSmallMass * meteor.mDefaultBulletMass);
}

void BattleDaoDanExecution::Release() {
    PlayCarAnim();
    for (const DaoDanCommonConfig& missile : Config().mBullets) {
        Schedule(missile.mDelayTime, [this, &missile] { Drop(missile, &missile == Config().mBullets.data()); });
    }
}

void BattleDaoDanExecution::Drop(const DaoDanCommonConfig& missile, bool isFirst) {
    const std::optional<Vec3> pos = DropPoint(*this, isFirst);
    if (Node* node = pos ? Spawn(missile, *pos) : nullptr) {
        node->GetOrAdd<DaoDanProp>().SetCallBack(Kept([this, &missile](DaoDanProp& prop) { CallBack(prop, missile); }));
    }
}

void BattleDaoDanExecution::CallBack(DaoDanProp& prop, const DaoDanCommonConfig& missile) {
    // Copied, because the node is destroyed below, before a delayed blast needs the place.
    const Vec3 pos = prop.GetNode().Position();
    Schedule(missile.mDealyTime, [pos, &missile] { ForBricksInCircle(pos.XY(), missile.mAttackArea, KnockLoose); });
    ShowEffect(missile.mHitRes, pos, missile.mHitScale);
    prop.GetNode().Destroy();
    ClearCarAnim();
}

}  // namespace keld
