#include "app/dialog/PopComponent.h"

#include "app/audio/AudioManager.h"
#include "app/dialog/DialogActionComponent.h"
#include "app/text/Translation.h"
#include "engine/core/Value.h"
#include "engine/ui/Label.h"

namespace keld {

REGISTER_CLASS(PopComponent);

void PopComponent::Describe(Fields& fields) {
    FIELD(rootNode);
    FIELD(cancelBtn);
    FIELD(closeBtn);
    FIELD(content);
    FIELD(mDialogAction);
    fields.Method("ButtonClick", [this](const Value& action) { ButtonEvent(action.ToString()); });
}

void PopComponent::AddPopDialog(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
    rootNode->SetActive(true);
    mDialogAction->DialogIn();
    RichTextExtensions::SetTextValue(content, text);
    // A box that can be declined can also be closed, and so left with Esc.
    cancelBtn->SetActive(cancel != nullptr);
    closeBtn->SetActive(cancel != nullptr);
    cbOK = std::move(ok);
    cbCancel = std::move(cancel);
    if (!cbOK) std::swap(cbOK, cbCancel);
}

void PopComponent::ButtonEvent(const std::string& action) {
    AudioManager::Instance()->PlayDefaultClickSound();
    if (action != "ok" && action != "cancel") return;
    rootNode->SetActive(false);
    // A copy, since the callback may open the box again.
    if (const auto callback = action == "ok" ? cbOK : cbCancel) callback();
}

}  // namespace keld
