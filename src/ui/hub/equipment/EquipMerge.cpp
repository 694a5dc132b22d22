#include "ui/hub/equipment/EquipMerge.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "model/ApiHelper.h"
#include "model/rules/equip/EquipLookups.h"

namespace keld::EquipMerge {
namespace {

/// The quality ids that the auto-merge takes, lowest first.
constexpr std::array<const char*, 3> kAutoQualities = {"1", "2", "3"};
constexpr size_t kTriple = 3;
/// A worn piece beyond the first of a triple is swapped for a later one only while this many remain in its group.
constexpr size_t kSpareForSwap = 2;

using Group = std::vector<int64_t>;

bool Contains(const std::vector<int64_t>& uids, int64_t uid) { return std::ranges::count(uids, uid) > 0; }

/// The unlocked pieces of a quality, grouped by equipment id in the order of each group's first member.
std::vector<Group> GroupsOf(const std::vector<int64_t>& list, const std::string& quality) {
    std::vector<std::string> ids;
    std::vector<Group> groups;
    for (const int64_t uid : list) {
        const EquipRef piece = GameFunction::GetEquipInfoByUID(uid);
        if (!piece || piece->isLock || piece->quality != quality) continue;
        const auto found = std::ranges::find(ids, piece->equipID);
        if (found == ids.end()) {
            ids.push_back(piece->equipID);
            groups.push_back({uid});
        } else {
            groups[static_cast<size_t>(found - ids.begin())].push_back(uid);
        }
    }
    return groups;
}

int64_t TakeFront(Group& group) {
    const int64_t uid = group.front();
    group.erase(group.begin());
    return uid;
}

/// Takes the next triple out of the group: the main piece and the two consumables.
std::pair<int64_t, std::vector<int64_t>> TakeTriple(Group& group, const std::vector<int64_t>& onWarUids) {
    std::vector<int64_t> triple;
    for (size_t i = 0; i < kTriple; ++i) triple.push_back(TakeFront(group));
    const auto mainAt = std::ranges::find_if(triple, [&](int64_t uid) { return Contains(onWarUids, uid); });
    const int64_t main = mainAt == triple.end() ? triple.front() : *mainAt;
    std::optional<int64_t> setAside;
    if (mainAt != triple.end() && group.size() >= kSpareForSwap) {
        for (auto it = mainAt + 1; it != triple.end(); ++it) {
            if (Contains(onWarUids, *it)) setAside = *it;
        }
    }
    std::erase(triple, main);
    if (setAside) {
        std::erase(triple, *setAside);
        triple.push_back(TakeFront(group));
    }
    return {main, triple};
}

/// Merges every triple in turn; each merge goes on from the one before, so each must answer at once.
void MergeAll(KindLists& lists, int filter, const std::vector<int64_t>& onWarUids, std::vector<int64_t>& merged) {
    for (int kind = 1; kind <= static_cast<int>(lists.size()); ++kind) {
        if (filter != 0 && filter != kind) continue;
        std::vector<int64_t>& list = lists[static_cast<size_t>(kind - 1)];
        for (const char* quality : kAutoQualities) {
            for (Group& group : GroupsOf(list, quality)) {
                while (group.size() >= kTriple) {
                    const auto [main, consumed] = TakeTriple(group, onWarUids);
                    int answer = -1;
                    ApiHelper::EquipSyna(main, consumed, [&answer](int code) { answer = code; });
                    if (answer != ResultCode::kDone) continue;
                    std::erase(merged, main);
                    for (const int64_t uid : consumed) {
                        std::erase(merged, uid);
                        std::erase(list, uid);
                    }
                    merged.push_back(main);
                }
            }
        }
    }
}

}  // namespace

std::vector<int64_t> AutoSynth(KindLists& lists, int filter, const std::vector<int64_t>& onWarUids) {
    std::vector<int64_t> merged;
    ApiHelper::KeepTogether([&] { MergeAll(lists, filter, onWarUids, merged); }, {});
    return merged;
}

}  // namespace keld::EquipMerge
