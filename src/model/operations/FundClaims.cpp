/*
 * Sells the funds, pays out their free and advanced rewards and exchanges diamonds for score. Both
 * claim functions go through ClaimDueSteps, which differs by Track in the test for a due step, the
 * reward columns, the mark left in UserModel and the place reported. It collects and checks the
 * due steps first, then marks them and grants their rewards as one merged list. BuyFund leaves
 * payment and answer to Purchase once its own checks have passed.
 */
#include "model/operations/FundClaims.h"

#include <fmt/format.h>

#include "app/core/ConstantGoods.h"
#include "app/core/DataConstant.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/core/Math.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/RedDots.h"

namespace keld::ApiHelper {

namespace {

enum class Track { Free, Advanced };

/// Where a claim is reported; the conditions of the claimed steps follow the prefix.
struct Place {
    // Together the two fields tell a claim's fund and track apart in reports, so a new kind of
    // fund needs a case in PlaceOf for both tracks.
    PropPosType position;
    const char* prefix;
};

Place PlaceOf(FundsType type, Track track) {
    using enum PropPosType;
    const bool isFree = track == Track::Free;
    switch (type) {
        case FundsType::Talent:
            return isFree ? Place{talent_fund_free, "talent_founds_free_"}
                          : Place{talent_fund_advance, "talent_founds_advance_"};
        case FundsType::Chapter:
            return isFree ? Place{chapter_fund_free, "chapter_founds_free_"}
                          : Place{chapter_fund_advance, "chapter_founds_advance_"};
        case FundsType::Score:
            return isFree ? Place{battle_pass_free, "battle_pass_free_"}
                          : Place{battle_pass_advance, "battle_pass_advance_"};
        case FundsType::Ad:
            return isFree ? Place{ad_fund_free, "ad_founds_free_"} : Place{ad_fund_advance, "ad_founds_advance_"};
        default: return {talent_fund_free, ""};
    }
}

/// Where the fund of a kind is bought.
const char* PurchasePositionOf(FundsType type) {
    switch (type) {
        case FundsType::Talent: return DataConstant::PurchasePosition_TalentPass;
        case FundsType::Chapter: return DataConstant::PurchasePosition_ChapterPass;
        case FundsType::Score: return DataConstant::PurchasePosition_BattlePass;
        case FundsType::Ad: return DataConstant::PurchasePosition_AdPass;
        default: return DataConstant::PurchasePosition_Shop;
    }
}

// The check and the payout in ClaimDueSteps both choose their columns here, so they read the same
// lists.
RewardColumns RewardsOf(const Static_ShopFunds_t& step, Track track) {
    if (track == Track::Free) return {step.FreeRewardTypes, step.FreeRewardIDs, step.FreeRewardCounts};
    return {step.AdvancedRewardTypes, step.AdvancedRewardIDs, step.AdvancedRewardCounts};
}

void ClaimDueSteps(FundsType type, Track track, const GoodsCallback& callBack) {
    const auto isDue =
        track == Track::Free ? GameFunction::JudgeIsCanGetFreeFundReward : GameFunction::JudgeIsCanGetAdvamceFundReward;
    Rows<Static_ShopFunds_t> due;
    // This first pass changes nothing. One incomplete row refuses the whole claim, and since no
    // step has been marked yet, the other due steps stay claimable.
    for (const auto* step : StaticDataInterface::ShopFunds().GetShopFundListByFundType(static_cast<int>(type))) {
        if (!isDue(type, step->UniqID)) continue;
        if (!RewardsOf(*step, track).IsComplete()) return RefuseBadRow(callBack, "ShopFunds", step->UniqID);
        due.push_back(step);
    }
    if (due.empty()) return Refuse(callBack, "No rewards available");

    GoodsList rewards;
    std::vector<int> conditions;
    for (const auto* step : due) {
        Append(rewards, RewardsOf(*step, track).Built());
        // The conditions are gathered in list order for the report: free talent steps with
        // conditions 5, 10 and 15 are reported as talent_founds_free_5_10_15.
        conditions.push_back(step->UnlockConditional);
        if (track == Track::Free) {
            UserModel::Instance().RecieveFreeFund(type, step->UniqID);
        } else {
            UserModel::Instance().RecieveAdvanceFund(type, step->UniqID);
        }
    }
    // Steps often pay the same goods, so they are merged before the grant. The player then gets
    // one entry per good, and the callback receives the same list that was granted.
    rewards = GetCaluteGoodInfos(rewards);
    const Place place = PlaceOf(type, track);
    Grant(rewards, place.position, fmt::format("{}{}", place.prefix, fmt::join(conditions, "_")));
    Done(callBack, rewards);
}

}  // namespace

void BuyFund(const std::string& shopFundID, FundsType fundsType, const GoodsCallback& callBack) {
    // A fund can be bought once; its id in mBuyFundsDic is the sign that it already was.
    if (UserModel::Instance().mBuyFundsDic.Contains(shopFundID)) return Refuse(callBack, "Sold Out");
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(shopFundID);
    if (!gift) return RefuseBadRow(callBack, "ShopGift", shopFundID);
    // The callback is passed on, so from here Purchase is responsible for the answer.
    Purchase(*gift, PurchasePositionOf(fundsType), callBack);
}

void RecieveFreeFund(FundsType fundsType, const std::string&, const GoodsCallback& callBack) {
    ClaimDueSteps(fundsType, Track::Free, callBack);
}

void RecieveAdvanceFund(FundsType fundsType, const std::string&, const GoodsCallback& callBack) {
    ClaimDueSteps(fundsType, Track::Advanced, callBack);
}

void BuyFundScore(int64_t score, const ResultCallback& callBack) {
    // The rate is the number of diamonds per point of score: at 0.5, a score of 200 costs 100
    // diamonds.
    const auto cost = Truncate<int64_t>(StaticDataInterface::Configs().GetFloatDataById("TaskScoreExchangeRate") *
                                        static_cast<float>(score));
    // A negative score would make the cost negative too and turn the exchange around, so it is
    // refused before anything is paid.
    if (score < 0 || !CanPay(Constant::Diamond_ID, cost)) return Refuse(callBack);
    Pay(Constant::Diamond_ID, cost, PropPosType::convert_diamond_into_taskscore);
    UpdateProps(Constant::TaskScore, score);
    Done(callBack);
}

}  // namespace keld::ApiHelper
