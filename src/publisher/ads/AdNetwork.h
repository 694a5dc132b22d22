#pragma once

#include <functional>
#include <optional>
#include <string>

namespace keld {

enum class AdUnitType { Banner, Interstitial, RewardedVideo };

/// Whoever supplies full-screen ads: it starts, loads one ad of a kind at a time and shows it.
class AdNetwork {
public:
    /// A loaded ad, as the network describes it.
    struct LoadedAd {
        std::string creative;
        std::optional<double> cpm;
    };

    /// What the network reports of its start and its loads, on the main thread.
    struct LoadListener {
        std::function<void(bool started)> onStarted;
        std::function<void(AdUnitType, const LoadedAd&)> onLoaded;
        std::function<void(AdUnitType, int code, const std::string& message)> onLoadFailed;
    };

    /// What happens to a shown ad. `onImpression` may come on any thread, the others on the main thread; `onClosed`
    /// exactly once.
    struct Listener {
        std::function<void()> onDisplayed;
        std::function<void(std::optional<double> revenue)> onImpression;
        std::function<void()> onClicked;
        std::function<void(bool watchedOut)> onClosed;
    };

    virtual ~AdNetwork() = default;
    virtual std::string Name() const = 0;
    /// Starts the network, which then reports through `listener` for as long as it lives.
    virtual void Start(LoadListener listener) = 0;
    virtual void Load(AdUnitType type) = 0;
    virtual bool IsReady(AdUnitType type) const = 0;
    /// False when the ad could not be shown; the listener then hears nothing. `placement` names where the game shows
    /// it.
    virtual bool Show(AdUnitType type, const std::string& placement, Listener listener) = 0;
};

}  // namespace keld
