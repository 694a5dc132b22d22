/*
 * Sounds a coin's pick-up on the first Pick() only: that call sets mIsPick, and later calls find
 * it set and return in silence.
 */
#include "battle/effects/GoldComponent.h"

#include "app/audio/AudioManager.h"
#include "engine/animation/RigView.h"

namespace keld {

REGISTER_CLASS(GoldComponent);

void GoldComponent::Describe(Fields& fields) {
    FIELD(mControllObject), FIELD(mCanControll), FIELD(mAnimGold), FIELD(mSelectObject);
}

void GoldComponent::Pick() {
    if (std::exchange(mIsPick, true)) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kPickSound, true, 1);
}

}  // namespace keld
