/*
 * Keeps one interstitial and one rewarded video loaded and shows them on request. Each kind has a
 * slot that goes from a load request to a loaded ad, or to a retry after a growing wait; closing a
 * shown ad requests the next one. A single showing flag and a single gap clock are shared by both
 * kinds. Each step is also raised as an analytics event, tied together by the impression id that
 * the load request created.
 */
#include "publisher/ads/AdsManager.h"

#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "publisher/ads/YoltAdAdapter.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/analytics/AnalyticsStorage.h"

namespace keld {
namespace {

constexpr AdUnitType kFullScreenKinds[] = {AdUnitType::Interstitial, AdUnitType::RewardedVideo};

AdEvents& EventsOf(AdUnitType type) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // Every kind except rewarded video lands on the interstitial events, so this is meant for the
    // full-screen kinds only.
    return type == AdUnitType::RewardedVideo ? analytics.rewardedVideo : analytics.interstitial;
}

void ReportShown(AdUnitType type, const AdAnalyticsInfo& ad) {
    // The count is stored before the event is raised, so whoever handles the event reads a total
    // that includes this ad.
    AnalyticsStorageHelper::Instance().Update([&](AnalyticsCounters& counters) {
        CountOne(type == AdUnitType::RewardedVideo ? counters.rewardedVideosShown : counters.interstitialsShown);
    });
    EventsOf(type).shown.Raise({ad});
}

Routine RetryLater(float seconds, AdUnitType type);

}  // namespace

AdsManager::AdsManager() : mNetwork(std::make_unique<YoltAdAdapter>()) {}

void AdsManager::Start() {
    if (std::exchange(mIsStarted, true)) return;
    // The gap also runs from the start, so the first interstitial has to wait it out like any
    // other.
    mGapStartedAt = Time::UnscaledNow();
    // Impressions are reported on the network's thread, so the analytics must be there before it starts.
    AnalyticsManager::Instance();
    mNetwork->Start(
        {[this](bool started) {
             if (!started) return LogWarn("the ad network {} could not start", mNetwork->Name());
             for (const AdUnitType type : kFullScreenKinds) RequestLoad(type);
         },
         [this](AdUnitType type, const AdNetwork::LoadedAd& ad) { OnLoaded(type, ad); },
         [this](AdUnitType type, int code, const std::string& message) { OnLoadFailed(type, code, message); }});
}

void AdsManager::RequestLoad(AdUnitType type) {
    Slot& slot = SlotOf(type);
    // A kind that is already loading keeps its request and its impression id; a second request
    // would give the running load a new id.
    if (std::exchange(slot.isLoading, true)) return;
    slot.impressionId = NewAnalyticsId();
    EventsOf(type).loadRequest.Raise({slot.impressionId, "", mNetwork->Name()});
    mNetwork->Load(type);
}

void AdsManager::OnLoaded(AdUnitType type, const AdNetwork::LoadedAd& ad) {
    Slot& slot = SlotOf(type);
    slot.isLoading = false;
    slot.failures = 0;
    slot.creative = ad.creative;
    AdLoadedEventAnalyticsInfo loaded{{slot.impressionId, "", mNetwork->Name(), ad.creative}};
    (type == AdUnitType::RewardedVideo ? loaded.RewardedVideoCpm : loaded.InterstitialCpm) = ad.cpm;
    EventsOf(type).loaded.Raise(loaded);
}

void AdsManager::OnLoadFailed(AdUnitType type, int code, const std::string& message) {
    Slot& slot = SlotOf(type);
    slot.isLoading = false;
    // The wait doubles with each failure in a row, 2, 4, 8 seconds and so on up to kLongestRetry.
    // OnLoaded resets the count, so the next trouble starts at 2 again.
    const float delay = std::min(std::exp2(static_cast<float>(++slot.failures)), kLongestRetry);
    LogInfo("an ad failed to load ({} {}); trying again in {} s", code, message, delay);
    slot.retry = RetryLater(delay, type);
}

