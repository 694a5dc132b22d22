#pragma once

#include <limits>

#include "battle/ai/BattleBaseAI.h"

namespace keld {

struct Static_BrickProp_t;

/// The hero stands and fires volleys, one shot for each of the nearest enemies, and casts the props queued for him.
class BattleHeroAI : public BattleBaseAI {
public:
    using BattleBaseAI::BattleBaseAI;

    void BattleUpdate(float dt) override;
    /// The enemies in range, nearest along x first.
    UnitList GetWillLockOnTargets(float range) const;
    /// A prop skill has finished: the volley that it interrupted is dropped, and the next comes early.
    void FinishedCallBack();

private:
    /// A timer with this value is due at once.
    static constexpr float kDue = std::numeric_limits<float>::max();

    void CastProp(const Static_BrickProp_t& prop);
    void UpdateVolleyClock(float dt);
    /// One step of the running volley.
    void NoNormalAttack(float dt);
    void Shoot(const UnitPtr& target, const std::string& skillId);
    void EndVolley();

    /// Seconds since the last volley, and since its last shot.
    float mIntervalTime = kDue;
    float mIntervalOnceTime = kDue;
    /// A volley is running.
    bool mIsExcuteNormal = false;
    /// No prop skill is running.
    bool mIsFinishedSkill = true;
    std::vector<std::weak_ptr<BattleUnitObjectData>> mLockEnemyUnitObjectData;
    int mOnceBulletCount = 0;
    int mExcuteIndex = 0;
};

}  // namespace keld
