/*
 * Turns the touches of one finger into a knob offset and passes it to listeners. A press claims
 * the finger and records where it began, drags place the knob relative to that point, and a
 * release reports the last push before everything goes back to rest. Apart from these events, the
 * value is sent on every update, so listeners also see zero while the knob rests. The arrow
 * subscribes at start to a stick found among its parents and turns itself from those updates.
 */
#include "app/widgets/JoystickController.h"

#include <cmath>

#include "engine/core/Logging.h"
#include "engine/core/Value.h"
#include "engine/ui/Image.h"

namespace keld {
namespace {

// A drag shorter than this has no usable direction and leaves the knob at the centre.
constexpr float kShortest = 1e-5f;

void SetCatchesTouches(Node* node, bool catches) {
    if (Image* image = node ? node->Get<Image>() : nullptr) image->mBlocks = catches;
}

}  // namespace

REGISTER_CLASS(JoystickController);
REGISTER_CLASS(DirectionArrow);

void StickEvent::Invoke(Vec2 value) {
    // Entries of dead owners go first. The loop then runs over a copy, so a listener may add or
    // remove entries without breaking the iteration.
    std::erase_if(mListeners, [](const auto& entry) { return !entry.first.IsAlive(); });
    const auto listeners = mListeners;
    for (const auto& [owner, listener] : listeners) {
        // An earlier listener in this same round may have destroyed this owner.
        if (owner.IsAlive()) listener(value);
    }
}

void JoystickController::Describe(Fields& fields) {
    FIELD(maxRadius), FIELD(activatedAxis), FIELD(dynamic), FIELD(handle), FIELD(backGround);
}

void JoystickController::OnCreate() {
    // Taken here for a dynamic stick too, since `ConfigJoystick` reads the rest position only for
    // a static one.
    if (backGround) backGroundOriginLocalPostion = backGround->LocalPosition();
    ConfigJoystick();
}

void JoystickController::SetDynamicJoystick(bool isDynamic) {
    dynamic = isDynamic;
    ConfigJoystick();
}

void JoystickController::ConfigJoystick() {
    if (!dynamic && backGround) backGroundOriginLocalPostion = backGround->LocalPosition();
    // Just one of the two images catches touches: the stick's own area when dynamic, the knob when
    // static.
    SetCatchesTouches(&GetNode(), dynamic);
    SetCatchesTouches(handle.Get(), !dynamic);
}

Vec2 JoystickController::Value() const {
    return handle && maxRadius != 0 ? handle->LocalPosition().XY() / maxRadius : Vec2{};
}

void JoystickController::OnPointerDown(const PointerEvent& event) {
    // Further fingers are ignored until the first one is released.
    if (IsDraging()) return;
    fingerId = event.pointerId;
    pointerDownPosition = event.position;
    if (dynamic && backGround) {
        // On a canvas the world is the screen; the base keeps its depth.
        const float depth = backGround->Position().z;
        backGround->SetPosition({event.position, depth});
    }
    OnPointerDownEvent.Invoke(Value());
}

void JoystickController::OnDrag(const PointerEvent& event) {
    if (event.pointerId != fingerId || !handle) return;
    const Vec2 offset = event.position - pointerDownPosition;
    const float length = offset.Length();
    const Vec2 direction = length < kShortest ? Vec2{} : offset / length;
    // With a radius of 100, a drag of (120, 160) is 200 long, points along (0.6, 0.8) and is cut
    // to (60, 80), which reports (0.6, 0.8). A switched-off axis is zeroed after this cut, so the
    // other axis keeps 0.6 or 0.8 and isn't stretched to 1.
    const Vec2 reach = direction * std::min(length, maxRadius);
    handle->SetLocalXY({IsAxisOn(kHorizontal) ? reach.x : 0, IsAxisOn(kVertical) ? reach.y : 0});
    OnPointDrag.Invoke(Value());
}

void JoystickController::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != fingerId) return;
    // Sent before the reset, because afterwards the value is zero.
    OnPointerUpEvent.Invoke(Value());
    RestJoystick();
}

void JoystickController::RestJoystick() {
    if (backGround) backGround->SetLocalPosition(backGroundOriginLocalPostion);
    if (handle) handle->SetLocalXY({0, 0});
    fingerId = kNoFinger;
}

void JoystickController::ShowTransform(bool isShown) {
    if (handle) handle->SetActive(isShown);
    if (backGround) backGround->SetActive(isShown);
}

void JoystickController::OnUpdate() { OnValueChanged.Invoke(Value()); }

void DirectionArrow::OnStart() {
    joystick = GetNode().GetInParents<JoystickController>();
    if (!joystick) {
        LogError("{}", kNoStick);
        return;
    }
    joystick->OnValueChanged.AddListener(*this, [this](Vec2 value) { UpdateDirectionArrow(value); });
    joystick->OnPointerUpEvent.AddListener(*this, [this](Vec2 value) { OnPointerUp(value); });
    // Hiding doesn't cut the arrow off: the stick calls the listener directly, and the first push
    // shows the node again.
    GetNode().SetActive(false);
}

void DirectionArrow::OnDestroy() {
    if (!joystick) return;
    joystick->OnValueChanged.RemoveListener(*this);
    joystick->OnPointerUpEvent.RemoveListener(*this);
}

void DirectionArrow::UpdateDirectionArrow(Vec2 value) {
    // A zero push has no direction, and the division by its length below would fail.
    if (value.LengthSquared() <= 0) return;
    GetNode().SetActive(true);
    // Rounding can carry the quotient just past 1, where `acos` gives NaN. The result spans only 0
    // to 180 degrees, so the sign of y picks the half: (0, -1) gives 90, then -90.
    const float degrees = std::acos(std::clamp(value.x / value.Length(), -1.0f, 1.0f)) * kRadToDeg;
    GetNode().SetLocalRotation(value.y > 0 ? degrees : -degrees);
}

void DirectionArrow::OnPointerUp(Vec2) { GetNode().SetActive(false); }

}  // namespace keld
