#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// What a player can see on the screen, for commands and bots.
namespace keld::Sight {

/// The visible UI nodes that `name` means, the topmost first: a node's name, "Ancestor/Name" with any number of steps
/// left out, or the whole text of a label.
std::vector<Node*> Named(std::string_view name);
/// Where a press reaches something that `name` means; none when it is absent or covered.
std::optional<Vec2> PointOf(std::string_view name);
/// Whether a visible label holds this text.
bool ShowsText(std::string_view text);
/// The shown dialog of this class, unless it is closing; else null.
Node* Dialog(std::string_view className);
/// What has the player's attention: "AdOverlay", "PurchaseSheet", "ConfirmBox" or the like, else the topmost dialog,
/// else "wall" or "fight" in a level, else the scene.
std::string Place();

}  // namespace keld::Sight
