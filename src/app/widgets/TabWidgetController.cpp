/*
 * Runs a tab strip: a choice from the start or from a tap goes through `Select`, which stores the
 * index, switches the marks and then tells the callback.
 */
#include "app/widgets/TabWidgetController.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Value.h"

namespace keld {

REGISTER_CLASS(TabWidgetController);
REGISTER_CLASS(UIAnimCtrl);

void TabWidgetController::Describe(Fields& fields) {
    FIELD(mSelctBgs);
    fields.Method("ButtonClick", [this](const Value& index) { ButtonClick(index.ToInt()); });
}

void TabWidgetController::OnStart() { Select(0); }

void TabWidgetController::ButtonClick(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("Sound/UI_ClickTab.mp3");
    Select(index);
}

void TabWidgetController::Select(int index) {
    mSelected = index;
    for (size_t i = 0; i < mSelctBgs.size(); ++i) {
        if (mSelctBgs[i]) mSelctBgs[i]->SetActive(static_cast<int>(i) == index);
    }
    // The local copy keeps the function alive while it runs, even if the call replaces `mCallBack`
    // through `Init`.
    if (const Chosen callBack = mCallBack) callBack(index);
}

}  // namespace keld
