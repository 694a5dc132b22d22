/*
 * Turns the suit ID in the user record into equipment IDs, one for each slot, and turns such an ID
 * into the goods record that a cell displays. The pool block and the pick dialog both draw on it,
 * so they list the same pieces in the same order.
 */
#include "ui/shop/pool/SuitPieces.h"

#include <algorithm>

#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "model/record/UserModel.h"

namespace keld::SuitPieces {
namespace {

constexpr const char* kSQuality = "4";

}  // namespace

std::vector<std::string> CurrentSuitPieceIDs() {
    const std::string& suitID = UserModel::Instance().mEquipSuitID;
    const auto* suit = StaticDataInterface::EquipGroup().GetEquipGroupBySuitID(suitID);
    if (!suit) {
        // An empty ID means that no suit is set, so only an unknown one is reported.
        if (!suitID.empty()) ReportMissingRow("EquipGroup", suitID);
        return {};
    }
    std::vector<std::string> pieces;
    std::vector<int> takenSlots;
    for (const std::string& equipID : suit->IncludeEquipID) {
        const auto* equip = StaticDataInterface::Equip().GetEquipData(equipID);
        if (!equip) {
            ReportMissingRow("Equip", equipID);
            continue;
        }
        // Positions 1, 2, 1, 3 keep the first, second and fourth IDs.
        if (std::ranges::find(takenSlots, equip->Position) != takenSlots.end()) continue;
        takenSlots.push_back(equip->Position);
        pieces.push_back(equipID);
    }
    return pieces;
}

GoodsInfo PoolPiece(const std::string& equipID) { return GoodsInfo::OfShownEquip(equipID, kSQuality); }

}  // namespace keld::SuitPieces
