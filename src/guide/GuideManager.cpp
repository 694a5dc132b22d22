/*
 * Takes a tutorial step from its check to its record. CheckGuide compares it with the player's
 * progress, AddGuide copies it into mCurGuide, and ExecGuid, at once or after the delay, finds the
 * target and puts up the visuals. Clicks, drags and commands then lead to CurGuideFinished, which
 * records the step and empties mCurGuide. While mCurGuide is set, further steps and trigger
 * commands are refused. CloseVisuals must run before mCurGuide is emptied, because it reads the
 * step and removes timers that rely on it.
 */
#include "guide/GuideManager.h"

#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRect.h"
#include "guide/EventTriggerListener.h"
#include "guide/GuidanceCut.h"
#include "guide/GuideHand.h"
#include "guide/GuideTexts.h"
#include "model/GuideState.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/operations/GuideProgress.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

/// Seconds for which a trigger command stays on offer.
constexpr float kTriggerLife = 0.1f;
/// How far a top or bottom tip lies from the middle, as a share of the screen's height.
constexpr float kTipOffset = 0.3f;
/// By how much a drag may miss the one that was shown.
constexpr float kDragTolerance = 200;
/// A brick is smaller than a fingertip.
constexpr float kSmallestTarget = 88;

bool IsGroupFinished(int group) { return std::ranges::count(UserModel::Instance().mFinishedGuideGroupList, group) > 0; }

/// A template gives a command by its name, as in "FinishedCommand(AppearProp)", or by its number.
GuideCommand CommandOf(const Value& argument) {
    // The name is tried first. "2" names no command, so it is read as a number and gives
    // AppearSkillProp.
    const auto named = NamesOfEnum(GuideCommand()).ValueOf(argument.ToString());
    return named ? static_cast<GuideCommand>(*named) : argument.ToEnum<GuideCommand>();
}

// The last row of a group marks the group finished and passes 0, 0 as the position; any other
// passes the next index, so finishing index 2 passes 3.
void RecordProgress(const Static_Guide_t& row) {
    if (StaticDataInterface::Guide().IsFinishGuide(row.ID, row.Index)) {
        ApiHelper::AddFinishedGuideGroupID(row.ID);
        ApiHelper::RefreshGuide(0, 0);
    } else {
        ApiHelper::RefreshGuide(row.ID, row.Index + 1);
    }
    if (row.SkipGuideGroupID > 0) ApiHelper::AddFinishedGuideGroupID(row.SkipGuideGroupID);
}

void LayOverSprite(UiRect& area, const Node* spriteNode) {
    const auto* sprite = spriteNode ? spriteNode->GetInChildren<SpriteRenderer>(false) : nullptr;
    // Without a sprite the area keeps the size and place it had.
    if (!sprite) return;
    const Rect onScreen = Camera::MainWorldToScreen().Apply(sprite->Bounds());
    // Each side is widened by itself: 60 by 40 on screen becomes 88 by 88, and 120 by 40 becomes
    // 120 by 88, still centred on the sprite.
    area.SetSize({std::max(onScreen.width, kSmallestTarget), std::max(onScreen.height, kSmallestTarget)});
    area.GetNode().SetXY(onScreen.Center());
}

}  // namespace

REGISTER_CLASS(GuideManager);

void GuideManager::Describe(Fields& fields) {
    FIELD(mCircleCtrl), FIELD(mRectCtrl), FIELD(mTipCtrl), FIELD(mDialogueGuideCtrl), FIELD(mGuideHand);
    FIELD(mGuideUnforceNode), FIELD(mOperationMask), FIELD(mDelayOperationMask);
    fields.Method("DialogClickEvent", [this](const Value&) { DialogClickEvent(); });
    fields.Method("FinishedCommand", [this](const Value& command) { FinishedCommand(CommandOf(command)); });
}

void GuideManager::OnCreate() {
    // Instance() is looked up at each query instead of capturing this, so the answer is false when
    // the scene has no manager.
    SetGuideStepQuery([] { return Instance() && Instance()->mCurGuide; });
}

// Only a step that names a target is dropped here, and not during its start delay, as mHasTarget
// is set in ExecGuid. A temp area need not be active, because it stays hidden when no listener is
// put on it.
void GuideManager::OnUpdate() {
    CustomBehaviour::OnUpdate();
    // A step whose target has gone could never be answered. It is not recorded, so it comes again with the target.
    if (mHasTarget && !(mTarget && (mCurGuide->mIsTempArea || mTarget->GetNode().IsActive()))) {
        // Closing comes first: it needs mCurGuide to know whether a temp area has to be hidden.
        CloseVisuals();
        mCurGuide.reset();
    }
}

