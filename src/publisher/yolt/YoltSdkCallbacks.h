#pragma once

#include <string>

#include "engine/core/Data.h"
#include "publisher/yolt/YoltEvent.h"

namespace keld {

/// One ad as the ad network reports it.
struct YoltAdInfo {
    std::string Name, Id, AdFormat;
    double Revenue = 0;
    std::string CreativeId;

    /// Missing texts are empty; a missing or unreadable revenue is 0.
    static YoltAdInfo From(const Data& event);
    std::string ToString() const;
};

/// Why an ad could not be loaded.
struct YoltErrorInfo {
    /// -1 when the event has none.
    int Code = -1;
    std::string Message;

    static YoltErrorInfo From(const Data& event);
    std::string ToString() const;
};

/// Readers of an event's members that never fail: anything missing or unreadable gives the fallback.
struct YoltSdkUtils {
    static std::string GetStringFromDictionary(const Data& event, std::string_view key, const std::string& fallback);
    /// A flag, or a text that spells one in any letter case.
    static bool GetBoolFromDictionary(const Data& event, std::string_view key, bool fallback);
    static double GetDoubleFromDictionary(const Data& event, std::string_view key, double fallback);
    static int GetIntFromDictionary(const Data& event, std::string_view key, int fallback);
};

/// The ad network's events, read from the texts that its library sends on a thread of its own. Impressions are
/// raised at once on that thread; every other event is raised on the main thread in the next frame, to the
/// callbacks that were subscribed when it arrived.
class YoltSdkCallbacks {
public:
    using AdEvent = YoltEvent<YoltAdInfo>;
    using ErrorEvent = YoltEvent<YoltErrorInfo>;

    /// Whether the network could start.
    static YoltEvent<bool>& OnSdkInitialized();

    struct Interstitial {
        static AdEvent& OnAdLoaded();
        static ErrorEvent& OnAdLoadFailed();
        static AdEvent& OnAdDisplayed();
        static AdEvent& OnAdClicked();
        static AdEvent& OnAdImpression();
        static AdEvent& OnAdHidden();
    };

    struct Rewarded {
        static AdEvent& OnAdLoaded();
        static ErrorEvent& OnAdLoadFailed();
        static AdEvent& OnAdDisplayed();
        static AdEvent& OnAdClicked();
        static AdEvent& OnAdImpression();
        /// With whether the player earned the reward.
        static YoltEvent<bool, YoltAdInfo>& OnAdHidden();
    };

    /// Makes the lists on the main thread, before the library's thread may reach them.
    static void Prepare();

    /// Reads one text of the library and raises its event. Throws for a text that is not JSON.
    static void ForwardEvent(const std::string& json);
};

}  // namespace keld
