/*
 * Works out what a chapter run earns and then pays it. Of reads the chapter's reward row, checks
 * its lists and gathers two sums at their written counts: the goods of the first pass and those of
 * the levels reached. Grant scales each entry by the factor that fits its type and id, and hands
 * it to UpdateGoods. VIP state and remote coefficients are read in Grant, so they count as they
 * stand at payout, while the multiplier is fixed when the object is made.
 */
#include "model/operations/ChapterRewards.h"

#include <algorithm>

#include "app/core/ConstantGoods.h"
#include "app/remote/RemoteConfigLoader.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Math.h"
#include "model/operations/Steps.h"
#include "model/rules/shop/Vip.h"

namespace keld::ApiHelper {

namespace {

// An id without a Props row gives None, so it gets no factor on account of its type.
PropType TypeOf(const std::string& propID) {
    const auto* prop = StaticDataInterface::Props().GetProps(propID);
    return prop ? static_cast<PropType>(prop->Type) : PropType::None;
}

// Keeps one entry per id. A repeat adds its count to the entry already there, which keeps its own
// type: 10 and then 15 of the same id become one entry of 25.
void AddUp(GoodsList& sums, const GoodsInfo& entry) {
    const auto sum = std::ranges::find(sums, entry.ID, &GoodsInfo::ID);
    if (sum == sums.end()) {
        sums.push_back(entry);
    } else {
        sum->count += entry.count;
    }
}

GoodsInfo Scaled(GoodsInfo entry, std::optional<float> factor) {
    // Without a factor the count stays an exact integer and skips the trip through float.
    if (factor) entry.count = Truncate<int64_t>(static_cast<float>(entry.count) * *factor);
    return entry;
}

void LogRemoteCoefficients(int chapterID) {
    const auto& remote = RemoteConfigLoader::Instance()->mRemoteConfigLevelReward;
    LogDebug("远程修改奖励系数关卡{0}：{1}——{2}——{3}——{4}--{5}--{6}--{7}", chapterID, remote.GetRewardGold(chapterID),
             remote.GetRewardDiamond(chapterID), remote.GetRewardCard(chapterID), remote.GetRewardCardSilver(chapterID),
             remote.GetRewardEquipSilver(chapterID), remote.GetRewardParts(chapterID),
             remote.GetRewardPowerStone(chapterID));
}

// The result is a share to be added to a factor, not a factor itself: 0.25 means a quarter more.
// Zero, for ids that have no coefficient, leaves the factor as it was.
float RemoteBonus(const std::string& propID, int chapterID) {
    const auto& remote = RemoteConfigLoader::Instance()->mRemoteConfigLevelReward;
    if (propID == Constant::Gold_ID) return remote.GetRewardGold(chapterID);
    if (propID == Constant::Diamond_ID) return remote.GetRewardDiamond(chapterID);
    if (propID == "CardSilverKey") return remote.GetRewardCardSilver(chapterID);
    if (propID == "EquipSilverKey") return remote.GetRewardEquipSilver(chapterID);
    if (propID == Constant::Car_ID) return remote.GetRewardParts(chapterID);
    if (propID == Constant::EquipStrength_ID) return remote.GetRewardPowerStone(chapterID);
    return 0.0f;
}

}  // namespace

std::optional<ChapterRewards> ChapterRewards::Of(int chapterID, int levelID, size_t levelIndex, float multReward) {
    const auto* row = StaticDataInterface::ChapterReward().GetChapterRewardData(chapterID);
    if (!row) return std::nullopt;
    const RewardColumns firstPass{row->FirstPassRewardTypes, row->FirstPassRewardIDs, row->FirstPassRewardCounts};
    const GoodsList perLevel =
        RewardColumns{row->LevelRewardTypes, row->LevelRewardIDs, row->LevelRewardCounts}.AsWritten();
    const bool hasAdExtra = RemoteConfigLoader::Instance()->mRemoteConfigChapterReward.GetIsOpenChapterExtraReward();
    const std::vector<float>& rates = hasAdExtra ? row->LevelOnceRewardCounts2 : row->LevelOnceRewardCounts;
    const size_t rateCount = row->LevelOnceRewardTypes.size();
    // levelIndex counts from zero, so index 2 pays the first three entries. A chapter without
    // level rewards takes none, and the size check below then holds for any index.
    const size_t levelCount = row->LevelRewardTypes.empty() ? 0 : levelIndex + 1;
    // All lists are checked before anything is built, so the loops below can index freely. The
    // per-level list may be longer than the run needs, and of the two rate lists just the chosen
    // one has to be long enough.
    if (!firstPass.IsComplete() || perLevel.size() < levelCount || rates.size() < rateCount ||
        row->LevelOnceRewardIDs.size() < rateCount) {
        return std::nullopt;
    }

    ChapterRewards rewards(chapterID, multReward);
    rewards.mFirstPass = firstPass.AsWritten();
    for (size_t i = 0; i < levelCount; ++i) AddUp(rewards.mLevels, perLevel[i]);
    for (size_t i = 0; i < rateCount; ++i) {
        // These goods grow with levelID, not levelIndex: a rate of 1.5 at levelID 4 gives 6. They
        // join the level sums, so an id found in both lists becomes one entry and is scaled once.
        AddUp(rewards.mLevels, {static_cast<GoodsType>(row->LevelOnceRewardTypes[i]), row->LevelOnceRewardIDs[i],
                                Truncate<int64_t>(rates[i] * static_cast<float>(levelID))});
    }
    return rewards;
}

// Each entry is granted on its own because its factor depends on its id; the results are merged at
// the end. The object keeps no mark of having paid, so the caller must call this once per run.
GoodsList ChapterRewards::Grant(bool isFirstPass, PropPosType position) const {
    const std::string subPos = std::to_string(mChapterID);
    GoodsList granted;
    if (isFirstPass) {
        for (const GoodsInfo& entry : mFirstPass) {
            Append(granted, UpdateGoods(Scaled(entry, FirstPassFactor(entry.ID)), ShowRewardEffectType::Fly, {},
                                        position, subPos));
        }
    }
    LogRemoteCoefficients(mChapterID);
    for (const GoodsInfo& entry : mLevels) {
        Append(granted,
               UpdateGoods(Scaled(entry, LevelFactor(entry.ID)), ShowRewardEffectType::None, {}, position, subPos));
    }
    return GetCaluteGoodInfos(granted);
}

// Bonuses add up and do not compound. With a multiplier of 0.5 and a VIP share of 0.25 the factor
// for gold is 1.75, so 100 gold becomes 175; another prop gets 1.5.
std::optional<float> ChapterRewards::FirstPassFactor(const std::string& id) const {
    if (TypeOf(id) != PropType::Prop) return std::nullopt;
    const bool hasVipBonus = id == Constant::Gold_ID && GameFunction::HasVipEntry(VipEntryType::MultGoldReawrd);
    return 1.0f + mMultReward +
           (hasVipBonus ? StaticDataInterface::Configs().GetFloatDataById("VipChapterGoldRewardPct") : 0.0f);
}

std::optional<float> ChapterRewards::LevelFactor(const std::string& id) const {
    // A prop takes the first-pass factor plus its remote share, so 1.75 and 0.25 give 2.0. Skills
    // and the random skill fall through to the card coefficient alone, without the multiplier or
    // the VIP share.
    if (const std::optional<float> factor = FirstPassFactor(id)) return *factor + RemoteBonus(id, mChapterID);
    if (TypeOf(id) == PropType::Skill || id == Constant::RandomSkill_ID)
        return 1.0f + RemoteConfigLoader::Instance()->mRemoteConfigLevelReward.GetRewardCard(mChapterID);
    return std::nullopt;
}

}  // namespace keld::ApiHelper
