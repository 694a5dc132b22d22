#pragma once

namespace keld {

/// Counts what the bot's spending has done since the driver started, for the balance's report.
struct SpendingTally {
    int boxesOpened = 0;
    int boxesForDiamonds = 0;
    int goodsBought = 0;
    int piecesWorn = 0;
    int slotLevels = 0;
    int slotStages = 0;
    int merges = 0;
};

/// The one tally of this driver.
SpendingTally& Tally();

}  // namespace keld
