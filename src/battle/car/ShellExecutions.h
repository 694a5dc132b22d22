#pragma once

// The car skills that shoot from the car at the tapped "moveTargetPos".

#include "battle/car/BrickEffects.h"
#include "battle/car/CarSkillExecution.h"

namespace keld {

class BulletSpecialMove;

/// Fires bullets, each of which knocks loose the first brick in its way.
class BattleJiGuanQiangExecution : public CarSkillOf<CarConfig_JiGuanQiang> {
private:
    void Release() override;
    void Fire(const JiGuanQiangCommonConfig& bullet, Vec3 target);
    static void CallBack(BulletSpecialMove& mover, const Node& hit, const JiGuanQiangCommonConfig& bullet);
};

/// Fires shells that act on the bricks around the point where they arrive, and may release smaller ones there.
class BurstingShellExecution : public CarSkillOf<CarVolleyConfig<PaoDanCommonConfig>> {
protected:
    explicit BurstingShellExecution(void (*effect)(IBrick&)) : mEffect(effect) {}

private:
    void Release() override;
    /// Null when the shell cannot be made.
    Node* Fly(const PaoDanCommonConfig& shell, Vec3 from, Vec2 target);
    void MoveCallBack(BulletSpecialMove& mover, const PaoDanCommonConfig& shell);

    void (*mEffect)(IBrick&);
};

/// The cannon.
class BattlePaoDanExecution : public BurstingShellExecution {
public:
    BattlePaoDanExecution() : BurstingShellExecution(KnockLoose) {}
};

/// The glass skill.
class BattleBoLiExecution : public BurstingShellExecution {
public:
    BattleBoLiExecution() : BurstingShellExecution(TurnToIce) {}
};

/// Fires shells that open holes, which pull at the bricks around them for a while.
class BattleBlackHoleExecution : public CarSkillOf<CarConfig_BlcakHole> {
private:
    void Release() override;
    void OnActiveTimeOver() override;
    void Fire(const BlcakHoleCommonConfig& shell, Vec3 target);
    void MoveCallBack(BulletSpecialMove& mover, const BlcakHoleCommonConfig& shell);
    /// Frees the bricks of all its holes.
    void DestoryCallBack();

    BrickList mFactorBrickCtrs;
};

}  // namespace keld
