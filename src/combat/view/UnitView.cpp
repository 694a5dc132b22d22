/*
 * Creates a unit's combat entity from its view: set-up values are copied into the entity once, in
 * InitUnit, and attribute values come back into the view's mirror fields on each update.
 * GameUnitView adds a model, whose Animator and AnimationConfig it looks up again when UpdateMode
 * swaps the model. Animation requests and timing queries go through the config, which first turns
 * the two default animations into concrete ones. The battle context is optional; without one the
 * unit is not registered and the time scale counts as 1.
 */
#include "combat/view/UnitView.h"

#include "app/util/MathHelper.h"
#include "combat/context/BattleContext.h"
#include "combat/context/GameFunction.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Logging.h"
#include "engine/physics/Physics3D.h"
#include "engine/scene/Orientation3D.h"

namespace QV::Combat {

REGISTER_CLASS(AnimationConfig);
REGISTER_CLASS(GameUnitView);

// ---- the model's configuration ----

void AnimationConfig::ModelPoint::Describe(keld::Fields& fields) {
    FIELD(mViewPointType);
    FIELD(mPointObject);
}

void AnimationConfig::AnimationTime::Describe(keld::Fields& fields) {
    FIELD(mAnimationType);
    FIELD(mTotalTime);
    FIELD(mKeyPointTime);
}

void AnimationConfig::Describe(keld::Fields& fields) {
    Component::Describe(fields);
    FIELD(mModeRadius);
    FIELD(mModelPoints);
    FIELD(mDefaultAttack);
    FIELD(mDefaultRelease);
    FIELD(mAnimationTimes);
}

// The first entry that matches and has an object wins, so one with an empty reference is passed
// over. The fallback is the component's own node, so the result is never null.
keld::Node* AnimationConfig::GetModelPoint(keld::ViewPointType viewPointType) const {
    for (const ModelPoint& point : mModelPoints) {
        if (point.mViewPointType == viewPointType && point.mPointObject) return point.mPointObject.Get();
    }
    return &GetNode();
}

const AnimationConfig::AnimationTime* AnimationConfig::GetAnimationTimeConfig(AnimationType animationType) const {
    for (const AnimationTime& time : mAnimationTimes) {
        if (time.mAnimationType == animationType) return &time;
    }
    return nullptr;
}

// Resolves one step only: mDefaultAttack and mDefaultRelease must name concrete animations, since
// a default stored in them would be returned as it is.
AnimationType AnimationConfig::ConvertAnimationType(AnimationType animationType) const {
    if (animationType == AnimationType::DefaultRelease) return mDefaultRelease;
    if (animationType == AnimationType::DefaultAttack) return mDefaultAttack;
    return animationType;
}

float AnimationConfig::GetAnimTotalTime(AnimationType animationType) const {
    const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(animationType));
    return time ? time->mTotalTime : 1;
}

float AnimationConfig::GetAnimKeyPointTime(AnimationType animationType) const {
    const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(animationType));
    return time ? time->mKeyPointTime : 0;
}

// With a total of 1.2 and a key point at 0.4 this gives 0.8. Without an entry it gives 0, although
// the total then reads 1.
float AnimationConfig::GetAnimKeyPointLeftTime(AnimationType animationType) const {
    const AnimationTime* time = GetAnimationTimeConfig(ConvertAnimationType(animationType));
    return time ? time->mKeyPointLeftTime() : 0;
}

// ---- the base view ----

void UnitViewBase::Describe(keld::Fields& fields) {
    // mGroupType and mParentUnit are not listed here, so code has to set them before OnStart runs
    // InitUnit, which copies them once.
    CustomBehaviour::Describe(fields);
    FIELD(mUnitData);
    FIELD(mAutoReflashModel);
    FIELD(mLevel);
    FIELD(mIsSelf);
    FIELD(mLeftTime);
    FIELD(mModelRoot);
    FIELD(mAttributeModifyList);
}

