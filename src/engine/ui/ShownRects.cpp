/*
 * Flattens the running canvases into one list, in which each rectangle carries the transform,
 * clip, alpha and depth that it gets from above. The state goes down the tree by value, so what
 * one branch does to it never reaches a sibling. Each running canvas starts its own walk, and an
 * outer walk stops where it meets one.
 */
#include "engine/ui/ShownRects.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace keld {
namespace {

constexpr float kFaintestAlpha = 0.01f;

// Alphas multiply, so 0.5 inside 0.5 gives 0.25. Once a group passes the pointer through, no group
// below it can undo that.
void ApplyGroup(const CanvasGroup* group, ShownRect& state) {
    if (!group || !group->IsEnabled()) return;
    state.alpha *= group->Alpha();
    state.passThrough |= group->mPassThrough;
}

void Collect(const Node& node, ShownRect state, std::vector<ShownRect>& all) {
    state.rect = node.Get<UiRect>();
    if (state.rect) {
        const UiRect::Parts& parts = state.rect->mParts;
        ApplyGroup(parts.group, state);
        // Narrowed before the entry is stored, so a clipping rectangle is bound by its own edges
        // too.
        if (parts.clip && parts.clip->IsEnabled()) state.clip = state.clip.Intersection(state.ScreenRect());
        all.push_back(state);
        ++state.depth;
    }
    for (const Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        const Canvas* inner = child->Get<Canvas>();
        // A running inner canvas is collected by itself; going into it here would list its
        // rectangles twice. One that isn't running counts as an ordinary node.
        if (!inner || !inner->IsRunning()) Collect(*child, state, all);
    }
}

void CollectCanvas(const Canvas& canvas, std::vector<ShownRect>& all) {
    ShownRect state{.worldToScreen = canvas.IsOverlay() ? Affine() : Camera::MainWorldToScreen(),
                    .clip = Screen::Bounds()};
    // The walk begins at the canvas, so groups further up must be applied first. Clips up there
    // are not: the clip starts as the whole screen.
    for (const Node* above = canvas.GetNode().Parent(); above; above = above->Parent()) {
        ApplyGroup(above->Get<CanvasGroup>(), state);
    }
    Collect(canvas.GetNode(), state, all);
}

void CollectWorldCanvases(std::vector<ShownRect>& all) {
    for (const Node* root : World::Roots()) {
        for (const Canvas* canvas : root->GetAllInChildren<Canvas>(false)) {
            if (canvas->IsRunning() && !canvas->IsOverlay()) CollectCanvas(*canvas, all);
        }
    }
}

}  // namespace

std::vector<ShownRect> ShownRects(CanvasChoice choice) {
    UiRect::RebuildLayouts();
    std::vector<ShownRect> all;
    if (choice == CanvasChoice::All) CollectWorldCanvases(all);
    for (const Canvas* canvas : Canvas::Stacked()) {
        if (canvas->IsOverlay()) CollectCanvas(*canvas, all);
    }
    return all;
}

bool ShownRect::IsSeen() const {
    // A scale of zero on one axis is enough to make the determinant zero.
    const bool isFlat = rect->GetNode().WorldMatrix().Determinant() == 0;
    return alpha >= kFaintestAlpha && !isFlat && ScreenRect().Overlaps(clip);
}

}  // namespace keld
