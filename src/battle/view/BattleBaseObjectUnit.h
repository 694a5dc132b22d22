#pragma once

#include "battle/level/ObjectPool.h"
#include "battle/object/BattleTypes.h"
#include "battle/view/UnitHpBar.h"
#include "battle/view/UnitTint.h"

namespace keld {

class BattleUnitConfig;
class Rig;

/// The view half of a unit, bullet or effect: it owns the object's node and copies the data half onto it in every
/// battle frame. For a unit it also shows the hit-point bar, the status looks, the entrance and the death.
class BattleBaseObjectUnit : public std::enable_shared_from_this<BattleBaseObjectUnit> {
public:
    BattleBaseObjectUnit() = default;
    BattleBaseObjectUnit(const BattleBaseObjectUnit&) = delete;
    BattleBaseObjectUnit& operator=(const BattleBaseObjectUnit&) = delete;
    virtual ~BattleBaseObjectUnit();

    /// Binds the halves and the node, which stays hidden for `needAppear` seconds. A unit takes its body from the
    /// node's `BattleUnitConfig`.
    virtual void Init(const ObjectPtr& data, Node& node, float needAppear = 0);
    virtual void BattleUpdate(float dt);
    /// Puts the node where the data is, without advancing anything.
    virtual void Present() { UpdatePos(); }
    /// Gives the node back to the pool, or destroys it.
    void SelfDestroy();
    /// Brings a dead unit's view back.
    void ReBirth();

    /// Null unless this is a unit's view.
    BattleUnitObjectData* Unit() const { return mUnit; }
    BattleUnitConfig* Config() const;
    Rig* Animator() const;

    void UpdatePos();
    void Hide();
    void Display();
    void SetRotation(float angle);
    /// The node's place in the world.
    Vec3 GetRelityPos() const;

    void SetMoveStatus(bool moving);
    void SetCommonTrigger(std::string_view name);
    /// `onComplete` is never called without a rig, nor once the view has been released.
    void PlayAnim(std::string_view name, bool loop, std::function<void()> onComplete = {});

    void StartHurtAnim() { mTint.StartHurtAnim(); }
    void SetStatusLooks(const StatusLooks& looks);
    void StartHpBarAppear() { mHpBar.Appear(); }
    void StartHpBarDisappear() { mHpBar.Disappear(); }
    void StartComing();
    void StartDeadAnim();
    void StartHitFlyAnim();
    /// Shows a unit at this share of its size, as a hero who grows out of the car; the fight does not see it.
    void SetViewScale(float share);

    ObjectPtr mBaseObjectData;
    Ref<Node> mObj;
    /// The scene releases the view at the end of its pass.
    bool mNeedDestroy = false;

protected:
    /// A node of the template from the active scene, for `Init`; null without a template or a scene.
    Node* TakeNode(const Template& look, bool isPooled);

    /// Keeps the node inactive, as for a bullet or an effect that is still delayed.
    bool mIsWaiting = false;
    float mNeedAppearTimer = 0;

private:
    void Unlink();
    void InitUnitData();
    Vec2 UnitScale() const;
    /// Gives the scale to show.
    Vec2 UpdateUnit(float dt);
    void UpdateDeadAnim(float dt);
    void UpdateHitFlyAnim(float dt);
    void ApplyFacing(Vec2 scale);

    BattleUnitObjectData* mUnit = nullptr;
    Ref<BattleUnitConfig> mBattleUnitConfig;
    Ref<Rig> mAnimator;
    PoolEntry mObjectPoolData;
    Vec2 mBeforeHideScale;
    bool mIsMoving = false;

    UnitHpBar mHpBar;
    UnitTint mTint;
    /// The first frame of the entrance, in which an enemy has no size.
    bool mIsComing = false;
    float mViewScale = 1;
    float mDeadStateTimer = 0;
    bool mIsAlreadyCreateDeadAnim = false;
    float mHitFlyTimer = 0, mHitFlyAngle = 0, mHitFlyDir = 0;
};

}  // namespace keld
