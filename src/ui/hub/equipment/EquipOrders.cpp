/*
 * Turns owned pieces into uid lists ordered by quality, slot kind and id. Each piece is first
 * reduced to a small key, so sorting needs no further table lookups; the keys are sorted and then
 * stripped to their uids. The bag gets two orders from one set of keys, while the merge list also
 * takes in non-ordinary pieces and places them behind the others. Both sorts are stable, so the
 * order in which keys are gathered decides ties.
 */
#include "ui/hub/equipment/EquipOrders.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipLookups.h"

namespace keld::EquipOrders {
namespace {

constexpr int kOrdinaryType = 1;

/// What the orders compare of a piece. A piece without a row sorts as slot kind 0.
struct SortKeys {
    int64_t uid;
    int ladderIndex;
    int position;
    std::string equipID;
};

SortKeys KeysOf(const EquipInfo& piece) {
    const auto* row = StaticDataInterface::Equip().GetEquipData(piece.equipID);
    return {piece.equipUid, StaticDataInterface::EquipSynthesis().GetIndex(piece.quality), row ? row->Position : 0,
            piece.equipID};
}

bool IsOrdinary(const EquipInfo& piece) {
    const auto* row = StaticDataInterface::Equip().GetEquipData(piece.equipID);
    return row && row->Type == kOrdinaryType;
}

/// A piece that names no row is logged and left out.
bool BelongsInBag(const EquipInfo& piece) {
    if (!StaticDataInterface::Equip().GetEquipData(piece.equipID)) ReportMissingRow("Equip", piece.equipID);
    return IsOrdinary(piece);
}

// Swapping a and b for ladderIndex puts higher qualities first, while position and id rise. Ids
// compare as text, so "10" stands before "9".
void SortByQuality(std::vector<SortKeys>& keys) {
    std::ranges::stable_sort(keys, [](const SortKeys& a, const SortKeys& b) {
        return std::tie(b.ladderIndex, a.position, a.equipID) < std::tie(a.ladderIndex, b.position, b.equipID);
    });
}

void SortByPosition(std::vector<SortKeys>& keys) {
    std::ranges::stable_sort(keys, [](const SortKeys& a, const SortKeys& b) {
        return std::tie(a.position, b.ladderIndex, a.equipID) < std::tie(b.position, a.ladderIndex, b.equipID);
    });
}

std::vector<int64_t> UidsOf(const std::vector<SortKeys>& keys) {
    std::vector<int64_t> uids;
    uids.reserve(keys.size());
    for (const SortKeys& key : keys) uids.push_back(key.uid);
    return uids;
}

}  // namespace

Bag BuildBag() {
    const std::vector<int64_t> worn = GameFunction::GetOnWarUids();
    std::vector<SortKeys> keys;
    for (const EquipRef& piece : UserModel::Instance().mEquipInfoDic.Values()) {
        if (!BelongsInBag(*piece) || std::ranges::count(worn, piece->equipUid) > 0) continue;
        keys.push_back(KeysOf(*piece));
    }
    Bag bag;
    SortByQuality(keys);
    bag.byQuality = UidsOf(keys);
    SortByPosition(keys);
    bag.byPosition = UidsOf(keys);
    return bag;
}

std::vector<int64_t> SortMergeList(std::vector<int64_t> uids) {
    std::vector<SortKeys> ordinary;
    std::vector<int64_t> materials;
    // Walking backwards puts the materials in last-held-first order. The ordinary pieces come out
    // backwards as well and are reversed below, because the stable sort would otherwise keep equal
    // pieces in that turned order.
    for (auto it = uids.rbegin(); it != uids.rend(); ++it) {
        const EquipRef piece = GameFunction::GetEquipInfoByUID(*it);
        if (!piece) continue;
        if (IsOrdinary(*piece)) {
            ordinary.push_back(KeysOf(*piece));
        } else {
            // A piece without a row lands here too, as IsOrdinary is false for it.
            materials.push_back(*it);
        }
    }
    std::ranges::reverse(ordinary);
    SortByQuality(ordinary);
    std::vector<int64_t> sorted = UidsOf(ordinary);
    sorted.insert(sorted.end(), materials.begin(), materials.end());
    return sorted;
}

}  // namespace keld::EquipOrders
