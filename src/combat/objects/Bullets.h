#pragma once

// Projectiles and area colliders of the combat runtime: scene copies of templates that move or report contacts,
// each owned by an entity so that destroying the entity removes it.

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "combat/context/CombatEvent.h"
#include "combat/objects/EffectEntity.h"
#include "combat/unit/UnitEntity.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"

namespace QV::Combat {

/// Turns the engine's contacts into two reports: a unit was touched, or something else was.
class CollisionListener : public keld::CustomBehaviour {
public:
    CombatEvent<UnitEntity*, keld::Vec3> OnCollisionUnitEnter;
    CombatEvent<UnitEntity*> OnCollisionUnitExit;
    CombatEvent<std::string, keld::Vec3> OnCollisionWall;

protected:
    /// The unit of the node's view, or null.
    static UnitEntity* UnitOf(const keld::Node& node);
    void Touched(const keld::Node& other, keld::Vec3 point);
    void Left(const keld::Node& other);
};

/// From 3D triggers and collisions; the point is the other collider's nearest to this object.
class CollisionListener3D : public CollisionListener, public keld::ContactListener3D {
public:
    /// The object needs a body and a box to be touched.
    void OnAttach() override;
    void OnTriggerEnter3D(keld::Collider3D& other) override;
    void OnTriggerExit3D(keld::Collider3D& other) override;
    void OnCollisionEnter3D(keld::Collider3D& other) override;
};

/// The same from 2D contacts.
class CollisionListener2D : public CollisionListener, public keld::ContactListener {
public:
    void OnTriggerEnter(keld::Collider2D& other) override;
    void OnTriggerExit(keld::Collider2D& other) override;
    void OnCollisionEnter(keld::Collider2D& other) override;
};

/// The behaviour of a projectile's copy: it flies once emitted and reports hits and its arrival.
class BulletBase : public keld::CustomBehaviour {
public:
    std::function<void(UnitEntity*, keld::Vec3)> OnCompleted;
    std::function<void(UnitEntity*, keld::Vec3)> OnCollisionUnit;
    std::shared_ptr<UnitEntity> mCreatorUnit;
    std::shared_ptr<UnitEntity> mTargetUnit;
    keld::Vec3 mTargetPosition;
    BulletConfig mBulletConfig;
    GroupType mAffectGroupType = GroupType::None;
    bool mIsDirection = true;
    bool mIsEmited = false;

    void InitBullet(const BulletConfig& bulletConfig, keld::Vec3 startPosition,
                    const std::shared_ptr<UnitEntity>& creatorUnit, const std::shared_ptr<UnitEntity>& targetUnit,
                    keld::Vec3 targetPosition, GroupType affectGroupType);
    void Emit() { mIsEmited = true; }

    virtual void UpdateBullet() {}
    virtual void Arrived();
    virtual void OnCollisionUnitEnter(UnitEntity* unitEntity, keld::Vec3 collisionPosition);
    virtual void OnCollisionWall(const std::string& tag, keld::Vec3 postiion);
    virtual void UpdateDirection();

    void Describe(keld::Fields& fields) override;

protected:
    void OnUpdate() override;
    /// Listens to every collision listener on the object and below it.
    void ListenToContacts();
    /// The frame's step: speed times battle time, whatever the battle's status.
    float Step() const;
    keld::Vec3 Position() const { return GetNode().Position(); }
    keld::Vec3 FlatToTarget() const;
};

/// Flies at its target, following it when it aims by itself.
class BulletNormal : public BulletBase {
public:
    void UpdateBullet() override;
};

/// Flies straight to a fixed point and reports what it touches on the way.
class BulletCollider : public BulletBase {
public:
    void UpdateBullet() override;

protected:
    void OnStart() override { ListenToContacts(); }
};

/// Homes in with a limited turn rate, and gives up after `mMaxDestance`.
class BulletInertialTracking : public BulletBase {
public:
    static constexpr float kDefaultTurnSpeed = 100;
    static constexpr float kDefaultRange = 20;

    float mAngelSpeed = kDefaultTurnSpeed;
    float mMaxDestance = kDefaultRange;
    float mMoveLength = 0;

    void UpdateBullet() override;
    void Describe(keld::Fields& fields) override;

protected:
    void OnStart() override { ListenToContacts(); }
};

/// Owns a projectile's copy and ends it on arrival, on a wall or after its last hit.
class BulletEntity : public Entity {
public:
    keld::Ref<BulletBase> mBulletObj;
    int mCurDamageCount = 0;
    int mMaxDamageCount = std::numeric_limits<int>::max();
    std::function<void(UnitEntity*, keld::Vec3)> OnCompleted;
    std::function<void(UnitEntity*, keld::Vec3)> OnCollisionUnit;

    /// False, with an error, when the template is missing or has no `BulletBase`.
    bool InitBullet(const BulletConfig& bulletConfig, keld::Vec3 startPosition,
                    const std::shared_ptr<UnitEntity>& creatorUnit, const std::shared_ptr<UnitEntity>& targetUnit,
                    keld::Vec3 targetPosition, GroupType affectGroupType, int maxDamageCount);
    void Emit();

protected:
    void OnDestroy() override;

private:
    keld::Ref<keld::Node> mCopy;
};

/// The behaviour of an area collider's copy: it passes on the contacts of units of its groups.
class ColliderBase : public EffectBase {
public:
    std::function<void(const std::string&, keld::Vec3)> OnCollisionWallEnter;
    std::function<void(UnitEntity*)> OnCollisionUnitExit;
    std::function<void(UnitEntity*, keld::Vec3)> OnCollisionUnitEnter;
    GroupType mAffectGroupType = GroupType::None;

    void InitCollider(GroupType affectGroupType);
    virtual void CollisionUnitEnter(UnitEntity* unitEntity, keld::Vec3 collisionPosition);
    virtual void CollisionUnitExit(UnitEntity* unitEntity);
    virtual void CollisionWall(const std::string& tag, keld::Vec3 postiion);
};

class ColliderNormal : public ColliderBase {};

}  // namespace QV::Combat
