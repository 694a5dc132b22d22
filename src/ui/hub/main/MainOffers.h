#pragma once

// What the main page's offer buttons show: the ad pack, the three-day gift and the timed offers.

#include <string>

namespace keld::MainOffers {

/// Whether a running offer gets a button of its own on the main page; false without its push row.
bool IsLimitGift(const std::string& giftID);
/// Whether any running offer other than the three-day gift is one that the list of offers shows.
bool IsShowLimitGiftObj();

/// Whether an ad pack is on offer, and the time it has left ("" when none is).
bool IsShowAdPackLimit();
std::string GetAdPackDownTime();
/// Whether enough ads were watched for the ad pack on offer.
bool IsAdPackRed();

/// The time left in the three-day gift's window; "" before it has begun or without its push row.
std::string GetThreeDayDownTime();
/// Whether the three-day gift's window has passed, counted in calendar days; never for a looping one.
bool IsThreeDayWindowOver();
/// Whether a tier of the three-day gift has been bought.
bool IsThreeDayGiftBought();

}  // namespace keld::MainOffers
