#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/ConfigEnums.h"

namespace keld {

/// One option of a car event, as it is taken. It holds copies of everything, because an ad may pay out after the
/// event dialog has gone.
struct EventChoice {
    static constexpr int kFirst = 1;
    static constexpr int kSecond = 2;

    int64_t eventUid = 0;
    /// `kFirst` costs an event point; `kSecond` is free.
    int option = kSecond;
    bool isAds = false;
    GoodsType rewardType = GoodsType::None;
    std::string rewardID;
    int64_t rewardCount = 0;
};

/// Removes the event, spends the point of the first option, grants the option's reward and lists it, then tells the
/// main page that an event was taken. `onTaken` runs only when the event was there to take.
void TakeEventChoice(const EventChoice& choice, const std::function<void()>& onTaken = {});

/// Shows a rewarded ad for the point that the first option costs; once it has paid out, counts it, adds the point
/// and takes the choice with it. An ad closed early changes nothing.
void TakeEventChoiceForAd(EventChoice choice, std::function<void()> onTaken = {});

}  // namespace keld
