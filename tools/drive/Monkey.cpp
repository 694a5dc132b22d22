/*
 * Plays at random, one action at a time: note the place, perhaps look away, aim, then drag or tap,
 * and pause. Aiming prefers a control or a brick and falls back to a blind point when it finds
 * none. All chance comes from the driver's one random stream, so adding, dropping or reordering a
 * draw changes every action after it.
 */
#include "drive/Monkey.h"

#include "drive/Sight.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Inspect.h"
#include "level/controller/LevelController.h"
#include "level/wall/AllBrickCtr.h"

namespace keld {
namespace {

/// Of all actions: the shares that are aimed at a control, and at a brick while there is a wall. The rest are blind.
constexpr float kControlShare = 0.45f;
constexpr float kBrickShare = 0.3f;
constexpr float kDragShare = 0.1f;
// Drawn only when the action is no drag, so about 0.9 * 0.1 = 9% of all actions are double taps.
constexpr float kDoubleTapShare = 0.1f;
/// Pauses, in frames. A few are long.
constexpr int kLongestPause = 16;
constexpr int kLongestLook = 360;
constexpr float kLookShare = 0.015f;
constexpr float kLookShareInAd = 0.3f;

/// Controls that it takes only this often when it comes upon them; else it would spend its time pausing and leaving.
constexpr std::pair<const char*, float> kShunned[] = {
    {"Pause", 0.1f}, {"Leave", 0.05f}, {"MultSpeed", 0.2f}, {"AddPull", 0.2f}};

float AppealOf(const Node& control) {
    for (const auto& [name, appeal] : kShunned) {
        if (control.Name() == name) return appeal;
    }
    return 1;
}

}  // namespace

void Monkey::Act(int64_t actions) {
    for (int64_t done = 0; done < actions; ++done) ActOnce();
}

void Monkey::ActOnce() {
    const std::string place = Sight::Place();
    // The action counts for the place seen before the pauses, even if the screen changes during
    // the long look below.
    ++mActionsByPlace[place];
    if (Chance(place == "AdOverlay" ? kLookShareInAd : kLookShare)) mDriver.Frames(mRandom.Int(0, kLongestLook));
    // Aimed after the long look, so that the point fits the screen as it is now.
    const Vec2 point = Aim();
    if (Chance(kDragShare)) {
        mDriver.Drag(point, Anywhere());
    } else {
        mDriver.Tap(point);
        if (Chance(kDoubleTapShare)) mDriver.Tap(point);
    }
    mDriver.Frames(mRandom.Int(0, kLongestPause));
}

Vec2 Monkey::Aim() {
    // One draw picks the kind: 0.2 aims at a control, 0.5 at a brick, as it lies between 0.45 and
    // 0.75, and 0.8 goes blind.
    const float choice = mRandom.Unit();
    if (choice >= kControlShare + kBrickShare) return Anywhere();
    const std::optional<Vec2> point = choice < kControlShare ? AnyControl() : AnyBrick();
    return point ? *point : Anywhere();
}

Vec2 Monkey::Anywhere() { return {mRandom.Float(0, Screen::kWidth), mRandom.Float(0, Screen::kHeight)}; }

std::optional<Vec2> Monkey::AnyControl() {
    std::vector<VisibleNode> controls = VisibleUi();
    std::erase_if(controls, [](const VisibleNode& seen) { return !seen.clickable; });
    while (!controls.empty()) {
        // The pick is swapped to the back and popped, so a control that is shunned this time or
        // cannot be reached is not tried again, and the loop ends when none are left. The
        // reference is to the node and not to the list entry, so it outlives the pop.
        std::swap(controls[mRandom.Int(0, static_cast<int>(controls.size()))], controls.back());
        const Node& control = *controls.back().node;
        controls.pop_back();
        if (const auto point = Chance(AppealOf(control)) ? PointToTap(control) : std::nullopt) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> Monkey::AnyBrick() {
    const LevelController* level = ActiveLevelController();
    // Without a finished level, a wall and a camera there is no brick to aim at, and the action
    // becomes a blind one.
    if (!level || !level->mIsInitFinish || !level->Wall() || !Camera::Main()) return std::nullopt;
    const std::vector<BrickCtr*> bricks = level->Wall()->Bricks();
    if (bricks.empty()) return std::nullopt;
    return Camera::Main()->WorldToScreenPoint(bricks[mRandom.Int(0, static_cast<int>(bricks.size()))]->GetNode().XY());
}

std::string Monkey::Report() const {
    std::string line = "monkey";
    // The map is sorted, so places appear by name and not in the order of their visits.
    for (const auto& [place, actions] : mActionsByPlace) line += fmt::format(" {}={}", place, actions);
    return line;
}

}  // namespace keld
