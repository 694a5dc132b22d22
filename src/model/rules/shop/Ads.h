#pragma once

#include <functional>
#include <string>

namespace keld::GameFunction {

/// Shows a rewarded ad, unless a VIP right or a coupon stands in for it. `done` runs only once it counts as watched.
void ShowRewardAd(const std::string& adPosition, std::function<void()> done = {});
/// Shows an interstitial unless the player is spared them. `done` always runs; with true when none was due.
void ShowInterstitialAd(std::function<void(bool)> done, bool ignoreConditions, const std::string& position);

}  // namespace keld::GameFunction
