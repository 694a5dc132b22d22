#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace keld {

/// A hidden switch on its rectangle: six quick taps copy the user id, and eight ask for the GM panel.
class GameConfigSwitchComponent : public WithRect<CustomBehaviour>, public PressHandler {
public:
    /// Counts a tap.
    void ButtonClick();
    /// Asks the test-tools server what this user may do; 0 is nothing.
    static void GetPermission(std::function<void(int)> success, std::function<void(const std::string&)> fail);

    void OnPointerClick(const PointerEvent&) override { ButtonClick(); }

private:
    /// Acts on the taps counted so far, and starts the count again.
    void ShowGameConfig();

    int ClickCount = 0;
};

}  // namespace keld
