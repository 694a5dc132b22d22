#pragma once

#include <optional>

#include "app/core/CustomBehaviour.h"
#include "guide/GuideItem.h"

namespace keld {

class EventTriggerListener;
class GuidanceCut;
class GuideDialogue;
class GuideHand;
class GuideUnforceNode;
class TipCtrl;
class UiRect;
struct PointerEvent;

/// Runs the tutorial of a scene, one step at a time: shows the step, decides when it is done and records that.
///
/// `Instance()` is null in a scene without a tutorial. To hold something back during a step, ask
/// `IsGuideStepRunning()` (model/GuideState.h).
class GuideManager : public SceneSingleton<GuideManager, CustomBehaviour> {
public:
    /// Whether the player's progress lets the step start now.
    bool CheckGuide(const GuideItem& step) const;
    /// Makes the step the running one, unless there is one, and shows it after its delay.
    void AddGuide(const GuideItem& step);
    /// Ends the running step and records the progress.
    void CurGuideFinished();

    /// Offers a moment of the level to the steps that wait for it. Ignored while a step runs.
    void TriggerCommand(GuideCommand command);
    /// Ends the running step if it waits for this command.
    void FinishedCommand(GuideCommand command);
    void DialogClickEvent();

    const GuideItem* GetCurGuideItem() const { return mCurGuide ? &*mCurGuide : nullptr; }
    bool IsGuiding() const { return mCurGuide || mOperationMask->IsActiveSelf(); }
    /// What the running step points at, once it shows.
    UiRect* Target() const { return mTarget; }
    /// True while the running step still ignores clicks.
    bool IsMaskTouch() const { return mIsMaskTouch; }

    /// Shows the tapping hand over a point of the world, outside any step.
    void StartClickHandByPos(Vec2 worldPosition);
    void EndClickHand();
    bool CheckUnforceGuide(const UnforceGuideItem&) const { return true; }
    void AddUnforceGuide(const UnforceGuideItem& hint);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ExecGuid();
    void DelayTouches(float seconds);
    Vec2 TipPosition(GuidePosition place) const;
    UiRect* FindTarget(const GuideItem& step) const;
    void ShowCutOut(const GuideItem& step, bool isDark);
    void ShowClickStep(const GuideItem& step);
    void ShowDrawStep(const GuideItem& step);
    void ListenForClick(Node& node, bool enablePass);
    void ClickEvent();
    void EndDragEvent(const PointerEvent& drag);
    void SendStepEvent(const Event& event);
    /// Takes the step off the screen and gives the touches back.
    void CloseVisuals();

    Ref<GuidanceCut> mCircleCtrl, mRectCtrl;
    Ref<TipCtrl> mTipCtrl;
    Ref<GuideDialogue> mDialogueGuideCtrl;
    Ref<GuideHand> mGuideHand;
    Ref<GuideUnforceNode> mGuideUnforceNode;
    Ref<Node> mOperationMask, mDelayOperationMask;

    std::optional<GuideItem> mCurGuide;
    Ref<UiRect> mTarget;
    /// The running step has found a target; `mTarget` may have gone since.
    bool mHasTarget = false;
    Ref<EventTriggerListener> mListener;
    GuideCommand mGuideTriggerCommand = GuideCommand::None;
    int64_t mSchedulerResetCommand = kNoTimer;
    bool mIsMaskTouch = false;
};

}  // namespace keld
