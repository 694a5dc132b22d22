/*
 * Answers level look-ups from the loaded tables. All but the prop look-up fall back to another row
 * when nothing matches exactly, so a table need not list each count or chapter. The force look-up
 * first eases the pull onto a bounded scale, then picks a step by that number.
 */
#include "config/LevelTables.h"

#include <fmt/format.h>

#include <cmath>
#include "engine/core/Global.h"

namespace keld {
namespace {

constexpr double kForceSteepness = 0.5;
constexpr double kEaseSpan = 10;
constexpr int kShopDraw = 1;
constexpr int kCardDraw = 2;

}  // namespace

std::string StaticBrickProp::GetBrickPropIDBySkillID(const std::string& skillID) const {
    const auto* prop = FirstWhere([&](const auto& row) { return row.Parameter == skillID; });
    return prop ? prop->Id : std::string();
}

// Equal `value` and `target` give 0 when `shift` is 0. With steepness 0.5, four times the target
// gives (1 / 1.5 - 0.5) * 10, about 1.67, and a zero value gives -5.
double StaticForceLimit::CalcEase(double value, double target, double steepness, double shift) {
    return (1 / (std::exp(-steepness * (std::log(value / target) - shift)) + 1) - 0.5) * kEaseSpan;
}

float StaticForceLimit::GetForceValue(double current, double target) const {
    const Static_ForceLimit_t* step = First();
    if (!step) return 0;
    const auto eased = static_cast<float>(CalcEase(current, target, kForceSteepness, 0));
    for (const Static_ForceLimit_t* row : All()) {
        // The break needs rows in rising `ForcID`. A strength below the first step keeps the first
        // row, and so does NaN (from 0 / 0, say), which would otherwise pass each comparison and
        // end on the last row.
        if (std::isnan(eased) || row->ForcID > eased) break;
        step = row;
    }
    return step->ForceValue;
}

const Static_IntensifyRefresh_t* StaticIntensifyRefresh::GetIntensifyData(int refreshCount) const {
    const Static_IntensifyRefresh_t* row = Find(refreshCount);
    return row ? row : Last();
}

const Static_Investment_t* StaticInvestment::GetInvestmentData(int chapterID, int index, bool isShop) const {
    const auto firstOf = [this](int chapter) { return FirstWhere([&](const auto& row) { return row.ID == chapter; }); };
    // With rows of chapters 1, 2, 1 an unknown chapter gets 2, not the 1 of the final row.
    const Static_Investment_t* chapter = firstOf(chapterID);
    // The fallback is the chapter whose first row comes last, even when the rows of chapters are interleaved.
    if (!chapter) chapter = LastWhere([&](const auto& row) { return firstOf(row.ID) == &row; });

    const int draw = isShop ? kShopDraw : kCardDraw;
    const auto plans = Where([&](const auto& row) { return row.ID == chapter->ID && row.TypeT == draw; });
    // Emptiness is tested before `size() - 1` can wrap. With three plans, index 5 is served by
    // plan 2.
    if (plans.empty() || index < 0) {
        ReportMissing(fmt::format("plan {} of TypeT {} for chapter {}", index, draw, chapterID));
        return nullptr;
    }
    return plans[std::min(static_cast<size_t>(index), plans.size() - 1)];
}

// Each container is made here, on first use, so that only this file compiles its code.
const StaticBrick& StaticDataInterface::Brick() { return Global<StaticBrick>(); }
const StaticBrickGroup& StaticDataInterface::BrickGroup() { return Global<StaticBrickGroup>(); }
const StaticIntensify& StaticDataInterface::Intensify() { return Global<StaticIntensify>(); }
const StaticBrickProp& StaticDataInterface::BrickProp() { return Global<StaticBrickProp>(); }
const StaticIntensifyRefresh& StaticDataInterface::IntensifyRefresh() { return Global<StaticIntensifyRefresh>(); }
const StaticInvestment& StaticDataInterface::Investment() { return Global<StaticInvestment>(); }
const StaticForceLimit& StaticDataInterface::ForceLimit() { return Global<StaticForceLimit>(); }

}  // namespace keld
