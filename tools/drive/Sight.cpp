/*
 * Answers what is on the screen by searching the visible UI afresh on each call, so no result is
 * kept between frames. Names are turned into nodes first, and nodes into points that a press can
 * reach. Returned nodes are borrowed from the scene and should not be held while the game runs on.
 */
#include "drive/Sight.h"

#include <ranges>

#include "app/dialog/DialogManager.h"
#include "engine/core/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspect.h"
#include "level/controller/LevelController.h"

namespace keld::Sight {
namespace {

/// What lies above all dialogs, the topmost first.
constexpr const char* kOverlays[] = {"DebuggerPanel", "AdOverlay", "PurchaseSheet", "ConsentWindow", "ConfirmBox"};

// The last step must be the node itself; the others are then ticked off while climbing.
// "MainDialog/Start" matches a Start at any depth below MainDialog. The steps are taken by value
// because they are used up.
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
        // A label is compared with the unsplit name, so its text may contain a slash.
        if (seen.text == name || MatchesPath(*seen.node, steps)) nodes.push_back(seen.node);
    }
    return nodes;
}

std::optional<Vec2> PointOf(std::string_view name) {
    for (const Node* node : Named(name)) {
        // A covered match does not end the search; the next one below may still be reachable.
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
            // A dialog that is closing is passed over, so that a new one of the same class can be
            // found.
            if (dialog->IsRunning() && !dialog->GetDestroy() && Classes::NameOf(*dialog) == className) {
                return &dialog->GetNode();
            }
        }
    }
    return nullptr;
}

std::string Place() {
    const std::vector<VisibleNode> visible = VisibleUi();
    // The order of the table decides, not that of the screen: with AdOverlay and ConfirmBox both
    // visible, the answer is "AdOverlay".
    for (const char* overlay : kOverlays) {
        if (std::ranges::any_of(visible, [&](const VisibleNode& seen) { return seen.node->Name() == overlay; }))
            return overlay;
    }
    if (const DialogManager* manager = DialogManager::Instance()) {
        std::vector<BaseDialog*> dialogs = manager->GetNode().GetAllInChildren<BaseDialog>(false);
        // Only direct children of the manager count, so a dialog nested in another does not pass
        // for the topmost.
        std::erase_if(dialogs,
                      [&](const BaseDialog* dialog) { return dialog->GetNode().Parent() != &manager->GetNode(); });
        if (!dialogs.empty()) return std::string(Classes::NameOf(*dialogs.back()));
    }
    const LevelController* level = ActiveLevelController();
    if (!level) return std::string(World::SceneName());
    // Every state other than NONE counts as a fight.
    return level->mBattleState == BattleState::NONE ? "wall" : "fight";
}

}  // namespace keld::Sight
