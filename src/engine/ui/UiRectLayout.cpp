#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

// How rectangles get the size of their content: changes are queued, and each outermost layout is then solved once,
// widths before heights, because the height of a text follows from its width.

namespace keld {
namespace {

/// A solved size can ask for further layouts, one round for each level at which stretching and fitting alternate.
constexpr int kMostRounds = 16;

struct LayoutQueue {
    std::vector<Ref<UiRect>> pending;
    bool running = false;
};

void RebuildUiLayouts() { UiRect::RebuildLayouts(); }

}  // namespace

REGISTER_SYSTEM(Phase::Layout, RebuildUiLayouts);

void UiRect::Invalidate() {
    if (std::exchange(mQueued, true)) return;
    Global<LayoutQueue>().pending.emplace_back(this);
}

void UiRect::OnContentChanged() {
    if (!mQueued && (FitsContent(Axis::X) || FitsContent(Axis::Y) || PlacedBy())) Invalidate();
}

void UiRect::RebuildLayouts() {
    LayoutQueue& queue = Global<LayoutQueue>();
    if (queue.pending.empty() || queue.running) return;
    queue.running = true;
    for (int round = 0; round < kMostRounds && !queue.pending.empty(); ++round) {
        std::vector<UiRect*> roots;
        for (UiRect* rect : std::exchange(queue.pending, {})) {
            if (!rect) continue;
            rect->mQueued = false;
            while (const Layout* layout = rect->PlacedBy()) rect = &layout->GetRect();
            if (std::find(roots.begin(), roots.end(), rect) == roots.end()) roots.push_back(rect);
        }
        for (UiRect* root : roots) {
            for (Axis axis : kBothAxes) {
                root->Solve(axis, root->Stretches(axis) ? Along(root->mRect.Size(), axis) : root->WantedSize(axis));
            }
        }
    }
    queue.running = false;
}

Layout* UiRect::PlacedBy() const {
    const Node& node = GetNode();
    if (mIgnoreLayout || !node.IsActiveSelf() || !node.Parent()) return nullptr;
    if (Stretches(Axis::X) && Stretches(Axis::Y)) return nullptr;
    const UiRect* parent = node.Parent()->Get<UiRect>();
    Layout* layout = parent ? parent->mParts.layout.Get() : nullptr;
    return layout && layout->IsEnabled() ? layout : nullptr;
}

float UiRect::ContentSize(Axis axis) const {
    if (const Layout* layout = mParts.layout) {
        return layout->IsEnabled() ? layout->Measure(axis) : Along(mRect.Size(), axis);
    }
    return mParts.graphic ? mParts.graphic->Measure(axis) : 0;
}

float UiRect::WantedSize(Axis axis) const {
    return FitsContent(axis) || Stretches(axis) ? ContentSize(axis) : Along(mRect.Size(), axis);
}

void UiRect::Solve(Axis axis, float size) {
    Resize(axis, size);
    Layout* layout = mParts.layout;
    if (layout && layout->IsEnabled()) layout->Arrange(axis);
}

}  // namespace keld
