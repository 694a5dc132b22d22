#pragma once

#include <array>

#include "battle/level/WallInterfaces.h"
#include "battle/unit/AttributeComponent.h"
#include "engine/assets/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"

namespace keld {

class BrickCtr;
class Chain;
class Rig;
struct Static_Car_t;

/// The player's car in a level. It holds the chains and the pull force, and turns a tap on the wall into a pull: it
/// throws the hook, ramps the force up and lets go at the drop line or when the brick will not come.
class CarCtr : public ICar {
public:
    // Attributes and looks (CarCtr.cpp).

    /// Works the attributes out anew, which also refills the chains.
    void ResetCardAttr();
    void ResetCarID(const std::string& carId);
    const std::string& CarID() const { return mCardId; }
    float GetCarAttributeValue(AttributeType type) const { return mAttributeComponent.GetAbilityByType(type); }
    void SetCarChainCount(float count) { mAttributeComponent.SetAbilityByType(AttributeType::ChainCount, count); }
    /// Never takes an attribute below 0. A change of the chains shows on their counter.
    void ChangeCarAttribute(AttributeType type, float delta) override;
    void AddCarAttribute(AttributeType type, float value, const std::string& propId) override;
    /// Until the next rebuild, pulls with `value` + 1 times the top force on top of it.
    void SetCarForceTemp(float value) { mAddForceTemp = (value + 1) * GetMaxForce(); }
    void SetGMForce(float delta) { mAddForceGM += delta; }
    float AddForceGM() const { return mAddForceGM; }
    float AddForceTemp() const { return mAddForceTemp; }
    /// The force with which a pull starts in this chapter, and the one that it reaches.
    float GetRealMinForce() const;
    float GetMaxForce() const;

    void PlayCarAnim(const std::string& name, bool loop) override;
    /// Raises the car's weapon and keeps it aimed.
    void PlayZunBeiAnim();
    void ClearAnim() override;
    void ResetXScale();

    // Hooking (CarHook.cpp) and pulling (CarPull.cpp).

    /// Ends the pull and returns the car to its place.
    void ForceLimit();
    /// Drops the pull at once, where the car stands.
    void LimitStatic();
    /// The brick on the hook, or null.
    BrickCtr* HookedBrick() const;
    /// The force of the running pull.
    float CurrentForce() const { return mPull.mMinForce; }

    void Describe(Fields& fields) override;

    /// Where the hero stands on the car, and where the chain is fastened.
    Ref<Node> mHeroTran, mStartTran;

private:
    /// What one throw of the hook keeps track of.
    struct Pull {
        Ref<BrickCtr> mHitObj;
        /// The hook has not slipped off.
        bool mIsHeld = false;
        bool mIsExcute = false;
        /// False for a charge, which is held still until it goes off.
        bool mIsCanMove = true;
        /// Where the car backs up to, how fast, and how far it then stays from the brick.
        float mCarRealitivePosX = 0, mCarMoveSpeed = 0, mIntervalX = 0;
        bool mCarMoveEnd = false;
        float mMinForce = 0, mMaxForce = 0, mAverageAddForce = 0;
        bool mIsReachMaxForce = false;
        /// Counts down to the next step of giving up on a brick that does not move.
        float mJudgeIsStaticTime = 0;
        enum class Stuck { No, Straining, LettingGo } mStuck = Stuck::No;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void GrantCarSkill() const;
    void ShowChainChange(float delta);

    void HandleTap(Vec2 screenPoint);
    /// The brick or nail that a tap at this world point means, or null.
    BrickCtr* FindTarget(Vec2 point);
    void Hook(BrickCtr& brick);
    /// How far left of `from` the chain to `target` is no longer too steep.
    static float BackUpDistance(Vec2 from, Vec2 target);

    void StepPull();
    /// False once the car stands where it pulls from.
    bool BackUp();
    void RampForce();
    void ApplyForce(BrickCtr& brick);
    /// Gives up on a brick that stays at rest under the top force.
    void UpdateLimit();
    void MoveCarTo(float x);
    void ReturnToStart();

    Ref<Rig> mCarSkeletonAnim;
    Template hook;
    Ref<Node> mAddForceAnimObj;

    std::string mCardId = "1001";
    const Static_Car_t* mCarData = nullptr;
    AttributeComponent mAttributeComponent;
    float mAddForceTemp = 0, mAddForceGM = 0;

    Ref<RigidBody2D> mCarRighd2D;
    Ref<Chain> mChain;
    Pull mPull;
    std::array<Hit2D, 10> mRaycastHit2Ds;
    Tween mCounterPop, mRollBack;
};

}  // namespace keld
