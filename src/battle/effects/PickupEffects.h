#pragma once

// Pick-up effects: boxes, items, food, gold coins, a gold-collecting line, treasure, experience orbs and rewards,
// which fly out, wait, and then fly to the collection point at the origin or vanish. The effect view builds them for
// the effect types other than `COMMON`; the levels of both modes make only common effects so far.

#include <functional>
#include <memory>
#include <string>

#include "battle/object/BattleEffectObject.h"

namespace keld {

class GoldComponent;
struct TriggerData;

/// What all pick-ups share: a state, flights, and the step that runs each update once the appear delay is over.
class BattleEffectPickupData : public BattleEffectObjectData {
public:
    /// The collection point.
    static constexpr Vec3 kCollectionPoint{};

    void UpdateAI(float dt) final;

    int mBoxState = 0;
    float mFlySpeed = 10;

protected:
    /// One step of the state machine.
    virtual void Step(float dt) = 0;
    /// Moves toward `target` at `speed`; on arrival stands on it, takes the next state and starts its timer anew.
    bool FlyTo(Vec3 target, float speed, float dt);
    /// Takes the record and its view off the field, in state 5.
    void Retire();
    void NextState();
    /// Plays a clip of the view's rig, when it has one.
    void PlayClip(const char* name, bool loop) const;
    bool IsNearCollectionPoint() const;
};

/// Those that step twice an update: once with the time left after the appear delay, and once with the whole frame.
class BattleEffectDoubleStepData : public BattleEffectPickupData {
public:
    void BattleUpdate(float dt) override;
};

/// A box that lands near where it was dropped, waits, and then flies to the collection point.
class BattleEffectBoxData : public BattleEffectDoubleStepData {
public:
    /// Seconds between two of its checks while it waits.
    static constexpr float kCheckInterval = 0.2f;

    void Init() override;
    /// Throws it up to 3 units either way, inside the field.
    void StartAnim();

    int BoxQuality() const { return mBoxQuality; }
    void SetBoxQuality(int quality) { mBoxQuality = quality; }
    Vec3 StartPos() const { return mStartPos; }
    void SetStartPos(Vec3 pos) { mStartPos = pos; }
    Vec3 TargetPos() const { return mTargetPos; }
    void SetTargetPos(Vec3 pos) { mTargetPos = pos; }

    int mBoxQuality = 0;
    Vec3 mStartPos, mTargetPos;
    int mGetNum = 0;
    float checkTime = 0;

protected:
    void Step(float dt) override;

private:
    void Wait(float dt);
};

/// An item that lies where it is until it is picked up near the collection point or its time runs out.
class BattleEffectItemData : public BattleEffectDoubleStepData {
public:
    using PickedUp = std::function<void(const TriggerData&)>;

    void Init() override;

    int mBoxQuality = 0;
    Vec3 mStartPos, mTargetPos;
    float mCanExistTime = 0;
    bool mIsPicked = false;
    bool mNeedDisappear = false;
    /// Receives the pick-up event {"ItemId", "ItemPos"}; none may want it.
    PickedUp mOnPicked;

protected:
    void Step(float dt) override;
};

/// Food that flies to its target and waits there to be eaten.
class BattleEffectFoodData : public BattleEffectPickupData {
public:
    void Init() override;
    void StartAnim();

    int mBoxQuality = 0;
    Vec3 mStartPos, mTargetPos;
    int mGetNum = 0;
    float checkTime = 0;
    bool mIsEat = false;

protected:
    void Step(float dt) override;
};

/// What a coin and the line that catches it both keep: where they go, and how the catch stands.
class BattleEffectCatchData : public BattleEffectPickupData {
public:
    BattleEffectCatchData() { mFlySpeed = 5; }

    Vec3 mStartPos, mTargetPos;
    int mGetNum = 0;
    float checkTime = 0;
    bool mIsPick = false;
    float mDisappearTimer = 0;
    bool mIsWoNiuPIcking = false;
};

/// A gold coin that drifts left until it is picked up by a line, or leaves the field.
class BattleEffectGoldData : public BattleEffectCatchData {
public:
    /// Left of this a coin has drifted away.
    static constexpr float kDriftedAwayX = -20;

    void Init() override;
    void BindNode(Node& node) override;
    /// Starts at its start, or at (px, py) unless both are -1.
    void StartAnim(float px, float py);
    /// Done with: it retires on its next step.
    void Get() { mBoxState = kGotState; }
    /// Caught by a line, once.
    void Pick();

    static constexpr int kGotState = 4;

    std::string mDriftId;
    Ref<GoldComponent> mGoldComponent;
    bool mIsSelect = false;

protected:
    void Step(float dt) override;
};

/// A line that reaches out to a coin, catches it and draws it back.
class BattleEffectLineData : public BattleEffectCatchData {
public:
    /// How fast the line's tip moves, whatever its fly speed.
    static constexpr float kTipSpeed = 20;

    void Init() override;
    void StartAnim(float px, float py);

    Vec3 mCurPos;
    int64_t mGoldNum = 0;
    std::shared_ptr<BattleEffectGoldData> mTargetFloaterData;

protected:
    void Step(float dt) override;

private:
    /// Moves the tip toward `target`; true on arrival.
    bool MoveTip(Vec3 target, float dt);
};

/// What lands near where it was dropped, waits on the ground and then flies to the collection point.
class BattleEffectLandingData : public BattleEffectDoubleStepData {
public:
    void StartAnim();

    int mBoxQuality = 0;
    Vec3 mStartPos, mTargetPos;

protected:
    void Step(float dt) override;
    /// Whether the wait on the ground is over: after 3 s unless a kind says otherwise.
    virtual bool IsWaitOver(float dt);
};

/// A treasure that lands, waits 3 s and flies to the collection point.
class BattleEffectMysticalTreasureData : public BattleEffectLandingData {
public:
    void Init() override;

    std::string mMysticalTreasureId;
};

/// An experience orb that glows, flies to its target, tells its owner, and fades.
class BattleEffectExpData : public BattleEffectDoubleStepData {
public:
    /// Seconds that it still shows after arriving.
    static constexpr float kFadeTime = 0.4f;

    BattleEffectExpData() { mFlySpeed = 5; }
    void Init() override;

    Vec3 mTargetPos;
    float mCanExistTime = 0;
    bool mIsPicked = false;
    bool mNeedDisappear = false;
    std::function<void()> mCallBack;
    float checkTime = 0;

protected:
    void Step(float dt) override;
};

/// A reward that lands and flies to the collection point when called back or after 3 s.
class BattleEffectRewardData : public BattleEffectLandingData {
protected:
    void Step(float dt) override;
    bool IsWaitOver(float dt) override;
};

/// Spirits and turrets have no behaviour of their own yet.
class BattleEffectSpiritData : public BattleEffectObjectData {};
class BattleEffectTurretData : public BattleEffectObjectData {};
class BattleEffectSpiritUnit : public BattleEffectObjectUnit {};
class BattleEffectTurretUnit : public BattleEffectObjectUnit {};

/// The record that the effect view builds for a type from a template, or by an effect's name; null for a type that
/// the path does not build.
std::shared_ptr<BattleEffectObjectData> MakeEffectByObject(EffectUnitType type);
std::shared_ptr<BattleEffectObjectData> MakeEffectByName(EffectUnitType type);

}  // namespace keld
