#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Pointer.h"

namespace keld {

/// A button that tells a tap (`onClick`) from a hold (`onLongPress`, and `onUpPress` on release).
class ButtonLongPress : public Component, public PressHandler, public HoverHandler {
public:
    void SetHoldTime(float delayTime) { holdTime = delayTime; }
    void OnLongPress();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { Announce(onEnterEvent, mPressedSprite); }
    void OnPointerExit(const PointerEvent&) override { Announce(onExitEvent, mNormalSprite); }
    void Describe(Fields& fields) override;

private:
    void OnDisable() override { mHoldTimer.Stop(); }
    void ShowSprite(Picture sprite);
    /// Hovering changes the look only when somebody listens.
    void Announce(const Event& event, Picture sprite);

    Event onClick, onLongPress, onUpPress, onEnterEvent, onExitEvent;
    Picture mNormalSprite, mPressedSprite;
    float holdTime = 0.02f;
    bool held = false;
    Routine mHoldTimer;
};

}  // namespace keld
