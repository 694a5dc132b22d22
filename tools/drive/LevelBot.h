#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "drive/Driver.h"
#include "engine/scene/Node.h"

namespace keld {

class AllBrickCtr;
class BattleShopDialog;
class BrickCtr;
class LevelController;

/// How the bot plays.
enum class Manner {
    /// Pulls the brick that brings most down, uses skills when they help, and re-draws a shop while score is left.
    Sensible,
    /// A newcomer who does not think ahead: taps any brick in reach, uses a skill only some seconds after it is ready,
    /// and re-draws each shop once.
    Careless,
};

/// Plays a chapter as a person would. It reads the game's state to choose, but acts by tapping alone, and it declines
/// every ad that it can.
class LevelBot {
public:
    explicit LevelBot(Driver& driver, Manner manner = Manner::Sensible) : mDriver(driver), mManner(manner) {}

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

    /// Whether a careless player has let the button stand ready for long enough.
    bool HasWaitedFor(const std::string& propID, bool isReady);
    const BrickCtr* ChooseBrick(const AllBrickCtr& wall);

    Driver& mDriver;
    Manner mManner;
    /// Seconds of play, and when each prop's button was first seen ready.
    float mClock = 0;
    std::map<std::string, float> mReadySince;
    bool mHasRedrawn = false;
    /// Bricks that have been hooked before; one that is still there would not come.
    std::vector<Ref<const BrickCtr>> mTried;
    /// Seconds for which the wall has kept the bot waiting.
    float mWaited = 0;
    Ref<const BattleShopDialog> mSeenShop;
};

}  // namespace keld
