/*
 * Turns a press of Escape, the key code checked here for "back", into a tap on a button that is on
 * screen. It looks through the visible UI for a close button first and for the pause button only
 * if no close button can be tapped.
 */
#include "app/dialog/BackKey.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"

namespace keld {
namespace {

bool IsCloseButton(const Node& node) {
    return std::ranges::any_of(BackKey::kCloseNames, [&](const char* name) { return node.Name() == name; });
}

/// Where a tap reaches the topmost visible button that `accepts`.
template <class Accepts>
std::optional<Vec2> TopmostReachable(const std::vector<VisibleNode>& shown, Accepts accepts) {
    for (const VisibleNode& candidate : std::views::reverse(shown)) {
        if (!candidate.clickable || !accepts(*candidate.node)) continue;
        // A button with no point to tap is passed over, and the search goes on below it.
        if (const std::optional<Vec2> point = PointToTap(*candidate.node)) return point;
    }
    return std::nullopt;
}

}  // namespace

REGISTER_CLASS(BackKey);

void BackKey::OnUpdate() {
    if (!Input::WasKeyPressed(Key::Escape)) return;
    const std::vector<VisibleNode> shown = VisibleUi();
    std::optional<Vec2> point = TopmostReachable(shown, IsCloseButton);
    if (!point) point = TopmostReachable(shown, [](const Node& node) { return node.Name() == kPauseName; });
    if (!point) return;
    // Down and up together make a full tap, so the button reacts through its ordinary input path.
    Input::PushPointerDown(*point);
    Input::PushPointerUp(*point);
}

}  // namespace keld
