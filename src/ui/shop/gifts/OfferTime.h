#pragma once

#include <string>

namespace keld {

class Label;
struct Static_ShopGift_t;

/// Whether the offer ends: its push row gives it a time. One without end shows no countdown.
bool OfferHasEnd(const std::string& giftID);

/// Writes the time left of the running offer `giftID` into `label`, looked up anew on every call, and shows the
/// label's block only for an offer that ends. Once the offer is gone the label keeps its last text.
void ShowOfferTimeLeft(Label* label, const std::string& giftID);

/// Whether buying would sell nothing: a gift whose contents were rolled into its offer, once the offer is gone.
/// Tells the player that it is sold out.
bool IsOfferSoldOut(const Static_ShopGift_t& gift);

/// A former price in cents, as "$4.99" or "$1".
std::string FormerPrice(int cents);

}  // namespace keld
