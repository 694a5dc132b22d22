#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace keld {

struct GameStartedParameters {
    std::string level;
    Bag eventContextProperties;
};

struct GameFinishedParameters {
    std::string level;
    /// True when the level was won.
    bool status = false;
    float score = 0;
    Bag eventContextProperties;
    /// Milliseconds since the level was reported as started.
    int gameDuration = 0;
};

enum class ItemType { soft_currency, hard_currency, consumable, persistent, other, unknown };
enum class TransactionType { In, Out };

struct ItemTransactionInfo {
    std::string itemName;
    ItemType itemType = ItemType::soft_currency;
};

/// A gain or a spending of one kind of item.
struct ItemTransactionParameters {
    ItemTransactionInfo item;
    double nbUnits = 0;
    TransactionType transactionType = TransactionType::In;
    std::string level;
    /// The price of one unit, in `currencyUsed`; for a purchase with money, `iapLocalCurrency` names that.
    std::optional<double> unitCost;
    std::string currencyUsed;
    std::optional<double> balance;
    std::string iapLocalCurrency;
    std::string placement;
    std::optional<std::string> subPlacement;
    std::string placementId;
    Bag eventContextProperties;
};

/// What every event of one ad carries.
struct AdAnalyticsInfo {
    std::string ImpressionId;
    std::string AdTag;
    std::string AdNetworkName;
    std::string Creative;
};

struct AdLoadedEventAnalyticsInfo : AdAnalyticsInfo {
    std::optional<double> InterstitialCpm, RewardedVideoCpm;
};
struct AdShownEventAnalyticsInfo : AdAnalyticsInfo {};
struct AdShowFailedEventAnalyticsInfo : AdAnalyticsInfo {};
struct AdClickEventAnalyticsInfo : AdAnalyticsInfo {};
struct AdClosedEventAnalyticsInfo : AdAnalyticsInfo {
    /// Milliseconds.
    int AdDuration = 0;
    /// Only a rewarded video has it.
    std::optional<bool> AdReward;
};
struct AdReviewAnalyticsInfo : AdAnalyticsInfo {
    std::string AdReviewCreativeId;
};

enum class ImpressionAdUnitFormat { RewardedVideo, Interstitial, Banner, Mrec, NativeAds, AppOpen };

struct ImpressionAnalyticsInfo {
    ImpressionAdUnitFormat AdUnitFormat = ImpressionAdUnitFormat::RewardedVideo;
    std::optional<double> Revenue;
};

struct PerformanceMetricsAnalyticsInfo {
    int BadFrames = 0;
    int TerribleFrames = 0;
};

struct AttributionAnalyticsInfo {
    std::string Network, Campaign, CostType, CostCurrency;
    std::optional<double> CostAmount;
};

/// A player's complaint about an ad.
struct AdIncidentAnalyticsInfo {
    std::vector<std::string> reportReasons;
    std::string userDefinedApplication, creativeId, adFormat;
};

}  // namespace keld
