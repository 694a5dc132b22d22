/*
 * Works out one flash colour and a rim from a unit's statuses and its last hit, and writes them to
 * the sprites collected by Init. SetLooks and StartHurtAnim only store state, which shows with the
 * next Update.
 */
#include "battle/view/UnitTint.h"

#include "engine/render/SpriteRenderer.h"

namespace keld {
namespace {

constexpr float kHurtFlashTime = 0.2f;
constexpr float kHurtFlashPeak = 0.15f;
/// Strengthens the flash enough to be seen, but not so much that a boss under constant fire fades away.
constexpr float kHurtFlashGlow = 2.5f;

constexpr float kPulseLow = 0.3f;
constexpr float kPulseHigh = 0.7f;
constexpr Color kStunColor = Color::Hex(0x350014);
constexpr Color kSlowColor = Color::Hex(0x141E6A);
constexpr Color kChargeColor = Color::Hex(0x4332EC);
constexpr Color kRimColor = Color::Hex(0xFFC233);
constexpr float kRimThickness = 4;

}  // namespace

void UnitTint::Init(const Node& rig) {
    const std::vector<SpriteRenderer*> sprites = rig.GetAllInChildren<SpriteRenderer>();
    mSprites.assign(sprites.begin(), sprites.end());
}

void UnitTint::StartHurtAnim() {
    mIsHurtAnim = true;
    // A hit during a flash starts it again from the beginning.
    mHurtStateTimer = 0;
}

float UnitTint::Pulse::Advance(float dt) {
    // The clamp lands exactly on a bound, which makes the equality tests below reliable. The value
    // moves by 1 a second, so a swing from 0.3 to 0.7 takes 0.4 seconds.
    value = Clamp(value + (isFalling ? -dt : dt), kPulseLow, kPulseHigh);
    if (value == kPulseLow || value == kPulseHigh) isFalling = value == kPulseHigh;
    return value;
}

float UnitTint::AdvanceHurtFlash(float dt) {
    mHurtStateTimer += dt;
    mIsHurtAnim = mHurtStateTimer <= kHurtFlashTime;
    if (!mIsHurtAnim) return 0;
    // The strength rises and falls in a straight line: 0.1875 at 0.05 seconds, a peak of 0.375 at
    // 0.1, and zero at 0.2.
    return kHurtFlashPeak * kHurtFlashGlow * (1 - std::abs(2 * mHurtStateTimer / kHurtFlashTime - 1));
}

void UnitTint::Update(float dt) {
    Color flash = Color::White().WithAlpha(mIsHurtAnim ? AdvanceHurtFlash(dt) : 0);
    // Later lines win, so charged covers slowed, and slowed covers both stun and the hit flash.
    // The flash covers stun, whose pulse pauses meanwhile. mIsHurtAnim may just have been cleared
    // above, and stun then returns in the same frame.
    if (mLooks.stunned && !mIsHurtAnim) flash = kStunColor.WithAlpha(mStunPulse.Advance(dt));
    if (mLooks.slowed) flash = kSlowColor.WithAlpha(mSlowPulse.Advance(dt));
    if (mLooks.charged) flash = kChargeColor.WithAlpha(mChargePulse.Advance(dt));
    // Sprites are written only when the colour or the rim has changed.
    if (flash == mShownFlash && mLooks.excited == mIsRimShown) return;

    mShownFlash = flash;
    mIsRimShown = mLooks.excited;
    for (SpriteRenderer* sprite : mSprites) {
        if (!sprite) continue;
        sprite->SetFlash(flash, flash.a);
        sprite->SetOutlineColor(kRimColor);
        sprite->SetOutlineThickness(mIsRimShown ? kRimThickness : 0);
    }
}

}  // namespace keld
