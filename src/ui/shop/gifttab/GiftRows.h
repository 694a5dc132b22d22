#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cells/GoodsItem.h"

namespace keld {

struct Static_ShopGift_t;

/// Whether the gift waits for a chapter that the player has not reached. A chapter that is no number is logged and
/// keeps the gift locked.
bool IsAboveChapter(const Static_ShopGift_t& gift);

/// How often the player has bought the gift, by its kind and id.
int BoughtCount(const Static_ShopGift_t& gift);

/// Shows the gift's rewards in the first cells and hides the others. A gift without rewards is logged.
void ShowGiftRewards(const std::vector<Ref<GoodsItem>>& cells, const Static_ShopGift_t& gift);

/// Buys the gift for the shop page, or claims it if it is free. On success the player is told which, and shown the
/// goods, and `refresh` runs if `cell` still exists; a refusal shows the operation's tip and changes nothing.
void BuyFromShop(const Object& cell, const std::string& giftID, std::function<void()> refresh);

}  // namespace keld
