#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/PictureCatalogue.h"
#include "engine/render/Polygon.h"

namespace keld {
namespace {

constexpr int kOutlineCopies = 8;
constexpr int kMostTilesPerAxis = 256;
/// The shine's band: its width as a share of its way, its lean, and its strength.
constexpr float kShineWidth = 0.2f;
constexpr float kShineLean = 0.5f;
constexpr float kShineAlpha = 0.45f;
constexpr uint8_t kFullAlpha = 255;

/// One axis of a picture, split into the stretches that are drawn as separate quads.
class Axis {
public:
    /// A stretch of local space and the part of the picture, from 0 to 1, that it shows.
    struct Stretch {
        float start, length, from, span;
    };

    /// `natural`, `low` and `high` are the picture's length and borders in local units.
    Axis(DrawMode mode, bool flipped, float start, float length, float natural, float low, float high)
        : mMode(natural > 0 ? mode : DrawMode::Simple),
          mFlipped(flipped),
          mStart(start),
          mLength(length),
          mNatural(natural),
          mLow(low),
          mHigh(high) {
        if (mMode == DrawMode::Sliced && low + high <= 0) mMode = DrawMode::Simple;
    }

    int Count() const {
        if (mMode == DrawMode::Simple) return 1;
        if (mMode == DrawMode::Sliced) return 3;
        return static_cast<int>(std::min<float>(std::ceil(mLength / mNatural), kMostTilesPerAxis));
    }

    /// The same axis, but if drawn simply or in tiles, leaving out the shares of the picture that show nothing at its
    /// low and high end, from each tile.
    Axis Trimmed(float low, float high) const {
        Axis trimmed = *this;
        if (mMode != DrawMode::Sliced) trimmed.mTrimLow = low, trimmed.mTrimHigh = high;
        return trimmed;
    }

    Stretch operator[](int index) const {
        const Stretch s = Unflipped(index);
        if (!mFlipped) return {mStart + s.start, s.length, s.from, s.span};
        return {mStart + mLength - s.start - s.length, s.length, s.from + s.span, -s.span};
    }

private:
    Stretch Unflipped(int index) const {
        if (mMode == DrawMode::Simple) {
            const float span = 1 - mTrimLow - mTrimHigh;
            return {mLength * mTrimLow, mLength * span, mTrimLow, span};
        }
        if (mMode == DrawMode::Tiled) {
            const float start = mTrimLow * mNatural;
            const float end = std::min({mNatural, mLength - index * mNatural, (1 - mTrimHigh) * mNatural});
            return {index * mNatural + start, end - start, mTrimLow, (end - start) / mNatural};
        }
        const float squeeze = std::min(1.f, mLength / (mLow + mHigh));
        const float edges[] = {0, mLow * squeeze, mLength - mHigh * squeeze, mLength};
        const float cuts[] = {0, mLow / mNatural, 1 - mHigh / mNatural, 1};
        return {edges[index], edges[index + 1] - edges[index], cuts[index], cuts[index + 1] - cuts[index]};
    }

    DrawMode mMode;
    bool mFlipped;
    float mStart, mLength, mNatural, mLow, mHigh;
    float mTrimLow = 0, mTrimHigh = 0;
};

/// The quad of one stretch across and one up, moved by `offset`, showing the part `uv` of a page.
Polygon QuadOf(const Axis::Stretch& x, const Axis::Stretch& y, const Rect& uv, const DrawList::Vertex& paint,
               Vec2 offset) {
    return Polygon(
        {x.start + offset.x, y.start + offset.y, x.length, y.length},
        {uv.x + x.from * uv.width, uv.y + (1 - y.from - y.span) * uv.height, x.span * uv.width, y.span * uv.height},
        paint);
}

/// Whether the picture's clear bands are left out: a picture filled only in part keeps the whole quad that its fill
/// is cut from.
bool IsTrimmable(const PictureStyle& style) { return style.fill.method == FillMethod::None || style.fill.amount >= 1; }

/// Whether the picture is drawn simply and whole, with nothing around or over it: a single quad, as most sprites are,
/// which needs none of the painter's layers.
bool IsSingleQuad(const PictureData& picture, const PictureStyle& style) {
    const bool hasLayers = picture.silhouetteUv.width > 0 &&
                           (style.outline > 0 || style.flash.a > 0 || (style.shine > 0 && style.shine < 1));
    return style.mode == DrawMode::Simple && IsTrimmable(style) && !hasLayers;
}

/// Draws the layers of one picture: its outline, its colours and what lies over them.
class PicturePainter {
public:
    PicturePainter(DrawList& list, const PictureData& picture, const Rect& rect, const Affine& toScreen,
                   const PictureStyle& style)
        : mList(list),
          mPicture(picture),
          mRect(rect),
          mToScreen(toScreen),
          mStyle(style),
          mAcross(style.mode, style.flipX, rect.x, rect.width, picture.size.x * style.unitScale,
                  picture.borders.left * style.unitScale, picture.borders.right * style.unitScale),
          mUp(style.mode, style.flipY, rect.y, rect.height, picture.size.y * style.unitScale,
              picture.borders.bottom * style.unitScale, picture.borders.top * style.unitScale),
          mPictureAcross(IsTrimmable(style) ? mAcross.Trimmed(picture.clear.left, picture.clear.right) : mAcross),
          mPictureUp(IsTrimmable(style) ? mUp.Trimmed(picture.clear.bottom, picture.clear.top) : mUp) {}

