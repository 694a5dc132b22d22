/*
 * Works out the rectangle that a picture covers around its node and passes it to the DrawList with
 * the sprite's style. Size feeds LocalBounds, which serves both culling and drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Template.h"
#include "engine/render/Screen.h"

namespace keld {

REGISTER_CLASS(SpriteRenderer);
REGISTER_ELEMENT(Sprite, "SpriteRenderer");

Vec2 SpriteRenderer::Size() const {
    const Vec2 own = mSprite.Size() / Screen::kUnitsPerWorldUnit;
    // Each side falls back on its own, so setting just one does not keep the picture's
    // proportions.
    return {mSize.x > 0 ? mSize.x : own.x, mSize.y > 0 ? mSize.y : own.y};
}

void SpriteRenderer::SetFillMethod(FillMethod method, bool reversed) {
    mStyle.fill.method = method;
    mStyle.fill.reversed = reversed;
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 size = Size(), pivot = mPivot ? *mPivot : mSprite.Pivot();
    // With width 4 and pivot 0.25 the left edge is at -1, or at -3 when flipped, so the node stays
    // on the same point of the picture.
    return {-size.x * (mStyle.flipX ? 1 - pivot.x : pivot.x), -size.y * (mStyle.flipY ? 1 - pivot.y : pivot.y), size.x,
            size.y};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen, float alpha) {
    const Affine toScreen = worldToScreen * GetNode().WorldMatrix();
    const Rect bounds = LocalBounds();
    // An outline reaches beyond these bounds, so an outlined sprite is not culled by them.
    if (mStyle.outline <= 0 && !list.IsVisible(toScreen.Apply(bounds))) return;
    mStyle.tint = Faded(alpha);
    mStyle.fill.amount = mFillAmount;
    mStyle.unitScale = 1 / Screen::kUnitsPerWorldUnit;
    list.DrawPicture(mSprite, bounds, toScreen, mStyle);
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("size", mSize)("pivot", mPivot)("mode", mStyle.mode)("flipX", mStyle.flipX)("flipY", mStyle.flipY);
    fields("fillMethod", mStyle.fill.method)("fillReversed", mStyle.fill.reversed)("fillStart", mStyle.fill.startAngle);
    fields("additive", mStyle.additive)("flash", mStyle.flash);
    fields("outline", mStyle.outline)("outlineColor", mStyle.outlineColor);
}

}  // namespace keld
