#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace keld {

/// A UI node as the player sees it.
struct VisibleNode {
    Ref<Node> node;
    /// How many visible nodes lie above it on its canvas.
    int depth = 0;
    /// What its label shows; empty without one.
    std::string text;
    /// The part that is not clipped away, on the screen (y up).
    Rect rect;
    /// Whether it has a handler for clicks, and is not a locked button.
    bool clickable = false;
};

/// The active, unfaded and unclipped nodes of all canvases, in drawing order.
std::vector<VisibleNode> VisibleUi();

/// A screen point at which a press reaches the node: one where the top hit is the node or lies inside it, or is the
/// control that it belongs to. None when it is hidden or covered. `Pointer::TopHit` tells what covers it.
std::optional<Vec2> PointToTap(const Node& node);

}  // namespace keld
