#pragma once

// Finds texts that run into each other: the letters of two labels on one canvas that cover the same part of the
// screen, as when the captions of two neighbouring buttons are wider than the room between them. And texts that a
// picture drawn after them covers, as a lock icon at the corner of a tab does to its day's name, or that run into a
// picture beside them, as a figure too wide for its capsule does into the capsule's icon.

#include <string>
#include <vector>

#include "engine/ui/ShownRects.h"

namespace keld {

/// Each pair of readable labels whose letters overlap on the screen, and each readable label some of whose letters a
/// picture drawn later on its layer hides, one line each; empty when none do. `shown` is in drawing order. Two labels
/// lie on different layers when they are on different canvases, or where a picture drawn between them hides the
/// lower, as a dialog that opens over another does; a picture that covers the whole screen, as a dialog's backdrop,
/// starts a layer of its own. A picture hides a letter where its pixels, with its colour and its groups, are nearly
/// opaque (a shade lets the text through), over more than an edge of the letter's ink; one marked `overText`
/// hides nothing. So too a picture drawn before the text that stands beside it in its row, as the icon at the end of a
/// capsule, whose pixels its letters run into; not one behind the whole text, as its background, nor one above or
/// below it, as the icon that a caption names. What a clip hides does not count, nor outlines.
std::string InkOverlaps(const std::vector<ShownRect>& shown);

}  // namespace keld
