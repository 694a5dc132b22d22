/*
 * Works out how much of a screen area a shown image hides, by sampling the alpha of its picture.
 * `Of` rejects images that cover nothing and fixes the painted rectangle and its screen bounds.
 * `HiddenShare` then lays a grid of points over the area and maps each one inside the bounds back
 * into the image. `OpacityAt` finds the pixel drawn there, using `ShareAlong` for each axis and a
 * cache of page alphas shared by all covers. Where pixels are not available, the picture counts as
 * opaque.
 */
#include "engine/ui/PictureCover.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Global.h"
#include "engine/render/PageFile.h"
#include "engine/render/PictureCatalogue.h"

namespace keld {
namespace {

/// Points of an area further apart than this on the screen are not all sampled.
constexpr float kSampleStep = 2;
constexpr int kMostSamplesPerAxis = 24;
constexpr float kFullAlpha = 255;

/// The alpha of each pixel of the pages that the checks have looked at, at half size where the art build made one.
struct PageAlphas {
    struct Alphas {
        int width = 0, height = 0;
        /// Empty when the page could not be read: then it is taken as opaque.
        std::vector<uint8_t> values;
    };
    std::map<const Texture*, Alphas> pages;

    const Alphas& Of(const Texture& page) {
        // A page is read at the first question about it, and a failed read is kept as well, so it
        // is not tried again. Map entries do not move, so the returned reference stays valid when
        // further pages are added.
        const auto [found, isNew] = pages.try_emplace(&page);
        if (isNew) found->second = Read(page);
        return found->second;
    }

