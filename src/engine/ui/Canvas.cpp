/*
 * Fits canvases to the screen, keeps a list of those that sort apart, and draws the nodes of each
 * in a walk down the tree. OnEnable and OnDisable maintain the list, which Stacked and Branches
 * copy and sort. Draw brings layouts up to date, collects the shade from above and starts a
 * Painter at the canvas's node. The painter hands transform and shade down by value, so a group or
 * a dipped button affects its own branch alone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"

namespace keld {
namespace {

/// How far a graphic may draw outside its rectangle, as a text does with its outline, in screen units.
constexpr float kOverhang = 200;

/// The running canvases that sort apart.
struct CanvasList {
    std::vector<Ref<Canvas>> canvases;
};

/// The sibling indices from the root down, which compare in tree order.
std::vector<int> TreePath(const Node& node) {
    std::vector<int> path;
    for (const Node* step = &node; step; step = step->Parent()) path.push_back(step->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

void SortBackToFront(std::vector<Canvas*>& canvases) {
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        // At equal order, the canvas with the larger z lies further back. At equal z the tree
        // decides: a parent's path is the beginning of its child's path, so the parent comes
        // first.
        return std::tuple(canvas->SortingOrder(), -canvas->GetNode().Position().z, TreePath(canvas->GetNode()));
    });
}

void ApplyGroup(const CanvasGroup* group, UiShade& shade) {
    if (!group || !group->IsEnabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. Grey can only be switched on along the
    // way down.
    shade.alpha *= group->Alpha();
    shade.grey |= group->mGrey;
}

/// Draws the nodes of one canvas.
class Painter {
public:
    Painter(DrawList& list, const Canvas& canvas) : mList(list), mCanvas(canvas) {}

    void Paint(const Node& node, Affine worldToScreen, UiShade shade) {
        const UiRect* rect = nullptr;
        Renderer* renderer = nullptr;
        // The canvas being drawn is itself a renderer on the first node. It has to be passed over,
        // or a canvas that sorts apart would end its own walk at the check below.
        for (Component* component : node.Components()) {
            if (component->GetRole() == Component::Role::UiRect) {
                rect = static_cast<const UiRect*>(component);
            } else if (component->GetRole() == Component::Role::Renderer && component->IsRunning() &&
                       component != &mCanvas) {
                renderer = static_cast<Renderer*>(component);
            }
        }
        const auto* inner = renderer ? dynamic_cast<Canvas*>(renderer) : nullptr;
        // Branches reports such a canvas on its own, so this walk leaves out its whole subtree.
        if (inner && inner->SortsApart()) return;

        if (rect) ApplyLook(*rect, worldToScreen, shade);
        // Nothing below can show either, since groups further down only multiply the alpha.
        if (shade.alpha <= 0) return;
        const Affine toScreen = worldToScreen * node.WorldMatrix();
        if (toScreen.Determinant() == 0) return;

        const bool clips = rect && rect->mParts.clip && rect->mParts.clip->IsEnabled();
        // Pushed after the last early return, so that each push meets its pop. The node's own
        // graphic is clipped too.
        if (clips) mList.PushClip(toScreen.Apply(rect->LocalRect()));
        if (rect) PaintGraphic(*rect, toScreen, shade);
        if (renderer && !inner) renderer->Draw(mList, worldToScreen, shade.alpha);
        // A renderer that draws its own children must not have them painted again. A nested canvas
        // that does not sort apart is never drawn as a renderer, so the walk continues through it.
        if (!renderer || inner || !renderer->DrawsChildren()) PaintChildren(node, worldToScreen, shade);
        if (clips) mList.PopClip();
    }

private:
    static void ApplyLook(const UiRect& rect, Affine& worldToScreen, UiShade& shade) {
        ApplyGroup(rect.mParts.group, shade);
        const Button* button = rect.mParts.button;
        if (!button) return;
        shade.grey |= button->IsGreyed();
        if (const float scale = button->DrawnScale(); scale != 1) {
            const Vec2 center = rect.WorldRect().Center();
            // Scales about the centre of the button: at scale 0.93 a centre at x = 100 stays put,
            // as 100 * 0.07 + 100 * 0.93 = 100. The children share this transform and shrink with
            // the button.
            worldToScreen = worldToScreen * Affine::From(center * (1 - scale), 0, Vec2::All(scale));
        }
    }

    void PaintGraphic(const UiRect& rect, const Affine& toScreen, const UiShade& shade) {
        const UiGraphic* graphic = rect.mParts.graphic;
        if (!graphic || !graphic->IsEnabled()) return;
        const Rect bounds = toScreen.Apply(rect.LocalRect());
        // The overhang counts on both sides, so bounds 100 wide are tested as 500 wide.
        if (mList.IsVisible(Rect::Around(bounds.Center(), bounds.Size() + Vec2::All(2 * kOverhang)))) {
            graphic->Draw(mList, toScreen, shade);
        }
    }

    void PaintChildren(const Node& node, const Affine& worldToScreen, const UiShade& shade) {
        for (const Node* child : node.Children()) {
            if (child->IsActive()) Paint(*child, worldToScreen, shade);
        }
    }

    DrawList& mList;
    const Canvas& mCanvas;
};

}  // namespace

REGISTER_CLASS(Canvas);
REGISTER_CLASS(SubCanvas);
REGISTER_CLASS(WorldCanvas);

void Canvas::Describe(Fields& fields) { fields("order", mSortingOrder)("referenceResolution", mReference); }

void Canvas::OnAttach() {
    WithRect::OnAttach();
    Fit();
}

void Canvas::OnEnable() {
    Fit();
    if (SortsApart()) Global<CanvasList>().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    if (SortsApart()) std::erase(Global<CanvasList>().canvases, this);
}

void Canvas::SetReferenceResolution(Vec2 size) {
    mReference = size;
    Fit();
}

void Canvas::Fit() {
    Node& node = GetNode();
    const Vec2 outer = node.Parent() ? node.Parent()->WorldScale() : Vec2::All(1);
    // A zero scale above or an empty reference would mean dividing by zero, so the canvas keeps
    // its previous fit.
    if (outer.x == 0 || outer.y == 0 || mReference.x <= 0 || mReference.y <= 0) return;
    // On a screen of 1600 by 900, a reference of 800 by 600 gives min(2, 1.5) = 1.5. The canvas
    // becomes about 1067 by 600 units: the axis with room to spare gets more units than the
    // reference asks for.
    const float scale = std::min(Screen::kWidth / mReference.x, Screen::kHeight / mReference.y);
    GetRect().SetSize(Screen::Size() / scale);
    // Dividing by the parent's scale cancels it, so that size times world scale covers the screen
    // exactly.
    node.SetLocalScale({scale / outer.x, scale / outer.y});
    node.SetXY(Screen::Bounds().Center());
}

Affine Canvas::ToScreen() const {
    return IsOverlay() ? GetNode().WorldMatrix() : Camera::MainWorldToScreen() * GetNode().WorldMatrix();
}

Vec2 Canvas::WorldToCanvas(Vec2 worldPoint) const {
    return ScreenToCanvas(Camera::MainWorldToScreen().Apply(worldPoint));
}

std::vector<Canvas*> Canvas::Stacked() {
    const std::vector<Ref<Canvas>>& listed = Global<CanvasList>().canvases;
    std::vector<Canvas*> canvases(listed.begin(), listed.end());
    SortBackToFront(canvases);
    return canvases;
}

std::vector<Renderer*> Canvas::Branches() const {
    std::vector<Canvas*> branches;
    for (Canvas* canvas : Global<CanvasList>().canvases) {
        if (canvas != this && canvas->GetNode().IsUnder(GetNode())) branches.push_back(canvas);
    }
    SortBackToFront(branches);
    return {branches.begin(), branches.end()};
}

void Canvas::Draw(DrawList& list, const Affine& worldToScreen, float alpha) {
    UiRect::RebuildLayouts();
    UiShade shade{alpha};
    // Drawn apart from the canvas around it, it must collect the groups above by itself. It starts
    // at the parent because Paint applies the group on its own node, which would otherwise count
    // twice.
    for (const Node* above = SortsApart() ? GetNode().Parent() : nullptr; above; above = above->Parent()) {
        ApplyGroup(above->Get<CanvasGroup>(), shade);
    }
    Painter(list, *this).Paint(GetNode(), worldToScreen, shade);
}

bool SubCanvas::IsOverlay() const {
    // The search starts at the parent, so that the canvas does not find itself.
    const Canvas* outer = GetNode().Parent() ? GetNode().Parent()->GetInParents<Canvas>() : nullptr;
    return !outer || outer->IsOverlay();
}

void WorldCanvas::OnAttach() {
    Canvas::OnAttach();
    // Fit does nothing here, so the scale is set once on attaching and can be changed afterwards.
    GetNode().SetLocalScale(1 / Screen::kUnitsPerWorldUnit);
}

}  // namespace keld
