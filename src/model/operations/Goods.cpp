/*
 * Grants goods to the player and takes payments, then tells the screens and the analytics.
 * `UpdateGoods` sends equipment to `GrantPiece` and props to `GrantProp`, which picks a helper by
 * prop type. The helpers change `UserModel` at once, while refresh messages and flying effects
 * wait in the queue of `Keeping` until the change is on disk. The returned list holds what was
 * drawn or earned, so it may name other goods than the caller asked for.
 */
#include "model/operations/Goods.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/dialog/DialogManager.h"
#include "app/text/Translation.h"
#include "config/CarTables.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Text.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/operations/Boxes.h"
#include "model/operations/Skills.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipLookups.h"
#include "model/rules/rewards/Draws.h"

namespace keld::ApiHelper {

namespace {

/// How a grant is shown and under which place it is reported.
struct Origin {
    ShowRewardEffectType effect;
    Vec3 position;
    PropPosType place;
    // A reference, so an `Origin` must not outlive the caller's string. The helpers only pass it
    // down, and `Fly` queues the planned effect instead of the `Origin`.
    const std::string& subPlace;
};

// Skill cards and the listed currencies open the dialog, other known props give a tip with their
// translated name, and an unknown ID outside the list shows nothing.
void ShowShortage(const std::string& propID) {
    const auto* prop = StaticDataInterface::Props().GetProps(propID);
    // The listed IDs need no table row, so `prop` is tested only where its type is read.
    const bool hasShortageDialog = propID == Constant::Gold_ID || propID == Constant::Diamond_ID ||
                                   propID == Constant::Car_ID || propID == Constant::CarGold_ID ||
                                   propID == Constant::EquipStrength_ID ||
                                   (prop && prop->Type == static_cast<int>(PropType::Skill));
    if (hasShortageDialog) {
        DialogManager::Instance()->CreateDialog(Constant::PropNoEnoughDialog, {{"propID", propID}});
    } else if (prop) {
        GameFunction::ShowTip(ReplaceAll(StringExtensions::GetTranslation("<name> not enough"), "<name>",
                                         StringExtensions::GetTranslation(prop->Name)),
                              true);
    }
}

// The sign picks the kind of transaction and stays on the count: -50 is reported as a spend of
// -50.
void Report(const std::string& propID, int64_t count, const Origin& origin) {
    if (count == 0) return;
    const int transaction = count < 0 ? DataAnalyticsManager::kSpend : DataAnalyticsManager::kGain;
    DataAnalyticsManager::PropChange(transaction, propID, count, origin.place, origin.subPlace);
}

/// A gain flies to its counter once it is on disk, as the counter shows it only then. Its course is drawn now, so that
/// the game's random source moves on as it would if the gain flew at once.
void Fly(const std::string& propID, int64_t count, const Origin& origin) {
    auto* display = count > 0 ? ShowRewardComponent::Instance() : nullptr;
    if (!display) return;
    // The component is asked for again when the effect runs, as it may be gone by the time the
    // write is finished.
    ShowOnceKept([effect = display->PlanRewardEffect(propID, count, origin.effect)] {
        if (auto* shown = ShowRewardComponent::Instance()) shown->ShowRewardEffect(effect);
    });
}

void CheckSkillUnlocks() {
    IncompleteUnlockingSkill(kUnlockSkillsByCard);
    CompleteUnlockingSkill();
}

// Payments come through here too. With a negative count nothing flies, `JudgeUnlockCar` returns at
// its first test, and the returned entry carries the negative count.
GoodsList GrantPlainProp(const Static_Prop_t& prop, int64_t count, const Origin& origin) {
    UserModel::Instance().UpdateProps(prop.Id, count);
    Fly(prop.Id, count, origin);
    Emit(Constant::MSG_UPDATE_PROPS);
    if (prop.Type == static_cast<int>(PropType::Skill)) CheckSkillUnlocks();
    // Must follow `UpdateProps`, because unlocking a car pays the same count back out of the
    // record: 1 is added, then 1 is taken.
    JudgeUnlockCar(prop.Id, count);
    Report(prop.Id, count, origin);
    return {GoodsInfo::OfProp(prop.Id, count)};
}

// `granted` is captured by reference, so this relies on `OpenShopCardBox` answering before it
// returns. A count of 0 or less opens nothing.
GoodsList GrantBoxes(const Static_Prop_t& prop, int64_t count) {
    GoodsList granted;
    for (int64_t i = 0; i < count; ++i) {
        OpenShopCardBox(prop.Parameter, [&](int, const GoodsList& goods) { Append(granted, goods); });
    }
    Emit(Constant::MSG_UPDATE_PROPS);
    return granted;
}

// Each drawn card is added singly and keeps its own entry in the result, while the reports go
// through the list that `GetCaluteGoodInfos` makes of them.
GoodsList GrantRandomCards(const Static_Prop_t& prop, int64_t count, const Origin& origin) {
    GoodsList granted;
    for (const std::string& skillID : GameFunction::DrawSkillCards(prop, count)) {
        UserModel::Instance().UpdateProps(skillID, 1);
        granted.push_back(GoodsInfo::OfProp(skillID, 1));
    }
    for (const GoodsInfo& cards : GetCaluteGoodInfos(granted)) Report(cards.ID, cards.count, origin);
    CheckSkillUnlocks();
    Emit(Constant::MSG_UPDATE_PROPS);
    return granted;
}

// One draw serves the whole count: 5 of this prop give 5 cards of one skill, where
// `GrantRandomCards` draws for the count. When no skill can be drawn the list stays empty.
GoodsList GrantCardsOfQuality(const Static_Prop_t& prop, int64_t count, const Origin& origin) {
    GoodsList granted;
    if (const std::string skillID = GameFunction::DrawSkillOfQuality(prop); !skillID.empty()) {
        UserModel::Instance().UpdateProps(skillID, count);
        granted.push_back(GoodsInfo::OfProp(skillID, count));
        CheckSkillUnlocks();
        Report(skillID, count, origin);
    }
    Emit(Constant::MSG_UPDATE_PROPS);
    return granted;
}

// `GetEquip` also adds a material but answers with a refusal, so the list is empty for it although
// the record has changed.
GoodsList GrantPiece(const std::string& equipID, const std::string& quality) {
    GoodsList granted;
    GetEquip(equipID, quality, [&](int code, EquipRef piece) {
        if (code == ResultCode::kDone) granted.push_back(GoodsInfo::OfEquip(std::move(piece)));
    });
    return granted;
}

// Each unit is a draw of its own. A failed draw is skipped, so the list can be shorter than
// `count`.
GoodsList GrantDrawnPieces(const Static_Prop_t& prop, int64_t count) {
    GoodsList granted;
    for (int64_t i = 0; i < count; ++i) {
        const std::optional<GameFunction::EquipDraw> draw = GameFunction::DrawEquip(prop);
        if (!draw) continue;
        const GoodsList piece = GrantPiece(draw->equipID, draw->quality);
        // The start sequence moves on only when its piece really arrived; otherwise the same step
        // is still due at the next draw.
        if (!piece.empty() && draw->isFromStartSequence) UserModel::Instance().UpdateFixEquipOpenBox();
        Append(granted, piece);
    }
    return granted;
}

/// Props that stand for some minutes of an idle reward.
GoodsList GrantIdleMinutes(const Static_Prop_t& prop, int64_t count, const Origin& origin) {
    // The prop itself is never stored: the minutes are first turned into the goods they earn, and
    // those reach the record and the report.
    const std::optional<GoodsInfo> earned = GameFunction::GetGoodsInfo(GoodsType::Props, prop.Id, count);
    if (!earned) return {};
    // Skill cards take the way through `Grant`; the other kinds are a plain amount that can be
    // added directly.
    if (prop.Type == static_cast<int>(PropType::XMinSkillCardReward))
        return Grant({*earned}, origin.place, origin.subPlace);
    UserModel::Instance().UpdateProps(earned->ID, earned->count);
    Fly(prop.Id, count, origin);
    Emit(Constant::MSG_UPDATE_PROPS);
    Report(earned->ID, earned->count, origin);
    return {*earned};
}

GoodsList GrantProp(const Static_Prop_t& prop, int64_t count, const Origin& origin) {
    // Tested before the switch, since equipment props are recognised by `IsEquipProp` and have no
    // case below.
    if (GameFunction::IsEquipProp(prop)) return GrantDrawnPieces(prop, count);
    switch (static_cast<PropType>(prop.Type)) {
        case PropType::ShopBox: return GrantBoxes(prop, count);
        case PropType::RandomSkill: return GrantRandomCards(prop, count, origin);
        case PropType::TargetSkillQualityCard: return GrantCardsOfQuality(prop, count, origin);
        case PropType::XMinGoldReward:
        case PropType::XMinDiamondReward:
        case PropType::XMinCarPieceReward:
        case PropType::XMinSkillCardReward:
        case PropType::XMinStrengthReward: return GrantIdleMinutes(prop, count, origin);
        default: return GrantPlainProp(prop, count, origin);
    }
}

}  // namespace

bool PropsIsEnough(const std::string& propsID, int64_t count, bool isShowTip) {
    // With 30 held, a count of -30 leaves 0 and is enough, while -50 would leave -20 and is not.
    const bool isEnough = UserModel::Instance().PropCount(propsID) + count >= 0;
    if (!isEnough && isShowTip) ShowShortage(propsID);
    return isEnough;
}

bool PropsCostIsEnough(const std::vector<std::string>& propIDs, const std::vector<int64_t>& propCounts,
                       bool isShowTip) {
    // Costs are paired by index, so lists of different lengths count as not payable.
    if (propIDs.size() != propCounts.size()) return false;
    for (size_t i = 0; i < propIDs.size(); ++i) {
        // Costs arrive positive and are negated for the check. Returning at the first shortage
        // keeps a second dialog from opening.
        if (!PropsIsEnough(propIDs[i], -propCounts[i], isShowTip)) return false;
    }
    return true;
}

void SetProps(const std::string& propID, int64_t count) {
    UserModel::Instance().SetProp(propID, count);
    Emit(Constant::MSG_UPDATE_PROPS);
}

GoodsList UpdateProps(const std::string& propsID, int64_t count, ShowRewardEffectType effectType,
                      PropPosType propPosType, const std::string& subPos) {
    // Checked before anything changes, so a refused payment leaves the record as it was and the
    // shortage is shown.
    if (!PropsIsEnough(propsID, count, true)) return {};
    return UpdateGoods(GoodsType::Props, propsID, count, effectType, {}, propPosType, subPos);
}

GoodsList UpdateGoods(GoodsType goodsType, const std::string& goodsID, int64_t count, ShowRewardEffectType effectType,
                      Vec3 position, PropPosType propPosType, const std::string& subPos) {
    if (goodsType == GoodsType::Equip)
        return GrantPiece(goodsID, StaticDataInterface::EquipSynthesis().GetRandomEquipQuality());
    const auto* prop = goodsType == GoodsType::Props ? StaticDataInterface::Props().GetProps(goodsID) : nullptr;
    // Other goods types and unknown prop IDs give an empty list.
    return prop ? GrantProp(*prop, count, {effectType, position, propPosType, subPos}) : GoodsList();
}

GoodsList UpdateGoods(const std::optional<GoodsInfo>& goodsInfo, ShowRewardEffectType effectType, Vec3 position,
                      PropPosType propPosType, const std::string& subPos) {
    if (!goodsInfo) return {};
    const EquipRef& shown = goodsInfo->parameters.equipInfo;
    // An entry that already shows a piece keeps that quality; without one it falls through to the
    // overload above, which draws it.
    if (goodsInfo->type == GoodsType::Equip && shown) return GrantPiece(goodsInfo->ID, shown->quality);
    return UpdateGoods(goodsInfo->type, goodsInfo->ID, goodsInfo->count, effectType, position, propPosType, subPos);
}

void GetEquip(const std::string& equipID, const std::string& quality,
              const std::function<void(int, EquipRef)>& callBack) {
    // Both table checks come before the record is touched, so an unknown piece or quality adds
    // nothing.
    if (!StaticDataInterface::Equip().GetEquipData(equipID)) return RefuseBadRow(callBack, "Equip", equipID);
    if (!GameFunction::GetEquipRank(quality)) return RefuseBadRow(callBack, "EquipSynthesis", quality);
    UserModel& user = UserModel::Instance();
    const EquipRef piece = user.GetEquip(equipID, quality);
    // Materials are never worn, so they leave before the slots are looked at, but after the piece
    // was added.
    if (GameFunction::IsEquipMaterial(equipID)) return Refuse(callBack);
    // The piece goes into the first empty slot that fits. With two fitting slots and the first one
    // taken it lands in the second; with both taken it stays unworn.
    for (const EquipSlotType slot : GameFunction::GetFittingSlots(equipID)) {
        if (GameFunction::GetOnWarEquipInfo(slot)) continue;
        user.OnWarEquip(slot, piece->equipUid);
        break;
    }
    if (callBack) callBack(ResultCode::kDone, piece);
}

void JudgeUnlockCar(const std::string& propID, int64_t count) {
    const auto* prop = StaticDataInterface::Props().GetProps(propID);
    // Leaves early for payments, for props of other types and for a car that the table does not
    // know, so the prop is not used up in those cases.
    if (count <= 0 || !prop || prop->Type != static_cast<int>(PropType::UnlockCar) ||
        !StaticDataInterface::Car().GetCarData(prop->Parameter))
        return;
    UserModel::Instance().UpCarLv(prop->Parameter, true);
    UserModel::Instance().OnWarCar(prop->Parameter);
    // Uses up the props that became the car; the caller must have added them to the record first.
    Pay(propID, count, PropPosType::car_unlock);
    Emit(Constant::MSG_NOTIFY_CHANGE_CAR);
}

}  // namespace keld::ApiHelper
