#pragma once

#include <cstdint>
#include <string>

namespace keld::GameFunction {

/// 12345 as "1.2m": "m" counts ten thousands and "b" hundred millions, as "万" and "亿" do. No screen writes it,
/// as a player reads "m" as millions; screens write counts by `GetScienceNumberFont`.
std::string GetScienceNumber(int64_t count);
/// 12345 as "1.2万": "万" counts ten thousands and "亿" hundred millions.
std::string GetScienceNumberNormalFont(int64_t count);
/// A count as the language that the game speaks shortens it: 12345 as "12.3K" in English, "12,3 mil" in Spanish.
std::string GetScienceNumberFont(int64_t count);

}  // namespace keld::GameFunction
