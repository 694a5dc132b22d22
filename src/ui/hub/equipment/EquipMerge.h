#pragma once

// The merges that the merge dialog performs in one go.

#include <array>
#include <cstdint>
#include <vector>

namespace keld::EquipMerge {

/// The merge dialog's lists of pieces of each kind (weapon, clothing, accessory, tool), in their shown order.
using KindLists = std::array<std::vector<int64_t>, 4>;

/// Merges every three identical unlocked pieces of the quality ids "1" to "3" among the kinds that `filter` takes
/// (0 all, else one kind), a piece raised from one id taking part again at the next. Worn pieces are kept as main
/// pieces. Consumed pieces leave the lists. Answers the merged pieces, each once, in the order of their last merge.
/// The merges are kept as one change; called inside `ApiHelper::KeepTogether`, they are kept, and may be shown, at its
/// end.
std::vector<int64_t> AutoSynth(KindLists& lists, int filter, const std::vector<int64_t>& onWarUids);

}  // namespace keld::EquipMerge
