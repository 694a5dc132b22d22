#pragma once

// What the GM dialog and the debugger's cheat page both do to the player's state.

#include <string>

namespace keld::GmActions {

/// The clock's GM shift, the player's online time, and the time since the record was made, as "25:02:05".
std::string ShiftText();
std::string OnlineTimeText();
std::string AllTimeText();

/// Adds seconds to the clock's GM shift, which is saved.
void ShiftClock(int seconds);

/// Moves this install between the remote variants of the Talent tab, the manor and the talent tree, and takes the
/// remote records again so that the next visit of the tab shows the other.
void SwitchGrowthScreen();

}  // namespace keld::GmActions
