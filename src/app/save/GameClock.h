#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace keld {

class Fields;

/// The game's own time, which the rules use: anchored at a start of the machine and running on by its boot clock, so
/// that moving the date changes nothing that the game counts. Every write of the save keeps the anchor, with the
/// calendar: the date that the boot read at its start, run on by its clock. A start in the same boot goes on from it;
/// a start after a reboot, or without a readable boot clock, reads the date once and credits how far it lies ahead of
/// the saved calendar. A save without a calendar takes the date where it lies ahead of the saved time. The game's
/// time never runs back, and a date that the calendar cannot name counts for nothing.
class GameClock {
public:
    /// Save key of the anchor.
    static constexpr const char* kSaveKey = "GAME_CLOCK";

    /// A moment of the game's time and of the boot clock together.
    struct Anchor {
        /// The boot's id; empty where it could not be read.
        std::string bootId;
        /// The boot clock's reading, in milliseconds.
        int64_t bootMs = 0;
        /// The game's time then, as a game timestamp in milliseconds.
        int64_t gameMs = 0;
        /// The calendar then: the date that this boot read at its start, in the same measure, run on by its clock
        /// since. Nothing where no date was known that the calendar can name, and in an anchor from before it was
        /// kept.
        std::optional<int64_t> dateMs;

        void Describe(Fields& fields);
    };

    /// The game's time as a game timestamp in milliseconds. The first call starts the clock from the save.
    static int64_t Now();
    /// Takes a time that can be trusted, such as a time server's: one ahead is time that has passed, one behind
    /// changes nothing. The calendar moves with it, so that no later reboot credits that time again.
    static void Reach(int64_t trustedMs);
    /// The anchor at this moment, as the save keeps it.
    static Anchor Here();
};

}  // namespace keld
