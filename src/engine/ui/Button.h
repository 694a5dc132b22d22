#pragma once

#include <functional>
#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace keld {

/// Makes its rectangle clickable, and dips while it is held. `action="x"` calls the nearest `ButtonClick` method
/// with "x"; `onClick`, `onDown` and `onUp` are events; code sets `mOnClick`.
class Button : public UiComponent, public PressHandler {
public:
    /// False too while a group above locks it.
    bool IsInteractable() const;
    /// A button that is not interactable shows its `disabledPicture`, or else greys out.
    void SetInteractable(bool interactable);
    /// Does what a click does, unless it is not interactable.
    void Click();

    /// Runs first at every click of every button: the place for a click sound.
    static void SetClickHook(std::function<void()> hook);

    /// The scale at which the canvas draws it. The node's own scale and its hit area stay as they are.
    float DrawnScale() const;
    bool IsGreyed() const { return !mInteractable && !mDisabledPicture; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

    void OnAttach() override;
    void OnFieldsRead() override { SetInteractable(mInteractable); }
    void Describe(Fields& fields) override;

    std::string mAction;
    std::function<void()> mOnClick;

protected:
    void OnDisable() override { mHeld = false; }
    virtual void OnClicked();

private:
    Event mClickEvent, mDownEvent, mUpEvent;
    bool mInteractable = true;
    bool mDips = true;
    Picture mDisabledPicture;
    bool mHeld = false;
    /// When it was last pressed or released, in unscaled time.
    double mChangedAt = -1;
};

/// A button that flips between on and off, and shows one of two nodes for it.
class Toggle : public Button {
public:
    bool IsOn() const { return mOn; }
    /// Tells nobody.
    void SetOn(bool on);

    void OnFieldsRead() override;
    void Describe(Fields& fields) override;

    /// Hears the player's changes.
    std::function<void(bool on)> mOnChanged;

protected:
    void OnClicked() override;

private:
    bool mOn = false;
    Ref<Node> mOnLook, mOffLook;
};

}  // namespace keld
