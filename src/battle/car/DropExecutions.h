#pragma once

// The car skills that drop things on the wall: the first at the tapped "x", the others anywhere above it.

#include "battle/car/CarSkillExecution.h"

namespace keld {

class DaoDanProp;

/// Drops rocks, which act by their weight alone.
class BattleYunShiExecution : public CarSkillOf<CarConfig_YunShi> {
private:
    void Release() override;
    void Drop(const YunShiCommonConfig& meteor, bool isFirst);
};

/// Drops missiles, which knock loose the bricks around the first one they touch.
class BattleDaoDanExecution : public CarSkillOf<CarConfig_DaoDan> {
private:
    void Release() override;
    void Drop(const DaoDanCommonConfig& missile, bool isFirst);
    void CallBack(DaoDanProp& prop, const DaoDanCommonConfig& missile);
};

}  // namespace keld
