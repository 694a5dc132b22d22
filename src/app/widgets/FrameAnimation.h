#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

/// A named run of pictures.
struct AnimationInfo {
    std::string name;
    std::vector<Picture> sprites;

    void Describe(Fields& fields);
};

/// Shows runs of pictures, one after the other, on the image of its node.
class FrameAnimationComponent : public Component {
public:
    const AnimationInfo* GetAnimation(const std::string& name) const;
    /// A clip that does not loop ends back on its first picture.
    void Play(const std::string& animationName, bool looping);
    void PlayFrame(int index);
    void Stop();
    void StopAndSetFrame(int index);
    bool IsPlaying() const { return isPlaying; }

    void Describe(Fields& fields) override;

protected:
    virtual void ShowPicture(Picture picture);
    virtual void OnPlayingChanged(bool /*playing*/) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The speed factor.
    float timeSclae = 1;
    std::vector<AnimationInfo> animations;
    bool loop = true;
    /// Destroys the node when a clip stops.
    bool autoDestroy = false;
    /// The clip that plays from the start.
    std::string defaultName;

    std::vector<Picture> curSprites;
    int curIndex = 0;
    float curTime = 0;
    bool isPlaying = false;
};

/// The same on the sprite of its node, which is shown only while a clip plays.
class SpriteFrameAnimationComponent : public FrameAnimationComponent {
public:
    void SetEffectScale(float x, float y) { GetNode().SetLocalScale({x, y}); }

private:
    void ShowPicture(Picture picture) override;
    void OnPlayingChanged(bool playing) override { GetNode().SetActive(playing); }
};

}  // namespace keld
