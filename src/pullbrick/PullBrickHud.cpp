/*
 * Supplies the pull-brick answers to questions that the shared speed button, developer tools and
 * backdrop leave to their subclasses.
 */
#include "pullbrick/PullBrickHud.h"

#include "app/core/GameSettings.h"
#include "model/rules/rewards/Popups.h"

namespace keld {

REGISTER_CLASS(PullBrickSpeedButton);
REGISTER_CLASS(PullBrickGmTools);
REGISTER_CLASS(PullBrickBackdrop);

void PullBrickSpeedButton::OfferSpeedUp() { GameFunction::ShowTip("Purchase to unlock Speedup"); }

bool PullBrickGmTools::IsOpen() const { return GameSettings::Instance()->GM_TOOL_ENBALE; }

// Pairs theme numbers with members; 4, 5 and 9, for example, have no entry.
const LevelBackdrop::Decoration* PullBrickBackdrop::DecorationOf(int theme) const {
    return Find(
        {{2, &mTheme2}, {3, &mTheme3}, {6, &mTheme6}, {7, &mTheme7}, {8, &mTheme8}, {10, &mTheme10}, {11, &mTheme11}},
        theme);
}

}  // namespace keld
