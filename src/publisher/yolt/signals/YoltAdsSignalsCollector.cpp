/*
 * Gathers what ad events report into one locked state and writes it out as the ad keys of the
 * signals document. An ad passes through as load request, load, show, click or review, and close;
 * the load and the close each make a record, and records with the same impression id merge into
 * one. Between those two, `_lastAdsInfo` holds what is learnt about the shown ad of each kind, and
 * the close reads it. Histories, total revenue and click counts go to the preferences, from which
 * the constructor restores them. `_syncRoot` is not recursive, so nothing that locks it may be
 * called while it is held.
 */
#include "publisher/yolt/signals/YoltAdsSignalsCollector.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Time.h"
#include "publisher/Kestrum.h"
#include "publisher/analytics/AnalyticsStorage.h"
#include "publisher/core/PreferenceStore.h"
#include "publisher/core/Utilities.h"
#include "publisher/yolt/YoltLogger.h"
#include "publisher/yolt/signals/YoltSignalsConstants.h"

namespace keld {
namespace {

using namespace SignalsJson;
using Keys = YoltSignalsConstants;

constexpr const char* kUserDefinedApp = "USER_DEFINED_APP";
// Indexed by the numeric value of a product's `ProductType`, so the order here has to follow that
// enumeration.
const char* const kProductTypes[] = {"Consumable", "NonConsumable", "Subscription", "Unknown"};

// Every placement other than the interstitial one is treated as rewarded throughout this code.
bool IsInterstitial(const std::string& placement) { return placement == Keys::kInterstitial; }

/// The services' records have no missing texts, only empty ones.
std::optional<std::string> Text(const std::string& text) { return text.empty() ? std::nullopt : std::optional(text); }

/// A record of the ad as of now.
YoltAdData NewRecord(const std::string& placement, const AdAnalyticsInfo& ad, bool isShown) {
    YoltAdData record;
    record.Id = ad.ImpressionId;
    record.Placement = placement;
    // An empty network or creative becomes a missing value, because `Update` counts an empty text
    // as present and would never fill it in from a later record.
    record.AdNetwork = Text(ad.AdNetworkName);
    record.CreativeId = Text(ad.Creative);
    record.IsShown = isShown;
    record.Date = DateTimeExtension::ToIsoFormat(WallClock::UnixMs());
    return record;
}

// A missing or empty preference leaves the default-made value, such as an empty list or zero
// amounts.
template <class T>
T LoadSaved(const char* key) {
    T value{};
    Guarded(key, [&] {
        if (const auto text = PreferenceStore::Instance().GetString(key); text && !text->empty()) {
            FromData(value, ParseJson(*text, key), {.strict = false});
        }
    });
    return value;
}

template <class T>
void Save(const char* key, const T& value) {
    PreferenceStore::Instance().SetString(key, WriteJson(ToData(value)));
}

Data ToSignals(const auto& ads) {
    Data list = Data::List();
    for (const YoltAdData& ad : ads) list.Push(ad.ToSignal());
    return list;
}

bool ContainsWord(const std::vector<std::string>& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

// Takes its own copy to lower in place, so "Unknown" and "UNKNOWN" both match. The `unsigned char`
// parameter matters: `std::tolower` is undefined for negative values, which bytes outside ASCII
// can give as plain `char`.
bool IsUnknown(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "unknown";
}

// A failure in one event loses that event, and nothing else.
template <class Action>
void Swallowing(Action action) {
    // Changes made before the throw stay in place; only the rest of the action is skipped.
    try {
        action();
    } catch (const std::exception&) {
    }
}

}  // namespace

void YoltAdData::Update(const YoltAdData& newer) {
    // The first value known wins. An ad loaded with a cpm of 2.5 and closed with 3.0 keeps 2.5 in
    // its record, while a click flag that was missing at load is taken from the close.
    const auto keep = [](auto& kept, const auto& offered) {
        if (!kept) kept = offered;
    };
    keep(AdNetwork, newer.AdNetwork);
    keep(Cpm, newer.Cpm);
    keep(CreativeId, newer.CreativeId);
    keep(ReviewCreativeId, newer.ReviewCreativeId);
    keep(IsClicked, newer.IsClicked);
    keep(Duration, newer.Duration);
    keep(IsSkipped, newer.IsSkipped);
    keep(PromotedAppId, newer.PromotedAppId);
    Date = newer.Date;
    // The load makes its record with false and the close with true, so this has to be overwritten
    // and not merely filled in.
    IsShown = newer.IsShown;
}

Data YoltAdData::ToSignal() const {
    Data ad = Data::Map();
    // The placement key is written even when there is no placement; duration, click and skip are
    // left out until they are known.
    ad.Add("placement", Placement ? Data::OfText(*Placement) : Data());
    AddText(ad, "crea_id", CreativeId);
    AddText(ad, "review_crea_id", ReviewCreativeId);
    AddText(ad, "ad_network", AdNetwork);
    AddAmount(ad, "cpm", Cpm);
    AddText(ad, "date", Date);
    if (Duration) AddInt(ad, "duration", *Duration);
    AddFlag(ad, "is_shown", IsShown);
    if (IsClicked) AddFlag(ad, "is_clicked", *IsClicked);
    if (IsSkipped) AddFlag(ad, "is_skipped", *IsSkipped);
    AddText(ad, "promoted_app_id", PromotedAppId);
    return ad;
}

void YoltAdData::Describe(Fields& fields) {
    // These names form the saved text, apart from the signal keys in `ToSignal`. Renaming one
    // loses that member from the histories saved by earlier runs.
    fields("Id", Id)("Placement", Placement)("AdNetwork", AdNetwork)("Cpm", Cpm)("CreativeId", CreativeId);
    fields("ReviewCreativeId", ReviewCreativeId)("IsShown", IsShown)("IsClicked", IsClicked)("Duration", Duration);
    fields("IsSkipped", IsSkipped)("Date", Date)("PromotedAppId", PromotedAppId);
}

// Gives a reference, so that the caller can add to the amount in place.
float& YoltAdsSignalsCollector::YoltAdsAmount::Of(const std::string& placement) {
    return IsInterstitial(placement) ? FsAmount : RvAmount;
}

YoltAdsSignalsCollector::YoltAdsSignalsCollector() {
    {
        std::lock_guard lock(_syncRoot);
        _firstSessionAdsList = LoadSaved<std::vector<YoltAdData>>(Keys::kFirstAdSessionsKey);
        // Has to be read before the first `MergeIntoSession`, which writes this run's ads under
        // the same key. It is turned into signals once, since the previous run's list no longer
        // changes.
        _prevSessionAdsList = ToSignals(LoadSaved<std::vector<YoltAdData>>(Keys::kPrevAdSessionKey));
        _totalRevenue = LoadSaved<YoltAdsAmount>(Keys::kTotalAdsRevenueKey);
        _adClickCount.FsCount = PreferenceStore::Instance().GetInt(Keys::kFsClickCountKey);
        _adClickCount.RvCount = PreferenceStore::Instance().GetInt(Keys::kRvClickCountKey);
    }
    // Called after the block has released the lock, because the action takes `_syncRoot` itself.
    UpdateUserPurchaseInfo();
}

void YoltAdsSignalsCollector::UpdateAdImpressionInfo(const ImpressionAnalyticsInfo& impression) {
    // Without revenue, the cpm from an earlier impression stays. Formats other than the two below
    // change nothing.
    if (!impression.Revenue) return;
    std::lock_guard lock(_syncRoot);
    if (impression.AdUnitFormat == ImpressionAdUnitFormat::Interstitial) _lastAdsInfo.FsCpm = impression.Revenue;
    if (impression.AdUnitFormat == ImpressionAdUnitFormat::RewardedVideo) _lastAdsInfo.RvCpm = impression.Revenue;
}

void YoltAdsSignalsCollector::UpdateLoadRequestInfo(const std::string& placement, const AdAnalyticsInfo& ad) {
    std::lock_guard lock(_syncRoot);
    ++LoadRequestCount;
    // The latest request of either kind, whereas the next line records the id for its own kind
    // only.
    AdImpressionIds.CurrentAdId = ad.ImpressionId;
    (IsInterstitial(placement) ? AdImpressionIds.FsId : AdImpressionIds.RvId) = ad.ImpressionId;
}

void YoltAdsSignalsCollector::UpdateAdLoadedInfo(const std::string& placement, const AdLoadedEventAnalyticsInfo& ad) {
    Swallowing([&] {
        const bool fs = IsInterstitial(placement);
        // Built before the lock is taken, as it reads only the event and the clock.
        YoltAdData record = NewRecord(placement, ad, false);
        const auto cpm = fs ? ad.InterstitialCpm : ad.RewardedVideoCpm;
        if (cpm) record.Cpm = static_cast<float>(*cpm);
        std::lock_guard lock(_syncRoot);
        ++(fs ? AdLoadedIndex.FsIndex : AdLoadedIndex.RvIndex);
        MergeIntoSession(record);
        MergeIntoFirst(record);
    });
}

void YoltAdsSignalsCollector::YoltLastAdsInfo::Reset(const std::string& placement) {
    // The cpm and the promoted app are not touched here: the first stays until the next impression
    // with revenue, the second until a close takes it.
    if (IsInterstitial(placement)) {
        IsFsClicked = false;
        FsReviewCreativeId.reset();
    } else {
        IsRvClicked = false;
        IsRvSkipped = false;
        RvReviewCreativeId.reset();
    }
}

Data YoltAdsSignalsCollector::YoltLastAdsInfo::ClickInfoDictionary() const {
    return ByPlacement(Data::OfInt(IsFsClicked ? 1 : 0), Data::OfInt(IsRvClicked ? 1 : 0));
}

void YoltAdsSignalsCollector::ResetLastAd(const std::string& placement) {
    std::lock_guard lock(_syncRoot);
    _lastAdsInfo.Reset(placement);
}

void YoltAdsSignalsCollector::UpdateAdClickInfo(const std::string& placement, const AdClickEventAnalyticsInfo&) {
    std::lock_guard lock(_syncRoot);
    if (IsInterstitial(placement)) {
        _lastAdsInfo.IsFsClicked = true;
        // Only the count in memory rises here; `UpdateAdCloseInfo` writes it to the preferences
        // when an ad of the same kind closes.
        ++_adClickCount.FsCount;
    } else {
        _lastAdsInfo.IsRvClicked = true;
        ++_adClickCount.RvCount;
    }
}

void YoltAdsSignalsCollector::UpdateAdReviewInfo(const std::string& placement, const AdReviewAnalyticsInfo& review) {
    std::lock_guard lock(_syncRoot);
    (IsInterstitial(placement) ? _lastAdsInfo.FsReviewCreativeId : _lastAdsInfo.RvReviewCreativeId) =
        Text(review.AdReviewCreativeId);
}

void YoltAdsSignalsCollector::UpdateAdIncidentInfo(const AdIncidentAnalyticsInfo& incident) {
    std::string reasons;
    // Joins the reasons with commas and no trailing one: "A" and "B" give "A,B".
    for (const std::string& reason : incident.reportReasons) reasons += (reasons.empty() ? "" : ",") + reason;
    YoltLogger::LogDebug("AdIncident Info: reason='" + reasons + "', promotedApp='" + incident.userDefinedApplication +
                         "', creativeId='" + incident.creativeId + "'");
    const std::string& app = incident.userDefinedApplication;
    // An app is kept only when the user chose the reason that names one and the name says
    // something; an empty name or "Unknown" leaves the earlier value alone.
    if (!ContainsWord(incident.reportReasons, kUserDefinedApp) || app.empty() || IsUnknown(app)) return;
    std::lock_guard lock(_syncRoot);
    // The format is compared exactly, case included; any other format is logged above and then
    // dropped.
    if (incident.adFormat == "Interstitial") _lastAdsInfo.FsPromotedAppId = app;
    if (incident.adFormat == "Rewarded") _lastAdsInfo.RvPromotedAppId = app;
}

void YoltAdsSignalsCollector::UpdateAdCloseInfo(const std::string& placement, const AdClosedEventAnalyticsInfo& ad) {
    Swallowing([&] {
        const bool fs = IsInterstitial(placement);
        YoltAdData record = NewRecord(placement, ad, true);
        // Milliseconds to whole seconds, with the fraction cut off: 30500 gives 30.
        record.Duration = ad.AdDuration / 1000;
        {
            std::lock_guard lock(_syncRoot);
            YoltLastAdsInfo& last = _lastAdsInfo;
            last.IsRvSkipped = !ad.AdReward.value_or(false);
            // An interstitial is always recorded as not skipped. A rewarded ad counts as skipped
            // when its reward is false or absent.
            record.IsSkipped = fs ? false : last.IsRvSkipped;
            record.IsClicked = fs ? last.IsFsClicked : last.IsRvClicked;
            const auto cpm = fs ? last.FsCpm : last.RvCpm;
            if (cpm) record.Cpm = static_cast<float>(*cpm);
            record.ReviewCreativeId = fs ? last.FsReviewCreativeId : last.RvReviewCreativeId;
            auto& promoted = fs ? last.FsPromotedAppId : last.RvPromotedAppId;
            // Takes the app and clears it in one step, so that the next ad of this kind does not
            // inherit it.
            record.PromotedAppId = std::exchange(promoted, std::nullopt);
            // An ad without a known cpm adds nothing to the revenue but still enters the
            // histories.
            const auto earned = static_cast<float>(cpm.value_or(0));
            _sessionRevenue.Of(placement) += earned;
            _totalRevenue.Of(placement) += earned;
            MergeIntoSession(record);
            MergeIntoFirst(record);
            Save(Keys::kTotalAdsRevenueKey, _totalRevenue);
            PreferenceStore::Instance().SetInt(fs ? Keys::kFsClickCountKey : Keys::kRvClickCountKey,
                                               fs ? _adClickCount.FsCount : _adClickCount.RvCount);
        }
        // Stays outside the locked block: if the executor ran the action at once on this thread,
        // locking `_syncRoot` again would deadlock.
        UpdateUserPurchaseInfo();
    });
}

// Keeps the newest ads of this run. When full, a new id pushes out the oldest: with room for
// three, a, b, c and then d leaves b, c, d. An id already there is updated where it stands.
void YoltAdsSignalsCollector::MergeIntoSession(const YoltAdData& ad) {
    const auto kept = std::ranges::find(_activeSessionAdsQueue, ad.Id, &YoltAdData::Id);
    if (kept != _activeSessionAdsQueue.end()) {
        kept->Update(ad);
    } else {
        if (_activeSessionAdsQueue.size() >= Keys::SESSION_CAPACITY) _activeSessionAdsQueue.pop_front();
        _activeSessionAdsQueue.push_back(ad);
    }
    // Saved after each merge under the previous run's key, so the next start finds this run's ads
    // there, however this run ended.
    Save(Keys::kPrevAdSessionKey, std::vector(_activeSessionAdsQueue.begin(), _activeSessionAdsQueue.end()));
}

// Keeps the earliest ads since install, so nothing is ever pushed out. Once full, new ids are
// ignored without a save, but an ad already in the list still takes its later details.
void YoltAdsSignalsCollector::MergeIntoFirst(const YoltAdData& ad) {
    const auto kept = std::ranges::find(_firstSessionAdsList, ad.Id, &YoltAdData::Id);
    if (kept != _firstSessionAdsList.end()) {
        kept->Update(ad);
    } else if (_firstSessionAdsList.size() < Keys::SESSION_CAPACITY) {
        _firstSessionAdsList.push_back(ad);
    } else {
        return;
    }
    Save(Keys::kFirstAdSessionsKey, _firstSessionAdsList);
}

void YoltAdsSignalsCollector::UpdateUserPurchaseInfo() {
    // The action captures a bare `this`, so the collector has to be alive when it runs.
    MainThreadExecutor::Execute([this] {
        const bool premium = Kestrum::IsPremium();
        Data purchases = Data::List();
        Guarded("purchases", [&] {
            const auto products = UserPurchasedProducts::All();
            // Takes the first products in the order given, up to the same limit as the ad
            // histories.
            const size_t count = std::min(products.size(), Keys::SESSION_CAPACITY);
            for (size_t i = 0; i < count; ++i) {
                const ProductReceivedInfo& product = products[i];
                Data entry = Data::Map();
                AddText(entry, "id", product.ProductId);
                AddText(entry, "type", kProductTypes[static_cast<int>(product.ProductType)]);
                const bool isPriced = !product.IsoCurrencyCode.empty();
                // The price is held in hundredths, so 499 is written as 4.99. Without a currency
                // the amount would mean nothing, so it is left out.
                if (isPriced) AddAmount(entry, "price", std::optional(static_cast<float>(product.Price) / 100));
                AddText(entry, "currency", product.IsoCurrencyCode);
                purchases.Push(std::move(entry));
            }
        });
        // Locked only to store the results, so other events need not wait while premium status and
        // products are read.
        std::lock_guard lock(_syncRoot);
        _isPremiumUser = premium;
        _userPurchase = std::move(purchases);
    });
}

void YoltAdsSignalsCollector::Write(Data& document) {
    const AnalyticsCounters& storage = AnalyticsStorageHelper::Instance().Get();
    std::lock_guard lock(_syncRoot);
    AddInt(document, "fs_load_index", AdLoadedIndex.FsIndex);
    AddInt(document, "rv_load_index", AdLoadedIndex.RvIndex);
    AddInt(document, "fs_count_since_install", storage.interstitialsShown);
    AddInt(document, "rv_count_since_install", storage.rewardedVideosShown);
    AddInt(document, "fs_click_count_since_install", _adClickCount.FsCount);
    AddInt(document, "rv_click_count_since_install", _adClickCount.RvCount);
    const auto amounts = [](const YoltAdsAmount& amounts) {
        return ByPlacement(Data::OfFloat(amounts.FsAmount), Data::OfFloat(amounts.RvAmount));
    };
    document.Add("rev_gen", amounts(_sessionRevenue));
    document.Add("rev_gen_since_install", amounts(_totalRevenue));
    AddText(document, "quon_impression_id", AdImpressionIds.CurrentAdId);
    AddText(document, "quon_fs_impression_id", AdImpressionIds.FsId);
    AddText(document, "quon_rv_impression_id", AdImpressionIds.RvId);
    AddInt(document, "count_req", LoadRequestCount);
    document.Add("has_last_click", _lastAdsInfo.ClickInfoDictionary());
    // These are this run's ads as they stand now, while the previous run's list below stays as the
    // constructor loaded it.
    document.Add("last_x_session_desc", ToSignals(_activeSessionAdsQueue));
    document.Add("prev_x_session_desc", _prevSessionAdsList);
    document.Add("first_x_session_desc", ToSignals(_firstSessionAdsList));
    AddFlag(document, "has_skip_prior_rv", _lastAdsInfo.IsRvSkipped);
    // Absent until the purchases have been read for the first time; an empty list afterwards means
    // that none were found.
    if (_userPurchase) document.Add("purchase_since_install", *_userPurchase);
    AddFlag(document, "is_premium", _isPremiumUser);
}

}  // namespace keld
