/*
 * Handles what a player does with equipment: wearing it, locking it, raising slots, merging pieces
 * and resetting a merged one. Levels and stages belong to the slot, while quality belongs to the
 * piece, so slot upgrades read EquipSlotInfo and merges read EquipInfo. Each operation that can
 * fail tests its conditions first, then pays, then changes UserModel and answers. Merging gathers
 * its tests in CheckMerge, which calls Ingredients to resolve the ids and CheckRecipe to compare
 * them with the step of the quality ladder.
 */
#include "model/operations/Equipment.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "config/EquipTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipLookups.h"
#include "model/rules/progress/TaskEvents.h"

namespace keld::ApiHelper {

namespace {

constexpr const char* kNoSuchPieceTip = "不存在的装备";
constexpr const char* kNoSuchSlotTip = "不存在的槽位类型";
constexpr const char* kCannotMergeTip = "Cannot Merge";
constexpr const char* kWrongIngredientsTip = "Not meeting the forging conditions";

/// What a step of the quality ladder consumes.
enum class NeedType { SamePiece = 1, SamePosition, TargetPieces };

// Pairs the code that goes to the caller with the tip that is shown to the player.
struct Objection {
    int code;
    const char* tip;
};

/// The first empty one of the slots, else the one that holds the weakest piece.
std::optional<EquipSlotType> SlotToFill(const std::vector<EquipSlotType>& slots) {
    // A single fitting slot is taken as it is, filled or not. No rank is needed here, so a worn
    // piece whose quality has no rank can still be replaced.
    if (slots.size() == 1) return slots.front();
    std::optional<EquipSlotType> weakest;
    std::optional<GameFunction::EquipRank> lowestRank;
    for (const EquipSlotType slot : slots) {
        const EquipRef worn = GameFunction::GetOnWarEquipInfo(slot);
        // An empty slot wins at once, even if a weak piece was already found in an earlier slot.
        if (!worn) return slot;
        const std::optional<GameFunction::EquipRank> rank = GameFunction::GetEquipRank(worn->quality);
        // The comparison is strict, so of two equally weak pieces the one in the earlier slot
        // gives way. Pieces without a rank are passed over; if no slot yields a rank, the result
        // is none and OnWarEquip reports a bad row.
        if (rank && (!lowestRank || rank < lowestRank)) {
            weakest = slot;
            lowestRank = rank;
        }
    }
    return weakest;
}

/// The pieces behind the ids; none when the player does not have them all, as often as listed, beside the main piece.
std::optional<std::vector<EquipRef>> Ingredients(const EquipInfo& main, const std::vector<int64_t>& uids) {
    std::vector<EquipRef> pieces;
    for (const int64_t uid : uids) {
        const EquipRef piece = GameFunction::GetEquipInfoByUID(uid);
        // The main piece cannot be fed to itself, and a piece without a table row is turned away
        // here.
        if (!piece || uid == main.equipUid || !StaticDataInterface::Equip().GetEquipData(piece->equipID))
            return std::nullopt;
        // A material is one record with a count, so its id may be listed once per unit: a stack of
        // 3 may appear three times but not four. Any other piece may appear once.
        if (std::ranges::count(uids, uid) > (GameFunction::IsEquipMaterial(piece->equipID) ? piece->count : 1))
            return std::nullopt;
        // One entry is kept for each listed id, repeats included, so that CheckRecipe sees as many
        // pieces as were offered.
        pieces.push_back(piece);
    }
    return pieces;
}

std::optional<Objection> CheckRecipe(const EquipInfo& main, const Static_EquipSynthesis_t& step,
                                     const std::vector<EquipRef>& pieces) {
    const auto isSamePiece = [&](const EquipRef& piece) {
        return piece->quality == main.quality && piece->equipID == main.equipID;
    };
    // Two pieces share a position when their lists of fitting slots are equal; the equipment ids
    // themselves may differ.
    const auto isSamePosition = [&](const EquipRef& piece) {
        return piece->quality == main.quality &&
               GameFunction::GetFittingSlots(piece->equipID) == GameFunction::GetFittingSlots(main.equipID);
    };
    const auto need = static_cast<NeedType>(step.NeedType);
    if (need == NeedType::SamePiece && !std::ranges::all_of(pieces, isSamePiece))
        return Objection{MergeRefusal::kNotTheSamePiece, kCannotMergeTip};
    if (need == NeedType::SamePosition && !std::ranges::all_of(pieces, isSamePosition)) {
        return Objection{MergeRefusal::kNotTheSamePosition, kWrongIngredientsTip};
    }
    if (need == NeedType::TargetPieces) {
        std::vector<std::string> equipIDs;
        for (const EquipRef& piece : pieces) equipIDs.push_back(piece->equipID);
        // The order of the pieces does not matter but their number does: B, A, A matches a recipe
        // of A, A, B, while A, B, B does not.
        if (!std::ranges::is_permutation(equipIDs, step.TargetEquip))
            return Objection{MergeRefusal::kNotTheTargetPieces, kWrongIngredientsTip};
    }
    return std::nullopt;
}

// The order of the tests decides which code the caller gets when several apply. A wrong selection
// is reported before locked or worn pieces, and the recipe comes last. Lock and wear are tested on
// the pieces to be consumed; the main piece may be locked or worn.
std::optional<Objection> CheckMerge(int64_t equipUid, const std::vector<int64_t>& uids) {
    const EquipRef main = GameFunction::GetEquipInfoByUID(equipUid);
    if (!main) return Objection{MergeRefusal::kNoMainPiece, "Main equipment not selected"};
    if (StaticDataInterface::EquipSynthesis().JudgeIsMaxQuality(main->quality))
        return Objection{MergeRefusal::kMaxQuality, "Max Tier Reached"};
    const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(main->quality);
    if (!step) return Objection{MergeRefusal::kUnknownQuality, "不存在的装备品质"};
    const auto pieces = Ingredients(*main, uids);
    // The count must match exactly. This line also guards the dereferences of pieces below, and
    // with a positive NeedCount it keeps an empty selection from passing the all_of tests in
    // CheckRecipe.
    if (std::ssize(uids) != step->NeedCount || !pieces) return Objection{MergeRefusal::kWrongPieces, kCannotMergeTip};
    if (std::ranges::any_of(*pieces, &EquipInfo::isLock))
        return Objection{MergeRefusal::kLocked, "The equipment is locked and cannot be forged"};
    if (std::ranges::any_of(uids, GameFunction::IsEquipWorn))
        return Objection{MergeRefusal::kWorn, "Equipment available for deployment"};
    return CheckRecipe(*main, *step, *pieces);
}

}  // namespace

void OnWarEquip(int64_t equipUid, const ResultCallback& callBack) {
    const EquipRef piece = GameFunction::GetEquipInfoByUID(equipUid);
    if (!piece || GameFunction::IsEquipMaterial(piece->equipID)) return Refuse(callBack);
    // A piece already worn counts as success and changes nothing. Without this, a piece that fits
    // two slots could be sent to the second while still in the first.
    if (GameFunction::IsEquipWorn(equipUid)) return Done(callBack);
    const std::vector<EquipSlotType> slots = GameFunction::GetFittingSlots(piece->equipID);
    if (slots.empty()) return Refuse(callBack);
    const std::optional<EquipSlotType> slot = SlotToFill(slots);
    // This is reached with two or more slots, all of them filled, because SlotToFill returns a
    // lone slot or an empty one directly. The front slot therefore holds a piece whose quality can
    // be named.
    if (!slot) return RefuseBadRow(callBack, "EquipSynthesis", GameFunction::GetOnWarEquipInfo(slots.front())->quality);
    UserModel::Instance().OnWarEquip(*slot, equipUid);
    Done(callBack);
}

void UnEquip(EquipSlotType equipSlotType, const ResultCallback& callBack) {
    UserModel::Instance().OffWarEquip(equipSlotType);
    Done(callBack);
}

void CancleEquipNew(int64_t equipUid, const ResultCallback& callBack) {
    UserModel::Instance().EquipCancleNew(equipUid);
    Done(callBack);
}

void EquipLock(int64_t equipUid, const ResultCallback& callBack) {
    if (!GameFunction::GetEquipInfoByUID(equipUid)) return Refuse(callBack, kNoSuchPieceTip);
    UserModel::Instance().EquipLock(equipUid);
    Done(callBack);
}

// Two limits apply: the end of the level table, and the lower cap set by the slot's stage. A slot
// at level 20 under a cap of 20 is refused until EquipSlotUpStage raises the stage.
void EquipSlotUpLv(EquipSlotType equipSlotType, const ResultCallback& callBack) {
    const EquipSlotInfo* slot = GameFunction::GetOnWarEquip(equipSlotType);
    if (!slot) return Refuse(callBack, kNoSuchSlotTip);
    if (StaticDataInterface::EquipSlotUp().IsEquipSlotMaxLv(slot->level))
        return Refuse(callBack, "Has reached the maximum level");
    if (slot->level >= GameFunction::GetEquipSlotLimitMaxLv(slot->stage))
        return Refuse(callBack, "Has reached the limit maximum level");
    // The row is that of the current level, so its cost is the price of leaving that level.
    const auto* step = StaticDataInterface::EquipSlotUp().GetEquipSlotUpDataByLevel(slot->level);
    if (!step) return Refuse(callBack, "不存在的等级");
    if (!CanPay(Constant::EquipStrength_ID, step->CostPaper)) return Refuse(callBack);

    // Payment comes before the upgrade, so the report names the level paid from: slot 2 at level 7
    // gives slot_2_lv_7.
    Pay(Constant::EquipStrength_ID, step->CostPaper, PropPosType::equip_upgrade,
        fmt::format("slot_{0}_lv_{1}", static_cast<int>(equipSlotType), slot->level));
    UserModel::Instance().EquipSlotUpLv(equipSlotType);
    GameFunction::ExecTaskEvent(TaskType::UpXEquip);
    Done(callBack);
}

void EquipSlotUpStage(EquipSlotType equipSlotType, const ResultCallback& callBack) {
    const EquipSlotInfo* slot = GameFunction::GetOnWarEquip(equipSlotType);
    if (!slot) return Refuse(callBack, kNoSuchSlotTip);
    if (StaticDataInterface::EquipStage().IsEquipSlotMaxStage(slot->stage))
        return Refuse(callBack, "Has reached the maximum stage");
    // As with levels, the row of the current stage holds the price of leaving it, here paid in
    // drawings instead of strengthening papers.
    const auto* step = StaticDataInterface::EquipStage().GetEquipStageData(slot->stage);
    if (!step) return Refuse(callBack, "不存在的阶");
    if (!CanPay(Constant::EquipUpgradDrawing, step->CostPaper)) return Refuse(callBack);

    Pay(Constant::EquipUpgradDrawing, step->CostPaper, PropPosType::equip_advanced,
        fmt::format("slot_{0}_stage_{1}", static_cast<int>(equipSlotType), slot->stage));
    UserModel::Instance().EquipSlotUpStage(equipSlotType);
    Emit(Constant::MSG_UPDATE_PROPS);
    Done(callBack);
}

void EquipSyna(int64_t equipUid, const std::vector<int64_t>& consumeEquipUids, const ResultCallback& callBack) {
    // The merge is the operation here that answers with a specific code instead of a plain
    // refusal, so it shows the tip itself.
    if (const std::optional<Objection> objection = CheckMerge(equipUid, consumeEquipUids)) {
        GameFunction::ShowTip(objection->tip);
        return Answer(callBack, objection->code);
    }
    UserModel::Instance().EquipSyna(equipUid, consumeEquipUids);
    GameFunction::ExecTaskEvent(TaskType::SyznXEquip);
    Done(callBack);
}

void ResetEquipSmallStage(int64_t equipUid, const GoodsCallback& callBack) {
    const EquipRef piece = GameFunction::GetEquipInfoByUID(equipUid);
    if (!piece) return Refuse(callBack, kNoSuchPieceTip);
    const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(piece->quality);
    if (!step) return RefuseBadRow(callBack, "EquipSynthesis", piece->quality);
    // An empty optional compares lower than any value, so a quality without a rank is refused
    // along with the lower tiers and the first S step itself, which has nothing to undo.
    if (GameFunction::GetEquipRank(piece->quality) <= GameFunction::EquipRank{GameFunction::kSEquipTier, 0})
        return Refuse(callBack, "Reset Unavailable");
    const auto* row = StaticDataInterface::Equip().GetEquipData(piece->equipID);
    // The refund is the material for the piece's position. A missing row and a position without a
    // material both end in the refusal below, before anything is handed out.
    const std::string materialID = row ? StaticDataInterface::Equip().GetTargetEquipID(row->Position) : std::string();
    if (materialID.empty()) return RefuseBadRow(callBack, "material", piece->equipID);

    // The refund count comes from the step of the quality the piece had on entry, so the step must
    // be looked up before the reset changes that quality.
    UserModel::Instance().GetSpecialEquip(materialID, step->RewardEquipCount);
    UserModel::Instance().ResetEquipSmallStage(equipUid);
    Done(callBack, {GoodsInfo::OfProp(materialID, step->RewardEquipCount)});
}

}  // namespace keld::ApiHelper
