/*
 * Clears the grid and fills it again, either within the call or through a coroutine that spreads
 * the work over frames. Both ways and the cell count use the same test for what is shown, so the
 * count is known before the last cell is made.
 */
#include "level/dialogs/RewardGrid.h"

#include <algorithm>

#include "cells/GoodsItem.h"
#include "engine/tween/Tween.h"

namespace keld {
namespace {

constexpr float kRevealTime = 0.25f;
constexpr float kRevealInterval = 0.06f;
/// The cells made in a frame of a grid that shows them at once.
constexpr int kCellsPerFrame = 3;

bool IsShown(const GoodsInfo& entry) { return entry.count > 0; }

}  // namespace

REGISTER_CLASS(RewardGrid);

void RewardGrid::Describe(Fields& fields) {
    FIELD(mItem);
    FIELD(mCellScale);
}

void RewardGrid::Show(const GoodsList& goods, bool isRevealed) {
    // An unfinished build has to stop first, or it would go on adding its old rewards among the
    // new cells.
    mBuilding.Stop();
    while (Node* old = GetNode().Child(0)) old->DestroyNow();
    mCellCount = static_cast<int>(std::ranges::count_if(goods, IsShown));
    if (!isRevealed) {
        mBuilding = Build(goods);
        return;
    }
    for (const GoodsInfo& entry : goods) {
        if (IsShown(entry)) AddCell(entry, true);
    }
}

// Takes the list by value, since the coroutine goes on after the caller's list may be gone.
Routine RewardGrid::Build(GoodsList goods) {
    int made = 0;
    for (const GoodsInfo& entry : goods) {
        if (!IsShown(entry)) continue;
        // Waits before a cell, not after one: 7 cells come as 3, 3 and 1, with no wait after the
        // last.
        if (made > 0 && made % kCellsPerFrame == 0) co_await WaitFrame();
        AddCell(entry, false);
        ++made;
    }
}

void RewardGrid::AddCell(const GoodsInfo& entry, bool isRevealed) {
    // Counted before the new cell joins the grid, so the first has no delay and the third waits
    // 0.12 seconds.
    const float delay = kRevealInterval * static_cast<float>(GetNode().ChildCount());
    Node* cell = mItem.Instantiate(&GetNode());
    if (!cell) return;
    cell->Get<GoodsItem>()->Init(entry);
    cell->SetLocalScale(isRevealed ? 0 : mCellScale);
    if (isRevealed) Tweens::Scale(*cell, mCellScale, kRevealTime).SetDelay(delay);
}

}  // namespace keld
