/*
 * Turns pointer events into clicks and a short dip, and lets a toggle flip its state on a click.
 * Click checks that the button is interactable, runs the shared hook and then the virtual
 * OnClicked, where Toggle changes its state before the ordinary handlers run. Press and release
 * only record a moment, from which DrawnScale derives the scale on demand.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace keld {
namespace {

constexpr float kDippedScale = 0.93f;
constexpr float kDipSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

struct ClickHook {
    std::function<void()> run;
};

}  // namespace

REGISTER_CLASS(Button);
REGISTER_CLASS(Toggle);

void Button::OnAttach() {
    UiComponent::OnAttach();
    GetRect().mParts.button = this;
}

void Button::Describe(Fields& fields) {
    fields("action", mAction)("onClick", mClickEvent)("onDown", mDownEvent)("onUp", mUpEvent);
    fields("interactable", mInteractable)("dips", mDips)("disabledPicture", mDisabledPicture);
}

bool Button::IsInteractable() const { return mInteractable && CanvasGroup::AllowsInteraction(GetNode()); }

void Button::SetInteractable(bool interactable) {
    mInteractable = interactable;
    if (Image* image = Sibling<Image>()) image->SetOverrideSprite(interactable ? Picture() : mDisabledPicture);
}

void Button::SetClickHook(std::function<void()> hook) { Global<ClickHook>().run = std::move(hook); }

void Button::Click() {
    if (!IsInteractable()) return;
    if (const auto hook = Global<ClickHook>().run) hook();
    OnClicked();
}

// Any of the calls may destroy the button.
void Button::OnClicked() {
    if (IsAlive() && !mAction.empty()) Event{"ButtonClick", Value(mAction)}.Invoke(GetNode());
    if (IsAlive()) mClickEvent.Invoke(GetNode());
    // Calls a copy, since the handler may replace mOnClick or destroy the button that holds it.
    if (const auto onClick = mOnClick; onClick && IsAlive()) onClick();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    mHeld = true;
    mChangedAt = Time::UnscaledNow();
    mDownEvent.Invoke(GetNode());
}

void Button::OnPointerUp(const PointerEvent&) {
    // A release counts only after an accepted press, and not when the button was disabled in
    // between.
    if (!std::exchange(mHeld, false)) return;
    mChangedAt = Time::UnscaledNow();
    mUpEvent.Invoke(GetNode());
}

float Button::DrawnScale() const {
    if (!mDips) return 1;
    const auto since = static_cast<float>(Time::UnscaledNow() - mChangedAt);
    // Half way through either phase the scale is 0.965. The rise starts from the full dip, even
    // after a press shorter than kDipSeconds.
    return Lerp(1, kDippedScale, mHeld ? Clamp01(since / kDipSeconds) : 1 - Clamp01(since / kRiseSeconds));
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("on", mOn)("onLook", mOnLook)("offLook", mOffLook);
}

void Toggle::OnFieldsRead() {
    Button::OnFieldsRead();
    SetOn(mOn);
}

void Toggle::SetOn(bool on) {
    mOn = on;
    if (mOnLook) mOnLook->SetActive(on);
    if (mOffLook) mOffLook->SetActive(!on);
}

void Toggle::OnClicked() {
    // Flips first, so that every handler below sees the new state.
    SetOn(!mOn);
    if (const auto onChanged = mOnChanged) onChanged(mOn);
    Button::OnClicked();
}

}  // namespace keld
