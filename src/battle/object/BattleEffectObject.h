#pragma once

#include "battle/object/BattleBaseObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "engine/assets/Template.h"

namespace keld {

enum class EffectUnitType { NONE, COMMON, BOX, ITEM, TURRET, SPIRIT, MYSTICAL_TREASURE, REWARD_ITEM, EXP };

/// A short-lived visual: a hit flash, a blast, a heal.
class BattleEffectObjectData : public BattleBaseObjectData {
public:
    void Init() override;
    void BattleUpdate(float dt) override;
    /// One step of its life, once the appear delay has passed.
    virtual void UpdateAI(float dt);
    /// Its view's node has been made.
    virtual void BindNode(Node& /*node*/) {}

    float mBattleEffectTimer = 0;
    /// Seconds of battle time that it shows.
    float mNeedDisappearTime = 3;
    float mAppearDelayTimer = 0;
    std::string mEffectId;
    /// The state of a pick-up (battle/effects): whether it waits to be fetched or called back, and whether it is.
    bool mIsNeedReturn = false, mIsNeedGet = false, mIsReturning = false;
    EffectUnitType mEffectType = EffectUnitType::COMMON;
    /// Slots that pick-ups may take.
    int mPosId = 0, mSpiritPosId = 0;
};

/// On the root of an effect's template whose look is over well before the usual three seconds, so that the hundreds of
/// hits in a crowd do not linger unseen.
class BattleEffectLife : public Component {
public:
    void Describe(Fields& fields) override { FIELD(mNeedDisappearTime); }

    float mNeedDisappearTime = 1;
};

/// A small visual that drifts and shrinks away.
class BattleParticleObjectData : public BattleEffectObjectData {
public:
    void Init() override;
    void UpdateAI(float dt) override;

    float mCurMoveDir = 0;
    float mCurMoveSpeed = 0;
    float mCurBubbleScale = 0;
    float mCurScaleSpeed = 1;
    /// Grows to `mTargetScale` before it shrinks.
    bool mNeedAppear = false;
    float mTargetScale = 0;
};

/// The view of an effect. Its `InitBy...` calls make the data half too, of the record that the type asks for (a
/// pick-up for the types other than `COMMON`); they give false, and make nothing, without a template, a level or a
/// record of that type.
class BattleEffectObjectUnit : public BattleBaseObjectUnit {
public:
    bool InitByEffectObj(const Template& look, float angle, float scale, bool isPool,
                         EffectUnitType type = EffectUnitType::COMMON);
    bool InitByEffectName(const std::string& name, float angle, float scale,
                          EffectUnitType type = EffectUnitType::COMMON);
    void BattleUpdate(float dt) override;

    BattleEffectObjectData& Effect() const { return static_cast<BattleEffectObjectData&>(*mBaseObjectData); }

protected:
    /// With a `root` the effect lies under it and is not advanced by the controller.
    bool Build(const std::shared_ptr<BattleEffectObjectData>& data, const Template& look, float angle, float scale,
               bool isPool, Node* root, EffectUnitType type);
};

/// The view of a particle.
class BattleParticleObjectUnit : public BattleEffectObjectUnit {
public:
    bool InitByEffectName(const std::string& name, float angle, float scale, Node* root = nullptr);

    BattleParticleObjectData& Particle() const { return static_cast<BattleParticleObjectData&>(*mBaseObjectData); }
};

}  // namespace keld
