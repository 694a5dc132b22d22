/*
 * Eases a displayed number toward its target on each update. Setting a number only stores the
 * target and plans the roll; the label changes on later updates, until the value is close enough
 * to snap.
 */
#include "app/widgets/NumberComponent.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"

namespace keld {
namespace {

constexpr float kChangePerSecond = 1000;
constexpr float kSnapDistance = 0.1f;

}  // namespace

REGISTER_CLASS(NumberComponent);

void NumberComponent::Describe(Fields& fields) { FIELD(mSpeed); }

void NumberComponent::SetNumber(int number) {
    _number = number;
    UpdateSpeed();
}

void NumberComponent::UpdateSpeed() {
    mCurSpeed = 0;
    // A change of 2000 at speed 1 gives a smoothing time of 2, and at speed 2 a time of 1.
    // `mSpeed` must not be 0.
    mTime = std::abs(static_cast<float>(_number) - mCurNumber) / kChangePerSecond / mSpeed;
}

void NumberComponent::ForceSetNumber(int number) {
    _number = number;
    mCurNumber = static_cast<float>(number);
    ShowNumber(number);
}

void NumberComponent::OnUpdate() {
    const float target = static_cast<float>(_number);
    if (mCurNumber == target) return;
    mCurNumber = SmoothDamp(mCurNumber, target, mCurSpeed, mTime, Time::Delta());
    // Landing exactly on the target lets the equality test above end the roll. Truncation could
    // otherwise show a rising number one short.
    if (std::abs(mCurNumber - target) <= kSnapDistance) return ForceSetNumber(_number);
    ShowNumber(TruncToInt(mCurNumber));
}

void NumberComponent::ShowNumber(int number) {
    if (auto* label = Sibling<Label>()) label->SetText(std::to_string(number));
}

}  // namespace keld
