#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "publisher/analytics/AnalyticsEvents.h"

namespace keld {

/// One ad of the history. Its members, in this order, are also its saved form, with null for what is absent.
struct YoltAdData {
    std::optional<std::string> Id, Placement, AdNetwork;
    std::optional<float> Cpm;
    std::optional<std::string> CreativeId, ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    /// Seconds.
    std::optional<int> Duration;
    std::optional<bool> IsSkipped;
    std::optional<std::string> Date, PromotedAppId;

    /// Takes what this record lacks from `newer`, and always its date and whether it was shown. An empty text is a
    /// value; only a missing one is taken.
    void Update(const YoltAdData& newer);
    /// The record as the signals write an ad.
    Data ToSignal() const;
    void Describe(Fields& fields);
};

/// The ad side of the publisher signals: the ads of this run, of the previous run and the first since install, click
/// counts and revenue, load counts and impression ids, the last shown ad of each kind, premium and purchases.
/// Events may come on any thread: everything here is guarded by one lock.
class YoltAdsSignalsCollector {
public:
    /// Reads what earlier runs saved; damaged texts count as empty.
    YoltAdsSignalsCollector();

    void UpdateAdImpressionInfo(const ImpressionAnalyticsInfo& impression);
    /// `placement` is "fs" or "rv".
    void UpdateLoadRequestInfo(const std::string& placement, const AdAnalyticsInfo& ad);
    void UpdateAdLoadedInfo(const std::string& placement, const AdLoadedEventAnalyticsInfo& ad);
    /// A new ad of the kind is shown.
    void ResetLastAd(const std::string& placement);
    void UpdateAdClickInfo(const std::string& placement, const AdClickEventAnalyticsInfo& ad);
    void UpdateAdReviewInfo(const std::string& placement, const AdReviewAnalyticsInfo& review);
    void UpdateAdIncidentInfo(const AdIncidentAnalyticsInfo& incident);
    void UpdateAdCloseInfo(const std::string& placement, const AdClosedEventAnalyticsInfo& ad);
    /// Reads the premium status and the purchases, on the main thread.
    void UpdateUserPurchaseInfo();

    /// Adds the ad keys to the document, in their order.
    void Write(Data& document);

private:
    /// How many ads of each kind have loaded in this run; both start at 1.
    struct YoltAdsIndex {
        int FsIndex = 1, RvIndex = 1;
    };
    /// The impression ids of the latest load requests.
    struct YoltImpressionIds {
        std::optional<std::string> FsId, RvId, CurrentAdId;
    };
    /// Clicks since install.
    struct YoltAdsCount {
        int FsCount = 0, RvCount = 0;
    };
    struct YoltAdsAmount {
        float FsAmount = 0, RvAmount = 0;

        float& Of(const std::string& placement);
        void Describe(Fields& fields) { fields("FsAmount", FsAmount)("RvAmount", RvAmount); }
    };
    /// The state of the last shown ad of each kind.
    struct YoltLastAdsInfo {
        std::optional<std::string> FsReviewCreativeId, RvReviewCreativeId, FsPromotedAppId, RvPromotedAppId;
        bool IsRvClicked = false, IsFsClicked = false, IsRvSkipped = false;
        std::optional<double> FsCpm, RvCpm;

        /// A new ad of the kind is shown: its click, skip and review are not known yet.
        void Reset(const std::string& placement);
        /// The click flags as 0 or 1 by placement.
        Data ClickInfoDictionary() const;
    };

    /// Both merge under the lock and save without taking it again.
    void MergeIntoSession(const YoltAdData& ad);
    void MergeIntoFirst(const YoltAdData& ad);

    std::mutex _syncRoot;
    int LoadRequestCount = 0;
    YoltAdsIndex AdLoadedIndex;
    YoltImpressionIds AdImpressionIds;
    std::vector<YoltAdData> _firstSessionAdsList;
    std::deque<YoltAdData> _activeSessionAdsQueue;
    Data _prevSessionAdsList = Data::List();
    bool _isPremiumUser = false;
    std::optional<Data> _userPurchase;
    YoltAdsCount _adClickCount;
    YoltAdsAmount _sessionRevenue, _totalRevenue;
    YoltLastAdsInfo _lastAdsInfo;
};

}  // namespace keld
