#pragma once

#include <optional>
#include <string_view>

#include "drive/Driver.h"
#include "engine/scene/Node.h"

namespace keld {

class BattleShopDialog;
class BrickCtr;
class LevelController;

/// Plays a chapter as a sensible person would. It reads the game's state to choose, but acts by tapping alone, and it
/// declines every ad that it can.
class LevelBot {
public:
    explicit LevelBot(Driver& driver) : mDriver(driver) {}

    /// Plays until `isDone`; fails when the chapter gets stuck.
    void PlayUntil(const std::function<bool()>& isDone);
    /// Plays to the end, collects the rewards, and prints the result. True for a win.
    bool PlayChapter();
    /// Makes at most one move; false when there was none to make.
    bool Move();

private:
    bool FollowGuide();
    bool AnswerDialog();
    bool Shop(const BattleShopDialog& shop);
    bool Pull(const LevelController& level);
    /// Taps the first ready button that `wants`.
    bool UseProp(const LevelController& level, bool (*wants)(const LevelController&, const std::string& propID));

    bool Tap(std::string_view name);
    bool Tap(const Node& node);
    bool TapIfReachable(std::optional<Vec2> point);
    void TapAt(Vec2 worldPoint);

    Driver& mDriver;
    /// Bricks that have been hooked before; one that is still there would not come.
    std::vector<Ref<const BrickCtr>> mTried;
    /// Seconds for which the wall has kept the bot waiting.
    float mWaited = 0;
    Ref<const BattleShopDialog> mSeenShop;
};

}  // namespace keld
