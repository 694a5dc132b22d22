#pragma once

#include "engine/scene/Node.h"

namespace keld {

class DialogActionComponent;
class Label;

/// The one confirm box. Opening it while it is open replaces its text and callbacks.
class PopComponent : public SceneSingleton<PopComponent> {
public:
    /// The cancel and the close button show when `cancel` is given; both run it. With no `ok`, it is the OK button that
    /// runs `cancel`.
    void AddPopDialog(const std::string& text, std::function<void()> ok, std::function<void()> cancel);
    /// "ok" or "cancel".
    void ButtonEvent(const std::string& action);
    bool IsOpen() const { return rootNode->IsActiveSelf(); }

    void Describe(Fields& fields) override;

private:
    Ref<Node> rootNode, cancelBtn, closeBtn;
    Ref<Label> content;
    Ref<DialogActionComponent> mDialogAction;
    std::function<void()> cbOK, cbCancel;
};

}  // namespace keld
