/*
 * Answers manor look-ups by stage, total level and building. The level queries share one half-open
 * interval scan, and both it and the top-level picture rely on the order of the rows in the table.
 */
#include "config/ManorTables.h"

#include <climits>
#include "engine/core/Global.h"

namespace keld {

// The bound is exclusive, so one is added to include `stage` itself, in 64 bits so that the
// largest int cannot overflow. Limits of 5 and 10 for stages 0 and 1 give 15 for stage 1.
int StaticManorStrength::GetCurAllUpLimitLv(int stage) const {
    return SumBelow(int64_t{stage} + 1, &Static_ManorStrength_t::LvUpLimit);
}

Rows<Static_ManorStrengthLv_t> StaticManorStrengthLv::GetDatasByLessThanLv(int level) const {
    return GetIntervalData(INT_MIN, level);
}

Rows<Static_ManorStrengthLv_t> StaticManorStrengthLv::GetIntervalData(int startLv, int endLv) const {
    Rows<Static_ManorStrengthLv_t> rows;
    for (const Static_ManorStrengthLv_t* row : All()) {
        // Stopping here needs rising `Lv`. From 3 to 5 yields levels 4 and 5, so back-to-back
        // intervals never repeat a row.
        if (row->Lv > endLv) break;
        if (row->Lv > startLv) rows.push_back(row);
    }
    return rows;
}

const Static_ManorBuild_t* StaticManorBuild::GetDataByBuildIDAndLv(int buildID, int level) const {
    return FirstWhere([&](const auto& row) { return row.BuildID == buildID && row.Lv == level; });
}

const Static_ManorBuild_t* StaticManorBuild::GetDataByBuildIDAndLastLv(int buildID) const {
    // Takes the last row by position without comparing `Lv`, so a building's rows must be listed
    // in rising level.
    return LastWhere([&](const auto& row) { return row.BuildID == buildID; });
}

// Each container is made here, on first use, so that only this file compiles its code.
const StaticManorBuild& StaticDataInterface::ManorBuild() { return Global<StaticManorBuild>(); }
const StaticManorStrength& StaticDataInterface::ManorStrength() { return Global<StaticManorStrength>(); }
const StaticManorStrengthLv& StaticDataInterface::ManorStrengthLv() { return Global<StaticManorStrengthLv>(); }
const StaticManorAttribute& StaticDataInterface::ManorAttribute() { return Global<StaticManorAttribute>(); }

}  // namespace keld
