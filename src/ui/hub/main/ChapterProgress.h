#pragma once

#include <string>

// How far the player has come in a chapter, as the main page tells it.

namespace keld {

/// All levels of a finished chapter, the best run in the current one, none in a later one.
int LevelsReached(int chapterID);

/// "3/7": the fights up to a level, out of all fights of the chapter. Empty for an unknown chapter.
std::string GetChapterCountTxt(int chapterID, int levelID);

bool IsLevelBoxClaimed(int chapterID, const std::string& boxID);

/// Whether a box is unclaimed in any chapter from `first` to `last`.
bool HasUnclaimedLevelBox(int first, int last);

}  // namespace keld
