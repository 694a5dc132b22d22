#pragma once

#include <cstdint>
#include <string>

namespace keld {

// What the thrifty player buys in the shop, through the operations that its screens call. It keeps its savings for
// something better.

/// What the shop may not take: diamonds and gold saved for the next car and the next talent.
struct Savings {
    int64_t diamonds = 0;
    int64_t gold = 0;
};

/// Opens every box that is free or paid with keys.
void OpenBoxesWithKeys();
/// Opens equipment boxes with diamonds, ten at a time while they last.
void OpenEquipmentBoxes(const Savings& savings);
/// Buys today's useful offers, takes the day's free refresh and buys from the new ones too.
void BuyDailyGoods(const Savings& savings);
/// Buys the cheapest good of the value store that gives `propID` for diamonds; false when none was bought.
bool BuyGoodsFor(const std::string& propID, const Savings& savings);

}  // namespace keld
