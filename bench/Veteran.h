#pragma once

namespace keld {

/// Gives the player the car level and the skills of one who has come as far as this chapter.
void MakeVeteran(int chapterID);

/// Heals the hero and wears down the enemies of a long fight, so that every level is measured whatever the balance.
class ChapterKeeper {
public:
    /// Once a frame. False outside a running level.
    bool KeepChapterGoing();

private:
    float mFightTime = 0;
};

}  // namespace keld
