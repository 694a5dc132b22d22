#pragma once

#include "engine/render/Graphic.h"

namespace keld {

class DrawList;

/// A component that draws. A higher sorting order covers a lower one; within an order a smaller z is nearer; and at
/// the same z, what comes later in the tree is nearer.
class Renderer : public Graphic {
public:
    Renderer() : Graphic(Role::Renderer) {}

    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

    /// `worldToScreen` comes after the node's world matrix; `alpha` is the fade of the groups above.
    virtual void Draw(DrawList& list, const Affine& worldToScreen, float alpha) = 0;
    /// Whether Draw also draws the node's other renderers and all below it, which whoever calls it then leaves alone.
    virtual bool DrawsChildren() const { return false; }
    /// Of one that draws its children: those below it that it leaves out, because they are sorted like itself.
    virtual std::vector<Renderer*> Branches() const { return {}; }
    /// Whether it lies over the whole world and ignores the camera: its world units are screen units.
    virtual bool IsOverlay() const { return false; }

    void Describe(Fields& fields) override;

protected:
    /// The colour to draw in.
    Color Faded(float alpha) const { return mColor.WithAlpha(mColor.a * alpha); }

    int mSortingOrder = 0;
};

/// Sorts everything on and below its node as one thing, so that the parts of two rigs never interleave.
/// Its alpha fades them all.
class SortingGroup : public Renderer {
public:
    void Draw(DrawList& list, const Affine& worldToScreen, float alpha) override;
    bool DrawsChildren() const override { return true; }
};

/// Fills `list` with the scene as the main camera sees it, then the overlays. Needs no window.
void BuildFrame(DrawList& list, float pixelsPerUnit);

}  // namespace keld
