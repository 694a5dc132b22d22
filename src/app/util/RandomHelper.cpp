#include "app/util/RandomHelper.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/Random.h"

namespace keld {

int RandomHelper::RandomRange(int min, int max) { return GameRandom().Int(min, max); }

float RandomHelper::RandomRange(float min, float max) { return GameRandom().Float(min, max); }

int RandomHelper::RandomWeightsIndex(const std::vector<int>& weightsList) {
    return std::max(0, Draw(weightsList, ZeroWeight::Skipped));
}

int RandomHelper::Draw(const std::vector<int>& weights, ZeroWeight zeroWeight) {
    const int64_t outcomes = std::accumulate(weights.begin(), weights.end(), int64_t{1});
    int64_t left = RandomRange(0, static_cast<int>(std::clamp<int64_t>(outcomes, 1, std::numeric_limits<int>::max())));
    for (size_t index = 0; index < weights.size(); ++index) {
        if (weights[index] == 0 && zeroWeight == ZeroWeight::Skipped) continue;
        if (weights[index] >= left) return static_cast<int>(index);
        left -= weights[index];
    }
    return -1;
}

}  // namespace keld
