#pragma once

// How a unit of the combat runtime enters a battle and shows: its view creates it, reports its position, radius and
// model points, and plays its animations.

#include <memory>
#include <vector>

#include "app/core/CustomBehaviour.h"
#include "combat/FrameworkAssets.h"
#include "combat/unit/UnitEntity.h"

namespace keld {
class Animator;
class NavMeshAgent;
class RigidBody3D;
}  // namespace keld

namespace QV::Combat {

/// The member names are the names of the animator's states.
enum class AnimationType {
    None,
    DefaultAttack,
    DefaultRelease,
    Idle,
    Attack,
    Move,
    Dead,
    Release,
    Release2,
    Release3,
    Release4,
    Release5,
    Release6,
    Release7,
};
DESCRIBE_ENUM(AnimationType, None, DefaultAttack, DefaultRelease, Idle, Attack, Move, Dead, Release, Release2, Release3,
              Release4, Release5, Release6, Release7)

enum class AnimationPointType { Start, KeyPoint, End };

/// The radius, attach points and animation timings of a unit's model.
class AnimationConfig : public keld::Component {
public:
    struct ModelPoint {
        keld::ViewPointType mViewPointType = keld::ViewPointType::Root;
        keld::Ref<keld::Node> mPointObject;
        void Describe(keld::Fields& fields);
    };
    struct AnimationTime {
        AnimationType mAnimationType = AnimationType::None;
        float mTotalTime = 0;
        float mKeyPointTime = 0;
        float mKeyPointLeftTime() const { return mTotalTime - mKeyPointTime; }
        void Describe(keld::Fields& fields);
    };

    float mModeRadius = 0.5f;
    std::vector<ModelPoint> mModelPoints;
    AnimationType mDefaultAttack = AnimationType::Attack;
    AnimationType mDefaultRelease = AnimationType::Release;
    std::vector<AnimationTime> mAnimationTimes;

    keld::Node* GetModelPoint(keld::ViewPointType viewPointType) const;
    const AnimationTime* GetAnimationTimeConfig(AnimationType animationType) const;
    AnimationType ConvertAnimationType(AnimationType animationType) const;
    /// 1 without a timing for the animation.
    float GetAnimTotalTime(AnimationType animationType) const;
    float GetAnimKeyPointTime(AnimationType animationType) const;
    float GetAnimKeyPointLeftTime(AnimationType animationType) const;

    void Describe(keld::Fields& fields) override;
};

/// Base of a unit's view, with neutral answers. When it first runs it creates its unit and registers it.
class UnitViewBase : public keld::CustomBehaviour {
public:
    static constexpr float kRadius = 1;

    std::shared_ptr<UnitEntity> mUnitEntity;
    std::shared_ptr<keld::UnitDataObject> mUnitData;
    GroupType mGroupType = GroupType::None;
    bool mAutoReflashModel = true;
    int mLevel = 0;
    bool mIsSelf = false;
    float mLeftTime = -1;
    keld::Ref<keld::Node> mModelRoot;
    std::vector<keld::AttributeValue> mAttributeModifyList;
    std::shared_ptr<UnitEntity> mParentUnit;
    int mHp = 0;
    int mMaxHp = 0;
    float mAttackInterval = 0;
    int mAttack = 0;
    float mMoveSpeed = 0;
    float mCritRate = 0;
    int mCritMulti = 0;

    virtual void InitUnit();
    virtual void OnInitAfter() {}
    virtual void OnGameStart() {}
    virtual void UpdateMode(const keld::Template& unitMode, float unitModeScale);
    virtual void SetPosition(keld::Vec3 position);
    virtual keld::Vec3 GetPosition() const;
    virtual void MovePosition(keld::Vec3 position) { SetPosition(position); }
    virtual float GetRaduis() const { return kRadius; }
    virtual keld::Node* GetPointSceneObject(keld::ViewPointType /*viewPointType*/) { return &GetNode(); }
    virtual keld::NavMeshAgent* GetNavMeshAgent() const;
    virtual keld::RigidBody3D* GetRigidbody() const;
    virtual void PlayAnimation(AnimationType /*animationType*/, float /*speed*/) {}
    virtual void SetAnimationSpeed(float /*speed*/) {}
    virtual float GetAnimTotalTime(AnimationType /*animationType*/) { return 0; }
    virtual float GetAnimKeyPointTime(AnimationType /*animationType*/) { return 0; }
    virtual float GetAnimKeyPointLeftTime(AnimationType /*animationType*/) { return 0; }
    virtual void OnHited() {}
    virtual void OnDead() {}
    virtual void OnDelete() {}
    virtual void SetVisiable(bool /*isShow*/) {}
    /// Turns the view about its vertical axis (y), unless the unit's animation is locked.
    void SetRotation(float eulerAngel);
    float GetRotation() const;
    /// Copies the unit's values into the mirror fields.
    void UpdateProperty();

    void Describe(keld::Fields& fields) override;

protected:
    void OnStart() override { InitUnit(); }
    void OnUpdate() override;
};

/// A view of a model with an animator and an `AnimationConfig`.
class GameUnitView : public UnitViewBase {
public:
    keld::Ref<keld::Animator> mAnimator;
    keld::Ref<AnimationConfig> mAnimationConfig;

    void InitUnit() override;
    void UpdateMode(const keld::Template& unitMode, float unitModeScale) override;
    float GetRaduis() const override;
    keld::Node* GetPointSceneObject(keld::ViewPointType viewPointType) override;
    void PlayAnimation(AnimationType animationType, float speed) override;
    void SetAnimationSpeed(float speed) override;
    float GetAnimTotalTime(AnimationType animationType) override;
    float GetAnimKeyPointTime(AnimationType animationType) override;
    float GetAnimKeyPointLeftTime(AnimationType animationType) override;
    void OnDead() override;
    void OnDelete() override;
    void SetVisiable(bool isShow) override;
};

}  // namespace QV::Combat
