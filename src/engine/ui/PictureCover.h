#pragma once

// What a shown image hides of what lies beneath it, pixel by pixel, for the checks that look for a picture over a
// text: a round icon's corners, a ray's gaps and a frame's middle hide nothing.

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/ShownRects.h"

namespace keld {

/// A shown image as the screen sees it.
class PictureCover {
public:
    /// Null for a rectangle that is no image, or one that hides nothing: it paints nothing (hidden, cut away, or added
    /// as light), or it lies over texts on purpose (`mOverText`), or it is the mask around a hole.
    static std::optional<PictureCover> Of(const ShownRect& shown);

    /// What it may paint, on the screen and cut to its clip.
    const Rect& Bounds() const { return mBounds; }
    /// The share of an area of the screen that it hides, where its opacity, with that of its colour and of the groups
    /// above it, reaches `opacity`. Sampled a few units apart.
    float HiddenShare(const Rect& area, float opacity) const;
    const Image& GetImage() const { return *mImage; }

private:
    PictureCover(const Image& image, const ShownRect& shown, const Rect& painted);
    /// Its opacity at a point of its rectangle, in the image's coordinates; 0 outside what it paints.
    float OpacityAt(Vec2 local) const;

    const Image* mImage;
    Affine mScreenToLocal;
    Rect mLocal;
    Rect mBounds;
    float mTintAlpha;
};

}  // namespace keld
