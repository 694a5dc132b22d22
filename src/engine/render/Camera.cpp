/*
 * Keeps the enabled cameras in a shared list, in the order of enabling, and derives the view from
 * the last one. Without a camera, the static queries answer with fixed defaults.
 */
#include "engine/render/Camera.h"

#include <algorithm>

namespace keld {
namespace {

struct RunningCameras {
    std::vector<Ref<Camera>> list;
};

// A size of 10 gives 960 / 10 = 96 screen units for each world unit, and the offset puts
// `position` at (480, 960). The lower bound keeps a size of zero or less from dividing by zero or
// flipping the view.
Affine ViewFrom(Vec2 position, float size) {
    const float scale = Screen::kHeight / 2 / std::max(size, kTinyLength);
    return {{scale, 0}, {0, scale}, Screen::Size() / 2 - position * scale};
}

}  // namespace

REGISTER_CLASS(Camera);

Camera* Camera::Main() {
    const auto& cameras = Global<RunningCameras>().list;
    return cameras.empty() ? nullptr : cameras.back().Get();
}

Affine Camera::MainWorldToScreen() {
    const Camera* camera = Main();
    return camera ? camera->WorldToScreen() : ViewFrom({}, kUsualSize);
}

Color Camera::MainBackground() {
    const Camera* camera = Main();
    return camera ? camera->mBackground : kUsualBackground;
}

int Camera::MainRestingFrameRate() {
    const Camera* camera = Main();
    return camera ? camera->mRestingFrameRate : 0;
}

Affine Camera::WorldToScreen() const { return ViewFrom(GetNode().XY(), mSize); }

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    const Vec2 screen = WorldToScreenPoint(world);
    return {screen.x / Screen::kWidth, screen.y / Screen::kHeight};
}

void Camera::OnEnable() { Global<RunningCameras>().list.emplace_back(this); }

void Camera::OnDisable() {
    // The others keep their order, so the one enabled before becomes the main camera again.
    std::erase_if(Global<RunningCameras>().list,
                  [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace keld
