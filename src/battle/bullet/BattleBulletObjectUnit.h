#pragma once

#include "battle/bullet/BattleBulletObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"

namespace keld {

/// The view half of a bullet, and the way in which bullets are made.
class BattleBulletObjectUnit : public BattleBaseObjectUnit {
public:
    /// A registered bullet at the origin. The caller gives it its side, creator, target and place, and adds it with
    /// `BattleStage::AddBattleUnit`. Null without a look or a level.
    static std::shared_ptr<BattleBulletObjectUnit> Create(HurtPtr hurt, const BulletConfigPtr& record,
                                                          const CommonSkillPtr& skill, float direction,
                                                          const Bag& parameters = {});

    void BattleUpdate(float dt) override;
    void Present() override;

    BattleBulletObjectData& Bullet() const { return static_cast<BattleBulletObjectData&>(*mBaseObjectData); }

private:
    bool InitByConfig(const BulletConfigPtr& record, const CommonSkillPtr& skill, float direction,
                      const Bag& parameters);
    void ShowRotation();

    HurtPtr mBattleHurtData;
};

}  // namespace keld
