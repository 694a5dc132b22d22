#include "model/rules/common/NumberText.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "publisher/localization/Figures.h"

namespace keld::GameFunction {

namespace {

constexpr int64_t kLargestPlainNumber = 9999;
constexpr int64_t kTenThousand = 10'000;
constexpr int64_t kHundredMillion = 100'000'000;

/// A count in ten thousands (`myriad`) or, from a hundred million, in hundred millions, to one decimal cut short.
std::string InMyriads(int64_t count, const char* myriad, const char* hundredMillion) {
    if (count <= kLargestPlainNumber) return std::to_string(count);
    const bool isHuge = count >= kHundredMillion;
    const float units = static_cast<float>(count) / static_cast<float>(isHuge ? kHundredMillion : kTenThousand);
    const float truncated = static_cast<float>(Truncate<int64_t>(units * 10.0f)) / 10.0f;
    return fmt::format("{}{}", truncated, isHuge ? hundredMillion : myriad);
}

}  // namespace

std::string GetScienceNumber(int64_t count) { return InMyriads(count, "m", "b"); }

std::string GetScienceNumberNormalFont(int64_t count) { return InMyriads(count, "万", "亿"); }

std::string GetScienceNumberFont(int64_t count) { return Figures::Current().Count(count); }

}  // namespace keld::GameFunction
