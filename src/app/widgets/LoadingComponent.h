#pragma once

#include "engine/scene/Node.h"

namespace keld {

class Label;
class ProgressBarComponent;

/// The loading screen that covers start-up.
class LoadingComponent : public SceneSingleton<LoadingComponent> {
public:
    /// Shows the version.
    void Init();
    void Show() { mRootNode->SetActive(true); }
    /// Also empties the bar.
    void Hide();
    bool IsShown() const { return mRootNode->IsActiveSelf(); }

    void SetTip(const std::string& text);
    float Progress() const { return mCurProgress; }
    /// Clamped to 0..1.
    void SetProgress(float progress);
    void AddProgress(float addProgress) { SetProgress(mCurProgress + addProgress); }
    /// Swaps the bar for a button that runs `callback`.
    void LoadFinish(std::function<void()> callback);

    /// "ageTip", "questionTip" or "enterGame".
    void ButtonClickEvent(const std::string& parameter);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { ShowEntryButton(false); }
    void ShowEntryButton(bool shown);

    Ref<ProgressBarComponent> mProgress;
    Ref<Label> mTipText, mVersionText;
    Ref<Node> mRootNode, mEntryButton;
    std::function<void()> mClickEvent;
    float mCurProgress = 0;
};

}  // namespace keld
