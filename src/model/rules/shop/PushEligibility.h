#pragma once

// The conditions of timed offers, for PushGifts.cpp.

#include "config/ConfigEnums.h"

namespace keld {
struct Static_ShopGiftPush_t;
}

namespace keld::GameFunction {

/// Whether the trigger may arm the offer now.
bool CanCreateGiftPush(const Static_ShopGiftPush_t& push, GiftInitType trigger);

}  // namespace keld::GameFunction
