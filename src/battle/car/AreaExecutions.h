#pragma once

// The skills that need no aim: those of the special bricks, which act around "startPos", and the car's boosts.

#include "battle/car/BrickEffects.h"
#include "battle/car/CarSkillExecution.h"

namespace keld {

class BulletSpecialMove;

/// Blasts the bricks in a circle or along a line away from its own, which it uses up.
class BattleTNTExecution : public CarSkillOf<CarConfig_TNT> {
private:
    void Release() override;
    BrickList BricksInLine(Vec2 center) const;
    void Deal(const BrickList& bricks) const;
};

/// Sends shells to different bricks nearby, and knocks loose those around each burst.
class BattleYanHuaExecution : public CarSkillOf<CarConfig_YanHua> {
private:
    void Release() override;
    void ExecuteUpdate(float dt) override;
    void OnActiveTimeOver() override;
    void Fire(const YanHuaCommonConfig& shell);
    void MoveCallBack(BulletSpecialMove& mover, const YanHuaCommonConfig& shell);
    void EndShow();

    Vec3 mStartPos;
    /// The source, and the bricks that shells have picked.
    BrickList mChosenBricks;
    size_t mHaveFinishedCount = 0;
    bool mIsShowOver = false;
};

/// Turns the bricks around its own to ice.
class BattleBoliPropExecution : public CarSkillOf<CarConfig_BoLiProp> {
private:
    void Release() override;
};

/// Gives the car more chains or more pull.
class BattleAttributeExecution : public CarSkillOf<CarConfig_Attribute> {
private:
    void Release() override;
};

}  // namespace keld
