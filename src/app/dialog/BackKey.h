#pragma once

#include "engine/scene/Component.h"

namespace keld {

/// Esc as a phone's back button: it presses the topmost close button that a tap would reach, as a tap would; with
/// none, the pause button of a running level; and otherwise does nothing.
class BackKey : public Component {
public:
    /// The names of the buttons that close what they sit on, and of the one that pauses a level.
    static constexpr const char* kCloseNames[] = {"Close", "CloseAd", "Cancel"};
    static constexpr const char* kPauseName = "Pause";

private:
    void OnUpdate() override;
};

}  // namespace keld
