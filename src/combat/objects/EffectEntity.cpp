/*
 * Creates effect copies in the scene, sets them up for a creator and target, and removes them with
 * their entity. EffectEntity picks a parent, instantiates the template and hands over to the
 * copy's EffectBase, which applies scale, tilt, mirroring and animation speed. Configuration
 * errors are logged and do not reach the caller. The entity holds the copy, so destroying the
 * entity destroys the copy as well.
 */
#include "combat/objects/EffectEntity.h"

#include "combat/context/BattleContext.h"
#include "engine/animation/Animator.h"
#include "engine/core/Logging.h"
#include "engine/scene/Orientation3D.h"

namespace QV::Combat {
namespace {

/// The tilt that lays a flat effect into the battle's plane.
constexpr float kFlatTilt = 90;
constexpr keld::Vec3 kAttachedOffset{0, 0, -1};

/// Tilts a flat effect about x so that it lies in the battle's plane.
void Fix2DRotation(keld::Node& node) { keld::Orientation3D::Of(node).x = kFlatTilt; }

}  // namespace

REGISTER_CLASS(EffectNormal);

void BulletConfig::Describe(keld::Fields& fields) {
    FIELD(Enable);
    FIELD(mBulletRes);
    FIELD(mScale);
    FIELD(mBulletCurvature);
    FIELD(mBulletSpeed);
    FIELD(mBulletAutoAim);
}

void CreateConfig::Describe(keld::Fields& fields) {
    FIELD(mOffsetAngel);
    FIELD(mOffset);
    FIELD(mDelayTime);
}

void ColliderConfig::Describe(keld::Fields& fields) {
    FIELD(mColliderEffect);
    FIELD(mBuffData);
    FIELD(mAttackedUnitEffect);
    FIELD(mEventDataEnter);
    FIELD(mEventDataExit);
}

void EffectBase::Describe(keld::Fields& fields) {
    CustomBehaviour::Describe(fields);
    FIELD(mIs2D);
}

void EffectBase::InitEffect(const keld::EffectConfig& effectConfig, const std::shared_ptr<UnitEntity>& creatorUnit,
                            const std::shared_ptr<UnitEntity>& targetUnit, keld::Vec3 targetPosition) {
    mEffectConfig = effectConfig;
    mCreatorUnit = creatorUnit;
    mTargetUnit = targetUnit;
    mTargetPosition = targetPosition;
    keld::Node& node = GetNode();
    // A scale of 0 or less keeps the template's own. This has to precede the mirroring below,
    // which negates the x scale; set afterwards, it would undo the flip.
    if (effectConfig.Scale > 0) node.SetLocalScale(effectConfig.Scale);
    if (mIs2D) Fix2DRotation(node);
    const bool selfCreator = creatorUnit && creatorUnit->mGroupType == GroupType::SelfTeam;
    // Effects are mirrored for Backward with a self team creator and for Froward with any other, a
    // missing creator included. A scale of (2, 2) becomes (-2, 2).
    if ((effectConfig.EffectDirection == keld::EffectDirectionType::Backward && selfCreator) ||
        (effectConfig.EffectDirection == keld::EffectDirectionType::Froward && !selfCreator)) {
        const keld::Vec2 scale = node.LocalScale();
        node.SetLocalScale({-scale.x, scale.y});
    }
    if (auto* animator = node.GetInChildren<keld::Animator>()) {
        const BattleContext* context = BattleContext::Instance();
        // Read once, at creation: a later change of the battle's time scale does not reach an
        // effect already playing.
        animator->speed = context ? context->mTimeScale : 1;
    }
}

void EffectEntity::InitEffect(const keld::EffectConfig& effectConfig, const std::shared_ptr<UnitEntity>& creatorUnit,
                              const std::shared_ptr<UnitEntity>& targetUnit, keld::Vec3 position) {
    try {
        keld::Node* parent = nullptr;
        if (effectConfig.IsAttachUnit && targetUnit && targetUnit->mUnitViewComponent) {
            parent = targetUnit->mUnitViewComponent->GetPointSceneObject(effectConfig.ViewPointType);
        }
        BattleContext* context = BattleContext::Instance();
        // The battle root also serves when the target has no view or the view gives no object for
        // the point.
        if (!parent && context) parent = context->mBattleRoot.Get();
        keld::Node* copy = effectConfig.EffectRes ? effectConfig.EffectRes.Instantiate(parent) : nullptr;
        if (!copy) throw std::runtime_error("no effect template");
        // Stored before the EffectBase check, so that a copy which fails it is still removed by
        // OnDestroy.
        mCopy = copy;
        if (effectConfig.IsAttachUnit) {
            copy->SetLocalPosition(kAttachedOffset);
        } else {
            copy->SetPosition(position);
        }
        mEffectObj = copy->Get<EffectBase>();
        if (!mEffectObj) throw std::runtime_error("the effect template has no EffectBase");
        mEffectObj->InitEffect(effectConfig, creatorUnit, targetUnit, position);
    } catch (const std::exception& failure) {
        keld::LogError("特效配置错误，检查特效配置 {}", failure.what());
    }
    // Outside the try block, so an entity whose effect failed to load is still removed on time.
    // Without IsAutoDestory no timer starts, and the entity stays until something else destroys
    // it.
    if (effectConfig.IsAutoDestory) StartSchedulerOnce([this] { Remove(); }, effectConfig.AutoDestoryTime);
}

void EffectEntity::OnDestroy() {
    if (keld::Node* copy = mCopy.Get()) copy->Destroy();
}

}  // namespace QV::Combat
