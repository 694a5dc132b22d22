#pragma once

namespace keld::ManorBar {

// The manor's level bar runs over the sum of the three strength levels, in segments of twice the stage's per-line
// gain, up to the sum at which the last stage is full.

/// The levels a strength line gains in a stage: the current stage's row, else the last row's; 0 without rows.
int StageGain();
/// The width of one segment, in levels.
int SegmentWidth();
/// The sum at which the bar ends.
int BarEnd();
/// The sum of the three strength levels.
int GetAllEntryLv();

/// The levels at which a segment starts and ends.
struct Segment {
    int start = 0;
    int target = 0;
};
/// The segment that holds `sum`, cut at the bar's end.
Segment SegmentOf(int sum);

}  // namespace keld::ManorBar