bool GuideManager::CheckGuide(const GuideItem& step) const {
    if (mCurGuide) return false;
    const Static_Guide_t* row = step.Row();
    if (!row) {
        LogError("引导数据不存在:组={},索引={}", step.mGuideGroupID, step.mGuideInx);
        return false;
    }
    const UserModel& user = UserModel::Instance();
    // A finished group is still let through while it is the one in progress, so that its remaining
    // steps can run.
    if (IsGroupFinished(row->ID) && row->ID != user.mGuideGroupID) return false;
    // The chapter must lie beyond RequireStage: a row with 3 starts from chapter 4.
    if (row->RequireStage >= user.mChapterID) return false;
    if (row->RequireGuideGroupID > 0 && !IsGroupFinished(row->RequireGuideGroupID)) return false;
    if (step.mTriggerCommand != GuideCommand::None && step.mTriggerCommand != mGuideTriggerCommand) return false;
    // With no group in progress, a group can be entered at index 1 or at a row marked IsBegin.
    // Otherwise just the exact row that is next will do.
    if (user.mGuideGroupID == 0 && user.mGuideIndexID == 0) return row->Index == 1 || row->IsBegin;
    return row->ID == user.mGuideGroupID && row->Index == user.mGuideIndexID;
}

void GuideManager::TriggerCommand(GuideCommand command) {
    if (mCurGuide) return;
    mGuideTriggerCommand = command;
    // The offer outlasts the 0.05 s after which GuideCtrl checks a late-opening step again, so
    // such a step can still find the command.
    mSchedulerResetCommand = StartSchedulerOnce([this] { mGuideTriggerCommand = GuideCommand::None; }, kTriggerLife);
}

void GuideManager::AddGuide(const GuideItem& step) {
    if (mCurGuide) return;
    // The starting step uses up the command, so a later step cannot start on the same one.
    mGuideTriggerCommand = GuideCommand::None;
    RemoveScheduler(std::exchange(mSchedulerResetCommand, kNoTimer));
    if (!step.Row()) {
        LogError("引导数据不存在，跳过引导：{},{}", step.mGuideGroupID, step.mGuideInx);
        return CloseVisuals();
    }
    // Set before the delay, so that no other step can slip in while this one waits.
    mCurGuide = step;
    if (step.mDelayTime <= 0) return ExecGuid();
    // Blocks touches during the delay; ExecGuid lifts the block.
    mOperationMask->SetActive(true);
    StartSchedulerOnce([this] { ExecGuid(); }, step.mDelayTime);
}

void GuideManager::ExecGuid() {
    // A copy, because a listener of the start event may finish the step and empty mCurGuide, which
    // the test after the event catches.
    const GuideItem step = *mCurGuide;
    const Static_Guide_t& row = *step.Row();
    mOperationMask->SetActive(false);
    mGuideUnforceNode->StopGuide();
    SendStepEvent(step.mOnGuideStart);
    if (!mCurGuide) return;
    DelayTouches(step.mMaskTouchDelayTime);
    mTarget = FindTarget(step);
    // Set from the name, not from the result: if the named target was not found, the next OnUpdate
    // drops the step.
    mHasTarget = !step.mClickImage.empty();

    const Vec2 position = TipPosition(step.mGuideTipsPosition);
    mTipCtrl->Init(row.Tip, position);
    switch (step.mGuideType) {
        case GuideType::Click: return ShowClickStep(step);
        case GuideType::Draw: return ShowDrawStep(step);
        case GuideType::Dialogue:
            mDialogueGuideCtrl->Init(row.Tip, position, step.mIsMaskBlack);
            return mDialogueGuideCtrl->ShowMaskObj(row.IsRayCast == 0);
        case GuideType::Custom: return;
    }
}

void GuideManager::SendStepEvent(const Event& event) {
    Node* waitedFor = FindGuideNode(mCurGuide->mWaitFor);
    event.Invoke(waitedFor ? *waitedFor : GetNode());
}

void GuideManager::DelayTouches(float seconds) {
    mIsMaskTouch = seconds > 0;
    mDelayOperationMask->SetActive(mIsMaskTouch);
    // The timer calls back with 0, which clears the flag and hides the mask without starting
    // another timer.
    if (mIsMaskTouch) StartSchedulerOnce([this] { DelayTouches(0); }, seconds);
}

Vec2 GuideManager::TipPosition(GuidePosition place) const {
    if (place == GuidePosition::Center) return {};
    // The offset counts from the middle: at a height of 2000, a top tip sits at 600 and a bottom
    // one at -600.
    return {0, (place == GuidePosition::Top ? kTipOffset : -kTipOffset) * Sibling<UiRect>()->Height()};
}

UiRect* GuideManager::FindTarget(const GuideItem& step) const {
    // A temp area is hidden at this point, so FindGuideNode would reject it; it is searched for
    // below the manager's own node instead.
    Node* node = step.mIsTempArea ? GetNode().FindDeep(step.mClickImage) : FindGuideNode(step.mClickImage);
    return node ? node->Get<UiRect>() : nullptr;
}

void GuideManager::ShowCutOut(const GuideItem& step, bool isDark) {
    const bool isRect = step.mGuideShape == GuideShape::Rect;
    SetShown(mRectCtrl, isRect);
    SetShown(mCircleCtrl, !isRect);
    (isRect ? mRectCtrl : mCircleCtrl)->Init(mTarget, step.mGuideShape, isDark);
}

