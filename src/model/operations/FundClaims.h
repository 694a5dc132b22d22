#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigEnums.h"
#include "model/operations/Result.h"

namespace keld::ApiHelper {

void BuyFund(const std::string& shopFundID, FundsType fundsType, const GoodsCallback& callBack = {});
/// Claims every free reward of the fund that is due, whichever step `uniqID` was tapped.
void RecieveFreeFund(FundsType fundsType, const std::string& uniqID, const GoodsCallback& callBack = {});
/// Claims every buyer's reward of the fund that is due, whichever step `uniqID` was tapped.
void RecieveAdvanceFund(FundsType fundsType, const std::string& uniqID, const GoodsCallback& callBack = {});
/// Buys battle-pass score with diamonds.
void BuyFundScore(int64_t score, const ResultCallback& callBack = {});

}  // namespace keld::ApiHelper
