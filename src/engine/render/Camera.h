#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace keld {

/// Looks straight at the world from its node's position, which is the centre of the screen. Screen points run from
/// (0, 0) at the bottom left to (960, 1920), viewport points to (1, 1).
class Camera : public Component {
public:
    static constexpr float kUsualSize = Screen::kHeight / 2 / Screen::kUnitsPerWorldUnit;
    static constexpr Color kUsualBackground = Color::Hex(0x2A1B3D);

    /// The running camera that was enabled last, or null.
    static Camera* Main();
    /// The main camera's view; without one, that of a usual camera at the origin.
    static Affine MainWorldToScreen();
    static Color MainBackground();
    /// How many frames a second the main camera's view needs while nobody touches the screen; 0 for all of them.
    static int MainRestingFrameRate();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return mSize; }
    void SetOrthographicSize(float size) { mSize = size; }
    float Aspect() const { return Screen::kWidth / Screen::kHeight; }

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Apply(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse().Apply(screen); }
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(viewport * Screen::Size()); }

    void Describe(Fields& fields) override {
        fields("orthographicSize", mSize)("background", mBackground)("restingFrameRate", mRestingFrameRate);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    float mSize = kUsualSize;
    Color mBackground = kUsualBackground;
    /// A view of slow, endless motion can be drawn less often while the player only watches; a fight cannot.
    int mRestingFrameRate = 0;
};

}  // namespace keld
