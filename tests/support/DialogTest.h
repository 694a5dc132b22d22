#pragma once

#include "app/dialog/BaseDialog.h"
#include "engine/ui/Label.h"
#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {

/// For a screen of the hub: a new player, the real templates, and the player's eyes and finger. Paths are those of
/// `World::Find`, such as "VipItem/Name".
class DialogTest : public ModelScreenTest {
public:
    /// Longer than a dialog takes to open or to close.
    static constexpr float kSettle = 0.6f;

    void Open(const std::string& dialog, Bag parameters = {}) {
        Dialogs().CreateDialog(dialog, std::move(parameters));
        RunFor(kSettle);
    }

    /// Taps a control by name and lets what follows settle; fails when the pointer cannot reach it.
    void Press(const std::string& name) {
        EXPECT_TRUE(Tap(name)) << "cannot tap " << name;
        RunFor(kSettle);
    }

    /// Taps the node at a path of `World::Find`, such as a cell of the first row, and lets what follows settle.
    void PressAt(const std::string& path) {
        const Node* node = World::Find(path);
        const auto point = node ? PointToTap(*node) : std::nullopt;
        ASSERT_TRUE(point) << "cannot tap " << path;
        Input::PushPointerDown(*point);
        Input::PushPointerUp(*point);
        RunFor(kSettle);
    }

    static bool IsOpen(const std::string& dialog) { return Dialogs().IsDialogExist(dialog); }

    static bool IsShown(std::string_view path) {
        const Node* node = World::Find(path);
        return node && node->IsActive();
    }

    /// The text of the first shown label at or below a node; empty when there is none.
    static std::string TextOf(std::string_view path) {
        const Label* label = IsShown(path) ? Found(World::Find(path)).GetInChildren<Label>(false) : nullptr;
        return label ? label->Text() : "";
    }

    /// Puts a template on a canvas of its own and gives the component on its root.
    template <class T>
    static T& Place(const std::string& path) {
        return *Instantiate(path, Template::Parse("<Canvas/>").Instantiate())->template Get<T>();
    }
};

}  // namespace keld
