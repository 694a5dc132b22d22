#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace keld::Debugger {

/// The widgets of one page of the debugger, in the order in which they were added. Texts are shown as they are.
class Screen {
public:
    using TextSource = std::function<std::string()>;

    explicit Screen(Node& area) : mArea(area) {}

    /// A fixed line, which heads the rows after it.
    void Label(const std::string& text);
    void Label(const std::string& text, const std::string& value);
    /// The value is asked for again at every refresh.
    void Label(const std::string& text, TextSource value);
    void Button(const std::string& label, std::function<void()> action);
    void ButtonWithInput(const std::string& label, const std::string& placeholderText,
                         std::function<void(const std::string&)> callback, TextSource content = {});
    void Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                std::function<bool()> state = {});

    /// Later widgets go into a group that the heading folds in and out, until `CloseFoldout`. Gives the group.
    Node* OpenFoldout(const std::string& foldoutTitle, bool opened);
    void CloseFoldout() { mFoldout = nullptr; }

    void RefreshWidgets();
    void Clear();

private:
    /// Adds a widget from its template, with `caption` on its first label.
    Node& Add(std::string_view kind, const std::string& caption);
    /// Runs `refresh` now and at every refresh.
    void Keep(std::function<void()> refresh);

    Ref<Node> mArea, mFoldout;
    std::vector<std::function<void()>> mRefreshers;
};

/// A page of the debugger.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    /// Whether the page is built anew each time it is shown.
    virtual bool ReSetupScreenOnShown() const { return false; }
    virtual std::string GetTitle() const = 0;
    virtual int GetOrderIndex() const = 0;
    /// The screen lasts as long as the page.
    virtual void SetupScreen(Screen& screen) = 0;
};

}  // namespace keld::Debugger
