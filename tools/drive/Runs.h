#pragma once

#include "drive/Driver.h"

namespace keld {

/// Whether a level is loaded and ready.
bool HasLevel();
/// Waits until start-up has reached the hub or a level.
void WaitForScene(Driver& driver);
/// Starts or resumes a chapter from wherever the player is, and waits until it can be played.
void StartChapter(Driver& driver, int chapterID, bool paysStamina);

}  // namespace keld
