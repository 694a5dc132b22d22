#pragma once

#include <map>
#include <optional>
#include <string>

#include "drive/Driver.h"

namespace keld {

/// Taps and drags at random. It aims often enough at controls and bricks to get everywhere, taps twice now and then,
/// and sometimes looks away for long enough to see an ad to its end.
class Monkey {
public:
    explicit Monkey(Driver& driver) : mDriver(driver), mRandom(driver.Random()) {}

    void Act(int64_t actions);
    /// How many of its actions it made in each place, as one line.
    std::string Report() const;

private:
    void ActOnce();
    Vec2 Aim();
    Vec2 Anywhere();
    std::optional<Vec2> AnyControl();
    std::optional<Vec2> AnyBrick();
    bool Chance(float share) { return mRandom.Unit() < share; }

    Driver& mDriver;
    RandomStream& mRandom;
    std::map<std::string, int> mActionsByPlace;
};

}  // namespace keld
