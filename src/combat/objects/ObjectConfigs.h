#pragma once

#include "combat/FrameworkAssets.h"
#include "engine/assets/Template.h"

namespace QV::Combat {

/// A projectile's template and flight.
struct BulletConfig : ToggleClass {
    static constexpr float kDefaultSpeed = 4;

    keld::Template mBulletRes;
    float mScale = 1;
    float mBulletCurvature = 0;
    float mBulletSpeed = kDefaultSpeed;
    bool mBulletAutoAim = true;

    void Describe(keld::Fields& fields);
};

/// Placement of created objects; no runtime reads it yet.
struct CreateConfig {
    float mOffsetAngel = 0;
    keld::Vec3 mOffset;
    float mDelayTime = 0;

    void Describe(keld::Fields& fields);
};

/// An area collider's effects, buff and lists; no runtime reads it yet.
struct ColliderConfig {
    keld::EffectConfig mColliderEffect;
    std::shared_ptr<keld::BuffDataObject> mBuffData;
    keld::EffectConfig mAttackedUnitEffect;
    EventData mEventDataEnter{ActionExcutionReason::SkillRelease};
    EventData mEventDataExit{ActionExcutionReason::SkillRelease};

    void Describe(keld::Fields& fields);
};

}  // namespace QV::Combat
