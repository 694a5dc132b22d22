#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "publisher/debugger/CustomDebugger.h"

namespace keld::Debugger {

/// The in-game debugger: a tab for each registered page. A key shows and hides it.
class DebuggerPanel : public Component {
public:
    static constexpr Key kKey = Key::F2;

    static void Register(std::unique_ptr<CustomDebugger> page);
    /// The key works only while this answers true; without a gate, never.
    static void SetGate(std::function<bool()> isAllowed);

    /// Builds a tab for each page that has none, and shows the current page.
    void Show();
    void Describe(Fields& fields) override;

private:
    struct Tab {
        CustomDebugger* page;
        Ref<Button> button;
        Ref<Node> area;
        std::unique_ptr<Screen> screen;
        bool isSetUp = false;
    };

    void AddTab(CustomDebugger& page);
    void Select(size_t index);

    /// Says that no page is registered, rather than leaving the panel blank.
    Ref<Node> mTabRow, mPages, mNoPages;
    std::vector<Tab> mTabs;
    size_t mCurrent = 0;
};

}  // namespace keld::Debugger
