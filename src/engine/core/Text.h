#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keld {

std::string_view TrimSpace(std::string_view text);
/// The pieces between separators, empty ones too.
std::vector<std::string> SplitText(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// For a log line of text from outside: its first few hundred bytes, cut between characters, with the control
/// characters and the bytes that are not UTF-8 written as escapes so that none reaches a terminal or a log reader,
/// then the whole text's length.
std::string Excerpt(std::string_view text);

/// The length of the well-formed UTF-8 sequence of several bytes that `text` starts with, or 0.
size_t Utf8SequenceLength(std::string_view text);

/// Strict and without locale: the whole text is the number, or there is none.
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

}  // namespace keld
