/*
 * Draws a picture into its rectangle, whole or partly filled, and measures it for layouts. Draw
 * returns early where nothing would show, then gathers tint, fill, grey wash and drawing mode into
 * one style for the draw list. InverseMask keeps the same fields and, once it has a hole, paints
 * its colour around that instead.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/MaterialFloats.h"

namespace keld {
namespace {

constexpr Color kGreyWash{0.6f, 0.6f, 0.65f, 0.75f};
/// The material value that places a shine band across the picture, from 0 to 1.
constexpr const char* kShineLocation = "_ShineLocation";

struct NamedFill {
    std::string_view name;
    FillMethod method;
    bool reversed;
};

constexpr NamedFill kFills[] = {
    {"none", FillMethod::None, false},
    {"left", FillMethod::Horizontal, false},
    {"right", FillMethod::Horizontal, true},
    {"bottom", FillMethod::Vertical, false},
    {"top", FillMethod::Vertical, true},
    {"clockwise", FillMethod::Radial, false},
    {"counter-clockwise", FillMethod::Radial, true},
};

/// Shrinks all borders alike where they lack room, so that a thin bar keeps round ends.
float FittingBorderScale(const Borders& borders, Vec2 size, float wanted) {
    const Vec2 needed{borders.left + borders.right, borders.top + borders.bottom};
    for (Axis axis : kBothAxes) {
        // Borders of 20 and 20 in a height of 30 allow a scale of 0.75. An axis without borders
        // sets no limit, and must be skipped to avoid dividing by zero.
        if (Along(needed, axis) > 0) wanted = std::min(wanted, Along(size, axis) / Along(needed, axis));
    }
    return wanted;
}

}  // namespace

REGISTER_CLASS(Image);
REGISTER_CLASS(InverseMask);

void Image::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    fields("keepAspect", mKeepAspect)("tiled", mTiled)("additive", mAdditive)("grey", mGrey);
    fields("borderScale", mBorderScale)("overText", mOverText);
    DescribeFill(fields);
}

void Image::DescribeFill(Fields& fields) {
    const auto current = std::ranges::find_if(
        kFills, [&](const NamedFill& fill) { return fill.method == mFill.method && fill.reversed == mFill.reversed; });
    // Serves reading and writing alike: the name starts as the current fill, the field may replace
    // it, and the result is looked up again.
    Data name = Data::OfText(std::string(current == std::end(kFills) ? "none" : current->name));
    fields("fill", name);
    const auto chosen = std::ranges::find(kFills, name.Text(), &NamedFill::name);
    // Relies on Fail not returning, as the lines below dereference the entry.
    if (chosen == std::end(kFills)) name.Fail("a fill is left, right, bottom, top, clockwise or counter-clockwise");
    mFill.method = chosen->method;
    mFill.reversed = chosen->reversed;
}

void Image::SetSprite(Picture picture) {
    // The layout hears only of a real change, so setting the same picture again costs no rebuild.
    if (std::exchange(mSprite, picture) != picture) GetRect().OnContentChanged();
}

void Image::SetNativeSize() {
    if (mSprite) GetRect().SetSize(mSprite.Size());
}

float Image::DrawnBorderScale() const {
    return FittingBorderScale(ShownPicture().SliceBorders(), GetRect().LocalRect().Size(), mBorderScale);
}

float Image::Measure(Axis axis) const {
    const Vec2 native = mSprite.Size();
    const Axis other = Across(axis);
    // If the other axis is fitted to the content as well, its size is no basis to derive this one
    // from, so the native length is used.
    if (!mKeepAspect || !mSprite || GetRect().FitsContent(other)) return Along(native, axis);
    // A picture of 200 by 100 in a rectangle 50 high measures 100 across.
    return Along(native, axis) * Along(GetRect().Size(), other) / Along(native, other);
}

void Image::Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const {
    const Picture picture = ShownPicture();
    Rect rect = GetRect().LocalRect();
    const Color color = GetColor();
    // Without a picture, plain white at any alpha draws nothing, while another colour fills the
    // rectangle.
    if (rect.width <= 0 || rect.height <= 0 || (!picture && color.WithAlpha(1) == Color::White())) return;

    PictureStyle style{.tint = color.WithAlpha(color.a * shade.alpha), .fill = mFill, .additive = mAdditive};
    if (style.tint.a <= 0) return;
    style.fill.amount = std::isnan(mFillAmount) ? 0 : mFillAmount;
    // A partial amount needs a direction, so without a chosen method the picture fills
    // horizontally.
    if (style.fill.amount < 1 && mFill.method == FillMethod::None) style.fill.method = FillMethod::Horizontal;
    if (mGrey || shade.grey) style.flash = kGreyWash;
    if (const MaterialFloats* material = MaterialFloats::Of(GetNode()))
        style.shine = material->GetFloat(kShineLocation);
    // The order decides: tiling wins over slicing, and keepAspect shapes only a picture that is
    // neither tiled nor sliced.
    if (mTiled) {
        style.mode = DrawMode::Tiled;
        style.unitScale = mBorderScale;
    } else if (picture.SliceBorders().Any()) {
        style.mode = DrawMode::Sliced;
        style.unitScale = DrawnBorderScale();
    } else if (mKeepAspect && picture) {
        const Vec2 native = picture.Size();
        // A picture of 200 by 100 in a square of 100 is drawn at 100 by 50, centred.
        rect = Rect::Around(rect.Center(), native * std::min(rect.width / native.x, rect.height / native.y));
    }
    list.DrawPicture(picture, rect, toScreen, style);
}

void InverseMask::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("hole", mHole)("round", mRound)("cornerRadius", mCornerRadius);
}

void InverseMask::Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const {
    if (!mHole) return Image::Draw(list, toScreen, shade);
    // The hole may belong to any node, so its world rectangle is brought into this node's own
    // space.
    const Rect hole = GetNode().WorldMatrix().Inverse().Apply(mHole->WorldRect());
    const float fullRadius = std::min(hole.width, hole.height) / 2;
    // The radius stops at half the shorter side: a hole of 80 by 40 gets at most 20, which is also
    // what round asks for.
    list.DrawWithHole(GetRect().LocalRect(), hole, mRound ? fullRadius : std::min(mCornerRadius, fullRadius), toScreen,
                      GetColor().WithAlpha(GetColor().a * shade.alpha));
}

}  // namespace keld
