#pragma once

// How far the player has come along the rows of a fund: the one reading that the fund's panel, its rows and its
// buy dialog share.

#include <cstdint>
#include <string>

#include "config/ConfigEnums.h"
#include "config/Table.h"

namespace keld {

struct Static_ShopFunds_t;
using FundRows = Rows<Static_ShopFunds_t>;

namespace FundProgress {

/// The rows of a fund, in table order.
FundRows RowsOf(FundsType kind);
/// The gift that buys the fund. For the talent and the chapter fund it stays that of their first row set whatever
/// row set is shown, so the purchase holds when the set changes.
std::string ShopIDOf(FundsType kind, const FundRows& rows);
bool IsBought(const std::string& shopID);

/// Progress toward row `index`: the fund's measure, or for the battle pass the score left after the earlier tiers.
int64_t OfRow(FundsType kind, const FundRows& rows, size_t index);
/// The number of leading rows that are reached.
size_t ReachedRows(FundsType kind, const FundRows& rows);

/// Battle pass: the tiers completed, and the score left over toward the next.
struct PassStage {
    size_t completed = 0;
    int64_t leftOver = 0;
    /// The current tier: the first not completed, or the last.
    size_t current = 0;
};
PassStage StageOf(const FundRows& rows);

/// The diamonds that `score` points of the battle pass cost.
int64_t ScoreCost(int64_t score);

}  // namespace FundProgress
}  // namespace keld
