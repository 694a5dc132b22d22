#include "drive/Command.h"
#include "drive/Sight.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Inspect.h"

namespace keld {
namespace {

/// Of the monkey's actions: the shares that are aimed at a control and that are drags. The rest are blind taps.
constexpr float kAimedShare = 0.45f;
constexpr float kDragShare = 0.1f;
constexpr int kLongestMonkeyPause = 20;

Vec2 PointOfOrFail(const std::string& name) {
    if (const auto point = Sight::PointOf(name)) return *point;
    if (Sight::Named(name).empty()) throw DriveError("nothing of that name is visible");
    throw DriveError("it is covered, or takes no pointer");
}

Vec2 Anywhere(RandomStream& random) { return {random.Float(0, Screen::kWidth), random.Float(0, Screen::kHeight)}; }

Vec2 AnyControl(RandomStream& random) {
    std::vector<Vec2> points;
    for (const VisibleNode& seen : VisibleUi()) {
        if (const auto point = seen.clickable ? PointToTap(*seen.node) : std::nullopt) points.push_back(*point);
    }
    return points.empty() ? Anywhere(random) : points[random.Int(0, static_cast<int>(points.size()))];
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

DRIVE_COMMAND(Tap, "tap NAME | X Y", "taps a point, or a visible object by name, path or text") {
    const bool isPoint = arguments.Count() == 2 && TryParseFloat(arguments.Word(0));
    driver.Tap(isPoint ? arguments.Point(0) : PointOfOrFail(arguments.Rest()));
}

DRIVE_COMMAND(Drag, "drag X Y X Y", "presses, moves and lets go") { driver.Drag(arguments.Point(0), arguments.Point(2)); }

DRIVE_COMMAND(Key, "key NAME", "presses A to Z, F1 to F12, Escape or Return") {
    Input::PushKeyPress(KeyNamed(arguments.Word(0)));
    driver.Frames(1);
}

DRIVE_COMMAND(Type, "type TEXT", "types into the focused field") {
    Input::PushText(arguments.Rest());
    driver.Frames(1);
}

DRIVE_COMMAND(Monkey, "monkey N", "makes N random taps and drags") {
    RandomStream& random = driver.Random();
    for (int64_t left = arguments.Integer(0); left > 0; --left) {
        const float choice = random.Unit();
        const Vec2 point = choice < kAimedShare ? AnyControl(random) : Anywhere(random);
        choice < 1 - kDragShare ? driver.Tap(point) : driver.Drag(point, Anywhere(random));
        driver.Frames(random.Int(0, kLongestMonkeyPause));
    }
}

}  // namespace keld
