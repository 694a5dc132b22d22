#include "app/widgets/FrameAnimation.h"

#include <algorithm>

#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace keld {
namespace {

constexpr float kSecondsPerFrame = 0.1f;

}  // namespace

REGISTER_CLASS(FrameAnimationComponent);
REGISTER_CLASS(SpriteFrameAnimationComponent);

void AnimationInfo::Describe(Fields& fields) {
    FIELD(name);
    FIELD(sprites);
}

void FrameAnimationComponent::Describe(Fields& fields) {
    FIELD(timeSclae);
    FIELD(animations);
    FIELD(loop);
    FIELD(autoDestroy);
    FIELD(defaultName);
}

void FrameAnimationComponent::OnCreate() {
    if (defaultName.empty() || isPlaying) return;
    if (!GetAnimation(defaultName)) return LogWarn("FrameAnimationComponent dault animtion not find");
    Play(defaultName, loop);
    PlayFrame(0);
}

const AnimationInfo* FrameAnimationComponent::GetAnimation(const std::string& name) const {
    const auto found = std::ranges::find(animations, name, &AnimationInfo::name);
    return found == animations.end() ? nullptr : &*found;
}

void FrameAnimationComponent::Play(const std::string& animationName, bool looping) {
    curIndex = 0;
    const AnimationInfo* clip = GetAnimation(animationName);
    if (!clip) return LogError("animation not find");
    curSprites = clip->sprites;
    loop = looping;
    isPlaying = true;
    OnPlayingChanged(true);
}

void FrameAnimationComponent::PlayFrame(int index) {
    if (curSprites.empty()) return;
    if (index < 0 || index >= std::ssize(curSprites)) return LogWarn("帧数超过最大帧数");
    curIndex = index;
    ShowPicture(curSprites[index]);
}

void FrameAnimationComponent::Stop() {
    curSprites.clear();
    isPlaying = false;
    OnPlayingChanged(false);
    if (autoDestroy) GetNode().Destroy();
}

void FrameAnimationComponent::StopAndSetFrame(int index) {
    PlayFrame(index);
    Stop();
}

void FrameAnimationComponent::OnUpdate() {
    if (curSprites.size() < 2 || timeSclae <= 0) return;
    const float interval = kSecondsPerFrame / timeSclae;
    for (curTime += Time::Delta(); isPlaying && curTime >= interval; curTime -= interval) {
        PlayFrame((curIndex + 1) % static_cast<int>(curSprites.size()));
        if (curIndex == 0 && !loop) Stop();
    }
}

void FrameAnimationComponent::ShowPicture(Picture picture) {
    if (auto* image = Sibling<Image>()) image->SetOverrideSprite(picture);
}

void SpriteFrameAnimationComponent::ShowPicture(Picture picture) {
    if (auto* sprite = Sibling<SpriteRenderer>()) sprite->SetSprite(picture);
}

}  // namespace keld