    static Alphas Read(const Texture& page) {
        if (page.file.empty() && !page.coverage.empty()) return {page.width, page.height, page.coverage};
        std::optional<Bitmap> bitmap;
        if (page.file.empty()) {
            bitmap = page.bitmap;
        } else {
            // The half-size file is enough because pixels are looked up by their share of the
            // page, not by a fixed position. If it cannot be read, the full page is.
            if (page.hasMipmaps) bitmap = ReadBitmapFile(ReducedPageFile(page.file, 1));
            if (!bitmap) bitmap = ReadBitmapFile(page.file);
        }
        if (!bitmap || bitmap->pixels.empty()) return {};
        Alphas alphas{bitmap->width, bitmap->height, {}};
        alphas.values.reserve(bitmap->pixels.size());
        for (const uint32_t pixel : bitmap->pixels) alphas.values.push_back(static_cast<uint8_t>(pixel >> 24));
        return alphas;
    }
};

/// The share of the picture, from 0 to 1, that a point `at` along one axis of the rectangle shows, as a sliced or
/// tiled picture is drawn. `natural`, `low` and `high` are the picture's length and its borders, in its own units.
float ShareAlong(float at, float length, float natural, float low, float high, DrawMode mode, float unitScale) {
    if (natural <= 0 || length <= 0) return at / std::max(length, 1.f);
    if (mode == DrawMode::Tiled) {
        // A picture of length 50 at scale 2 repeats every 100, so the point at 230 shows the share
        // 0.3.
        const float tile = natural * unitScale;
        return std::fmod(at, tile) / tile;
    }
    if (mode != DrawMode::Sliced || low + high <= 0) return at / length;
    // When the rectangle is too short for both borders, they shrink together until they just fit:
    // two borders of 20 in a length of 20 are drawn 10 long each.
    const float squeeze = std::min(1.f, length / ((low + high) * unitScale));
    const float lowDrawn = low * unitScale * squeeze, highDrawn = high * unitScale * squeeze;
    if (at < lowDrawn) return at / lowDrawn * (low / natural);
    if (at > length - highDrawn) return 1 - (length - at) / highDrawn * (high / natural);
    const float middle = length - lowDrawn - highDrawn;
    // The middle stretches between the borders. With a natural length of 100, borders of 20 and a
    // length of 300 at scale 1, the point at 150 gives 0.2 + 130 / 260 * 0.6 = 0.5. The lower
    // limit on `middle` avoids dividing by zero when the borders take up everything.
    return low / natural + (at - lowDrawn) / std::max(middle, 1e-3f) * (1 - (low + high) / natural);
}

}  // namespace

std::optional<PictureCover> PictureCover::Of(const ShownRect& shown) {
    const Image* image = shown.rect->GetNode().Get<Image>();
    // The mask around a hole, which shows what the player is to touch, hides all but that on purpose.
    if (!image || dynamic_cast<const InverseMask*>(image) || !image->IsRunning() || image->mAdditive ||
        image->mOverText) {
        return std::nullopt;
    }
    const Picture picture = image->ShownPicture();
    const Color color = image->GetColor();
    Rect local = image->GetRect().LocalRect();
    // An image with no picture counts as painting only if it has been given a colour other than
    // white, whatever its alpha.
    const bool paints = picture || color.WithAlpha(1) != Color::White();
    // Written as a negated comparison so that an alpha that is not a number is rejected too.
    if (!paints || !(color.a * shown.alpha > 0) || local.width <= 0 || local.height <= 0 || !shown.IsSeen()) {
        return std::nullopt;
    }
    // Shrinks the rectangle to what is drawn, around the same centre: a 50 by 50 picture in a 200
    // by 100 rectangle is scaled by 2 and covers 100 by 100. The strips beside it hide nothing.
    if (picture && image->mKeepAspect && !image->mTiled && !picture.SliceBorders().Any()) {
        const Vec2 native = picture.Size();
        local = Rect::Around(local.Center(), native * std::min(local.width / native.x, local.height / native.y));
    }
    const Rect painted = shown.worldToScreen.Apply(image->GetNode().WorldMatrix().Apply(local));
    const Rect bounds = painted.Intersection(shown.clip);
    if (bounds.width <= 0 || bounds.height <= 0) return std::nullopt;
    PictureCover cover(*image, shown, local);
    cover.mBounds = bounds;
    return cover;
}

// Keeps a pointer to the image, so a cover must not outlive it. `mBounds` is left for `Of` to set.
PictureCover::PictureCover(const Image& image, const ShownRect& shown, const Rect& painted)
    : mImage(&image),
      mScreenToLocal((shown.worldToScreen * image.GetNode().WorldMatrix()).Inverse()),
      mLocal(painted),
      mTintAlpha(image.GetColor().a * shown.alpha) {}

float PictureCover::OpacityAt(Vec2 local) const {
    const Vec2 offset = local - mLocal.Min();
    if (offset.x < 0 || offset.y < 0 || offset.x > mLocal.width || offset.y > mLocal.height) return 0;
    const Picture picture = mImage->ShownPicture();
    if (!picture) return 1;
    const PictureData& data = *picture.Data();
    if (!data.page) return 1;
    const DrawMode mode = mImage->mTiled                 ? DrawMode::Tiled
                          : picture.SliceBorders().Any() ? DrawMode::Sliced
                                                         : DrawMode::Simple;
    const float scale = mode == DrawMode::Sliced ? mImage->DrawnBorderScale() : mImage->mBorderScale;
    const Borders& borders = data.borders;
    const float across = ShareAlong(offset.x, mLocal.width, data.size.x, borders.left, borders.right, mode, scale);
    const float up = ShareAlong(offset.y, mLocal.height, data.size.y, borders.bottom, borders.top, mode, scale);
    const PageAlphas::Alphas& alphas = Global<PageAlphas>().Of(*data.page);
    if (alphas.values.empty()) return 1;
    const float u = data.uv.x + std::clamp(across, 0.f, 1.f) * data.uv.width;
    // Local y grows upwards while rows of the page count downwards, so the share is flipped.
    const float v = data.uv.y + (1 - std::clamp(up, 0.f, 1.f)) * data.uv.height;
    // A share of exactly 1 can land one past the last pixel, which the clamp brings back.
    const int x = std::clamp(static_cast<int>(u * alphas.width), 0, alphas.width - 1);
    const int y = std::clamp(static_cast<int>(v * alphas.height), 0, alphas.height - 1);
    return alphas.values[static_cast<size_t>(y) * alphas.width + x] / kFullAlpha;
}

float PictureCover::HiddenShare(const Rect& area, float opacity) const {
    if (!area.Overlaps(mBounds) || area.width <= 0 || area.height <= 0) return 0;
    // An area of 30 by 10 gets 15 by 5 points. From 48 units on, the number per axis stays at 24
    // and the points lie further apart, which bounds the cost for large areas.
    const int across = std::clamp(static_cast<int>(area.width / kSampleStep), 1, kMostSamplesPerAxis);
    const int up = std::clamp(static_cast<int>(area.height / kSampleStep), 1, kMostSamplesPerAxis);
    int hidden = 0;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < up; ++j) {
            const Vec2 point{area.x + (i + 0.5f) * area.width / across, area.y + (j + 0.5f) * area.height / up};
            // Points outside the bounds still count in the total, so an image over half of the
            // area can hide at most about half of it.
            if (point.x < mBounds.x || point.y < mBounds.y || point.x > mBounds.Max().x || point.y > mBounds.Max().y)
                continue;
            if (OpacityAt(mScreenToLocal.Apply(point)) * mTintAlpha >= opacity) ++hidden;
        }
    }
    return static_cast<float>(hidden) / static_cast<float>(across * up);
}

}  // namespace keld
