#pragma once

// Decorative motions that templates put on their nodes: a turn, a blink, a bob and a shine sweep. Each runs from its
// own start and frame steps; nothing else calls them.

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace keld {

class Image;

/// Turns its node about the screen axis at a steady speed.
class RotateWeight : public Component {
public:
    void Describe(Fields& fields) override;

    /// Degrees per second.
    float mRotateSpeed = 1;
    float mAngle = 0;

private:
    void OnUpdate() override;
};

/// Fades an image in and out for ever.
class Blink : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> mLight;
    /// Seconds for each way.
    float TweenTime = 0.5f;

private:
    void OnStart() override;

    Sequence mSeq;
};

/// Bobs its node up and down. The step is per frame, so a faster frame rate bobs faster.
class FlutterCtrl : public Component {
public:
    void Describe(Fields& fields) override;

    /// The phase step of each frame.
    float radian = 0.05f;
    float mRadian = 0;

private:
    void OnUpdate() override;
};

/// Sweeps a bright band across its image, then rests for `mDelayTime` seconds, and again. The image reads the band's
/// place from its material value "_ShineLocation".
class WaveLightCtrl : public Component {
public:
    static constexpr const char* kShineLocation = "_ShineLocation";

    void Describe(Fields& fields) override;

    float mValue = 0;
    float mDelayTime = 1;
    float mCurDelayTime = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowShine();
};

}  // namespace keld
