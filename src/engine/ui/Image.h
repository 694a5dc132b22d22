#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/UiGraphic.h"

namespace keld {

/// A picture over its rectangle, nine-sliced when the picture has borders. Without a picture it is a plain
/// rectangle of its colour, or nothing while that is white.
class Image : public UiGraphic {
public:
    void SetSprite(Picture picture) override;
    /// Shown in place of the picture until it is set to null again.
    void SetOverrideSprite(Picture picture) { mOverride = picture; }
    /// The picture that it draws: the override, if one is set.
    Picture ShownPicture() const { return mOverride ? mOverride : mSprite; }
    /// Gives the rectangle the size of the picture.
    void SetNativeSize();
    /// The scale at which a sliced picture's borders are drawn: `mBorderScale`, less where the rectangle lacks room.
    float DrawnBorderScale() const;

    void Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const override;
    float Measure(Axis axis) const override;
    void Describe(Fields& fields) override;

    /// How `FillAmount` shows; from the left unless a method is named.
    Fill mFill;
    /// Fits an unsliced picture into the rectangle instead of stretching it.
    bool mKeepAspect = false;
    bool mTiled = false;
    bool mAdditive = false;
    bool mGrey = false;
    /// Scales the borders of a sliced picture and the tiles of a tiled one.
    float mBorderScale = 1;
    /// It lies over texts on purpose, as the shade at the foot of a list that says more lies below, so the check of
    /// the labels does not take it for a picture that hides them.
    bool mOverText = false;

private:
    void DescribeFill(Fields& fields);

    Picture mOverride;
};

/// Covers its rectangle with its colour, except where another rectangle is.
class InverseMask : public Image {
public:
    void Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const override;
    void Describe(Fields& fields) override;

    Ref<UiRect> mHole;
    /// Rounds the hole fully: a square one becomes a circle.
    bool mRound = false;
    float mCornerRadius = 0;
};

}  // namespace keld
