#pragma once

#include <cstdint>

namespace keld {

/// A small seeded generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : mState(seed) {}

    uint64_t Next();
    /// In [0, 1).
    float Unit();
    /// From `from` up to, but without, `to`. The bounds may be reversed; equal ones give `from`.
    int Int(int from, int to);
    /// Between the bounds, in either order.
    float Float(float from, float to);

private:
    uint64_t mState;
};

/// The stream behind every rule of the game. Looks that change no outcome keep a stream of their own.
RandomStream& GameRandom();
void SeedGameRandom(uint64_t seed);

}  // namespace keld
