/*
 * Runs the life of effects and particles and builds their data and view together. Both
 * `InitByEffectName` paths and `InitByEffectObj` end in `Build`, which takes a node, prepares the
 * data and binds the two. After that `BattleUpdate` uses up the appear delay and hands the
 * remaining time to `UpdateAI`, which ends the object when its time is over.
 */
#include "battle/object/BattleEffectObject.h"

#include "battle/effects/PickupEffects.h"
#include "battle/level/ActiveLevel.h"
#include "engine/core/Logging.h"

namespace keld {

REGISTER_CLASS(BattleEffectLife);

void BattleEffectObjectData::Init() {
    BattleBaseObjectData::Init();
    mBattleEffectTimer = 0;
    mBaseType = BattleBaseObjectType::EFFECT;
}

void BattleEffectObjectData::BattleUpdate(float dt) {
    if (mAppearDelayTimer > 0) {
        mAppearDelayTimer -= dt;
        if (mAppearDelayTimer >= 0) return;
        // The time left over after the delay counts towards the effect's life: a delay of 0.1 and
        // a step of 0.25 leave a `dt` of 0.15.
        dt = -std::exchange(mAppearDelayTimer, 0);
    }
    // A static effect stops ageing, though its appear delay above still runs down.
    if (!mIsStatic) UpdateAI(dt);
}

void BattleEffectObjectData::UpdateAI(float dt) {
    mBattleEffectTimer += dt;
    if (mBattleEffectTimer >= mNeedDisappearTime) End();
}

void BattleParticleObjectData::Init() {
    BattleEffectObjectData::Init();
    // Must follow the base `Init`, which sets the type to `EFFECT`.
    mBaseType = BattleBaseObjectType::PARTICLE;
}

void BattleParticleObjectData::UpdateAI(float dt) {
    // This may call `End`, which only sets flags, so the rest of the step still runs.
    BattleEffectObjectData::UpdateAI(dt);
    ChangePosWithOutZ(Vec2::FromAngle(mCurMoveDir) * mCurMoveSpeed * dt);
    if (mNeedAppear) {
        if (mCurBubbleScale == mTargetScale) return;
        mCurBubbleScale = std::min(mCurBubbleScale + mCurScaleSpeed * dt, mTargetScale);
        // Cleared once the clamped scale reaches the target; shrinking starts with the next step.
        mNeedAppear = mCurBubbleScale < mTargetScale;
    } else {
        mCurBubbleScale = std::max(mCurBubbleScale - mCurScaleSpeed * dt, 0.0f);
        if (mCurBubbleScale == 0) End();
    }
    if (const ViewPtr view = View(); view && view->mObj) view->mObj->SetLocalScale(mCurBubbleScale);
}

namespace {

/// Null, logged, for a type that the path does not build.
std::shared_ptr<BattleEffectObjectData> Typed(std::shared_ptr<BattleEffectObjectData> record, EffectUnitType type) {
    if (!record) {
        LogError("No effect record is made for the effect type {}", static_cast<int>(type));
        return nullptr;
    }
    return record;
}

}  // namespace

bool BattleEffectObjectUnit::InitByEffectObj(const Template& look, float angle, float scale, bool isPool,
                                             EffectUnitType type) {
    const auto record = Typed(MakeEffectByObject(type), type);
    return record && Build(record, look, angle, scale, isPool, nullptr, type);
}

bool BattleEffectObjectUnit::InitByEffectName(const std::string& name, float angle, float scale, EffectUnitType type) {
    const auto record = Typed(MakeEffectByName(type), type);
    if (!record || !Build(record, Template::Load(BattleTemplatePath(name)), angle, scale, true, nullptr, type))
        return false;
    // Set only after `Build`, so `BindNode` and the view's `Init` run before the id is there.
    Effect().mEffectId = name;
    return true;
}

bool BattleEffectObjectUnit::Build(const std::shared_ptr<BattleEffectObjectData>& data, const Template& look,
                                   float angle, float scale, bool isPool, Node* root, EffectUnitType type) {
    Node* node = TakeNode(look, isPool);
    if (!node) return false;
    if (root) node->SetParent(root);
    node->SetLocalScale(scale);
    // Resets the position to zero, so the caller has to place the effect after building it.
    data->Init();
    data->mEffectType = type;
    data->BindNode(*node);
    // A node without the component leaves the record's own lifetime in place.
    if (const auto* life = node->Get<BattleEffectLife>()) data->mNeedDisappearTime = life->mNeedDisappearTime;
    // An effect under a `root` is not registered, so whoever made it has to advance it.
    if (!root) ActiveController()->AddBattleObjectData(data);
    Init(data, *node);
    SetRotation(angle);
    return true;
}

void BattleEffectObjectUnit::BattleUpdate(float dt) {
    // Refreshed before the base update, so that it runs with this frame's state.
    mIsWaiting = Effect().mAppearDelayTimer > 0;
    BattleBaseObjectUnit::BattleUpdate(dt);
}

bool BattleParticleObjectUnit::InitByEffectName(const std::string& name, float angle, float scale, Node* root) {
    const auto data = std::make_shared<BattleParticleObjectData>();
    // Matches the scale that `Build` gives the node, so the first step carries on from the size
    // shown. The `Init` calls in `Build` leave this and the id untouched.
    data->mCurBubbleScale = scale;
    data->mEffectId = name;
    return Build(data, Template::Load(BattleTemplatePath(name)), angle, scale, true, root, EffectUnitType::COMMON);
}

}  // namespace keld
