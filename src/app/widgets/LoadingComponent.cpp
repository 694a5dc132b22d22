/*
 * Drives the start-up screen: a progress value mirrored in a bar, a tip, a version line and an
 * entry button that takes the bar's place when loading ends. Clicks arrive by the registered
 * method with their action as text, and the callback handed over at the end of loading waits for
 * "enterGame".
 */
#include "app/widgets/LoadingComponent.h"

#include "app/audio/AudioManager.h"
#include "app/core/ConstantDialogs.h"
#include "app/dialog/Screens.h"
#include "app/sdk/PlatformHelper.h"
#include "app/text/Translation.h"
#include "app/widgets/ProgressBarComponent.h"
#include "engine/ui/Label.h"

namespace keld {

REGISTER_CLASS(LoadingComponent);

void LoadingComponent::Describe(Fields& fields) {
    FIELD(mProgress);
    FIELD(mTipText);
    FIELD(mVersionText);
    FIELD(mRootNode);
    FIELD(mEntryButton);
    fields.Method("ButtonClick", [this](const Value& action) { ButtonClickEvent(action.ToString()); });
}

void LoadingComponent::Init() { TextExtensions::SetTextValue(mVersionText, PlatformHelper::kAppVersion, true); }

void LoadingComponent::Hide() {
    mRootNode->SetActive(false);
    SetProgress(0);
}

void LoadingComponent::SetTip(const std::string& text) { TextExtensions::SetTextValue(mTipText, text); }

void LoadingComponent::SetProgress(float progress) {
    // Storing the clamped value keeps `AddProgress` from piling up past the end: 0.9 plus 0.3 is
    // held as 1.
    mCurProgress = Clamp01(progress);
    mProgress->SetProgress(mCurProgress);
}

void LoadingComponent::LoadFinish(std::function<void()> callback) {
    mClickEvent = std::move(callback);
    ShowEntryButton(true);
}

void LoadingComponent::ShowEntryButton(bool shown) {
    mEntryButton->SetActive(shown);
    mProgress->GetNode().SetActive(!shown);
}

void LoadingComponent::ButtonClickEvent(const std::string& parameter) {
    AudioManager::Instance()->PlayDefaultClickSound();
    if (parameter == "ageTip") {
        GameFunction::OpenScreen(Constant::SuitableAgeDialog);
    } else if (parameter == "questionTip") {
        GameFunction::OpenScreen(Constant::AppraiseDialog);
    } else if (const auto enter = mClickEvent; enter && parameter == "enterGame") {
        // This calls a copy, so the callback may itself replace `mClickEvent`. The stored one
        // isn't cleared, and a second click runs it again.
        enter();
    }
}

}  // namespace keld
