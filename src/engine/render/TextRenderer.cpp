/*
 * Draws a text at its node from a layout that is kept between frames. Whatever changes the text or
 * its format drops the layout, and the next Draw builds it again; colours are applied while
 * drawing and need no rebuild.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Screen.h"

namespace keld {

REGISTER_CLASS(TextRenderer);

void TextRenderer::SetText(std::string text) {
    if (text != mText) mLayout.reset();
    mText = std::move(text);
}

void TextRenderer::SetFontSize(float size) {
    mFormat.size = size;
    mLayout.reset();
}

Vec2 TextRenderer::Size() const { return TextLayout::PreferredSize(mText, mFormat) / Screen::kUnitsPerWorldUnit; }

void TextRenderer::Draw(DrawList& list, const Affine& worldToScreen, float alpha) {
    // The box has no size, so alignment works around the node itself: left-aligned text starts
    // there.
    if (!mLayout) mLayout.emplace(mText, mFormat, Vec2());
    const Affine toLocal = Affine::From({}, 0, Vec2::All(1 / Screen::kUnitsPerWorldUnit));
    Affine toScreen = worldToScreen * GetNode().WorldMatrix() * toLocal;
    // A unit turns round by mirroring itself, but its numbers must stay readable.
    if (toScreen.Determinant() < 0) toScreen.xAxis = -toScreen.xAxis;
    mPaint.color = Faded(alpha);
    mLayout->Draw(list, {}, toScreen, mPaint);
}

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", mText)("fontSize", mFormat.size)("align", mFormat.horizontal);
    fields("outline", mPaint.outline)("outlineColor", mPaint.outlineColor)("shadow", mPaint.shadow);
    // The fields may have been set without the setters.
    mLayout.reset();
}

}  // namespace keld
