#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "engine/ui/Pointer.h"

namespace keld {

/// Listeners of one kind of stick event, each dropped once its owner is gone.
class StickEvent {
public:
    using Listener = std::function<void(Vec2)>;

    void AddListener(const Object& owner, Listener listener) {
        mListeners.push_back({owner.Id(), std::move(listener)});
    }
    void RemoveListener(const Object& owner) {
        std::erase_if(mListeners, [&](auto& entry) { return entry.first == owner.Id(); });
    }
    void Invoke(Vec2 value);

private:
    std::vector<std::pair<ObjectId, Listener>> mListeners;
};

/// An on-screen stick. The knob follows one finger up to `maxRadius` from where the touch began, and the stick
/// reports the knob's offset as a fraction of that radius, each axis from -1 to 1. A dynamic stick moves its base
/// to where the touch begins.
class JoystickController : public Component, public PressHandler, public DragHandler {
public:
    static constexpr int kHorizontal = 1;
    static constexpr int kVertical = 2;
    static constexpr int kNoFinger = INT_MIN;

    bool IsDraging() const { return fingerId != kNoFinger; }
    bool DynamicJoystick() const { return dynamic; }
    void SetDynamicJoystick(bool isDynamic);

    /// Decides who catches touches, and where a static stick rests.
    void ConfigJoystick();
    /// Puts base and knob back and lets go of the finger.
    void RestJoystick();
    void ShowTransform(bool isShown);
    Node* GetHandle() const { return handle.Get(); }
    /// The knob's offset as a fraction of the radius.
    Vec2 Value() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    float maxRadius = 100;
    /// `kHorizontal` and `kVertical` as bits; -1 for both.
    int activatedAxis = -1;
    Ref<Node> handle, backGround;
    StickEvent OnValueChanged, OnPointDrag, OnPointerDownEvent, OnPointerUpEvent;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { RestJoystick(); }
    bool IsAxisOn(int axis) const { return (activatedAxis & axis) != 0; }

    bool dynamic = true;
    Vec3 backGroundOriginLocalPostion{};
    Vec2 pointerDownPosition{};
    int fingerId = kNoFinger;
};

/// An arrow on a stick that points where the stick is pushed, and hides when it is let go.
class DirectionArrow : public Component {
public:
    static constexpr const char* kNoStick =
        "The directional arrow is an optional part of the joystick and it relies on the instance of the joystick!";

    void UpdateDirectionArrow(Vec2 value);
    void OnPointerUp(Vec2 value);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<JoystickController> joystick;
};

}  // namespace keld
