/*
 * Lists the parts of the UI that are on the screen and finds a point at which a press lands on a
 * given node. `PointToTap` takes a new list from `VisibleUi` at each call, then asks `Pointer`
 * what lies at points spread over the node's unclipped part. Nothing is kept between calls.
 */
#include "engine/ui/Inspect.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ShownRects.h"

namespace keld {
namespace {

// A label fainter than this stays in the list, but with an empty text.
constexpr float kFaintestAlpha = 0.01f;
/// The places of a rectangle that are tried, as fractions of its sides.
constexpr float kTapFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// The node must handle the click itself: a caption whose click goes to the button around it does
// not count.
bool IsClickable(Node& node) {
    const Button* button = node.Get<Button>();
    return Pointer::HandlerOf(&node, PointerAction::Click) == &node && (!button || button->IsInteractable());
}

// With a click handler, the handlers are compared, so a hit on a button's caption reaches the
// button. Without one, either node may lie inside the other.
bool Reaches(Vec2 point, Node& node) {
    Node* hit = Pointer::TopHit(point);
    if (!hit) return false;
    Node* control = Pointer::HandlerOf(&node, PointerAction::Click);
    return control ? Pointer::HandlerOf(hit, PointerAction::Click) == control
                   : hit->IsUnder(node) || node.IsUnder(*hit);
}

}  // namespace

std::vector<VisibleNode> VisibleUi() {
    std::vector<VisibleNode> visible;
    for (const ShownRect& shown : ShownRects(CanvasChoice::All)) {
        Node& node = shown.rect->GetNode();
        const Rect whole = shown.ScreenRect();
        if (!shown.IsSeen()) continue;
        const Label* label = node.Get<Label>();
        const bool reads = label && label->IsRunning() && label->GetColor().a >= kFaintestAlpha;
        visible.push_back(
            {node, shown.depth, reads ? label->Text() : "", whole.Intersection(shown.clip), IsClickable(node)});
    }
    return visible;
}

std::optional<Vec2> PointToTap(const Node& node) {
    const std::vector<VisibleNode> visible = VisibleUi();
    const auto found = std::ranges::find_if(visible, [&](const VisibleNode& each) { return each.node == &node; });
    if (found == visible.end()) return std::nullopt;
    // The middle comes first: in a part of 100 x 40 at the origin, (50, 20) is tried, then (25,
    // 20).
    for (float y : kTapFractions) {
        for (float x : kTapFractions) {
            const Vec2 point = found->rect.Min() + found->rect.Size() * Vec2(x, y);
            if (Reaches(point, *found->node)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace keld
