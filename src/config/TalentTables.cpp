#include "config/TalentTables.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace keld {

int StaticDrill::GetMaxLevel() const {
    int highest = 0;
    for (const Static_Drill_t* talent : All()) highest = std::max(highest, talent->Level);
    return highest;
}

std::vector<std::string> StaticDrill::GetKeyByLevel(int level) const { return KeysOf(GetDataByLevel(level)); }

Rows<Static_Drill_t> StaticDrill::GetDataByLevel(int level) const {
    return Where([&](const auto& row) { return row.Level == level; });
}

// The container is made here, on first use, so that only this file compiles its code.
const StaticDrill& StaticDataInterface::Drill() { return Global<StaticDrill>(); }

}  // namespace keld