    void Paint() {
        const bool hasSilhouette = mPicture.silhouetteUv.width > 0;
        if (hasSilhouette && mStyle.outline > 0) PaintOutline();
        const DrawList::Vertex paint = Painted(mStyle.tint, mStyle.additive);
        mIsOpaque = mPicture.isOpaque && paint.a == kFullAlpha;
        mIsPicture = true;
        PaintLayer(mPicture.uv, paint);
        mIsOpaque = mIsPicture = false;
        if (hasSilhouette && mStyle.flash.a > 0) PaintLayer(mPicture.silhouetteUv, Faded(mStyle.flash));
        if (hasSilhouette && mStyle.shine > 0 && mStyle.shine < 1) {
            mIsShine = true;
            PaintLayer(mPicture.silhouetteUv, Faded({1, 1, 1, kShineAlpha}));
        }
    }

private:
    DrawList::Vertex Faded(Color color) const { return Painted({color.r, color.g, color.b, color.a * mStyle.tint.a}); }

    void PaintOutline() {
        const float width = mStyle.outline * mStyle.unitScale;
        for (int i = 0; i < kOutlineCopies; ++i) {
            PaintLayer(mPicture.silhouetteUv, Faded(mStyle.outlineColor),
                       Vec2::FromAngle(360.f * i / kOutlineCopies) * width);
        }
    }

    void PaintLayer(const Rect& uv, const DrawList::Vertex& paint, Vec2 offset = {0, 0}) {
        const Axis& up = mIsPicture ? mPictureUp : mUp;
        const Axis& across = mIsPicture ? mPictureAcross : mAcross;
        for (int row = 0, rows = up.Count(); row < rows; ++row) {
            const Axis::Stretch y = up[row];
            for (int column = 0, columns = across.Count(); column < columns; ++column) {
                const Axis::Stretch x = across[column];
                if (x.length <= 0 || y.length <= 0) continue;
                Polygon quad = QuadOf(x, y, uv, paint, offset);
                if (mIsShine) CutToShine(quad);
                PaintFilled(quad);
            }
        }
    }

    void CutToShine(Polygon& quad) const {
        const float way = mRect.width + mRect.height * kShineLean;
        const float front = mRect.x - mRect.height * kShineLean + way * (1 + kShineWidth) * mStyle.shine;
        quad.Cut({front, mRect.y}, {-1, kShineLean});
        quad.Cut({front - way * kShineWidth, mRect.y}, {1, -kShineLean});
    }

    void PaintFilled(Polygon& quad) {
        const Fill& fill = mStyle.fill;
        if (fill.method != FillMethod::None && fill.amount < 1) {
            if (fill.method == FillMethod::Radial) return PaintWedges(quad);
            const float edge = fill.reversed ? 1 - fill.amount : fill.amount;
            const float side = fill.reversed ? 1 : -1;
            quad.Cut({mRect.x + mRect.width * edge, mRect.y + mRect.height * edge},
                     fill.method == FillMethod::Horizontal ? Vec2{side, 0} : Vec2{0, side});
        }
        Add(quad);
    }

    /// A sector of more than half a turn is not convex, so it is drawn as two.
    void PaintWedges(const Polygon& quad) {
        const Vec2 centre{mRect.x + mRect.width / 2, mRect.y + mRect.height / 2};
        const float half = kPi * mStyle.fill.amount;
        const float start = mStyle.fill.startAngle * kPi / 180 - (mStyle.fill.reversed ? 0 : 2 * half);
        for (float from : {start, start + half}) {
            Polygon wedge(quad.Corners());
            wedge.Cut(centre, {-std::sin(from), std::cos(from)});
            wedge.Cut(centre, {std::sin(from + half), -std::cos(from + half)});
            Add(wedge);
        }
    }

    void Add(Polygon& polygon) {
        polygon.Transform(mToScreen);
        mList.AddPolygon(mPicture.page, polygon.Corners(), mIsOpaque);
    }

    DrawList& mList;
    const PictureData& mPicture;
    const Rect& mRect;
    const Affine& mToScreen;
    const PictureStyle& mStyle;
    Axis mAcross, mUp;
    /// The axes of the picture itself, without its clear bands; its silhouette keeps the whole.
    Axis mPictureAcross, mPictureUp;
    bool mIsShine = false;
    bool mIsPicture = false;
    /// Whether the layer being painted is the picture itself, opaque and in a colour of full alpha.
    bool mIsOpaque = false;
};

}  // namespace

void DrawList::DrawPicture(Picture picture, const Rect& rect, const Affine& toScreen, const PictureStyle& style) {
    const bool isEmptied = style.fill.method != FillMethod::None && !(style.fill.amount > 0);
    if (isEmptied || !(style.tint.a > 0 && rect.width > 0 && rect.height > 0)) return;
    static const PictureData kPlain;
    const PictureData& data = picture ? *picture.Data() : kPlain;
    if (!IsSingleQuad(data, style)) return PicturePainter(*this, data, rect, toScreen, style).Paint();

    // As the painter draws the picture's own layer, without building the axes of the layers that are not drawn.
    const Axis::Stretch x =
        Axis(DrawMode::Simple, style.flipX, rect.x, rect.width, 0, 0, 0).Trimmed(data.clear.left, data.clear.right)[0];
    const Axis::Stretch y =
        Axis(DrawMode::Simple, style.flipY, rect.y, rect.height, 0, 0, 0).Trimmed(data.clear.bottom, data.clear.top)[0];
    const DrawList::Vertex paint = Painted(style.tint, style.additive);
    Polygon quad = QuadOf(x, y, data.uv, paint, {0, 0});
    quad.Transform(toScreen);
    AddPolygon(data.page, quad.Corners(), data.isOpaque && paint.a == kFullAlpha);
}

}  // namespace keld
