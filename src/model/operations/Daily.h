#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigEnums.h"
#include "model/operations/Result.h"
#include "model/record/RecordTypes.h"

namespace keld::ApiHelper {

void SignIn(const GoodsCallback& callBack = {});
/// Claims a finished challenge task. Its points are granted but left out of the answer.
void ReceiveChallengeTaskReward(const std::string& taskID, const GoodsCallback& callBack = {});
/// Claims a reward for collected challenge points. Whether it was taken before is the screen's to check.
void ReceiveChallengeTaskRoundReward(const std::string& taskRewardID, const GoodsCallback& callBack = {});
/// Grants `multiple` times the idle reward of `time` seconds and restarts the idle clock.
/// The ad claim costs stamina, and answers nobody when that cannot be paid.
void RececiveOnHookReward(int multiple, int64_t time, GoodRuleType goodRuleType, const GoodsCallback& callBack = {});
/// Takes the daily stamina offer: free, after an ad, or in exchange for another prop.
void RecieveCommomPropReward(AdRewardType adRewardType, RewardRecieveType rewardRecieveType,
                             const GoodsCallback& callBack = {});
/// Removes a car event; choice 1 spends an event point. The screen grants the reward.
void ExectTrainEvent(int64_t eventUID, int selectIndex, bool isAds, const ResultCallback& callBack = {});
void AddTrainAdsTimes(int times);

}  // namespace keld::ApiHelper
