#include "level/dialogs/RewardGrid.h"

#include "cells/GoodsItem.h"
#include "engine/tween/Tween.h"

namespace keld {
namespace {

constexpr float kRevealTime = 0.25f;
constexpr float kRevealInterval = 0.06f;

}  // namespace

REGISTER_CLASS(RewardGrid);

void RewardGrid::Describe(Fields& fields) {
    FIELD(mItem);
    FIELD(mCellScale);
}

void RewardGrid::Show(const GoodsList& goods, bool isRevealed) {
    while (Node* old = GetNode().Child(0)) old->DestroyNow();
    for (const GoodsInfo& entry : goods) {
        const float delay = kRevealInterval * static_cast<float>(GetNode().ChildCount());
        Node* cell = entry.count > 0 ? mItem.Instantiate(&GetNode()) : nullptr;
        if (!cell) continue;
        cell->Get<GoodsItem>()->Init(entry);
        cell->SetLocalScale(isRevealed ? 0 : mCellScale);
        if (isRevealed) Tweens::Scale(*cell, mCellScale, kRevealTime).SetDelay(delay);
    }
}

}  // namespace keld
