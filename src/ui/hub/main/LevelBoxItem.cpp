/*
 * Runs one chest on the main page. Its state is worked out from the player's progress and the
 * claimed boxes, and decides both the clip it plays and what a press does. A press on a claimable
 * chest goes through the page, which opens all the chests that are due together, and the claim for
 * the chapter follows after a short delay.
 */
#include "ui/hub/main/LevelBoxItem.h"

#include "cells/ScreenHelpers.h"
#include "config/ChapterTables.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Label.h"
#include "model/operations/LevelBoxes.h"
#include "model/rules/rewards/Popups.h"
#include "ui/hub/main/ChapterProgress.h"
#include "ui/hub/main/MainDialog.h"

namespace keld {
namespace {

constexpr float kOpeningTime = 0.5f;

}  // namespace

REGISTER_CLASS(LevelBoxItem);

void LevelBoxItem::Describe(Fields& fields) {
    FIELD(mBoxNameTxt), FIELD(mBoxSkeletonG);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void LevelBoxItem::Init(int chapterID, int levelID, std::string boxID, MainDialog& page) {
    mChapterID = chapterID;
    mLevelID = levelID;
    mBoxID = std::move(boxID);
    mMainDialog = page;
    // The page uses its cells again for other chapters, so an opening left over from the last one
    // must not block the new box.
    mIsDoOpen = false;
    if (!StaticDataInterface::ChapterLevelBox().GetChapterBoxData(mBoxID)) {
        SetShown(this, false);
        return ReportMissingRow("ChapterLevelBox", mBoxID);
    }
    mBoxNameTxt->SetText(fmt::format("{}-{}", chapterID, levelID));
    RefreshState();
}

void LevelBoxItem::RefreshState() {
    const auto enter = [this](State state, const char* clip) {
        mBoxState = state;
        mBoxSkeletonG->Play(clip, true);
    };
    // The lock is tested first. With 4 levels reached, a box at level 5 is locked, while one at
    // level 4 is claimable or claimed.
    if (LevelsReached(mChapterID) < mLevelID) return enter(State::Locked, "idle");
    if (IsLevelBoxClaimed(mChapterID, mBoxID)) return enter(State::Claimed, "idle3");
    enter(State::Claimable, "idle2");
}

void LevelBoxItem::ButtonClick() {
    PlayClickSound();
    switch (mBoxState) {
        case State::Claimable: return ClaimAll();
        case State::Locked: return mMainDialog->LevelBoxShowMsg(mBoxID, GetNode().XY());
        default: return GameFunction::ShowTip("have get reward");
    }
}

void LevelBoxItem::ClaimAll() {
    // LevelBoxOpen comes back to this cell through OpenBox, which sets the flag. A second press
    // during the opening therefore ends here and schedules no second claim.
    if (mIsDoOpen) return;
    MainDialog& page = *mMainDialog;
    page.LevelBoxOpen();
    // Browsing meanwhile gives this cell another chapter or hides it, so the claim takes nothing from it.
    const auto claim = [&page, chapterID = mChapterID] {
        ApiHelper::RecieveChapterLevelBox(chapterID, ShowRewardsThen(page, [&page] { page.LevelBoxRefreshState(); }));
        page.LevelBoxOpened();
    };
    // The timer belongs to the page, so the RemoveAllScheduler at the start of a level also drops
    // a claim that is still waiting.
    page.StartSchedulerOnce(claim, kOpeningTime);
}

void LevelBoxItem::OpenBox() {
    if (mBoxState != State::Claimable || mIsDoOpen) return;
    mIsDoOpen = true;
    mBoxSkeletonG->Play("open", false);
}

}  // namespace keld
