/*
 * Hands taps and the loads of fallen bricks from those who record them to those who use them;
 * whatever is taken is also removed, so nothing is handed out twice.
 */
#include "level/controller/PullPhase.h"

#include <utility>

namespace keld {

void PullPhase::Reset() {
    // Assigning a fresh object puts each field back to its initializer, including fields added
    // later, so the aim has to be carried across by hand.
    const bool isAiming = mIsChooseSkillState;
    *this = {};
    mIsChooseSkillState = isAiming;
}

void PullPhase::RecordTap(Vec2 screenPoint) {
    mIsPointClick = true;
    mInputMousePos = screenPoint;
}

std::optional<Vec2> PullPhase::TakeTap() {
    if (!std::exchange(mIsPointClick, false)) return {};
    return mInputMousePos;
}

bool PullPhase::TakeGuidedTap() { return std::exchange(mIsGuid10102, false); }

void PullPhase::QueueLoad(DropGoodInfo load) {
    // An empty propID marks a plain brick, of which only the summed worth is kept.
    if (load.propID.empty()) {
        mBrickPrefabStr.bulletCount += load.bulletCount;
    } else {
        mPropPrefabStrQueue.push_back(std::move(load));
    }
}

std::optional<DropGoodInfo> PullPhase::TakePropLoad() {
    if (mPropPrefabStrQueue.empty()) return {};
    DropGoodInfo load = std::move(mPropPrefabStrQueue.front());
    mPropPrefabStrQueue.pop_front();
    return load;
}

bool PullPhase::TakeBrickLoad(float worth) {
    if (mBrickPrefabStr.bulletCount < worth) return false;
    // The remainder stays for later: 25 held at a worth of 10 can be taken twice and leaves 5.
    mBrickPrefabStr.bulletCount -= worth;
    return true;
}

void PullPhase::DiscardLoads() {
    mPropPrefabStrQueue.clear();
    mBrickPrefabStr = {};
}

}  // namespace keld
