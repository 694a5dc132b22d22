#pragma once

#include <optional>
#include <string>

#include "engine/core/Data.h"

namespace keld {

/// The names and sizes that the publisher signals share.
struct YoltSignalsConstants {
    /// The most ads that each list of the signals holds.
    static constexpr size_t SESSION_CAPACITY = 20;
    /// How the signals name the two kinds of full-screen ad.
    static constexpr const char* kInterstitial = "fs";
    static constexpr const char* kRewarded = "rv";

    static constexpr const char* kFirstAdSessionsKey = "first_ad_sessions_key";
    static constexpr const char* kPrevAdSessionKey = "prev_ad_session_key";
    static constexpr const char* kTotalAdsRevenueKey = "total_ads_revenue_key";
    static constexpr const char* kFsClickCountKey = "fs_click_count_key";
    static constexpr const char* kRvClickCountKey = "rv_click_count_key";
    static constexpr const char* kSessionStartDateKey = "session_start_date_key";
    static constexpr const char* kAttributionDataKey = "attribution_data_key";
};

/// Writers of the document's members, which leave out what the signals do not write.
namespace SignalsJson {

/// Nothing for a missing or empty text.
inline void AddText(Data& object, std::string_view key, const std::optional<std::string>& text) {
    if (text && !text->empty()) object.Add(key, Data::OfText(*text));
}
inline void AddInt(Data& object, std::string_view key, int64_t value) { object.Add(key, Data::OfInt(value)); }
inline void AddFlag(Data& object, std::string_view key, bool value) { AddInt(object, key, value ? 1 : 0); }
template <class Number>
void AddAmount(Data& object, std::string_view key, const std::optional<Number>& amount) {
    if (amount) object.Add(key, Data::OfFloat(static_cast<float>(*amount)));
}
/// An object of an amount for each kind of ad.
inline Data ByPlacement(Data fs, Data rv) {
    Data object = Data::Map();
    object.Add(YoltSignalsConstants::kInterstitial, std::move(fs));
    object.Add(YoltSignalsConstants::kRewarded, std::move(rv));
    return object;
}

}  // namespace SignalsJson

}  // namespace keld
