/*
 * A dialog has at most one delayed hide waiting: hiding again, showing or closing cancels it
 * first, so an old timer cannot deactivate a dialog that has been shown again.
 */
#include "app/dialog/BaseDialog.h"

#include "app/dialog/DialogManager.h"
#include "engine/core/Codecs.h"

namespace keld {

void BaseDialog::Describe(Fields& fields) {
    FIELD(mHideLowerDialog);
    FIELD(mHideEnable);
}

void BaseDialog::SetDestroy(bool destroy) {
    isDestroy = destroy;
    CancelHide();
}

void BaseDialog::Hide(float delay) {
    CancelHide();
    if (delay > 0) mHideTimer = StartSchedulerOnce([this] { GetNode().SetActive(false); }, delay);
}

void BaseDialog::Show() {
    CancelHide();
    GetNode().SetActive(true);
}

void BaseDialog::Close() {
    // The manager sets the flag as closing starts, so a second call during the closing animation
    // does nothing.
    if (!isDestroy) DialogManager::Instance()->DestroyDialog(this);
}

}  // namespace keld
