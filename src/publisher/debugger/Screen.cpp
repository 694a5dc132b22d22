/*
 * Builds a debugger page from widget templates and keeps its live values up to date. Widgets go
 * through `Add`, which puts them into the open foldout or else straight into the page's area.
 * Those with a changing value leave a closure in `mRefreshers`, which `RefreshWidgets` runs until
 * `Clear` drops both widgets and closures.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "publisher/debugger/CustomDebugger.h"

namespace keld::Debugger {

Node& Screen::Add(std::string_view kind, const std::string& caption) {
    const Ref<Node> widget =
        Instantiate(fmt::format("Publisher/Debugger/{}.prefab", kind), mFoldout ? mFoldout : mArea);
    widget->SetName(caption);
    widget->GetInChildren<keld::Label>()->SetText(caption);
    return *widget;
}

void Screen::Keep(std::function<void()> refresh) {
    refresh();
    mRefreshers.push_back(std::move(refresh));
}

void Screen::Label(const std::string& text) { Add("Heading", text); }

void Screen::Label(const std::string& text, const std::string& value) {
    Label(text, [value] { return value; });
}

void Screen::Label(const std::string& text, TextSource value) {
    const Ref<keld::Label> label = Add("Line", text).Find("Value")->Get<keld::Label>();
    // `Keep` asks for the value at once, so the source must be ready to answer while the page is
    // being set up.
    Keep([label, value = std::move(value)] { label->SetText(value()); });
}

void Screen::Button(const std::string& label, std::function<void()> action) {
    Add("Action", label).Get<keld::Button>()->mOnClick = std::move(action);
}

void Screen::ButtonWithInput(const std::string& label, const std::string& placeholderText,
                             std::function<void(const std::string&)> callback, TextSource content) {
    const Node& row = Add("Input", label);
    const Ref<TextInput> input = row.GetInChildren<TextInput>();
    input->SetHint(placeholderText);
    row.GetInChildren<keld::Button>()->mOnClick = [input, callback = std::move(callback)] { callback(input->Text()); };
    // With a source, each refresh replaces what has been typed; without one, the field is left
    // alone.
    if (content) Keep([input, content = std::move(content)] { input->SetText(content()); });
}

void Screen::Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                    std::function<bool()> state) {
    const Ref<keld::Toggle> toggle = Add("Switch", label).GetInChildren<keld::Toggle>();
    // The state is set before the callback is attached, so the starting value cannot reach the
    // callback.
    toggle->SetOn(value);
    toggle->mOnChanged = std::move(callback);
    // This skips `Keep` and its immediate run, because `value` already gives the first state.
    if (state) mRefreshers.push_back([toggle, state = std::move(state)] { toggle->SetOn(state()); });
}

Node* Screen::OpenFoldout(const std::string& foldoutTitle, bool opened) {
    // `Add` still sees the previous `mFoldout` here, so a foldout opened before the last one is
    // closed lies inside it. `CloseFoldout` then leads back to the page, not to the outer group.
    const Node& foldout = Add("Foldout", foldoutTitle);
    mFoldout = foldout.Find("Group");
    mFoldout->SetActive(opened);
    foldout.GetInChildren<keld::Button>()->mOnClick = [group = mFoldout] { group->SetActive(!group->IsActiveSelf()); };
    return mFoldout;
}

void Screen::RefreshWidgets() {
    // The loop runs over a copy, so a refresher may add widgets or clear the page without
    // upsetting the iteration.
    for (const auto& refresh : std::vector(mRefreshers)) refresh();
}

void Screen::Clear() {
    while (mArea->ChildCount() > 0) mArea->Child(0)->DestroyNow();
    // The closures refer to the widgets just destroyed, so they must go with them.
    mRefreshers.clear();
}

}  // namespace keld::Debugger
