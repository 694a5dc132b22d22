/*
 * Draws its numbers from one 64-bit counter that moves by a fixed odd step and is then mixed, so a
 * copy of a stream goes on with the same numbers.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace keld {

uint64_t RandomStream::Next() {
    uint64_t mixed = mState += 0x9E3779B97F4A7C15ull;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Unit() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomStream::Int(int from, int to) {
    const int64_t span = int64_t{to} - from;
    if (span == 0) return from;
    // The shift keeps the dividend from being negative and the sign is put back last: from 5 to 2
    // the span is -3, the remainder 0 to 2, and the result 5, 4 or 3.
    return static_cast<int>(from + static_cast<int64_t>(Next() >> 1) % span * (span < 0 ? -1 : 1));
}

float RandomStream::Float(float from, float to) { return from + (to - from) * Unit(); }

RandomStream& GameRandom() { return Global<RandomStream>(); }
void SeedGameRandom(uint64_t seed) { GameRandom() = RandomStream(seed); }

}  // namespace keld
