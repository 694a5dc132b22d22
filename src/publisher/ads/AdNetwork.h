#pragma once

#include <functional>
#include <string>

namespace keld {

enum class AdUnitType { Banner, Interstitial, RewardedVideo };

/// Whoever supplies full-screen ads.
class AdNetwork {
public:
    /// What happens to a shown ad. Both are called on the main thread; `onClosed` exactly once.
    struct Listener {
        std::function<void()> onClicked;
        std::function<void(bool watchedOut)> onClosed;
    };

    virtual ~AdNetwork() = default;
    virtual std::string Name() const = 0;
    virtual bool IsReady(AdUnitType type) const = 0;
    /// False when the ad could not be shown; the listener then hears nothing.
    virtual bool Show(AdUnitType type, const std::string& placement, Listener listener) = 0;
};

}  // namespace keld
