/*
 * Answers whether a fund step is bought, reached or claimed, from the config rows and the player's
 * record, and changes neither. Purchases are looked up by shop ID, claims by step ID. A step is
 * reached when the number from GetCurFinishedConditional, less what earlier Score steps use up,
 * meets the step's own threshold.
 */
#include "model/rules/shop/Funds.h"

#include "app/core/ConstantGoods.h"
#include "config/ShopTables.h"
#include "model/record/UserModel.h"
#include "model/rules/stats/GrowthStats.h"

namespace keld::GameFunction {

namespace {

const StaticShopFunds& FundTable() { return StaticDataInterface::ShopFunds(); }

/// A step claimed while the fund's other variant was in force counts as claimed in this one.
const FundsInfo* FindClaims(FundsType type, const std::string& uniqID) {
    const auto* steps = UserModel::Instance().mFundsInfoDic.Find(type);
    if (!steps) return nullptr;
    if (const FundsInfo* own = steps->Find(uniqID)) return own;
    const std::string twinID = FundTable().GetChangeUniqID(uniqID, static_cast<int>(type));
    return twinID.empty() ? nullptr : steps->Find(twinID);
}

// Adds up thresholds in the table's list order, so that order decides what a step costs in total.
// With thresholds 10, 20 and 30 the third step gets 30 here and is reached at a score of 60. An ID
// that is not in the list gets the sum of all steps.
int64_t ScoreOfEarlierSteps(const std::string& uniqID) {
    int64_t score = 0;
    for (const auto* step : FundTable().GetShopFundListByFundType(static_cast<int>(FundsType::Score))) {
        if (step->UniqID == uniqID) break;
        score += step->UnlockConditional;
    }
    return score;
}

}  // namespace

bool JudgeIsGetFundFreeReward(FundsType type, const std::string& uniqID) {
    const FundsInfo* claims = FindClaims(type, uniqID);
    return claims && claims->isGetFreeReward;
}

bool JudgeIsGetFundAdvanceReward(FundsType type, const std::string& uniqID) {
    // A claim flag on record does not count by itself: without the purchase the answer is false.
    if (!IsFundBought(type, uniqID)) return false;
    const FundsInfo* claims = FindClaims(type, uniqID);
    return claims && claims->isGetAdvancedReward;
}

bool IsFundBought(FundsType type, const std::string& uniqID) {
    const auto* step = FundTable().GetShopFunds(uniqID);
    if (!step) return false;
    // Every variant of these two funds is recorded under the product of the first.
    const bool hasVariants = type == FundsType::Chapter || type == FundsType::Talent;
    const std::string firstID = hasVariants ? FundTable().GetShopIDByFundType(static_cast<int>(type)) : "";
    // An empty first ID falls back to the step's own product.
    return UserModel::Instance().mBuyFundsDic.Contains(firstID.empty() ? step->ShopID : firstID);
}

bool JudgeIsEnoughConditionalFreeFundReward(FundsType type, const std::string& uniqID) {
    const auto* step = FundTable().GetShopFunds(uniqID);
    if (!step) return false;
    const int64_t used = type == FundsType::Score ? ScoreOfEarlierSteps(uniqID) : 0;
    return GetCurFinishedConditional(type) - used >= step->UnlockConditional;
}

int64_t GetMontorLevel() { return IsTalentTreeInUse() ? 0 : UserModel::Instance().ManorTotalLevel(); }

int64_t GetCurFinishedConditional(FundsType type) {
    const UserModel& user = UserModel::Instance();
    switch (type) {
        case FundsType::Talent: return GetMontorLevel();
        case FundsType::Chapter: return user.mChapterID;
        case FundsType::Score: return user.PropCount(Constant::TaskScore);
        case FundsType::Ad: return user.mWatchAdCount;
        // Lies below any threshold of zero or more, so such steps of an unlisted fund count as not
        // reached.
        default: return -1;
    }
}

}  // namespace keld::GameFunction
