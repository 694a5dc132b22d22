/*
 * Keeps the registered pages in one global registry and shows them in a panel that a key opens.
 * `WatchKey` runs in the input phase, opens the panel and calls `Show`, which adds the missing
 * tabs and selects one. `Select` has a page fill its `Screen` only when it is first shown, unless
 * the page asks for a rebuild each time.
 */
#include "publisher/debugger/DebuggerPanel.h"

#include "engine/core/Logging.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "publisher/core/Overlay.h"

namespace keld::Debugger {
namespace {

struct Registry {
    std::vector<std::unique_ptr<CustomDebugger>> pages;
    std::function<bool()> isAllowed;
    Ref<DebuggerPanel> panel;
};

void WatchKey() {
    if (!Input::WasKeyPressed(DebuggerPanel::kKey)) return;
    Registry& registry = Global<Registry>();
    // This comes before the gate, so an open panel can still be hidden once the gate answers
    // false.
    if (registry.panel && registry.panel->IsRunning()) return registry.panel->GetNode().SetActive(false);
    if (!registry.isAllowed || !registry.isAllowed()) return;
    if (!registry.panel) registry.panel = OpenOverlay<DebuggerPanel>("Publisher/Debugger/Panel.prefab");
    if (registry.panel) registry.panel->Show();
}
REGISTER_SYSTEM(Phase::Input, WatchKey);

}  // namespace

REGISTER_CLASS(DebuggerPanel);

void DebuggerPanel::Register(std::unique_ptr<CustomDebugger> page) {
    LogDebug("DebugCustomUtility: CustomDebugger '{}' found", page->GetTitle());
    auto& pages = Global<Registry>().pages;
    pages.push_back(std::move(page));
    // The sort is stable, so pages with equal order indexes stay in the order of their
    // registration.
    std::ranges::stable_sort(pages, {}, &CustomDebugger::GetOrderIndex);
}

void DebuggerPanel::SetGate(std::function<bool()> isAllowed) { Global<Registry>().isAllowed = std::move(isAllowed); }

void DebuggerPanel::Describe(Fields& fields) {
    fields("mTabRow", mTabRow)("mPages", mPages)("mNoPages", mNoPages);
    fields.Method("Close", [this](const Value&) { GetNode().SetActive(false); });
}

void DebuggerPanel::Show() {
    GetNode().SetActive(true);
    for (const auto& page : Global<Registry>().pages) {
        if (std::ranges::count(mTabs, page.get(), &Tab::page) == 0) AddTab(*page);
    }
    if (mNoPages) mNoPages->SetActive(mTabs.empty());
    if (!mTabs.empty()) Select(mCurrent);
}

void DebuggerPanel::AddTab(CustomDebugger& page) {
    const Ref<Node> tab = Instantiate("Publisher/Debugger/Tab.prefab", mTabRow);
    tab->SetName(page.GetTitle());
    tab->GetInChildren<Label>()->SetText(page.GetTitle());
    // The index is taken before the `push_back` below, so it is the place that the new tab will
    // have. Tabs are only ever appended, which keeps it right.
    tab->Get<Button>()->mOnClick = [this, index = mTabs.size()] { Select(index); };
    const Ref<Node> area = Instantiate("Publisher/Debugger/Page.prefab", mPages);
    // The screen has its own allocation, so the reference given to `SetupScreen` stays good when
    // `mTabs` grows and moves its tabs.
    mTabs.push_back({&page, tab->Get<Button>(), area, std::make_unique<Screen>(*area)});
}

void DebuggerPanel::Select(size_t index) {
    mCurrent = index;
    Tab& tab = mTabs[index];
    for (const Tab& other : mTabs) {
        other.area->SetActive(&other == &tab);
        other.button->SetInteractable(&other != &tab);
    }
    // The exchange comes first in the condition, so the tab is marked as set up whatever the page
    // answers.
    if (std::exchange(tab.isSetUp, true) && !tab.page->ReSetupScreenOnShown()) return;
    tab.screen->Clear();
    Guarded(tab.page->GetTitle(), [&] { tab.page->SetupScreen(*tab.screen); });
}

}  // namespace keld::Debugger
