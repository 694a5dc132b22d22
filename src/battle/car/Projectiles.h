#pragma once

// The behaviours that fly the car's projectiles and report what they meet.

#include <optional>

#include "battle/level/BattleStage.h"
#include "engine/physics/Collider2D.h"

namespace keld {

class Rig;

/// Flies its node straight to a point, and reports when it is within one step of it.
class BulletSpecialMove : public BattleMover {
public:
    using Callback = std::function<void(BulletSpecialMove&)>;

    /// Gives the node a mover, and that to the active scene.
    static void Launch(Node& node, Vec2 target, float speed, Callback onArrival);

    void SetTargetPos(Vec2 target, float speed, Callback onArrival);
    /// Reports once that much battle time has passed.
    void SetDestoryTime(float seconds, Callback onTimeUp);
    void BattleUpdate(float dt) override;
    /// Takes the mover off the scene's list and destroys its node.
    void Dismiss();

protected:
    void UpdateDestory(float dt);

    float mMoveSpeed = 1;

private:
    /// None before a target is set, and after the arrival.
    std::optional<Vec2> mTargetPos;
    Callback mMoveEndCallback;
    std::optional<float> mDesotryTime;
    Callback mDestoryCallBack;
};

/// Flies its node in one direction, and reports the first brick that its trigger meets. One that misses removes itself.
class BulletMoveType2 : public BulletSpecialMove, public ContactListener {
public:
    using HitCallback = std::function<void(BulletMoveType2&, Node& brick)>;

    void SetMoveDir(float angle, float speed, HitCallback onHit);
    void BattleUpdate(float dt) override;
    void OnTriggerEnter(Collider2D& other) override;

private:
    Vec2 mStartPos;
    float mMoveDir = 0;
    HitCallback mCallBack;
    bool mIsExcuteCollider = false;
};

/// Reports a falling missile's first collision with a brick. One that misses removes itself.
class DaoDanProp : public Component, public ContactListener {
public:
    using HitCallback = std::function<void(DaoDanProp&)>;

    void SetCallBack(HitCallback onHit);
    void OnCollisionEnter(Collider2D& other) override;

private:
    void OnFixedUpdate() override;

    Vec2 mStartPos;
    HitCallback mCallBack;
};

/// Plays a projectile's vanishing clip, once each time the projectile is shown.
class BulletAnimCtr : public Component {
public:
    void Describe(Fields& fields) override;
    /// `onGone` runs when the clip ends, or at once without a rig.
    void DisAppearAnim(const std::function<void()>& onGone);

private:
    void OnEnable() override { mIsExcute = false; }

    Ref<Rig> mSkeletonAnim;
    std::string mDisAppearAnim = "xiaoshi";
    bool mIsExcute = false;
};

}  // namespace keld
