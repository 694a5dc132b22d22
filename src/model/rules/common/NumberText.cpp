#include "model/rules/common/NumberText.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "publisher/localization/Figures.h"

namespace keld::GameFunction {

namespace {

constexpr int64_t kLargestPlainNumber = 9999;
constexpr int64_t kTenThousand = 10'000;
constexpr int64_t kHundredMillion = 100'000'000;

}  // namespace

std::string GetScienceNumberNormalFont(int64_t count) {
    if (count <= kLargestPlainNumber) return std::to_string(count);
    const bool isHuge = count >= kHundredMillion;
    const float units = static_cast<float>(count) / static_cast<float>(isHuge ? kHundredMillion : kTenThousand);
    const float truncated = static_cast<float>(Truncate<int64_t>(units * 10.0f)) / 10.0f;
    return fmt::format("{}{}", truncated, isHuge ? "亿" : "万");
}

std::string GetScienceNumberFont(int64_t count) { return Figures::Current().Count(count); }

}  // namespace keld::GameFunction
