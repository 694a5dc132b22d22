/*
 * Works out fund progress under two rules. In the battle pass each row uses up its own share of
 * one score, while in the other funds a row's condition is a threshold for the whole measure.
 * Nothing is cached: each call reads the player's state afresh and relies on the order of the rows
 * it is given.
 */
#include "ui/shop/funds/FundProgress.h"

#include "app/core/ConstantGoods.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/core/Math.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld::FundProgress {

FundRows RowsOf(FundsType kind) {
    return StaticDataInterface::ShopFunds().GetShopFundListByFundType(static_cast<int>(kind));
}

std::string ShopIDOf(FundsType kind, const FundRows& rows) {
    if (kind == FundsType::Talent || kind == FundsType::Chapter) {
        std::string first = StaticDataInterface::ShopFunds().GetShopIDByFundType(static_cast<int>(kind));
        if (!first.empty()) return first;
    }
    return rows.empty() ? "" : rows.front()->ShopID;
}

bool IsBought(const std::string& shopID) { return UserModel::Instance().mBuyFundsDic.Contains(shopID); }

int64_t OfRow(FundsType kind, const FundRows& rows, size_t index) {
    int64_t progress = GameFunction::GetCurFinishedConditional(kind);
    if (kind != FundsType::Score) return progress;
    // With tiers of 100, 150 and 200 and a score of 180, row 1 has 80 and row 2 has -70. A
    // negative result means that the earlier tiers are not yet paid for.
    for (size_t i = 0; i < index && i < rows.size(); ++i) progress -= rows[i]->UnlockConditional;
    return progress;
}

size_t ReachedRows(FundsType kind, const FundRows& rows) {
    int64_t progress = GameFunction::GetCurFinishedConditional(kind);
    size_t reached = 0;
    for (const auto* row : rows) {
        // Counting ends at the first row missed. In the pass, 180 points against tiers of 100 and
        // 150 reach one row, because only 80 are left for the second.
        if (progress < row->UnlockConditional) break;
        if (kind == FundsType::Score) progress -= row->UnlockConditional;
        ++reached;
    }
    return reached;
}

PassStage StageOf(const FundRows& rows) {
    PassStage stage{0, UserModel::Instance().PropCount(Constant::TaskScore), 0};
    for (const auto* row : rows) {
        if (stage.leftOver < row->UnlockConditional) break;
        stage.leftOver -= row->UnlockConditional;
        ++stage.completed;
    }
    // With three tiers all completed, completed is 3 but current stays at 2, a valid index. The
    // test for empty rows keeps size() - 1 from wrapping around.
    stage.current = rows.empty() ? 0 : std::min(stage.completed, rows.size() - 1);
    return stage;
}

int64_t ScoreCost(int64_t score) {
    const float rate = StaticDataInterface::Configs().GetFloatDataById("TaskScoreExchangeRate");
    // Fractions are dropped: at a rate of 0.5, 15 points come to 7.5 and cost 7.
    return TruncToLong(rate * static_cast<float>(score));
}

}  // namespace keld::FundProgress