bool AdsManager::IsServed(AdUnitType type) const {
    // Banners count as forced along with interstitials, so premium stops both and leaves rewarded
    // videos alone.
    const bool isForced = type != AdUnitType::RewardedVideo;
    return !mHasNoUnit[static_cast<int>(type)] && !(isForced && AnalyticsStorageHelper::Instance().Get().premium);
}

bool AdsManager::IsAvailable(AdUnitType type) const { return !mIsShowing && IsServed(type) && mNetwork->IsReady(type); }

bool AdsManager::HasGapPassed() const {
    // Before Start there is no starting time, and the answer is then false.
    return mGapStartedAt && Time::UnscaledNow() - *mGapStartedAt >= kInterstitialGap;
}

void AdsManager::Show(AdUnitType type, const std::string& placement, Answer answer) {
    if (!answer) answer = [](bool) {};
    if (!IsAvailable(type)) return answer(false);

    const bool rewarded = type == AdUnitType::RewardedVideo;
    // The description is copied now because closing the ad requests the next load, which gives the
    // slot a new impression id.
    const AdAnalyticsInfo ad{SlotOf(type).impressionId, placement, mNetwork->Name(), SlotOf(type).creative};
    AdNetwork::Listener listener;
    listener.onDisplayed = [type, ad] { ReportShown(type, ad); };
    // This may run on any thread, so it captures one bool and touches neither the slots nor the
    // showing flag.
    listener.onImpression = [rewarded](std::optional<double> revenue) {
        using enum ImpressionAdUnitFormat;
        AnalyticsManager::Instance().OnImpressionTrackedEvent.Raise({rewarded ? RewardedVideo : Interstitial, revenue});
    };
    listener.onClicked = [type, ad] { EventsOf(type).clicked.Raise({ad}); };
    listener.onClosed = [this, type, ad, rewarded, answer, shownAt = Time::UnscaledNow()](bool watchedOut) {
        // The state is put in order before the answer, which comes last, so a callback that asks
        // for another ad sees this one as closed and the gap as restarted.
        mIsShowing = false;
        mGapStartedAt = Time::UnscaledNow();
        EventsOf(type).closed.Raise({ad, static_cast<int>((*mGapStartedAt - shownAt) * 1000),
                                     rewarded ? std::optional(watchedOut) : std::nullopt});
        RequestLoad(type);
        // An interstitial answers true however it was closed; a rewarded video does so only when
        // it was watched to the end.
        answer(watchedOut || !rewarded);
    };

    // Set before the call, so that a network that closes the ad within Show does not have its
    // reset overwritten.
    mIsShowing = true;
    if (mNetwork->Show(type, placement, std::move(listener))) return;
    // The listener hears nothing after a refusal, so the flag is reset and the answer given here.
    // The gap clock is left as it was.
    mIsShowing = false;
    EventsOf(type).showFailed.Raise({ad});
    answer(false);
}

void AdsManager::SetAdUnit(AdUnitType type, const std::optional<std::string>& adUnit) {
    // Only the presence of a unit counts here: without one the kind is no longer served, even if
    // an ad is loaded.
    mHasNoUnit[static_cast<int>(type)] = !adUnit;
}

void AdsManager::ShowBanner(const std::function<void(float)>& onShown) {
    mIsBannerShown = IsServed(AdUnitType::Banner);
    // A height of 0 tells the caller to reserve no room for the banner.
    if (onShown) onShown(mIsBannerShown ? kBannerHeight : 0);
}

namespace {

Routine RetryLater(float seconds, AdUnitType type) {
    // The parameters are taken by value because the routine goes on after OnLoadFailed has
    // returned.
    co_await WaitRealSeconds(seconds);
    AdsManager::Instance().Retry(type);
}

}  // namespace

}  // namespace keld
