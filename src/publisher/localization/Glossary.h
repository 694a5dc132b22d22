#pragma once

// The names of things that each language keeps in its glossary beside its texts, so that the game keeps them whole
// where a line breaks.

#include <string>
#include <string_view>
#include <vector>

namespace keld {

/// The names of the glossary of a language: for English the terms, for any other language its names for them. None
/// when the language has no glossary; a glossary that cannot be read is named in the log and counts as none.
const std::vector<std::string>& GlossaryNames(std::string_view languageCode);

}  // namespace keld
