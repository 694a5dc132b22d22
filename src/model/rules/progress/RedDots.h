#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigEnums.h"
#include "model/record/RecordTypes.h"

namespace keld {
struct Static_Drill_t;
struct Static_ShopBox_t;
}  // namespace keld

namespace keld::GameFunction {

/// Whether the talent is open, not yet bought, and can be paid.
bool IsTalentAffordable(const Static_Drill_t* node);
/// Whether a talent, or a manor strength when the manor is in use, can be bought now.
bool IsShowTalentUp();
bool JudgeEquipSlotIsCanUp(EquipSlotType slot);
bool JudgeEquipSlotIsCanUpStage(EquipSlotType slot);
/// Whether a piece would fill an empty slot or beat a worn one.
bool JudgeEquipHasHighQuality(int64_t equipUid);
bool IsShowEquipUp();
bool JudgeCarIsCanUnlockOrUp(const std::string& carID);
bool IsShowCarUp();
bool JudgeSkillIsCanUp(const std::string& skillID);
bool IsShowSkillUp();
/// Whether the shop has a free daily gift at all.
bool IsContainDayFreeDiamond();
/// Whether today's free diamond pack waits to be claimed: it lights the gift tab and the shop button.
bool IsDayFreeDiamondWaiting();
bool IsBoxInShop(const Static_ShopBox_t& box);
/// Whether the shop holds something free, or a box for which a key is held.
bool IsShowShopRed();
bool JudgeIsCanGetFreeFundReward(FundsType type, const std::string& uniqID);
bool JudgeIsCanGetAdvamceFundReward(FundsType type, const std::string& uniqID);
bool IsRedFunds(FundsType type);

}  // namespace keld::GameFunction
