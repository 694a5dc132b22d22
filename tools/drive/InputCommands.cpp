#include "drive/Command.h"
#include "drive/Sight.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

namespace keld {
namespace {

Vec2 PointOfOrFail(const std::string& name) {
    if (const auto point = Sight::PointOf(name)) return *point;
    if (Sight::Named(name).empty()) throw DriveError("nothing of that name is visible");
    throw DriveError("it is covered, or takes no pointer");
}

Node* ControlAt(Vec2 point) { return Pointer::HandlerOf(Pointer::TopHit(point), PointerAction::Click); }

/// A control clicks only when the press and the release both land on it. One that moves while it is pressed, as in a
/// dialog that is still growing into place, is left by a still pointer: the game takes no click, and neither may the
/// script.
void TapNamed(Driver& driver, const std::string& name) {
    const Vec2 point = PointOfOrFail(name);
    const Ref<Node> pressed = ControlAt(point);
    bool isLeft = false;
    driver.Tap(point, [&] { isLeft = pressed && ControlAt(point) != pressed.Get(); });
    if (isLeft) throw DriveError("it moved away from the pointer while it was pressed, and took no click");
}

Key KeyNamed(const std::string& name) {
    const auto after = [](Key first, int64_t steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return after(Key::A, name[0] - 'A');
    const int64_t number = name.starts_with('F') ? TryParseLong(name.substr(1)).value_or(0) : 0;
    if (number >= 1 && after(Key::F1, number - 1) <= Key::F12) return after(Key::F1, number - 1);
    if (name == "Escape") return Key::Escape;
    if (name == "Return") return Key::Return;
    throw DriveError("unknown key");
}

}  // namespace

DRIVE_COMMAND(Tap, "tap NAME | X Y",
              "taps a point, or a visible object by name, path or text; fails when the object moves off the point "
              "while pressed") {
    const bool isPoint = arguments.Count() == 2 && TryParseFloat(arguments.Word(0));
    isPoint ? driver.Tap(arguments.Point(0)) : TapNamed(driver, arguments.Rest());
}

DRIVE_COMMAND(Drag, "drag X Y X Y", "presses, moves and lets go") {
    driver.Drag(arguments.Point(0), arguments.Point(2));
}

DRIVE_COMMAND(Key, "key NAME", "presses A to Z, F1 to F12, Escape or Return") {
    Input::PushKeyPress(KeyNamed(arguments.Word(0)));
    driver.Frames(1);
}

DRIVE_COMMAND(Type, "type TEXT", "types into the focused field") {
    Input::PushText(arguments.Rest());
    driver.Frames(1);
}

}  // namespace keld
