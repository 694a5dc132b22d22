#pragma once

#include "engine/scene/Node.h"

namespace keld {

class Label;
class MainDialog;
class Rig;

/// A chest on the main page that opens once the player has reached its level.
class LevelBoxItem : public Component {
public:
    void Init(int chapterID, int levelID, std::string boxID, MainDialog& page);
    void RefreshState();
    /// Claims every box that is due, or previews this one while it is locked.
    void ButtonClick();
    /// Plays the opening, if the box can be claimed.
    void OpenBox();
    void Describe(Fields& fields) override;

private:
    enum class State { Unset, Locked, Claimable, Claimed };

    void ClaimAll();

    Ref<Label> mBoxNameTxt;
    Ref<Rig> mBoxSkeletonG;
    Ref<MainDialog> mMainDialog;
    int mChapterID = 0;
    int mLevelID = 0;
    std::string mBoxID;
    State mBoxState = State::Unset;
    bool mIsDoOpen = false;
};

}  // namespace keld
