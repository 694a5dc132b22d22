#pragma once

#include <vector>

#include "config/ConfigEnums.h"

namespace keld::GameFunction {

/// The rights of all running cards; one right may appear more than once.
std::vector<VipEntryType> GetUnlockVipEntryType();

/// Whether any running card gives the right.
bool HasVipEntry(VipEntryType right);

/// Whether the card is held and has not expired.
bool IsVipCardRunning(VipType type);

/// Whether a card of `dayCount` days that was bought at `timeTap` has run out. Cards of under two days never do.
bool IsVipTermOver(int64_t timeTap, int dayCount);

/// Whether the gift that removes interstitial ads has been bought.
bool HasBoughtInterstitialRemoval();

}  // namespace keld::GameFunction
