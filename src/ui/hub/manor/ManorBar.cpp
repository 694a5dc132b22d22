/*
 * Works out the level bar's measures from the stage table and the user record on each call,
 * keeping no state.
 */
#include "ui/hub/manor/ManorBar.h"

#include <algorithm>

#include "config/ManorTables.h"
#include "model/record/UserModel.h"

namespace keld::ManorBar {
namespace {

constexpr int kStrengthLines = 3;
constexpr int kSegmentStages = 2;

}  // namespace

int StageGain() {
    const auto& stages = StaticDataInterface::ManorStrength();
    const auto* row = stages.GetDataByStage(UserModel::Instance().mManorStage);
    if (!row) row = stages.GetLastData();
    return row ? row->LvUpLimit : 0;
}

int SegmentWidth() { return kSegmentStages * StageGain(); }

int BarEnd() {
    const auto* last = StaticDataInterface::ManorStrength().GetLastData();
    // A gain of 10 and a last stage of 3 give 10 * (3 * 3 + 3) = 120.
    return last ? StageGain() * (kStrengthLines * last->Stage + kStrengthLines) : 0;
}

int GetAllEntryLv() { return UserModel::Instance().ManorTotalLevel(); }

Segment SegmentOf(int sum) {
    const int width = SegmentWidth();
    // At width 20 a sum of 45 has index 2, so its segment runs from 40 to 60. A width of 0 keeps
    // index 0.
    const int index = width > 0 ? sum / width : 0;
    const int end = BarEnd();
    // With the end at 120, a sum of 120 gives 120 to 120, an empty segment that
    // ManorSliderItem::Init widens.
    return {std::min(width * index, end), std::min(width * (index + 1), end)};
}

}  // namespace keld::ManorBar
