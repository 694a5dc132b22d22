/*
 * Turns the ad library's JSON events into typed calls to subscribers. ForwardEvent parses the
 * text, picks the event by its name from one global set of lists, and builds the payload with
 * getters that fall back on a default. InvokeEvent then copies the current subscribers and queues
 * their calls for the main thread, except for impressions, which are called at once on the
 * forwarding thread. Prepare has to run before that thread can send anything.
 */
#include "publisher/yolt/YoltSdkCallbacks.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Global.h"
#include "engine/core/Text.h"
#include "publisher/yolt/YoltEventExecutor.h"
#include "publisher/yolt/YoltLogger.h"

namespace keld {
namespace {

/// More callbacks than this on one event suggest that someone forgot to unsubscribe.
constexpr size_t kMostSubscribers = 5;

struct Lists {
    YoltEvent<bool> sdkInitialized;
    /// `hidden` serves the interstitial; the rewarded video's close carries its reward, in `rewardedHidden`.
    struct Format {
        YoltSdkCallbacks::AdEvent loaded, displayed, clicked, impression, hidden;
        YoltSdkCallbacks::ErrorEvent loadFailed;
    } interstitial, rewarded;
    YoltEvent<bool, YoltAdInfo> rewardedHidden;
};

Lists& TheLists() { return Global<Lists>(); }

/// The names under which the library sends one format's events, matched exactly.
struct FormatEventNames {
    std::string_view loaded, loadFailed, displayed, clicked, impression;
};
// The names are matched to the fields by position, so swapping two of them would send events to
// the wrong list.
constexpr FormatEventNames kInterstitialEvents{"OnInterstitialLoadedEvent", "OnInterstitialLoadFailedEvent",
                                               "OnInterstitialDisplayedEvent", "OnInterstitialClickedEvent",
                                               "OnInterstitialImpressionEvent"};
constexpr FormatEventNames kRewardedEvents{"OnRewardedAdLoadedEvent", "OnRewardedAdLoadFailedEvent",
                                           "OnRewardedAdDisplayedEvent", "OnRewardedAdClickedEvent",
                                           "OnRewardedAdImpressionEvent"};

// Too many subscribers only cause a warning: five pass silently, and with six the event is still
// raised.
bool CanInvokeEvent(size_t subscribers, std::string_view name) {
    if (subscribers == 0) return false;
    if (subscribers > kMostSubscribers) {
        YoltLogger::LogWarning(fmt::format("Event {} has too many subscribers (>5)", name));
    }
    return true;
}

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(const YoltAdInfo& ad) { return ad.ToString(); }

/// Raises the event to the callbacks that it has now: at once for a background event, else on the main thread.
template <class... Payload>
void InvokeEvent(const YoltEvent<Payload...>& event, std::string_view name, bool inBackground,
                 const Payload&... payload) {
    // The list is fixed here, not when the queued call runs. A subscriber that leaves in between
    // is still called, and one that joins in between misses this event.
    auto callbacks = event.Snapshot();
    if (!CanInvokeEvent(callbacks.size(), name)) return;
    // Only events with two payload values log them, which here means the closing of a rewarded
    // video. Another such event needs a ToText overload for each of its types.
    if constexpr (sizeof...(Payload) == 2) {
        const std::vector<std::string> texts{ToText(payload)...};
        YoltLogger::LogDebug(fmt::format("Invoking event: {}. Params: {}, {}", name, texts[0], texts[1]));
    }
    // Callbacks and payload are captured by value, because a queued call runs after this function
    // has returned. The list runs as one action, so an exception from one callback ends the round
    // for those after it.
    const auto callAll = [callbacks = std::move(callbacks), payload...] {
        for (const auto& callback : callbacks) callback(payload...);
    };
    if (!inBackground) return YoltEventExecutor::ExecuteOnMainThread(callAll);
    // Queued actions are guarded by the executor; a call made directly needs its own guard.
    try {
        callAll();
    } catch (const std::exception& failure) {
        YoltLogger::LogError(fmt::format("Error in event: {}, {}", name, failure.what()));
    }
}

/// The text of a member as invariant text; nothing for a missing or null one.
std::optional<std::string> ToInvariantString(const Data& event, std::string_view key) {
    const Data* value = event.Find(key);
    if (!value || value->IsNull()) return std::nullopt;
    if (value->IsMap() || value->IsList()) return WriteJson(*value);
    // Trimmed so that spaces around a number or a boolean do not matter to the getters that read
    // this text.
    return std::string(TrimSpace(value->AsText()));
}

}  // namespace

YoltAdInfo YoltAdInfo::From(const Data& event) {
    using Utils = YoltSdkUtils;
    // Members that are missing become empty text or 0, so this can be built from an event that
    // describes no ad.
    return {Utils::GetStringFromDictionary(event, "name", ""), Utils::GetStringFromDictionary(event, "id", ""),
            Utils::GetStringFromDictionary(event, "adFormat", ""), Utils::GetDoubleFromDictionary(event, "revenue", 0),
            Utils::GetStringFromDictionary(event, "creativeId", "")};
}

std::string YoltAdInfo::ToString() const {
    return fmt::format("[YoltAdInfo: name={}, id={}, adFormat={}, revenue={}, creativeId={}]", Name, Id, AdFormat,
                       Revenue, CreativeId);
}

YoltErrorInfo YoltErrorInfo::From(const Data& event) {
    // -1 stands for a code that is missing, is no whole number or does not fit an int.
    return {YoltSdkUtils::GetIntFromDictionary(event, "errorCode", -1),
            YoltSdkUtils::GetStringFromDictionary(event, "errorMessage", "")};
}

std::string YoltErrorInfo::ToString() const { return fmt::format("[ErrorInfo code: {}, message: {}]", Code, Message); }

std::string YoltSdkUtils::GetStringFromDictionary(const Data& event, std::string_view key,
                                                  const std::string& fallback) {
    const Data* value = event.Find(key);
    if (!value || value->IsNull()) return fallback;
    // Nested values come back as JSON text. Plain text is not trimmed here, unlike in the getters
    // for numbers and booleans.
    return value->IsMap() || value->IsList() ? WriteJson(*value) : value->AsText();
}

bool YoltSdkUtils::GetBoolFromDictionary(const Data& event, std::string_view key, bool fallback) {
    const Data* value = event.Find(key);
    // A real boolean is taken as it is. Anything else is compared as lower-case text, so "TRUE" is
    // true, while "yes" or "1" gives the fallback.
    if (value && value->GetKind() == Data::Kind::Bool) return value->AsBool();
    std::string text = ToInvariantString(event, key).value_or("");
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true" ? true : text == "false" ? false : fallback;
}

double YoltSdkUtils::GetDoubleFromDictionary(const Data& event, std::string_view key, double fallback) {
    const auto number = TryParseFloat(ToInvariantString(event, key).value_or(""));
    return number ? *number : fallback;
}

int YoltSdkUtils::GetIntFromDictionary(const Data& event, std::string_view key, int fallback) {
    const std::string text = ToInvariantString(event, key).value_or("");
    // Whole numbers are tried first and range-checked before the cast. 2147483647 is returned,
    // while 3000000000 gives the fallback at once and does not reach the second attempt.
    if (const auto whole = TryParseLong(text)) {
        return *whole >= INT32_MIN && *whole <= INT32_MAX ? static_cast<int>(*whole) : fallback;
    }
    const auto number = TryParseFloat(text);
    // Accepts a whole number written with a fraction: "12.0" gives 12, and "12.5" the fallback.
    // The range is tested before the cast, which is undefined for a value that does not fit.
    const bool isWhole = number && *number == std::trunc(*number) && std::abs(*number) <= INT32_MAX;
    return isWhole ? static_cast<int>(*number) : fallback;
}

// This and the accessors below return references into the global lists, so subscribers register on
// the same objects that ForwardEvent raises.
YoltEvent<bool>& YoltSdkCallbacks::OnSdkInitialized() { return TheLists().sdkInitialized; }
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Interstitial::OnAdLoaded() { return TheLists().interstitial.loaded; }
YoltSdkCallbacks::ErrorEvent& YoltSdkCallbacks::Interstitial::OnAdLoadFailed() {
    return TheLists().interstitial.loadFailed;
}
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Interstitial::OnAdDisplayed() { return TheLists().interstitial.displayed; }
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Interstitial::OnAdClicked() { return TheLists().interstitial.clicked; }
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Interstitial::OnAdImpression() {
    return TheLists().interstitial.impression;
}
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Interstitial::OnAdHidden() { return TheLists().interstitial.hidden; }
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Rewarded::OnAdLoaded() { return TheLists().rewarded.loaded; }
YoltSdkCallbacks::ErrorEvent& YoltSdkCallbacks::Rewarded::OnAdLoadFailed() { return TheLists().rewarded.loadFailed; }
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Rewarded::OnAdDisplayed() { return TheLists().rewarded.displayed; }
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Rewarded::OnAdClicked() { return TheLists().rewarded.clicked; }
YoltSdkCallbacks::AdEvent& YoltSdkCallbacks::Rewarded::OnAdImpression() { return TheLists().rewarded.impression; }
YoltEvent<bool, YoltAdInfo>& YoltSdkCallbacks::Rewarded::OnAdHidden() { return TheLists().rewardedHidden; }

// Touches both globals, the lists and the executor's queue, since ForwardEvent uses both from the
// library's thread.
void YoltSdkCallbacks::Prepare() {
    TheLists();
    YoltEventExecutor::Prepare();
}

void YoltSdkCallbacks::ForwardEvent(const std::string& json) {
    const Data event = ParseJson(json, "ad event");
    // The top level must be a map, because the name and all payload members are looked up by key.
    // Other input is logged and dropped.
    if (!event.IsMap()) return YoltLogger::LogError("Failed to forward event due to invalid event data");
    const std::string name = YoltSdkUtils::GetStringFromDictionary(event, "name", "");
    if (name.empty()) return YoltLogger::LogError("Event name is missing in the forwarded event data");
    Lists& lists = TheLists();
    if (name == "OnSdkInitializedEvent") {
        // A start event without a readable flag is reported as a failed start.
        return InvokeEvent(lists.sdkInitialized, name, false,
                           YoltSdkUtils::GetBoolFromDictionary(event, "isSuccessfullyInitialized", false));
    }

    // Both payloads are read before the kind of event is known; the fallbacks fill whichever one
    // the event does not carry.
    const YoltAdInfo ad = YoltAdInfo::From(event);
    const YoltErrorInfo error = YoltErrorInfo::From(event);
    const auto forFormat = [&](Lists::Format& format, const FormatEventNames& names) {
        // The comma operator makes the lambda return true after the call. True means that the name
        // was recognized, even if nobody subscribed and nothing was raised.
        if (name == names.loaded) return InvokeEvent(format.loaded, name, false, ad), true;
        if (name == names.loadFailed) return InvokeEvent(format.loadFailed, name, false, error), true;
        if (name == names.displayed) return InvokeEvent(format.displayed, name, false, ad), true;
        if (name == names.clicked) return InvokeEvent(format.clicked, name, false, ad), true;
        // Impressions are the only events raised in the background, so their subscribers run on
        // the forwarding thread and must not rely on being on the main one.
        if (name == names.impression) return InvokeEvent(format.impression, name, true, ad), true;
        return false;
    };
    // The rewarded names are tried only if no interstitial name matched. The two hidden events are
    // handled apart, as their payloads differ.
    if (forFormat(lists.interstitial, kInterstitialEvents) || forFormat(lists.rewarded, kRewardedEvents)) return;
    if (name == "OnInterstitialHiddenEvent") return InvokeEvent(lists.interstitial.hidden, name, false, ad);
    if (name == "OnRewardedAdHiddenEvent") {
        // The reward is granted unless the event clearly says otherwise: a missing or unreadable
        // flag counts as true.
        const bool rewardUser = YoltSdkUtils::GetBoolFromDictionary(event, "rewardUser", true);
        return InvokeEvent(lists.rewardedHidden, name, false, rewardUser, ad);
    }
    // Names are compared exactly, so one that differs only in case also ends here and reaches no
    // subscriber.
    YoltLogger::LogWarning("Unknown YOLT Ads event fired: " + name);
}

}  // namespace keld
