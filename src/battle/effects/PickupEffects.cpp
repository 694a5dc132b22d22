/*
 * Drives pick-up records through small state machines. UpdateAI() holds a record back while it is
 * static or its appear delay runs, then calls the kind's Step(), which goes by mBoxState or, for
 * an item, by flags. FlyTo() and NextState() move a record on, and Retire() ends it. A line and
 * its coin work as a pair: the line picks the coin, drags it along and then has it retire. The
 * factories at the end choose the class for an effect type.
 */
#include "battle/effects/PickupEffects.h"

#include "app/util/RandomHelper.h"
#include "battle/effects/GoldComponent.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/EventComponent.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "engine/animation/Rig.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Logging.h"

namespace keld {

namespace {

// No switch below has a case for 5, so a box or landing record that is stepped once more after
// Retire() falls to the default and does nothing.
constexpr int kRetiredState = 5;
/// How far a box, treasure or reward is thrown either way from where it drops.
constexpr float kThrowRange = 3;
/// Seconds that a box, treasure or reward waits before it flies in.
constexpr float kWaitTime = 3;
/// Closer than this to the collection point, a box or item is picked up.
constexpr float kPickUpDistance = 2.0f;
/// How fast a coin drifts left, and where it is gone for good.
constexpr float kDriftSpeed = 1;
constexpr float kDriftLimitX = -100;
constexpr const char* kPickedLog = "Picked Picked Picked Picked Picked";

// x and y are drawn separately, so landing spots fill a square: from (0, 0) a throw may reach (3,
// 3), about 4.2 away.
Vec3 Thrown(Vec3 start) {
    return start + Vec3(RandomHelper::RandomRange(-kThrowRange, kThrowRange),
                        RandomHelper::RandomRange(-kThrowRange, kThrowRange), 0);
}

}  // namespace

void BattleEffectPickupData::UpdateAI(float dt) {
    if (mIsStatic || mAppearDelayTimer > 0) return;
    Step(dt);
    // Setting the position again keeps it inside whatever bounds the record has.
    SetPos(mPos);
}

// Works in the plane and leaves z alone. A remainder no longer than one step is closed by a jump,
// so the record cannot overshoot: at speed 10 and dt 0.1, a target 2.5 away is 1.5 away, then 0.5,
// then reached.
bool BattleEffectPickupData::FlyTo(Vec3 target, float speed, float dt) {
    const Vec2 toTarget = target.XY() - mPos.XY();
    const float step = speed * dt;
    if (toTarget.Length() > step) {
        ChangePosWithOutZ(toTarget.Normalized() * step);
        return false;
    }
    SetPosWithOutZ(target.XY());
    NextState();
    return true;
}

void BattleEffectPickupData::NextState() {
    ++mBoxState;
    mBattleEffectTimer = 0;
}

void BattleEffectPickupData::Retire() {
    mBoxState = kRetiredState;
    End();
}

// A missing view, object or rig skips only the animation; callers change state regardless.
void BattleEffectPickupData::PlayClip(const char* name, bool loop) const {
    const ViewPtr view = View();
    if (!view || !view->mObj) return;
    if (Rig* rig = view->mObj->GetInChildren<Rig>()) rig->Play(name, loop);
}

bool BattleEffectPickupData::IsNearCollectionPoint() const {
    return PlanarDistance(mPos, kCollectionPoint) <= kPickUpDistance;
}

// Flights and timers advance in both steps: after the appear delay, a dt of 0.02 at speed 10
// covers 0.2 twice.
void BattleEffectDoubleStepData::BattleUpdate(float dt) {
    BattleEffectObjectData::BattleUpdate(dt);
    UpdateAI(dt);
}

// Box

void BattleEffectBoxData::Init() { BattleEffectObjectData::Init(); }

void BattleEffectBoxData::StartAnim() {
    mBoxState = 1;
    mBattleEffectTimer = 0;
    SetPos(mStartPos);
    mTargetPos = Thrown(mStartPos);
    // With a right boundary of 10, a throw from 9 to 11.5 lands at 10; without a stage the spot
    // stays as thrown. std::clamp needs each lower boundary to be no greater than its upper one.
    if (const BattleStage* scene = ActiveScene()) {
        mTargetPos.x = std::clamp(mTargetPos.x, scene->GetBattleLeftBoundary(), scene->GetBattleRightBoundary());
        mTargetPos.y = std::clamp(mTargetPos.y, scene->GetBattleDownBoundary(), scene->GetBattleUpBoundary());
    }
}

void BattleEffectBoxData::Step(float dt) {
    switch (mBoxState) {
        case 1: FlyTo(mTargetPos, mFlySpeed, dt); break;
        case 2: Wait(dt); break;
        case 3: FlyTo(kCollectionPoint, mFlySpeed, dt); break;
        case 4: Retire(); break;
        default: break;
    }
}

// checkTime starts at 0, so the first waiting step checks at once. mIsNeedGet wins over
// mIsNeedReturn, and the timed wait applies only when both are off.
void BattleEffectBoxData::Wait(float dt) {
    checkTime -= dt;
    if (checkTime > 0) return;
    checkTime = kCheckInterval;
    if (mIsNeedGet) {
        if (!IsNearCollectionPoint()) return;
        LogDebug(kPickedLog);
        NextState();
    } else if (mIsNeedReturn) {
        // Reading the flag clears it, so one call back releases one wait; a flag raised between
        // checks is kept until the next.
        if (!std::exchange(mIsReturning, false)) return;
        NextState();
    } else {
        // The wait counts only the updates on which a check runs.
        mBattleEffectTimer += dt;
        if (mBattleEffectTimer > kWaitTime) NextState();
    }
}

// Item

void BattleEffectItemData::Init() { BattleEffectObjectData::Init(); }

// The flags are tested first, so a pick-up or an expiry takes effect on the following step, and an
// item whose time has just run out can still be picked in that step. Set mCanExistTime beforehand:
// at its default of 0 the item expires on its first step.
void BattleEffectItemData::Step(float dt) {
    if (mIsPicked || mNeedDisappear) return Retire();
    mCanExistTime = std::max(mCanExistTime - dt, 0.0f);
    if (mCanExistTime == 0) mNeedDisappear = true;
    if (!IsNearCollectionPoint()) return;
    LogDebug(kPickedLog);
    mIsPicked = true;
    const TriggerData picked({{"ItemId", mEffectId}, {"ItemPos", Vec3(mPos.XY(), 0)}});
    if (mOnPicked) mOnPicked(picked);
}

// Food

void BattleEffectFoodData::Init() { BattleEffectObjectData::Init(); }

void BattleEffectFoodData::StartAnim() {
    mBoxState = 1;
    mBattleEffectTimer = 0;
    SetPos(mStartPos);
}

void BattleEffectFoodData::Step(float dt) {
    switch (mBoxState) {
        case 1: FlyTo(mTargetPos, mFlySpeed, dt); break;
        case 2:
            // There is no state 3 here. Food marked as eaten in flight is noticed only after
            // landing, and retires one step later.
            if (mIsEat) mBoxState = 4;
            break;
        case 4: Retire(); break;
        default: break;
    }
}

// Gold

void BattleEffectGoldData::Init() { BattleEffectObjectData::Init(); }

// shared_from_this() needs a shared_ptr to own the record already, so this cannot run in a
// constructor. The component's link back is weak and does not keep the coin alive.
void BattleEffectGoldData::BindNode(Node& node) {
    mGoldComponent = node.GetInChildren<GoldComponent>();
    if (mGoldComponent)
        mGoldComponent->mBattleEffectGoldData = std::static_pointer_cast<BattleEffectGoldData>(shared_from_this());
}

void BattleEffectGoldData::StartAnim(float px, float py) {
    mBoxState = 1;
    mBattleEffectTimer = 0;
    SetPos(mStartPos);
    // Only both at -1 mean "stay": (-1, 4) is a real destination. The move itself happens on the
    // first step.
    mTargetPos = px == -1 && py == -1 ? mStartPos : Vec3(px, py, 0);
}

// The flag also ends the drift: state 2 passes to 3, which has no case, so the coin lies still
// until the line drags it and Get() sets state 4.
void BattleEffectGoldData::Pick() {
    if (std::exchange(mIsPick, true)) return;
    if (mGoldComponent) mGoldComponent->Pick();
}

void BattleEffectGoldData::Step(float dt) {
    switch (mBoxState) {
        case 1:
            SetPosWithOutZ(mTargetPos.XY());
            NextState();
            break;
        case 2:
            ChangePosWithOutZ({-kDriftSpeed * dt, 0});
            if (mPos.x <= kDriftLimitX) {
                Retire();
            } else if (mIsPick) {
                NextState();
            }
            break;
        case kGotState: Retire(); break;
        default: break;
    }
    // Tested in every state, but only while the record is active. Drifting at 1 unit a second, a
    // coin from x = 5 gets here after 25 s.
    if (mIsActive && mPos.x <= kDriftedAwayX) Retire();
}

// Line

void BattleEffectLineData::Init() {
    BattleEffectObjectData::Init();
    mCurPos = mPos;
}

// The coordinates go unused: the aim comes from mTargetFloaterData, which must be set before the
// first step.
void BattleEffectLineData::StartAnim(float, float) {
    mBoxState = 1;
    mBattleEffectTimer = 0;
    SetPos(mStartPos);
}

bool BattleEffectLineData::MoveTip(Vec3 target, float dt) {
    const Vec2 toTarget = target.XY() - mCurPos.XY();
    const float step = kTipSpeed * dt;
    if (toTarget.Length() > step) {
        mCurPos = Vec3(mCurPos.XY() + toTarget.Normalized() * step, mCurPos.z);
        return false;
    }
    mCurPos = target;
    return true;
}

void BattleEffectLineData::Step(float dt) {
    if (mBoxState >= 3) return Retire();
    if (!mTargetFloaterData) {
        LogWarn("A gold line has no coin to reach for; it is taken away");
        return Retire();
    }
    BattleEffectGoldData& coin = *mTargetFloaterData;
    if (mBoxState == 1) {
        // The coin's position is read anew each step, so the tip follows a drifting coin; at 20
        // against 1 it catches up.
        if (!MoveTip(coin.mPos, dt)) return;
        coin.Pick();
        mBoxState = 2;
    } else if (mBoxState == 2) {
        const bool isBack = MoveTip(mPos, dt);
        // Done before the arrival check, so the last step also brings the coin to the line before
        // Get().
        coin.SetPosWithOutZ(mCurPos.XY());
        if (!isBack) return;
        coin.Get();
        mBoxState = 3;
    }
}

// Treasure

void BattleEffectMysticalTreasureData::Init() { BattleEffectObjectData::Init(); }

void BattleEffectLandingData::StartAnim() {
    mBoxState = 1;
    mBattleEffectTimer = 0;
    SetPos(mStartPos);
    mTargetPos = Thrown(mStartPos);
}

bool BattleEffectLandingData::IsWaitOver(float dt) {
    mBattleEffectTimer += dt;
    return mBattleEffectTimer >= kWaitTime;
}

void BattleEffectLandingData::Step(float dt) {
    switch (mBoxState) {
        case 1: FlyTo(mTargetPos, mFlySpeed, dt); break;
        case 2:
            if (IsWaitOver(dt)) NextState();
            break;
        case 3: FlyTo(kCollectionPoint, mFlySpeed, dt); break;
        case 4: Retire(); break;
        default: break;
    }
}

// Experience

void BattleEffectExpData::Init() {
    BattleEffectObjectData::Init();
    // An orb has no StartAnim(), so Init() must set the first state.
    mBoxState = 1;
}

void BattleEffectExpData::Step(float dt) {
    // Comes before the switch, so an orb told to disappear in flight goes without calling
    // mCallBack.
    if (mNeedDisappear) return Retire();
    switch (mBoxState) {
        case 1:
            PlayClip("guang2", true);
            NextState();
            break;
        case 2: FlyTo(mTargetPos, mFlySpeed, dt); break;
        case 3: {
            PlayClip("guang3", false);
            // State 4 is entered before the callback runs, so arrival is reported once and the
            // fade counts from zero.
            NextState();
            // The callback may end the orb; it is copied first.
            if (const auto arrived = mCallBack) arrived();
            break;
        }
        case 4:
            mBattleEffectTimer += dt;
            if (mBattleEffectTimer >= kFadeTime) Retire();
            break;
        default: break;
    }
}

// Reward

void BattleEffectRewardData::Step(float dt) {
    LogDebug("mBoxState mBoxState mBoxState === {}", mBoxState);
    BattleEffectLandingData::Step(dt);
}

// With mIsNeedReturn set there is no time limit. A flag raised during the flight out is kept and
// releases the reward on its first waiting step.
bool BattleEffectRewardData::IsWaitOver(float dt) {
    if (mIsNeedReturn) return std::exchange(mIsReturning, false);
    return BattleEffectLandingData::IsWaitOver(dt);
}

namespace {

/// The kinds that both creation paths build alike; null for the others.
std::shared_ptr<BattleEffectObjectData> MakeCommonKind(EffectUnitType type) {
    switch (type) {
        // A crowd's hits make and end these by the hundred.
        case EffectUnitType::COMMON: return MakePooled<BattleEffectObjectData>();
        case EffectUnitType::BOX: return std::make_shared<BattleEffectBoxData>();
        case EffectUnitType::ITEM: return std::make_shared<BattleEffectItemData>();
        case EffectUnitType::SPIRIT: return std::make_shared<BattleEffectFoodData>();
        default: return nullptr;
    }
}

}  // namespace

// The path matters as much as the type: MYSTICAL_TREASURE gives a line here but a treasure by
// name. EXP gives null here, and TURRET gives null by name, so callers must expect it.
std::shared_ptr<BattleEffectObjectData> MakeEffectByObject(EffectUnitType type) {
    switch (type) {
        case EffectUnitType::TURRET: return std::make_shared<BattleEffectGoldData>();
        case EffectUnitType::MYSTICAL_TREASURE: return std::make_shared<BattleEffectLineData>();
        default: return MakeCommonKind(type);
    }
}

std::shared_ptr<BattleEffectObjectData> MakeEffectByName(EffectUnitType type) {
    switch (type) {
        case EffectUnitType::MYSTICAL_TREASURE: return std::make_shared<BattleEffectMysticalTreasureData>();
        case EffectUnitType::EXP: return std::make_shared<BattleEffectExpData>();
        default: return MakeCommonKind(type);
    }
}

}  // namespace keld
