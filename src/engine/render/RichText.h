#pragma once

#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"

namespace keld {

/// The characters of a UTF-8 text with the colours that its tags give them; positions are not set.
/// A broken byte becomes U+FFFD, a tab a space, and other control characters except the line feed are dropped.
std::vector<TextLayout::Glyph> ParseRichText(std::string_view text, bool obeyTags);

}  // namespace keld
