#include "drive/Sight.h"

#include <ranges>

#include "app/dialog/BaseDialog.h"
#include "engine/core/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspect.h"

namespace keld::Sight {
namespace {

bool MatchesPath(const Node& node, std::vector<std::string> steps) {
    if (node.Name() != steps.back()) return false;
    for (const Node* above = &node; above && !steps.empty(); above = above->Parent()) {
        if (above->Name() == steps.back()) steps.pop_back();
    }
    return steps.empty();
}

}  // namespace

std::vector<Node*> Named(std::string_view name) {
    const std::vector<std::string> steps = SplitText(name, '/');
    const std::vector<VisibleNode> visible = VisibleUi();
    std::vector<Node*> nodes;
    for (const VisibleNode& seen : visible | std::views::reverse) {
        if (seen.text == name || MatchesPath(*seen.node, steps)) nodes.push_back(seen.node);
    }
    return nodes;
}

std::optional<Vec2> PointOf(std::string_view name) {
    for (const Node* node : Named(name)) {
        if (const auto point = PointToTap(*node)) return point;
    }
    return std::nullopt;
}

bool ShowsText(std::string_view text) {
    return std::ranges::any_of(VisibleUi(), [&](const VisibleNode& seen) { return seen.text.find(text) != text.npos; });
}

Node* Dialog(std::string_view className) {
    for (const Node* root : World::Roots()) {
        for (BaseDialog* dialog : root->GetAllInChildren<BaseDialog>(false)) {
            if (dialog->IsRunning() && !dialog->GetDestroy() && Classes::NameOf(*dialog) == className) {
                return &dialog->GetNode();
            }
        }
    }
    return nullptr;
}

}  // namespace keld::Sight
