#pragma once

// How far the player has come in the funds and the battle pass.

#include <cstdint>
#include <string>

#include "config/ConfigEnums.h"

namespace keld::GameFunction {

/// Whether the step's free reward has been taken.
bool JudgeIsGetFundFreeReward(FundsType type, const std::string& uniqID);

/// Whether the step's advanced track is bought and its reward taken.
bool JudgeIsGetFundAdvanceReward(FundsType type, const std::string& uniqID);

/// Whether the advanced track that the step belongs to is bought.
bool IsFundBought(FundsType type, const std::string& uniqID);

/// Whether the player has reached the step. Battle-pass steps add up: each needs the score of all before it too.
bool JudgeIsEnoughConditionalFreeFundReward(FundsType type, const std::string& uniqID);

/// The manor's total level; 0 while the talent tree stands in for the manor.
int64_t GetMontorLevel();

/// The number that the fund's steps are measured against; -1 for an unknown fund.
int64_t GetCurFinishedConditional(FundsType type);

}  // namespace keld::GameFunction
