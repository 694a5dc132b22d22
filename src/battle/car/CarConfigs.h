#pragma once

// The records of the car's skills and of the special bricks. Times are seconds, and each `mDelayTime` counts from
// the start of the active phase.

#include "battle/bullet/SpawnOffset.h"
#include "battle/execution/SkillParts.h"
#include "combat/SkillDataObject.h"

namespace keld {

/// What all of them have.
class CarSkillConfig : public CarConfigBase, public SkillTiming, public SkillAnimation {
public:
    void Describe(Fields& fields) override;

    /// Played when the wind-up ends.
    std::string mSkillAudioClip;
};

/// The record of a skill that sends out a list of projectiles.
template <class Entry>
class CarVolleyConfig : public CarSkillConfig {
public:
    void Describe(Fields& fields) override {
        CarSkillConfig::Describe(fields);
        FIELD(mBullets);
    }

    std::vector<Entry> mBullets;
};

/// What every projectile has.
struct ProjectileConfig {
    float mDelayTime = 0;
    Template mBulletRes;
    float mBulletScale = 1;

    void Describe(Fields& fields);
};

/// A projectile that a mover flies. Only fixed offsets move its start.
struct CommonCarConfig : ProjectileConfig, SpawnOffset {
    float mMoveSpeed = 1;
    /// The radius in which it acts on bricks.
    float mAttackArea = 0;

    void Describe(Fields& fields);
};

/// A flown projectile that shows an effect where it hits.
struct ImpactConfig : CommonCarConfig {
    Template mHitPrefab;
    float mHitSize = 0;

    void Describe(Fields& fields);
};

/// One meteor. Its template has the rigid body, and removes the rock again.
struct YunShiCommonConfig : ProjectileConfig {
    /// As a multiple of the wall's lightest brick.
    float mDefaultBulletMass = 1;

    void Describe(Fields& fields);
};

/// One missile. Its template has the rigid body and a `DaoDanProp`.
struct DaoDanCommonConfig : ProjectileConfig {
    Template mHitRes;
    float mHitScale = 1;
    /// From the contact to the blast.
    float mDealyTime = 0;
    float mAttackArea = 1;

    void Describe(Fields& fields);
};

/// One machine-gun bullet. Its template has a trigger collider.
struct JiGuanQiangCommonConfig : ImpactConfig {
    /// Degrees added to the aim.
    float mStartDir = 0;
    bool mIsRandomDir = false;
    Range mRandomDirRange;

    void Describe(Fields& fields);
};

/// One shell of the cannon.
struct PaoDanCommonConfig : ImpactConfig {
    /// From the arrival to the effect on the bricks.
    float mDealyAttackTime = 0;
    /// Scatters the aim. A sub-shell scatters by its parent's radius.
    bool mIsRandomTargetPos = false;
    float mRandomTargetRadius = 1;
    /// Releases `mBullets` where it arrives.
    bool mIsUseTriggerBullets = false;
    std::vector<PaoDanCommonConfig> mBullets;

    void Describe(Fields& fields);
};

/// One shell of the glass skill.
using BoLiCommonConfig = PaoDanCommonConfig;

/// One shell that opens a black hole.
struct BlcakHoleCommonConfig : CommonCarConfig {
    float mForceValue = 0;
    /// The hole's life, which runs on in a pause.
    float mContinueTime = 0;
    /// The hole; without it nothing is pulled.
    Template mHitRes;
    float mHitScale = 1;

    void Describe(Fields& fields);
};

/// One firework shell. Its offset moves the start of all later ones too.
struct YanHuaCommonConfig : ImpactConfig {
    /// The radius in which it picks its brick.
    float mChooseArea = 0;
    /// From the burst until the bricks come loose.
    float mDealyDestory = 0;

    void Describe(Fields& fields);
};

// Meteors, missiles, the machine gun, the cannon, the glass skill and the black hole.
class CarConfig_YunShi : public CarVolleyConfig<YunShiCommonConfig> {};
class CarConfig_DaoDan : public CarVolleyConfig<DaoDanCommonConfig> {};
class CarConfig_JiGuanQiang : public CarVolleyConfig<JiGuanQiangCommonConfig> {};
class CarConfig_PaoDan : public CarVolleyConfig<PaoDanCommonConfig> {};
class CarConfig_BoLi : public CarVolleyConfig<BoLiCommonConfig> {};
class CarConfig_BlcakHole : public CarVolleyConfig<BlcakHoleCommonConfig> {};

/// The fireworks. `mNeedTime` ends the show, so it must cover every shell.
class CarConfig_YanHua : public CarVolleyConfig<YanHuaCommonConfig> {
public:
    void Describe(Fields& fields) override;

    Template mSelfEffect;
    float mSelfEffectSize = 0;
};

enum class TNTType { Circle, Line };
DESCRIBE_ENUM(TNTType, Circle, Line)

/// The brick that blows up, in a circle or along a line.
class CarConfig_TNT : public CarSkillConfig {
public:
    void Describe(Fields& fields) override;

    TNTType mTntType = TNTType::Circle;
    /// The circle's radius.
    float mAttackArea = 0;
    /// A line blast sweeps a box of this size along `mTNTDirType`; with `mIsOneDir` it spares what lies behind.
    Vec2 mAttackVec;
    Vec2 mTNTDirType;
    bool mIsOneDir = false;
    Template mHitEffect;
    float mHitScale = 0;
    /// From the effect to the blast.
    float mDealyDestory = 0.2f;
};

/// The brick that ices its neighbours.
class CarConfig_BoLiProp : public CarSkillConfig {
public:
    void Describe(Fields& fields) override;

    float mAttackArea = 0;
    float mDealyAttackTime = 0;
    Template mHitEffectObj;
    float mHitScale = 0;
};

/// Raises the car's `ChainCount` or `PullForce`.
class CarConfig_Attribute : public CarSkillConfig {
public:
    void Describe(Fields& fields) override;

    AttributeType mAtributeType{};
    float mAtributeValue = 0;
};

}  // namespace keld
