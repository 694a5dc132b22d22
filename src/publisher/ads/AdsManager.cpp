#include "publisher/ads/AdsManager.h"

#include "engine/core/Time.h"
#include "publisher/ads/LocalAdNetwork.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/analytics/AnalyticsStorage.h"

namespace keld {
namespace {

AdEvents& EventsOf(AdUnitType type) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    return type == AdUnitType::RewardedVideo ? analytics.rewardedVideo : analytics.interstitial;
}

void ReportShown(AdUnitType type, const AdAnalyticsInfo& ad) {
    const bool rewarded = type == AdUnitType::RewardedVideo;
    AnalyticsStorageHelper::Instance().Update([&](AnalyticsCounters& counters) {
        ++(rewarded ? counters.rewardedVideosShown : counters.interstitialsShown);
    });
    EventsOf(type).shown.Raise({ad});
    AnalyticsManager::Instance().OnImpressionTrackedEvent.Raise(
        {rewarded ? ImpressionAdUnitFormat::RewardedVideo : ImpressionAdUnitFormat::Interstitial, 0.0});
}

}  // namespace

AdsManager::AdsManager() : mNetwork(std::make_unique<LocalAdNetwork>()) {}

bool AdsManager::IsServed(AdUnitType type) const {
    const bool isForced = type != AdUnitType::RewardedVideo;
    return !mHasNoUnit[static_cast<int>(type)] && !(isForced && AnalyticsStorageHelper::Instance().Get().premium);
}

bool AdsManager::IsAvailable(AdUnitType type) const { return !mIsShowing && IsServed(type) && mNetwork->IsReady(type); }

bool AdsManager::HasGapPassed() const {
    return !mLastClosedAt || Time::UnscaledNow() - *mLastClosedAt >= kInterstitialGap;
}

void AdsManager::Show(AdUnitType type, const std::string& placement, Answer answer) {
    if (!answer) answer = [](bool) {};
    if (!IsAvailable(type)) return answer(false);

    const AdAnalyticsInfo ad{NewAnalyticsId(), placement, mNetwork->Name()};
    EventsOf(type).loadRequest.Raise(ad);
    EventsOf(type).loaded.Raise({ad});
    const auto onClicked = [type, ad] { EventsOf(type).clicked.Raise({ad}); };
    const auto onClosed = [this, type, ad, answer, shownAt = Time::UnscaledNow()](bool watchedOut) {
        const bool rewarded = type == AdUnitType::RewardedVideo;
        mIsShowing = false;
        mLastClosedAt = Time::UnscaledNow();
        EventsOf(type).closed.Raise({ad, static_cast<int>((*mLastClosedAt - shownAt) * 1000),
                                     rewarded ? std::optional(watchedOut) : std::nullopt});
        answer(watchedOut || !rewarded);
    };

    mIsShowing = true;
    if (mNetwork->Show(type, placement, {onClicked, onClosed})) return ReportShown(type, ad);
    mIsShowing = false;
    EventsOf(type).showFailed.Raise({ad});
    answer(false);
}

void AdsManager::SetAdUnit(AdUnitType type, const std::optional<std::string>& adUnit) {
    mHasNoUnit[static_cast<int>(type)] = !adUnit;
}

void AdsManager::ShowBanner(const std::function<void(float)>& onShown) {
    mIsBannerShown = IsServed(AdUnitType::Banner);
    if (onShown) onShown(mIsBannerShown ? kBannerHeight : 0);
}

}  // namespace keld
