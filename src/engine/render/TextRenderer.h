#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace keld {

/// A short outlined text in the world, such as a damage number, aligned on its node. Like a picture's, its size is
/// in screen units, 80 to a world unit.
class TextRenderer : public Renderer {
public:
    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    void SetFontSize(float size);
    /// What the text covers, in the units of its node.
    Vec2 Size() const;

    void Draw(DrawList& list, const Affine& worldToScreen, float alpha) override;
    void Describe(Fields& fields) override;

private:
    std::string mText;
    TextFormat mFormat{.wrap = false};
    TextPaint mPaint{.outline = TextPaint::kUsualOutline, .shadow = TextPaint::kUsualShadow};
    std::optional<TextLayout> mLayout;
};

}  // namespace keld
