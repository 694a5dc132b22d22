#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/ShownRects.h"

namespace keld {

/// Below this a label's text is too small to read, so shrinking to fit stops there.
inline constexpr float kSmallestReadableSize = 28;

/// What is wrong with the way a shown label's text fits: that it runs out of its box, that a word had to be broken
/// inside, that it had to shrink below the smallest readable size, that the screen or a clip cuts it, that its box
/// lies partly outside the screen, or that a character has no font and shows as a box. Empty when it fits. A list may
/// scroll a text out of sight, so a text in one is not taken for cut off.
std::string TextFitFault(const Label& label, const ShownRect& shown);

/// Whether the rectangle is a label whose text can be seen: running, not empty, not transparent, not hidden.
bool IsReadable(const ShownRect& shown);

}  // namespace keld
