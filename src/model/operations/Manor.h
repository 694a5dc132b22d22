#pragma once

#include "config/ConfigEnums.h"
#include "model/operations/Result.h"

namespace keld::ApiHelper {

void ManorStrengthUp(ManorStrengthType manorStrengthType, const ResultCallback& callBack = {});
/// Raises the stage once the strengths have filled it. Refuses silently, so it can be tried after every raise.
void ManorStageUp(const ResultCallback& callBack = {});
/// Raises the buildings that belong to the current stage.
void UnlockOrUpBuild();
/// Grants the reward of the manor's total level; to be called once after every raise.
void ManorStrengthAllLvPropReward(const GoodsCallback& callBack = {});

}  // namespace keld::ApiHelper
