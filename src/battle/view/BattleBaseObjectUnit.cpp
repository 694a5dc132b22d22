/*
 * Joins an object's data to a scene node and copies position, activity and facing onto that node
 * on each update. Init has to come first, since most methods use the data without a null check.
 * BattleUpdate waits out the appear delay, then places the node, switches it on or off and applies
 * the scale, which for a unit comes from UpdateUnit. SelfDestroy lets go of the node and tells the
 * data that its view is gone.
 */
#include "battle/view/BattleBaseObjectUnit.h"

#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleUnitConfig.h"
#include "engine/animation/Rig.h"

namespace keld {

BattleBaseObjectUnit::~BattleBaseObjectUnit() { Unlink(); }

// Runs from SelfDestroy and again from the destructor, because the data pointer is kept;
// ReleaseView must therefore accept the same view twice. The null check covers a view that was
// never initialised.
void BattleBaseObjectUnit::Unlink() {
    if (mBaseObjectData) mBaseObjectData->ReleaseView(*this);
}

BattleUnitConfig* BattleBaseObjectUnit::Config() const { return mBattleUnitConfig; }

Rig* BattleBaseObjectUnit::Animator() const { return mAnimator; }

Node* BattleBaseObjectUnit::TakeNode(const Template& look, bool isPooled) {
    BattleStage* scene = ActiveScene();
    const PoolEntry entry = scene ? scene->GetObjectByKeyInPool(look, isPooled) : nullptr;
    // Only a pooled entry is remembered, and that is how SelfDestroy later tells a node to hand
    // back from one to destroy.
    if (isPooled) mObjectPoolData = entry;
    return entry ? entry->mObject.Get() : nullptr;
}

void BattleBaseObjectUnit::Init(const ObjectPtr& data, Node& node, float needAppear) {
    mBaseObjectData = data;
    // shared_from_this needs the view to be owned by a shared_ptr already, so Init cannot be
    // called from a constructor.
    data->BindView(shared_from_this());
    mObj = node;
    mAnimator = node.GetInChildren<Rig>();
    mUnit = AsUnit(data).get();
    // This needs the rig found above, and it must come before Hide, which saves the scale set
    // here.
    if (mUnit) InitUnitData();
    mNeedAppearTimer = needAppear;
    if (needAppear != 0) Hide();
    SetRotation(0);
}

void BattleBaseObjectUnit::BattleUpdate(float dt) {
    Node* node = mObj;
    if (!node) return;
    if (mNeedAppearTimer > 0) {
        // Clamping makes the timer land exactly on zero, which the next test relies on: 0.05 left
        // with a step of 0.1 gives 0. Until then position, bar and tint stand still, and normal
        // updates begin one call after Display.
        mNeedAppearTimer = std::max(mNeedAppearTimer - dt, 0.0f);
        if (mNeedAppearTimer == 0) Display();
        return;
    }
    UpdatePos();
    node->SetActive(mBaseObjectData->mIsActive && !mIsWaiting);
    if (mBaseObjectData->mIsActive) ApplyFacing(mUnit ? UpdateUnit(dt) : node->LocalScale());
}

void BattleBaseObjectUnit::ApplyFacing(Vec2 scale) {
    const bool isMirrored = mBaseObjectData->mCurDirection != BattleObjectDirectionType::LEFT;
    // Unmirrored art faces left, so any other direction gets a negative x. Taking the absolute
    // value first keeps repeated calls from flipping it back and forth.
    scale.x = isMirrored ? -std::abs(scale.x) : std::abs(scale.x);
    if (scale == mObj->LocalScale()) return;
    mObj->SetLocalScale(scale);
    if (mBattleUnitConfig) mBattleUnitConfig->KeepBarReadable(isMirrored);
}

void BattleBaseObjectUnit::UpdatePos() {
    BattleBaseObjectData& data = *mBaseObjectData;
    if (!data.mIsEnableUpdatePos || !mObj) return;
    if (std::isnan(data.mPos.x) || std::isnan(data.mPos.y) || std::isnan(data.mPos.z)) {
        // A position with a NaN in it is put back to the origin, in the data as well, so it cannot
        // spread into later movement.
        data.mPos = {};
    } else if (mUnit && data.mCampType == BattleObjectCampType::ENEMY && mUnit->Stat(AttributeType::TheMedallion) > 0) {
        // An enemy loses one point of TheMedallion per call, not per second, and only while the
        // camera sees it. When it reaches zero, IsEnableAttacked stops refusing the unit on that
        // ground.
        const BattleStage* scene = ActiveScene();
        if (scene && scene->JudegeIsInCamera(data.mPos))
            mUnit->mAttributeComponent.ChangeAbilityByType(AttributeType::TheMedallion, -1);
    }
    mObj->SetPosition(data.mPos);
}

void BattleBaseObjectUnit::SelfDestroy() {
    if (mObjectPoolData) {
        // The entry is cleared before the call, so a second SelfDestroy finds neither an entry nor
        // a node and only unlinks.
        std::exchange(mObjectPoolData, nullptr)->Destory();
    } else if (mObj) {
        mObj->Destroy();
    }
    // A pooled node may be somebody else's from now on.
    mObj = nullptr;
    mAnimator = nullptr;
    Unlink();
}

// mIsDead is not touched here. It must be cleared elsewhere, or the next UpdateUnit sees an idle
// unit that is dead and starts the death over again.
void BattleBaseObjectUnit::ReBirth() {
    if (mUnit) mUnit->mCurBattleUnitState = BattleUnitState::IDLE;
    mBaseObjectData->mIsActive = true;
    mNeedDestroy = false;
    if (mObj) mObj->SetActive(true);
    if (mAnimator) mAnimator->PlayState("Idle");
}

void BattleBaseObjectUnit::Hide() {
    // A second Hide has to stop here, or it would save the zero scale as the size to restore. The
    // flag sits in the data, where it also keeps a unit from being attacked.
    if (!mObj || std::exchange(mBaseObjectData->mIsHide, true)) return;
    mBeforeHideScale = mObj->LocalScale();
    mObj->SetLocalScale(0);
}

// A unit gets its size back with its next update.
void BattleBaseObjectUnit::Display() {
    if (std::exchange(mBaseObjectData->mIsHide, false) && !mUnit && mObj) mObj->SetLocalScale(mBeforeHideScale);
}

void BattleBaseObjectUnit::SetRotation(float angle) {
    if (mObj && mObj->LocalRotation() != angle) mObj->SetLocalRotation(angle);
}

Vec3 BattleBaseObjectUnit::GetRelityPos() const { return mObj ? mObj->Position() : mBaseObjectData->mPos; }

void BattleBaseObjectUnit::SetMoveStatus(bool moving) {
    // Only a change reaches the rigs, so this can be called with the same value in every frame.
    if (std::exchange(mIsMoving, moving) == moving) return;
    if (mAnimator) mAnimator->SetBool("Moving", moving);
    if (!mBattleUnitConfig) return;
    for (Rig* extra : mBattleUnitConfig->mAnimatorList) {
        if (extra) extra->SetBool("Moving", moving);
    }
}

void BattleBaseObjectUnit::SetCommonTrigger(std::string_view name) {
    if (mAnimator) mAnimator->SetTrigger(name);
    if (!mBattleUnitConfig) return;
    for (Rig* extra : mBattleUnitConfig->mAnimatorList) {
        if (extra) extra->SetTrigger(name);
    }
}

void BattleBaseObjectUnit::PlayAnim(std::string_view name, bool loop, std::function<void()> onComplete) {
    if (!mAnimator) return;
    // The callback holds the data weakly and looks for its view when the clip ends, since either
    // may be gone by then.
    mAnimator->Play(name, loop, [shown = mBaseObjectData->weak_from_this(), onComplete = std::move(onComplete)] {
        const ObjectPtr data = shown.lock();
        if (onComplete && data && data->View()) onComplete();
    });
}

}  // namespace keld
