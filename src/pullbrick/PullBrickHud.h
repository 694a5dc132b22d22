#pragma once

#include "level/hud/GmTools.h"
#include "level/hud/SpeedButton.h"
#include "level/scene/LevelBackdrop.h"

namespace keld {

/// The pull-brick mode's speed-up: with the VIP right only, and otherwise a tip; it has no trials.
class PullBrickSpeedButton : public SpeedButton {
private:
    int64_t TrialSecondsLeft() const override { return 0; }
    void OfferSpeedUp() override;
};

/// The developer's tools of the pull-brick mode, all of which wait for the settings' GM switch.
class PullBrickGmTools : public GmTools {
private:
    bool IsOpen() const override;
    bool AppliesSwitches() const override { return IsOpen(); }
};

/// The pull-brick mode's scenery: each theme that has decorations shows its own.
class PullBrickBackdrop : public LevelBackdrop {
private:
    const Decoration* DecorationOf(int theme) const override;
};

}  // namespace keld
