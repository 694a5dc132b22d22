/*
 * Moves, fades and shades nodes for decoration. Three of the components advance a stored value on
 * each update and write the result to their node, while the blink builds one endless tween
 * sequence at start and leaves the rest to it.
 */
#include "app/widgets/Motions.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/render/MaterialFloats.h"
#include "engine/ui/Image.h"

namespace keld {
namespace {

/// Local units that a bob moves in one frame at the top of its swing.
constexpr float kFlutterStep = 0.8f;
/// The shine's way across the image, per second.
constexpr float kShineSpeed = 0.8f;

}  // namespace

REGISTER_CLASS(RotateWeight);
REGISTER_CLASS(Blink);
REGISTER_CLASS(FlutterCtrl);
REGISTER_CLASS(WaveLightCtrl);

void RotateWeight::Describe(Fields& fields) { FIELD(mRotateSpeed), FIELD(mAngle); }

void RotateWeight::OnUpdate() {
    mAngle += Time::Delta() * mRotateSpeed;
    GetNode().SetRotation(mAngle);
}

void Blink::Describe(Fields& fields) { FIELD(mLight), FIELD(TweenTime); }

void Blink::OnStart() {
    if (!mLight) return;
    // Starts fully transparent, so the first fade of the loop goes in and each round ends where
    // the next begins.
    mLight->SetColor(Color{1, 1, 1, 0});
    mSeq = Sequence(*this);
    mSeq.SetLoops(Tween::kForever);
    mSeq.Append(Tweens::Fade(*mLight, 1, TweenTime)).Append(Tweens::Fade(*mLight, 0, TweenTime));
}

void FlutterCtrl::Describe(Fields& fields) { FIELD(radian), FIELD(mRadian); }

void FlutterCtrl::OnUpdate() {
    mRadian += radian;
    Vec3 position = GetNode().LocalPosition();
    // Adding a cosine step each frame traces a sine. With a phase step of 0.05, a swing takes
    // about 126 frames and reaches about 0.8 / 0.05 = 16 units to each side of its middle.
    position.y += kFlutterStep * std::cos(mRadian);
    GetNode().SetLocalPosition(position);
}

void WaveLightCtrl::Describe(Fields& fields) { FIELD(mValue), FIELD(mDelayTime), FIELD(mCurDelayTime); }

void WaveLightCtrl::OnStart() { ShowShine(); }

void WaveLightCtrl::OnUpdate() {
    const float delta = Time::Delta();
    if (mValue < 1) {
        // A sweep from 0 takes 1 / 0.8 = 1.25 seconds. The value may end slightly above 1, which
        // starts the rest.
        mValue += kShineSpeed * delta;
    } else {
        mCurDelayTime += delta;
        if (mCurDelayTime >= mDelayTime) mValue = mCurDelayTime = 0;
    }
    ShowShine();
}

void WaveLightCtrl::ShowShine() { GetNode().GetOrAdd<MaterialFloats>().SetFloat(kShineLocation, mValue); }

}  // namespace keld