void UnitViewBase::InitUnit() {
    BattleContext* context = BattleContext::Instance();
    if (!mUnitData) keld::LogWarn("{}: a unit view without a unit asset", GetNode().Path());
    mUnitEntity = Entity::CreateWithParent<UnitEntity>(&Entity::Master(), mUnitData);
    const auto unit = mUnitEntity;
    unit->mUnitViewComponent =
        unit->AddComponent<UnitViewComponent>(std::make_shared<keld::Ref<UnitViewBase>>(keld::Ref<UnitViewBase>(this)));
    unit->mParentUnit = mParentUnit;
    unit->mGroupType = mGroupType;
    unit->mLevel = mLevel;
    unit->mLeftTime = mLeftTime;
    // Overrides go in before the unit is registered, so the context and the hooks below already
    // see them.
    for (const keld::AttributeValue& value : mAttributeModifyList)
        unit->mAttributeComponent->Set(value.AttributeType, value.Value);
    if (context) {
        context->AddUnitEntity(unit);
        if (mIsSelf) context->mPlayerUnit = unit;
    }
    OnInitAfter();
    // A unit that joins a running battle gets its game start at once, after OnInitAfter and before
    // the context's callback.
    if (context && context->mIsRunning()) OnGameStart();
    if (context && context->OnUnitInitAfter) context->OnUnitInitAfter(unit.get());
}

void UnitViewBase::UpdateMode(const keld::Template& unitMode, float unitModeScale) {
    keld::Node* root = mModelRoot.Get();
    if (!root) return;
    if (root->ChildCount() > 0) {
        root->Child(0)->Destroy();
        // Walks a copy, because SetParent changes the list of children. GameUnitView::UpdateMode
        // relies on the emptied root: its search must not find the old model's components.
        for (keld::Node* child : std::vector<keld::Node*>(root->Children())) child->SetParent(nullptr);
    }
    keld::Node* model = unitMode.Instantiate(root);
    if (!model) return;
    model->SetLocalPosition({});
    model->SetLocalRotation(0);
    model->SetLocalScale(unitModeScale);
}

void UnitViewBase::SetPosition(keld::Vec3 position) { GetNode().SetPosition(position); }

keld::Vec3 UnitViewBase::GetPosition() const { return GameFunction::ConvertViewToLogicPosition(GetNode().Position()); }

keld::NavMeshAgent* UnitViewBase::GetNavMeshAgent() const { return GetNode().Get<keld::NavMeshAgent>(); }
keld::RigidBody3D* UnitViewBase::GetRigidbody() const { return GetNode().Get<keld::RigidBody3D>(); }

void UnitViewBase::SetRotation(float eulerAngel) {
    if (mUnitEntity && mUnitEntity->mIsLockAnimation()) return;
    keld::Orientation3D::Of(GetNode()).y = eulerAngel;
}

float UnitViewBase::GetRotation() const { return keld::MathHelper::FixAngle(keld::Orientation3D::AboutY(GetNode())); }

void UnitViewBase::OnUpdate() {
    CustomBehaviour::OnUpdate();
    UpdateProperty();
}

// Runs on each update, so a value written to a mirror field from outside is soon overwritten;
// lasting changes belong in the entity's attributes.
void UnitViewBase::UpdateProperty() {
    if (!mUnitEntity || !mUnitEntity->mAttributeComponent) return;
    const AttributeComponent& attributes = *mUnitEntity->mAttributeComponent;
    mHp = attributes[AttributeType::Hp];
    mMaxHp = attributes[AttributeType::MaxHP];
    mAttack = attributes[AttributeType::AttackPower];
    mMoveSpeed = static_cast<float>(attributes[AttributeType::MoveSpeed]);
    // A CritProbability of 25 becomes 0.25, with the cast first to keep the fraction. The
    // multiplier below stays in percent on top of a base of 100, so 50 becomes 150.
    mCritRate = static_cast<float>(attributes[AttributeType::CritProbability]) / 100;
    mCritMulti = attributes[AttributeType::CritMultiplier] + 100;
    mAttackInterval = attributes.mAttackInterval();
}

// ---- the model view ----

