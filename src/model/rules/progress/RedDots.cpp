/*
 * Decides whether there is something the player can buy, upgrade or claim, which is what lights a
 * red dot. Checks on single items compare the player's record with the costs and limits in the
 * static tables, and the checks on whole categories run them until one succeeds. Nothing is spent
 * or stored here, so an answer is good only until the record changes and must then be asked for
 * again.
 */
#include "model/rules/progress/RedDots.h"

#include <algorithm>

#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "app/remote/RemoteConfigLoader.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "config/EquipTables.h"
#include "config/ManorTables.h"
#include "config/ShopTables.h"
#include "config/SkillTables.h"
#include "config/TalentTables.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipLookups.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/shop/Funds.h"
#include "model/rules/shop/Prices.h"
#include "model/rules/stats/GrowthStats.h"

namespace keld::GameFunction {

namespace {

bool Holds(const std::string& propID, int64_t count) { return UserModel::Instance().PropCount(propID) >= count; }

bool IsManorStrengthAffordable() {
    const UserModel& user = UserModel::Instance();
    const auto* stage = StaticDataInterface::ManorStrength().GetDataByStage(user.mManorStage);
    // The price depends on the manor stage and not on the strength, so gold is checked once before
    // the loop.
    if (!stage || !Holds(Constant::Gold_ID, stage->CostGoldCount)) return false;
    const int limit = std::min(GetMaxManorStrengthLv(), GetManorLimitStrengthLv());
    for (const auto& [type, strength] : user.mManorStrengthInfoDic) {
        // One strength below the limit is enough.
        if (strength.level < limit) return true;
    }
    return false;
}

/// A slot that holds a piece and has levels left to gain, or null.
const EquipSlotInfo* GrowingSlot(EquipSlotType type) {
    // Shared gate of the level and stage checks below: an empty slot or one at the top level can
    // light neither.
    const EquipSlotInfo* slot = GetOnWarEquip(type);
    return slot && slot->equipUid != kNoEquipUid && !StaticDataInterface::EquipSlotUp().IsEquipSlotMaxLv(slot->level)
               ? slot
               : nullptr;
}

// Three things can make a box wait: a held key, a free opening or an opening by ad. The rule row
// says what the box offers, and the player's counters say what can be used now.
bool IsBoxWaiting(const GoodRuleInfo& uses) {
    constexpr int kBoxRuleType = 1;
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(uses.shopID);
    const auto* box =
        rule && rule->Type == kBoxRuleType ? StaticDataInterface::ShopBox().GetCardBox(rule->GoodsID) : nullptr;
    if (!box || !IsBoxInShop(*box)) return false;
    const auto kind = static_cast<ShopBoxKindType>(box->BoxKind);
    // The range test relies on Box1 to Box4 being consecutive values of the enum.
    const bool takesKeys = kind >= ShopBoxKindType::Box1 && kind <= ShopBoxKindType::Box4;
    // Rule and counter must agree: a freeCount of 1 does nothing when the rule has FreeTimes 0. An
    // ad opening also needs its cooldown to be at 0.
    return (takesKeys && Holds(rule->ExclusivePropID, 1)) || (rule->FreeTimes != 0 && uses.freeCount > 0) ||
           (rule->AdCount != 0 && uses.adCD == 0 && uses.adCount > 0);
}

}  // namespace

// The node must not be null, as it is read without a check.
bool IsTalentAffordable(const Static_Drill_t* node) {
    const UserModel& user = UserModel::Instance();
    for (const std::string& frontID : node->FrontID) {
        // The ID "-1" ends the list, so a list that starts with it has no prerequisites and IDs
        // after it are ignored.
        if (frontID == "-1") break;
        if (!user.IsUnLockDrill(frontID)) return false;
    }
    // The comparison is strict, so the unlock chapter has to be passed: a talent with
    // UnlockChapterID 3 opens when the player is on chapter 4.
    return !user.IsUnLockDrill(node->ID) && node->UnlockChapterID < user.mChapterID &&
           Holds(Constant::Gold_ID, node->CostGoldCount);
}

bool IsBoxInShop(const Static_ShopBox_t& box) {
    // The shop offers only one of these two skill boxes.
    const char* hiddenBoxID = RemoteConfigLoader::Instance()->mRemoteConfigShop.GetIsOpenNewSkillBox() ? "1" : "5";
    const auto kind = static_cast<ShopBoxKindType>(box.BoxKind);
    const bool isEquipBox = kind == ShopBoxKindType::Box3 || kind == ShopBoxKindType::Box4;
    // Equipment boxes also wait for the equipment feature to be unlocked; other kinds depend on
    // the hidden ID alone.
    return box.ID != hiddenBoxID && (!isEquipBox || IsUnlockFunction(Constant::Function_Key_Equip));
}

// Just one of the two systems is asked, so an affordable manor strength lights nothing while the
// talent tree is in use.
bool IsShowTalentUp() {
    return IsTalentTreeInUse() ? std::ranges::any_of(StaticDataInterface::Drill().GetAllDrill(), IsTalentAffordable)
                               : IsManorStrengthAffordable();
}

bool JudgeEquipSlotIsCanUp(EquipSlotType type) {
    const EquipSlotInfo* slot = GrowingSlot(type);
    // Below the stage's limit a slot can gain levels, and from the limit on it needs a new stage.
    // At stage 1 the limit is 20, so level 19 is judged here and level 20 by
    // JudgeEquipSlotIsCanUpStage; one slot can't pass both checks.
    if (!slot || slot->level >= GetEquipSlotLimitMaxLv(slot->stage)) return false;
    const auto* step = StaticDataInterface::EquipSlotUp().GetEquipSlotUpDataByLevel(slot->level);
    return step && Holds(Constant::EquipStrength_ID, step->CostPaper);
}

bool JudgeEquipSlotIsCanUpStage(EquipSlotType type) {
    const EquipSlotInfo* slot = GrowingSlot(type);
    if (!slot || slot->level < GetEquipSlotLimitMaxLv(slot->stage)) return false;
    const auto* step = StaticDataInterface::EquipStage().GetEquipStageData(slot->stage);
    // The slot must not be at the last stage, even if that stage has a row with a cost.
    return step && !StaticDataInterface::EquipStage().IsEquipSlotMaxStage(slot->stage) &&
           Holds(Constant::EquipUpgradDrawing, step->CostPaper);
}

bool JudgeEquipHasHighQuality(int64_t equipUid) {
    const EquipRef piece = GetEquipInfoByUID(equipUid);
    if (!piece || IsEquipMaterial(piece->equipID)) return false;
    const std::optional<EquipRank> rank = GetEquipRank(piece->quality);
    // The test for a rank comes first, so a piece whose quality is not on the ladder never counts
    // as better, not even for an empty slot.
    return rank && std::ranges::any_of(GetFittingSlots(piece->equipID), [&](EquipSlotType slot) {
               const EquipRef worn = GetOnWarEquipInfo(slot);
               // Tier decides before sub-stage, so {4, 0} beats {3, 2}, while an equal rank does
               // not count. A worn piece without a rank compares as lower than any rank, because
               // an empty optional sorts first.
               return !worn || GetEquipRank(worn->quality) < rank;
           });
}

bool IsShowEquipUp() {
    const UserModel& user = UserModel::Instance();
    for (const auto& [type, slot] : user.mEquipSlotInfoDic) {
        if (JudgeEquipSlotIsCanUp(type) || JudgeEquipSlotIsCanUpStage(type)) return true;
    }
    for (const auto& [uid, piece] : user.mEquipInfoDic) {
        // Worn pieces are left out because a kind can fit several slots, and a worn piece could
        // otherwise light the dot by beating its neighbour.
        if (!IsEquipWorn(uid) && JudgeEquipHasHighQuality(uid)) return true;
    }
    return false;
}

bool JudgeCarIsCanUnlockOrUp(const std::string& carID) {
    const UserModel& user = UserModel::Instance();
    const CarInfo* car = user.mCarInfoDic.Find(carID);
    if (!car) {
        const auto* row = StaticDataInterface::Car().GetCarData(carID);
        // A car that is not owned needs its unlock chapter passed and enough of the prop that
        // GetCarUnlockPropID names.
        return row && row->UnlockChapterID < user.mChapterID && Holds(GetCarUnlockPropID(carID), row->CosumeDiamod);
    }
    // A new car lights the dot before any upgrade check, even when it can't gain a level.
    if (car->isNew) return true;
    const auto* step = StaticDataInterface::CarUpLv().GetLevelData(car->level);
    const auto* chapter = CurrentChapterRow();
    // The chapter caps car levels too: with a CarLvLimit of 20, a car at level 20 has to wait for
    // a later chapter, however much the player holds.
    return step && !StaticDataInterface::CarUpLv().IsMaxLv(car->level) && chapter && car->level < chapter->CarLvLimit &&
           Holds(Constant::Car_ID, step->CostGoldCount);
}

bool IsShowCarUp() {
    return std::ranges::any_of(StaticDataInterface::Car().GetAllCarData(),
                               [](const auto* car) { return JudgeCarIsCanUnlockOrUp(car->ID); });
}

bool JudgeSkillIsCanUp(const std::string& skillID) {
    const SkillInfo* skill = UserModel::Instance().mSkillInfoDic.Find(skillID);
    if (!skill || StaticDataInterface::SkillUpLv().IsMaxLv(skill->level)) return false;
    const auto* row = StaticDataInterface::Skill().GetSkillData(skillID);
    const auto* step = StaticDataInterface::SkillUpLv().GetSkillUpData(skill->level);
    // An upgrade takes both the skill's own shards and gold, so a shortage of either turns the dot
    // off.
    return row && step && Holds(row->ConsumingPropID, step->CostShardCount) &&
           Holds(Constant::Gold_ID, step->CostGoldCount);
}

bool IsShowSkillUp() {
    return std::ranges::any_of(StaticDataInterface::Skill().GetSkillList(kCardSkillType),
                               [](const auto* skill) { return JudgeSkillIsCanUp(skill->SkillID); });
}

bool IsContainDayFreeDiamond() {
    return std::ranges::any_of(StaticDataInterface::ShopGift().GetShopGiftList(ShopGiftType::GoodGift),
                               [](const auto* gift) { return gift->Price == 0; });
}

bool IsDayFreeDiamondWaiting() {
    // The list of gifts does not change when one is claimed, so the daily count is what turns the
    // dot off.
    return UserModel::Instance().mDailyFreeGetShopGiftCount == 0 && IsContainDayFreeDiamond();
}

bool IsShowShopRed() {
    const UserModel& user = UserModel::Instance();
    if (IsDayFreeDiamondWaiting()) return true;
    // Boxes are found through the player's own usage records, so one without a record can't light
    // the dot.
    for (const auto& [boxID, uses] : user.mGoodRuleInfoDic) {
        if (IsBoxWaiting(uses)) return true;
    }
    return false;
}

bool JudgeIsCanGetFreeFundReward(FundsType type, const std::string& uniqID) {
    return JudgeIsEnoughConditionalFreeFundReward(type, uniqID) && !JudgeIsGetFundFreeReward(type, uniqID);
}

// The paid reward shares its condition with the free one but also needs the fund to be bought, and
// each has its own claimed state. One step can therefore offer both, or the paid one after the
// free one is taken.
bool JudgeIsCanGetAdvamceFundReward(FundsType type, const std::string& uniqID) {
    return IsFundBought(type, uniqID) && JudgeIsEnoughConditionalFreeFundReward(type, uniqID) &&
           !JudgeIsGetFundAdvanceReward(type, uniqID);
}

bool IsRedFunds(FundsType type) {
    return std::ranges::any_of(StaticDataInterface::ShopFunds().GetShopFundListByFundType(static_cast<int>(type)),
                               [&](const auto* step) {
                                   return JudgeIsCanGetFreeFundReward(type, step->UniqID) ||
                                          JudgeIsCanGetAdvamceFundReward(type, step->UniqID);
                               });
}

}  // namespace keld::GameFunction
