#pragma once

// The orders in which the equipment screens list pieces.

#include <cstdint>
#include <vector>

namespace keld::EquipOrders {

/// The bag, as two lists of the same uids: every owned, unequipped, ordinary piece.
struct Bag {
    /// Best quality first, then by slot kind, then by id.
    std::vector<int64_t> byQuality;
    /// By slot kind, then best quality first, then by id.
    std::vector<int64_t> byPosition;
};

/// Both orders of the bag. Pieces equal on every key keep the record's order.
Bag BuildBag();

/// The merge grid's order of `uids`: ordinary pieces as in the bag's quality order, then materials, the last held
/// first.
std::vector<int64_t> SortMergeList(std::vector<int64_t> uids);

}  // namespace keld::EquipOrders