void GameUnitView::InitUnit() {
    // The base version runs its hooks before the lookups below. Unless UpdateMode has filled the
    // references by then, PlayAnimation only logs a warning there and GetRaduis answers kRadius.
    UnitViewBase::InitUnit();
    mAnimator = mModelRoot ? mModelRoot->GetInChildren<keld::Animator>() : nullptr;
    mAnimationConfig = GetNode().GetInChildren<AnimationConfig>();
    // GetRaduis reads mAnimationConfig, so the sizes are set after that lookup.
    if (auto* agent = GetNode().Get<keld::NavMeshAgent>()) agent->radius = GetRaduis();
    if (auto* capsule = GetNode().Get<keld::CapsuleCollider>()) capsule->radius = GetRaduis();
}

void GameUnitView::UpdateMode(const keld::Template& unitMode, float unitModeScale) {
    UnitViewBase::UpdateMode(unitMode, unitModeScale);
    if (mModelRoot) {
        mAnimator = mModelRoot->GetInChildren<keld::Animator>();
        mAnimationConfig = mModelRoot->GetInChildren<AnimationConfig>();
    }
}

// A mModeRadius of 0.5 on a unit scaled by 2 gives 1. The fallback kRadius is not scaled.
float GameUnitView::GetRaduis() const {
    const AnimationConfig* config = mAnimationConfig.Get();
    if (!config) return kRadius;
    return config->mModeRadius * (mUnitData ? mUnitData->UnitModeScale : 1);
}

keld::Node* GameUnitView::GetPointSceneObject(keld::ViewPointType viewPointType) {
    const AnimationConfig* config = mAnimationConfig.Get();
    return config ? config->GetModelPoint(viewPointType) : &GetNode();
}

void GameUnitView::PlayAnimation(AnimationType animationType, float speed) {
    keld::Animator* animator = mAnimator.Get();
    if (!animator) return keld::LogWarn("{}: no animator to play {}", GetNode().Path(), keld::EnumName(animationType));
    AnimationType type = animationType;
    if (const AnimationConfig* config = mAnimationConfig.Get()) {
        type = config->ConvertAnimationType(animationType);
    } else if (type == AnimationType::DefaultAttack || type == AnimationType::DefaultRelease) {
        return keld::LogWarn("{}: {} needs an AnimationConfig", GetNode().Path(), keld::EnumName(animationType));
    }
    const BattleContext* context = BattleContext::Instance();
    // The time scale is read at this moment: a scale of 2 and a speed of 1.5 run the animator at
    // 3. A later change of scale shows only after another call here or to SetAnimationSpeed.
    animator->speed = (context ? context->mTimeScale : 1) * speed;
    animator->Play(std::string(keld::EnumName(type)), 0);
}

void GameUnitView::SetAnimationSpeed(float speed) {
    if (keld::Animator* animator = mAnimator.Get()) {
        const BattleContext* context = BattleContext::Instance();
        animator->speed = (context ? context->mTimeScale : 1) * speed;
    }
}

// Answers 0 without a config, but 1 when the config exists and lacks the animation.
float GameUnitView::GetAnimTotalTime(AnimationType animationType) {
    const AnimationConfig* config = mAnimationConfig.Get();
    return config ? config->GetAnimTotalTime(animationType) : 0;
}

float GameUnitView::GetAnimKeyPointTime(AnimationType animationType) {
    const AnimationConfig* config = mAnimationConfig.Get();
    return config ? config->GetAnimKeyPointTime(animationType) : 0;
}

float GameUnitView::GetAnimKeyPointLeftTime(AnimationType animationType) {
    const AnimationConfig* config = mAnimationConfig.Get();
    return config ? config->GetAnimKeyPointLeftTime(animationType) : 0;
}

// The model is not hidden, so the death animation can be seen while OnDelete switches off the
// agent and the capsule.
void GameUnitView::OnDead() {
    PlayAnimation(AnimationType::Dead, 1);
    OnDelete();
}

void GameUnitView::OnDelete() {
    if (auto* agent = GetNode().Get<keld::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* capsule = GetNode().Get<keld::CapsuleCollider>()) capsule->SetEnabled(false);
}

void GameUnitView::SetVisiable(bool isShow) {
    if (keld::Node* root = mModelRoot.Get()) root->SetActive(isShow);
}

}  // namespace QV::Combat
