#pragma once

// Timed offers: which one a moment of the game creates, and which one it shows.

#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "model/record/Records.h"

namespace keld::GameFunction {

/// Arms at most one new offer for the trigger, then shows it.
void InitGiftPush(GiftInitType trigger);

/// If any offer is due for the trigger, opens the first of `giftIDs`, or else a due offer of the highest priority.
void NotifyGiftPush(GiftPushType trigger, const std::vector<std::string>& giftIDs = {});

/// Whether the offer may be shown now for the trigger.
bool GiftIsDuringPush(const std::string& giftID, GiftPushType trigger);

/// Opens or queues the offer's popup, unless a tutorial step is running.
void AutoOpenGiftPush(const std::string& giftID);

/// The lowest int for an unknown offer.
int GetPushGiftPriority(const std::string& giftID);

bool IsBuyThreeDayGift(const std::string& giftID);

/// Whether the player has meanwhile come by the car or skill that a running offer sells.
bool IsGiftPushPointless(const GiftPushInfo& offer);

}  // namespace keld::GameFunction
