#pragma once

#include <cstdint>
#include <string>

namespace keld::GameFunction {

/// 12345 as "1.2m": "m" counts ten thousands and "b" hundred millions.
std::string GetScienceNumber(int64_t count);
/// The same with the units "万" and "亿".
std::string GetScienceNumberNormalFont(int64_t count);
/// 12345 as "12.3K"; the format of most screens.
std::string GetScienceNumberFont(int64_t count);

}  // namespace keld::GameFunction
