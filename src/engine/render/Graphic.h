#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace keld {

/// Anything in the world or on a canvas that has a colour and may have a picture. Tweens and clips work through it.
class Graphic : public Component {
public:
    explicit Graphic(Role role = Role::Other) : Component(role) {}

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

    Picture Sprite() const { return mSprite; }
    virtual void SetSprite(Picture picture) { mSprite = picture; }

    /// The fraction that is shown, for the graphics that can be part filled.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { mFillAmount = Clamp01(amount); }

    void Describe(Fields& fields) override { fields("color", mColor)("picture", mSprite)("fillAmount", mFillAmount); }

protected:
    Color mColor;
    Picture mSprite;
    float mFillAmount = 1;
};

}  // namespace keld