void GuideManager::ShowClickStep(const GuideItem& step) {
    // Must come first, since the window and the hand both take their place from the target's
    // rectangle.
    if (step.mIsTempArea && mTarget) LayOverSprite(*mTarget, FindGuideNode(step.mSceneFixSpriteRenderer));
    // With no hand to point at the target, the screen is darkened even if the step does not ask
    // for it.
    ShowCutOut(step, step.mIsMaskBlack || !step.mIsShowHand);
    mGuideHand->StartClickGuide(step, mTarget);
    // No listener is attached, so a click cannot end a step that waits for a command.
    if (step.mFinishedCommand != GuideCommand::None) return;
    if (step.mClickGuideContineType == GuideContinueType::ClickAll) {
        // GetListener activates the node, which brings back the mask that ExecGuid had just
        // hidden.
        ListenForClick(*mOperationMask, false);
    } else if (mTarget) {
        ListenForClick(mTarget->GetNode(), step.mEnablePass);
    }
}

void GuideManager::ListenForClick(Node& node, bool enablePass) {
    mListener = EventTriggerListener::GetListener(node);
    // Written in both cases, because a reused listener may still carry the value of an earlier
    // step.
    mListener->enablePass = enablePass;
    mListener->onClick = WhileAlive(this, [this](Node&, const PointerEvent&) { ClickEvent(); });
}

void GuideManager::ShowDrawStep(const GuideItem& step) {
    ShowCutOut(step, step.mIsMaskBlack);
    mGuideHand->StartDrawGuide(step);
    if (!mTarget) return;
    mListener = EventTriggerListener::GetListener(mTarget->GetNode());
    mListener->onEndDrag = WhileAlive(this, [this](Node&, const PointerEvent& drag) { EndDragEvent(drag); });
}

void GuideManager::ClickEvent() {
    if (mIsMaskTouch) return;
    CurGuideFinished();
    PlayClickSound();
}

void GuideManager::EndDragEvent(const PointerEvent& drag) {
    if (!mCurGuide || mCurGuide->mGuideType != GuideType::Draw) return;
    const Node* start = FindGuideNode(mCurGuide->mDrawStart);
    const Node* end = FindGuideNode(mCurGuide->mDrawEnd);
    if (mCurGuide->mIsNotCheckDrawLen || !start || !end) return CurGuideFinished();
    // Compares the two movements, not their places, so the drag may begin elsewhere. If (300, 400)
    // was shown and the player drags (250, 300), the miss is about 112 and the step ends; (100,
    // 100) misses by about 361 and the step goes on.
    const float miss = Distance(end->XY() - start->XY(), drag.position - drag.pressPosition);
    LogDebug("the guided drag missed by {}", miss);
    if (miss < kDragTolerance) CurGuideFinished();
}

void GuideManager::DialogClickEvent() {
    if (!mCurGuide || mCurGuide->mFinishedCommand != GuideCommand::None) return;
    if (mCurGuide->mGuideType != GuideType::Dialogue || !mDialogueGuideCtrl->IsVailed()) return;
    PlayClickSound();
    CurGuideFinished();
}

void GuideManager::FinishedCommand(GuideCommand command) {
    if (mCurGuide && mCurGuide->mFinishedCommand == command) CurGuideFinished();
}

void GuideManager::CurGuideFinished() {
    CloseVisuals();
    if (!mCurGuide) return;
    const Static_Guide_t& row = *mCurGuide->Row();
    // Recorded before the end event, so its listeners run after the progress has been passed on.
    RecordProgress(row);
    // The event is copied because a listener that empties mCurGuide would destroy the original
    // during the call.
    SendStepEvent(Event(mCurGuide->mOnGuideEnd));
    DataAnalyticsManager::OnGuideEvent(row.ID, row.Index, row.Remark);
    // Emptied last: a step that a listener of the end event tries to add is still refused.
    mCurGuide.reset();
}

void GuideManager::CloseVisuals() {
    // Also removes a delayed ExecGuid, which would otherwise run with mCurGuide empty.
    RemoveAllScheduler();
    DelayTouches(0);
    mOperationMask->SetActive(false);
    SetShown(mCircleCtrl, false);
    SetShown(mRectCtrl, false);
    mTipCtrl->Close();
    mGuideHand->EndGuide();
    mDialogueGuideCtrl->Close();
    if (mListener) std::exchange(mListener, nullptr)->Detach();
    // Hides the temp area again, which GetListener may have activated.
    if (mCurGuide && mCurGuide->mIsTempArea) SetShown(mTarget, false);
    mTarget = nullptr;
    mHasTarget = false;
}

// Uses the same hand as the steps, so it replaces what a running step shows, and EndClickHand
// hides that too.
void GuideManager::StartClickHandByPos(Vec2 worldPosition) {
    mGuideHand->StartClickGuideByPos(Camera::MainWorldToScreen().Apply(worldPosition));
}

void GuideManager::EndClickHand() { mGuideHand->EndGuide(); }

void GuideManager::AddUnforceGuide(const UnforceGuideItem& hint) { mGuideUnforceNode->Init(hint); }

}  // namespace keld
