/*
 * Moves projectiles, turns engine contacts into hits and ends each projectile through the entity
 * that owns it. An engine contact reaches a CollisionListener, which reports a unit or a wall to
 * the BulletBase or ColliderBase subscribed to it; that one filters units by affect group and
 * calls its own callbacks. BulletEntity fills a bullet's callbacks, forwards them to its own and
 * destroys itself on completion or after the last permitted hit. A bullet must be initialised
 * before Emit, and it stands still until then.
 */
#include "combat/objects/Bullets.h"

#include <cmath>

#include "app/util/MathHelper.h"
#include "combat/context/BattleContext.h"
#include "combat/context/GameFunction.h"
#include "combat/view/UnitView.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"

namespace QV::Combat {
namespace {

// Lengths up to this count as zero, since dividing by them or normalising would give no usable
// direction.
constexpr float kShortest = 1e-5f;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

}  // namespace

REGISTER_CLASS(CollisionListener3D);
REGISTER_CLASS(CollisionListener2D);
REGISTER_CLASS(BulletNormal);
REGISTER_CLASS(BulletCollider);
REGISTER_CLASS(BulletInertialTracking);
REGISTER_CLASS(ColliderNormal);

// ---- contacts ----

UnitEntity* CollisionListener::UnitOf(const keld::Node& node) {
    const UnitViewBase* view = node.Get<UnitViewBase>();
    // A view whose unit is not set also gives null, so Touched then reports the node as a wall.
    return view ? view->mUnitEntity.get() : nullptr;
}

void CollisionListener::Touched(const keld::Node& other, keld::Vec3 point) {
    if (UnitEntity* unit = UnitOf(other)) return OnCollisionUnitEnter(unit, point);
    OnCollisionWall(other.Tag(), point);
}

void CollisionListener::Left(const keld::Node& other) {
    // Only units have an exit report; the end of a wall contact is dropped.
    if (UnitEntity* unit = UnitOf(other)) OnCollisionUnitExit(unit);
}

void CollisionListener3D::OnAttach() {
    // GetOrAdd keeps a body or box that the template already carries, with its settings.
    GetNode().GetOrAdd<keld::RigidBody3D>();
    GetNode().GetOrAdd<keld::BoxCollider>();
}

void CollisionListener3D::OnTriggerEnter3D(keld::Collider3D& other) {
    keld::LogDebug("碰撞");
    Touched(other.GetNode(), other.ClosestPoint(GetNode().Position()));
}

void CollisionListener3D::OnTriggerExit3D(keld::Collider3D& other) { Left(other.GetNode()); }

void CollisionListener3D::OnCollisionEnter3D(keld::Collider3D& other) {
    // A collision reports this object's own position, whereas a trigger asks the other collider
    // for its closest point.
    Touched(other.GetNode(), GetNode().Position());
}

void CollisionListener2D::OnTriggerEnter(keld::Collider2D& other) {
    const keld::Vec2 point = other.ClosestPoint(GetNode().XY());
    // The 2D point has no depth, so z is taken from this object.
    Touched(other.GetNode(), {point, GetNode().Position().z});
}

void CollisionListener2D::OnTriggerExit(keld::Collider2D& other) { Left(other.GetNode()); }

void CollisionListener2D::OnCollisionEnter(keld::Collider2D& other) { Touched(other.GetNode(), GetNode().Position()); }

// ---- projectiles ----

void BulletBase::Describe(keld::Fields& fields) {
    CustomBehaviour::Describe(fields);
    FIELD(mIsDirection);
}

// The start position goes unused because BulletEntity has already placed the copy; UpdateDirection
// reads that placement, so it must come first.
void BulletBase::InitBullet(const BulletConfig& bulletConfig, keld::Vec3 /*startPosition*/,
                            const std::shared_ptr<UnitEntity>& creatorUnit,
                            const std::shared_ptr<UnitEntity>& targetUnit, keld::Vec3 targetPosition,
                            GroupType affectGroupType) {
    mBulletConfig = bulletConfig;
    mCreatorUnit = creatorUnit;
    mTargetUnit = targetUnit;
    mTargetPosition = targetPosition;
    // The group is turned to the creator's side once, here, and contacts are tested against the
    // result. Without a creator it stays as written.
    mAffectGroupType =
        GameFunction::ConverGroup(creatorUnit ? creatorUnit->mGroupType : GroupType::None, affectGroupType);
    if (mIsDirection) UpdateDirection();
}

void BulletBase::OnUpdate() {
    CustomBehaviour::OnUpdate();
    if (mIsEmited) UpdateBullet();
}

void BulletBase::ListenToContacts() {
    // Covers the listeners present at the time of the call. A second call would subscribe again,
    // and each contact would then count as two hits.
    for (CollisionListener* listener : GetNode().GetAllInChildren<CollisionListener>()) {
        listener->OnCollisionUnitEnter.Add(this,
                                           [this](UnitEntity* unit, keld::Vec3 at) { OnCollisionUnitEnter(unit, at); });
        listener->OnCollisionWall.Add(this, [this](std::string tag, keld::Vec3 at) { OnCollisionWall(tag, at); });
    }
}

float BulletBase::Step() const {
    const BattleContext* context = BattleContext::Instance();
    // Scaled by time, so speed 10 over 0.02 s moves 0.2. Without a battle the engine's frame time
    // is used.
    return mBulletConfig.mBulletSpeed * (context ? context->mTimeDelta() : keld::Time::Delta());
}

keld::Vec3 BulletBase::FlatToTarget() const {
    return keld::MathHelper::ConvertFlatVectorXZ(mTargetPosition - Position());
}

void BulletBase::UpdateDirection() {
    keld::MathHelper::SetRotation(GetNode(), keld::MathHelper::GetRotationByDirection(mTargetPosition - Position()));
}

void BulletBase::Arrived() {
    if (OnCompleted) OnCompleted(mTargetUnit.get(), mTargetPosition);
}

void BulletBase::OnCollisionUnitEnter(UnitEntity* unitEntity, keld::Vec3 collisionPosition) {
    // Units outside the affected groups are passed through: no report is made and no hit is
    // counted.
    if (!unitEntity || !SharesFlag(unitEntity->mGroupType, mAffectGroupType)) return;
    keld::LogDebug("弹丸撞到单位");
    if (OnCollisionUnit) OnCollisionUnit(unitEntity, collisionPosition);
}

void BulletBase::OnCollisionWall(const std::string& /*tag*/, keld::Vec3 /*postiion*/) {
    keld::LogDebug("弹丸撞到墙");
    // Ends the flight at the bullet's own position with a null unit, whatever the wall's tag,
    // while Arrived passes the target unit and target position.
    if (OnCompleted) OnCompleted(nullptr, Position());
}

void BulletNormal::UpdateBullet() {
    // Refreshed before the distance is measured, so that this frame's step already heads for where
    // the target is now.
    if (mBulletConfig.mBulletAutoAim && mTargetUnit) mTargetPosition = mTargetUnit->mPosition();
    const keld::Vec3 toTarget = FlatToTarget();
    const float length = toTarget.Length();
    // A target unit is reached at its border: at length 1.2 and radius 0.5, 0.7 remains, so a step
    // of 0.8 arrives. The bullet is then put on the target position, not on the border.
    const float remaining = mTargetUnit ? length - mTargetUnit->Radius() : length;
    const float step = Step();
    if (remaining < step) {
        GetNode().SetPosition(mTargetPosition);
        return Arrived();
    }
    // With no time passing, step and length can both be 0; the arrival test 0 < 0 fails, and this
    // guard prevents a division by zero.
    if (length > kShortest) GetNode().SetPosition(Position() + toTarget * (step / length));
    if (mBulletConfig.mBulletAutoAim && mIsDirection) UpdateDirection();
}

void BulletCollider::UpdateBullet() {
    const keld::Vec3 toTarget = FlatToTarget();
    const float length = toTarget.Length();
    const float step = Step();
    // Measured to the point itself, with no radius taken off, since units on the way are reported
    // by contact. A step equal to the length lands on the point and arrives a frame later.
    if (step > length) {
        GetNode().SetPosition(mTargetPosition);
        return Arrived();
    }
    if (length > kShortest) GetNode().SetPosition(Position() + toTarget * (step / length));
}

void BulletInertialTracking::Describe(keld::Fields& fields) {
    BulletBase::Describe(fields);
    FIELD(mAngelSpeed);
    FIELD(mMaxDestance);
}

void BulletInertialTracking::UpdateBullet() {
    const keld::Vec3 toTarget = FlatToTarget();
    const float wanted = keld::MathHelper::FixAngle(keld::MathHelper::GetRotationByDirection(toTarget) + kHalfTurn);
    const float current = keld::MathHelper::FixAngle(keld::MathHelper::GetRotation(GetNode()));
    float diff = keld::MathHelper::FixAngle(wanted - current);
    // Picks the shorter way round: a difference of 270 becomes -90, so the bullet turns 90 degrees
    // the other way.
    if (diff > kHalfTurn) diff -= kFullTurn;
    const BattleContext* context = BattleContext::Instance();
    const float turn = mAngelSpeed * (context ? context->mTimeDelta() : keld::Time::Delta());
    // Within one frame's turn the heading snaps to the wanted one, which avoids swinging past it.
    // At speed 100 and 0.02 s the limit is 2 degrees.
    const float heading = std::abs(diff) <= turn ? wanted : (diff > 0 ? current + turn : current - turn);
    keld::MathHelper::SetRotation(GetNode(), heading);
    const keld::Vec3 direction = keld::MathHelper::GetDirectionByRotation(heading);
    const float step = Step();
    // Tested whatever the heading, so a bullet still turning arrives as soon as the target is
    // within one step.
    if (toTarget.Length() < step) {
        GetNode().SetPosition(mTargetPosition);
        return Arrived();
    }
    if (direction.Length() > kShortest) GetNode().SetPosition(Position() + direction.Normalized() * step);
    // Counts the path flown, not the distance from the start, so circling uses up the range too.
    mMoveLength += step;
    if (mMoveLength > mMaxDestance) Arrived();
}

// ---- the owning entity ----

bool BulletEntity::InitBullet(const BulletConfig& bulletConfig, keld::Vec3 startPosition,
                              const std::shared_ptr<UnitEntity>& creatorUnit,
                              const std::shared_ptr<UnitEntity>& targetUnit, keld::Vec3 targetPosition,
                              GroupType affectGroupType, int maxDamageCount) {
    BattleContext* context = BattleContext::Instance();
    keld::Node* root = context ? context->mBattleRoot.Get() : nullptr;
    keld::Node* copy = bulletConfig.mBulletRes ? bulletConfig.mBulletRes.Instantiate(root) : nullptr;
    BulletBase* bullet = copy ? copy->Get<BulletBase>() : nullptr;
    if (!bullet) {
        keld::LogError("BulletEntity: the projectile's template is missing or has no BulletBase");
        // The copy is not yet held in mCopy, so OnDestroy would not remove it. After this failure
        // Emit does nothing.
        if (copy) copy->Destroy();
        return false;
    }
    mCopy = copy;
    copy->SetLocalScale(bulletConfig.mScale > 0 ? bulletConfig.mScale : 1.f);
    copy->SetPosition(startPosition);
    mBulletObj = bullet;
    bullet->InitBullet(bulletConfig, startPosition, creatorUnit, targetUnit, targetPosition, affectGroupType);
    // A limit below 1 means practically unlimited hits; with 3, the third hit destroys the entity.
    mMaxDamageCount = maxDamageCount < 1 ? std::numeric_limits<int>::max() : maxDamageCount;
    // The entity must already be owned by a shared_ptr, or the weak pointer is empty and both
    // callbacks return at once. Capturing a strong pointer instead would let the bullet keep its
    // owner alive.
    const std::weak_ptr<Entity> weak = weak_from_this();
    bullet->OnCompleted = [this, weak](UnitEntity* unit, keld::Vec3 at) {
        const auto self = weak.lock();
        if (!self || IsDisposed) return;
        // The subscriber runs before Destroy, while the entity is not yet disposed; the locked
        // pointer keeps it alive until the callback ends.
        if (OnCompleted) OnCompleted(unit, at);
        Entity::Destroy(self);
    };
    bullet->OnCollisionUnit = [this, weak](UnitEntity* unit, keld::Vec3 at) {
        const auto self = weak.lock();
        if (!self || IsDisposed) return;
        if (OnCollisionUnit) OnCollisionUnit(unit, at);
        if (++mCurDamageCount >= mMaxDamageCount) Entity::Destroy(self);
    };
    return true;
}

void BulletEntity::Emit() {
    if (BulletBase* bullet = mBulletObj.Get()) bullet->Emit();
}

void BulletEntity::OnDestroy() {
    if (keld::Node* copy = mCopy.Get()) copy->Destroy();
}

// ---- area colliders ----

void ColliderBase::InitCollider(GroupType affectGroupType) {
    // Stored as given, without the ConverGroup step that bullets apply. Call this once per copy,
    // as each call subscribes to the listeners again.
    mAffectGroupType = affectGroupType;
    for (CollisionListener* listener : GetNode().GetAllInChildren<CollisionListener>()) {
        listener->OnCollisionUnitExit.Add(this, [this](UnitEntity* unit) { CollisionUnitExit(unit); });
        listener->OnCollisionUnitEnter.Add(this,
                                           [this](UnitEntity* unit, keld::Vec3 at) { CollisionUnitEnter(unit, at); });
        listener->OnCollisionWall.Add(this, [this](std::string tag, keld::Vec3 at) { CollisionWall(tag, at); });
    }
}

void ColliderBase::CollisionUnitEnter(UnitEntity* unitEntity, keld::Vec3 collisionPosition) {
    if (unitEntity && SharesFlag(unitEntity->mGroupType, mAffectGroupType) && OnCollisionUnitEnter) {
        OnCollisionUnitEnter(unitEntity, collisionPosition);
    }
}

void ColliderBase::CollisionUnitExit(UnitEntity* unitEntity) {
    if (unitEntity && SharesFlag(unitEntity->mGroupType, mAffectGroupType) && OnCollisionUnitExit) {
        OnCollisionUnitExit(unitEntity);
    }
}

void ColliderBase::CollisionWall(const std::string& tag, keld::Vec3 /*postiion*/) {
    // Passes the area's own position on, not the contact point.
    if (OnCollisionWallEnter) OnCollisionWallEnter(tag, GetNode().Position());
}

}  // namespace QV::Combat
