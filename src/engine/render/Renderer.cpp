/*
 * Flattens the node tree into a list of renderers, sorts it back to front and lets each one draw
 * itself into the DrawList. BuildFrame does so from the roots of the world. A renderer that draws
 * its children is a single entry there; when its turn comes, SortingGroup gathers and sorts its
 * own subtree in the same way, so sorting nests.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Logging.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

/// Renderers gathered from the tree, to be drawn back to front.
class DrawQueue {
public:
    /// Adds the renderers on and below a node, except `owner`.
    void Gather(const Node& node, const Renderer* owner = nullptr) {
        if (!node.IsActive()) return;
        const size_t before = mEntries.size();
        for (Component* component : node.Components()) {
            if (component->GetRole() != Component::Role::Renderer || !component->IsRunning() || component == owner)
                continue;
            auto* renderer = static_cast<Renderer*>(component);
            if (!renderer->DrawsChildren()) {
                Add(*renderer);
            } else if (!owner) {
                // What this node had already added is drawn by this renderer too, so it is taken
                // back; entries of earlier nodes lie before the mark and stay.
                mEntries.resize(before);
                Add(*renderer);
                for (Renderer* branch : renderer->Branches()) Add(*branch);
                return;
            }
        }
        // The owner is not passed on, so a group further down becomes one entry instead of being
        // opened.
        for (const Node* child : node.Children()) Gather(*child);
    }

    void Draw(DrawList& list, const Affine& worldToScreen, float alpha) {
        const auto isBehind = [](const Entry& a, const Entry& b) {
            // z is compared crosswise to put the larger first: at equal order, z 5 is drawn before
            // z 2, which then covers it.
            return std::tie(a.isOverlay, a.order, b.z) < std::tie(b.isOverlay, b.order, a.z);
        };
        // Must be stable, because entries with equal keys have to keep their tree order.
        if (!std::ranges::is_sorted(mEntries, isBehind)) std::ranges::stable_sort(mEntries, isBehind);
        for (const Entry& entry : mEntries) {
            Guarded("Drawing", [&] { entry.renderer->Draw(list, entry.isOverlay ? Affine() : worldToScreen, alpha); });
        }
    }

private:
    struct Entry {
        Renderer* renderer;
        bool isOverlay;
        int order;
        float z;
    };

    void Add(Renderer& renderer) {
        mEntries.push_back({&renderer, renderer.IsOverlay(), renderer.SortingOrder(), renderer.GetNode().Position().z});
    }

    std::vector<Entry> mEntries;
};

}  // namespace

REGISTER_CLASS(SortingGroup);

void Renderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("order", mSortingOrder);
}

void SortingGroup::Draw(DrawList& list, const Affine& worldToScreen, float alpha) {
    if (Alpha() <= 0) return;
    DrawQueue queue;
    queue.Gather(GetNode(), this);
    queue.Draw(list, worldToScreen, alpha * Alpha());
}

void BuildFrame(DrawList& list, float pixelsPerUnit) {
    GlyphAtlas::Instance().Trim(pixelsPerUnit);
    list.Begin(pixelsPerUnit);
    DrawQueue queue;
    for (const Node* root : World::Roots()) queue.Gather(*root);
    queue.Draw(list, Camera::MainWorldToScreen(), 1);
}

}  // namespace keld
