#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace keld {

/// A picture in the world, with its pivot on the node; the element <Sprite>. With a size but no picture it is a
/// plain rectangle.
class SpriteRenderer : public Renderer {
public:
    /// In world units: the picture's own unless one was set.
    Vec2 Size() const;
    /// A side of 0 takes the picture's own.
    void SetSize(Vec2 size) { mSize = size; }
    void SetDrawMode(DrawMode mode) { mStyle.mode = mode; }

    /// Mirrors about the pivot.
    bool FlipX() const { return mStyle.flipX; }
    void SetFlipX(bool flip) { mStyle.flipX = flip; }
    void SetFlipY(bool flip) { mStyle.flipY = flip; }

    /// How FillAmount applies; horizontally unless set.
    void SetFillMethod(FillMethod method, bool reversed = false);
    /// Where a radial fill starts, in degrees counter-clockwise from +x.
    void SetFillStartAngle(float degrees) { mStyle.fill.startAngle = degrees; }

    /// Blends the picture towards a flat colour: 0 not at all, 1 fully.
    void SetFlash(Color color, float blend) { mStyle.flash = color.WithAlpha(blend); }
    void SetFlashColor(Color color) { SetFlash(color, FlashBlend()); }
    void SetFlashBlend(float blend) { mStyle.flash.a = blend; }
    Color FlashColor() const { return mStyle.flash.WithAlpha(1); }
    float FlashBlend() const { return mStyle.flash.a; }

    /// A rim around the picture's shape, in picture units; 0 for none.
    float OutlineThickness() const { return mStyle.outline; }
    void SetOutlineThickness(float thickness) { mStyle.outline = thickness; }
    void SetOutlineColor(Color color) { mStyle.outlineColor = color; }

    /// What the sprite covers, around its node and in the world.
    Rect LocalBounds() const;
    Rect Bounds() const { return GetNode().WorldMatrix().Apply(LocalBounds()); }

    void Draw(DrawList& list, const Affine& worldToScreen, float alpha) override;
    void Describe(Fields& fields) override;

private:
    Vec2 mSize;
    std::optional<Vec2> mPivot;
    PictureStyle mStyle{.fill = {FillMethod::Horizontal}};
};

}  // namespace keld
