#pragma once

#include <memory>
#include <vector>

#include "publisher/ads/AdNetwork.h"
#include "publisher/yolt/YoltEvent.h"

namespace keld {

/// The services' adapter for the maker's own ad network: it starts the network's plugin, loads and shows through it,
/// and turns the plugin's events into the network's reports.
class YoltAdAdapter : public AdNetwork {
public:
    YoltAdAdapter();

    std::string Name() const override { return "Yolt"; }
    /// Starts the plugin on its own, with the player's stored consent.
    void Start(LoadListener listener) override;
    void Load(AdUnitType type) override;
    bool IsReady(AdUnitType type) const override;
    /// Tells the network the placement, as a publisher signal, before it shows the ad.
    bool Show(AdUnitType type, const std::string& placement, Listener listener) override;

    /// The other road: another mediation layer serves the ads and only the plugin's signals are wanted. The plugin
    /// then raises no events.
    static void StartWithMediation();

private:
    struct State;

    std::shared_ptr<State> mState;
    std::vector<YoltSubscription> mSubscriptions;
};

}  // namespace keld
