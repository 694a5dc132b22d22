/*
 * Works out what a span of idle seconds pays, from the current chapter's hourly rates and a remote
 * bonus for that chapter. Each kind of reward is a constant that points at its rate and its bonus
 * getter, so one formula serves all five. The VIP multiplier is applied only in the combined list,
 * not in the single rewards. The seconds are taken as given: a caller that wants the limit must
 * apply GetOnHookMaxTime, which is in hours.
 */
#include "model/rules/rewards/IdleRewards.h"

#include "app/core/ConstantGoods.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/util/DateTime.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/rewards/Rewards.h"
#include "model/rules/shop/Vip.h"

namespace keld::GameFunction {

namespace {

/// One of the five things that idle time pays.
struct IdleKind {
    const char* propID;
    // Member pointers let Amount read the right column and call the right getter without a branch
    // for each kind.
    float Static_ChapterReward_t::*hourlyRate;
    float (RemoteConfigLevelReward::*remoteBonus)(int chapterID) const;
    const char* logLine;
};

using Row = Static_ChapterReward_t;
using Remote = RemoteConfigLevelReward;

constexpr IdleKind kGold{Constant::Gold_ID, &Row::HookGold, &Remote::GetRewardGold, "远程修改挂机奖励金币系数{0}：{1}"};
constexpr IdleKind kDiamond{Constant::Diamond_ID, &Row::HookDiamond, &Remote::GetRewardDiamond,
                            "远程修改挂机奖励钻石系数{0}：{1}"};
constexpr IdleKind kCarPiece{Constant::Car_ID, &Row::HookCarPiece, &Remote::GetRewardParts,
                             "远程修改挂机奖励汽车碎片系数{0}：{1}"};
constexpr IdleKind kSkillCard{Constant::RandomSkill_ID, &Row::HookCard, &Remote::GetRewardCard,
                              "远程修改挂机奖励技能碎片系数{0}：{1}"};
constexpr IdleKind kEquipStrength{Constant::EquipStrength_ID, &Row::HookEquipStrength, &Remote::GetRewardPowerStone,
                                  "远程修改挂机奖励强化石系数{0}：{1}"};

int64_t Amount(const IdleKind& kind, int64_t seconds) {
    const Row* row = CurrentChapterRewardRow();
    // A chapter without a reward row pays 0, so the entry is still built.
    if (!row) return 0;
    const int chapterID = UserModel::Instance().mChapterID;
    const float bonus = (RemoteConfigLoader::Instance()->mRemoteConfigLevelReward.*kind.remoteBonus)(chapterID);
    LogDebug(fmt::runtime(kind.logLine), chapterID, bonus);
    // The bonus is a fraction on top of the full rate: 60 per hour for 1800 seconds with a bonus
    // of 0.5 gives 30 * 1.5 = 45. What is left after the point is dropped.
    return TruncToLong(row->*kind.hourlyRate * static_cast<float>(seconds) / kSecondsPerMinute / kMinutesPerHour *
                       (bonus + 1.0f));
}

std::optional<GoodsInfo> Reward(const IdleKind& kind, int64_t seconds) {
    // GetGoodsInfo calls back into this file for props that pay idle minutes, so `propID` must not
    // name one of those, or the calls would never end.
    return GetGoodsInfo(GoodsType::Props, kind.propID, Amount(kind, seconds));
}

}  // namespace

float GetOnHookMaxTime() {
    const StaticConfig& configs = StaticDataInterface::Configs();
    const float vipHours = HasVipEntry(VipEntryType::HangUpTime) ? configs.GetFloatDataById("VipHangUpTimes") : 0;
    return configs.GetFloatDataById("TimeGoldMaxTime") + vipHours;
}

GoodsList GetAllOnHookGoldReward(int64_t seconds) {
    GoodsList rewards;
    for (const auto& reward :
         {GetOnHookGoldReward(seconds), GetOnHookDiamondReward(seconds), GetOnHookCarPieceReward(seconds),
          std::optional(GetOnHookSkillCardReward(seconds)), GetOnHookEquipStrengthReward(seconds)}) {
        if (reward) rewards.push_back(*reward);
    }
    if (HasVipEntry(VipEntryType::HangUpMultReward)) {
        const float multiplier = StaticDataInterface::Configs().GetFloatDataById("VipHangUpMultReward");
        // This truncates a second time, after Amount: a count of 3 at a multiplier of 1.5 becomes
        // 4.
        for (GoodsInfo& reward : rewards) reward.count = TruncToLong(multiplier * static_cast<float>(reward.count));
    }
    return rewards;
}

std::optional<GoodsInfo> GetOnHookGoldReward(int64_t seconds) { return Reward(kGold, seconds); }
std::optional<GoodsInfo> GetOnHookDiamondReward(int64_t seconds) { return Reward(kDiamond, seconds); }
std::optional<GoodsInfo> GetOnHookCarPieceReward(int64_t seconds) { return Reward(kCarPiece, seconds); }
std::optional<GoodsInfo> GetOnHookEquipStrengthReward(int64_t seconds) { return Reward(kEquipStrength, seconds); }

GoodsInfo GetOnHookSkillCardReward(int64_t seconds) {
    // Built directly, without a table lookup, so there is always an entry whose count Rewards.cpp
    // can read.
    return GoodsInfo::OfProp(kSkillCard.propID, Amount(kSkillCard, seconds));
}

}  // namespace keld::GameFunction
