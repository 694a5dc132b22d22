/*
 * Works out a talent's state from its table row and the player's record, and shows it through the
 * lock, price and red-mark nodes. After Init, two flags carry the state: a locked node has only
 * mIsLock set, a ready one has mReadyToUnlock as well, and an unlocked one has neither. Init must
 * come before AddChildPoint, which reads mIsLock to decide whether a new line is lit at once.
 * After a purchase, LockTreePoint refreshes the node, lights its lines and refreshes the linked
 * children, which may now be ready.
 */
#include "ui/hub/talent/TreePoint.h"

#include <algorithm>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantGoods.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/TalentTables.h"
#include "engine/animation/Rig.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/hub/talent/TreeLine.h"

namespace keld {
namespace {

constexpr const char* kIconFolder = "Common/ImageRes/TalentTree/";
constexpr const char* kNoPrerequisite = "-1";
/// Seconds per frame of the line's slow lighting.
constexpr float kLineLightTime = 0.04f;
/// Frames before a woken node shines.
constexpr float kShineDelayFrames = 80;

/// Where a node lies among the rows, as if no row were stretched: rows open by stretching from nothing, and a line
/// drawn meanwhile must still reach its node.
Vec2 PlaceInTree(const Node& point) {
    // A point at (0, 10) in a row at (0, -100) lies at (0, -90); the row's scale does not enter
    // the sum.
    const Node* row = point.Parent();
    return point.LocalPosition().XY() + (row ? row->LocalPosition().XY() : Vec2{});
}

}  // namespace

REGISTER_CLASS(TreePoint);

void TreePoint::Describe(Fields& fields) {
    FIELD(mRedObj), FIELD(mIcon), FIELD(mLock), FIELD(mUnLock), FIELD(mLines), FIELD(mAnimation), FIELD(mCostObj);
    FIELD(mCostTxt);
    fields.Method("ButtonDown", [this](const Value&) { ButtonDown(); });
}

void TreePoint::Init(const std::string& id) {
    mId = id;
    mIsLock = false;
    mReadyToUnlock = false;
    if (const auto* node = StaticDataInterface::Drill().GetDrillData(id)) {
        ViewHelper::UpdateSprite(kIconFolder + node->Icon + ".png", mIcon, true);
    } else {
        ReportMissingRow("Drill", id);
    }
    UnlockOrLock();
}

void TreePoint::UnlockOrLock() {
    const UserModel& user = UserModel::Instance();
    const auto* node = StaticDataInterface::Drill().GetDrillData(mId);
    if (!node) {
        mIsLock = true;
        SetShown(mCostObj, false);
        SetShown(mUnLock, false);
        SetShown(mRedObj, false);
        return SetShown(mLock, true);
    }
    if (user.IsUnLockDrill(mId)) return ShowUnlocked();

    mIsLock = true;
    SetShown(mUnLock, false);
    SetShown(mRedObj, false);
    SetShown(mCostObj, false);
    for (const std::string& frontID : node->FrontID) {
        // This entry ends the list, so a talent that has it first needs no other talent and goes
        // straight on to ready.
        if (frontID == kNoPrerequisite) break;
        if (!user.IsUnLockDrill(frontID)) return SetShown(mLock, true);
    }
    // Being ready is not enough for the red mark: the player's chapter must be past
    // UnlockChapterID and the gold must cover the cost, which is passed negative, as a spending.
    SetShown(mRedObj, node->UnlockChapterID < user.mChapterID &&
                          ApiHelper::PropsIsEnough(Constant::Gold_ID, -node->CostGoldCount, false));
    SetShown(mLock, false);
    SetShown(mCostObj, true);
    if (mCostTxt) mCostTxt->SetText(GameFunction::GetScienceNumberFont(node->CostGoldCount));
    mReadyToUnlock = true;
}

void TreePoint::ShowUnlocked() {
    SetShown(mRedObj, false);
    SetShown(mCostObj, false);
    SetShown(mUnLock, true);
    SetShown(mLock, false);
    mIsLock = false;
    mReadyToUnlock = false;
}

void TreePoint::AddChildPoint(TreePoint& child) {
    // A repeated link would use up another line, because a line's index is the child's place in
    // mChildPoint.
    if (std::ranges::any_of(mChildPoint, [&child](const Ref<TreePoint>& linked) { return linked.Get() == &child; }))
        return;
    mChildPoint.emplace_back(&child);
    const int index = static_cast<int>(mChildPoint.size()) - 1;
    const Ref<TreeLine>* line = EntryAt(mLines, index, "mLines");
    // The child stays linked even without a line, so LockTreePoint still refreshes it.
    if (!line || !*line) return;
    SetShown(line->Get(), true);
    // Layouts are rebuilt before the positions are read. The line starts at this node's own origin
    // and ends at the difference between the two places.
    UiRect::RebuildLayouts();
    (*line)->Init(PlaceInTree(child.GetNode()) - PlaceInTree(GetNode()), {});
    if (!mIsLock) (*line)->Light(true, 0);
}

void TreePoint::LockTreePoint() {
    // Only the step from locked to unlocked goes on to the lines and children; if nothing was
    // bought, the second check stops here.
    if (!mIsLock) return;
    UnlockOrLock();
    if (mIsLock) return;
    for (const Ref<TreeLine>& line : mLines) {
        if (line && line->GetNode().IsActiveSelf() && line->IsEnabled()) line->Light(true, kLineLightTime);
    }
    for (const Ref<TreePoint>& child : mChildPoint) {
        if (!child) continue;
        child->ShineAnimation(kShineDelayFrames);
        child->UnlockOrLock();
    }
}

void TreePoint::ShineAnimation(float time) {
    // The delay is the frame count times the current frame's length: 80 frames at 1/60 s make
    // about 1.33 s. The lambda holds the animation's reference instead of this, and checks it when
    // it fires.
    InvokeDelay(
        [shine = mAnimation] {
            LogInfo("解锁成功");
            if (!shine) return;
            shine->GetNode().SetActive(true);
            shine->Play("animation", false);
        },
        Time::Delta() * time);
}

void TreePoint::ShowRedObj(bool isShown) { SetShown(mRedObj, isShown); }

void TreePoint::ShowCost(bool isShown) { SetShown(mCostObj, isShown && mReadyToUnlock); }

void TreePoint::ButtonDown() {
    PlayClickSound();
    GameFunction::OpenScreen(Constant::TalentTreePointDialog, {{"pointId", mId}});
}

}  // namespace keld
