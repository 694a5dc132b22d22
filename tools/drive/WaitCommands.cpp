/*
 * Adds script commands that move time, wait for the screen to reach some state, check it, or
 * restart the game. Each body only passes its arguments on: to the driver, to one of the clocks,
 * or to Sight. The "until" commands hand the driver a condition to test and a phrase for what is
 * awaited.
 */
#include "drive/Command.h"
#include "drive/Sight.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace keld {

DRIVE_COMMAND(Wait, "wait SECONDS", "lets game time pass") { driver.Wait(arguments.Number(0)); }

DRIVE_COMMAND(Clock, "clock SECONDS", "moves only the date, forwards or back, as a player setting it; no time passes") {
    WallClock::Advance(static_cast<double>(arguments.Integer(0)));
}

DRIVE_COMMAND(Away, "away SECONDS", "closes the game, lets that much real time pass and starts it again") {
    driver.Away(arguments.Integer(0));
}

DRIVE_COMMAND(Reboot, "reboot",
              "restarts the machine (a new boot, its clock from zero, the date as it was) and the game") {
    driver.Reboot();
}

DRIVE_COMMAND(BootClock, "boot clock STATE",
              "'unreadable' hides the machine's boot clock and boot id from the game, as a platform may; 'readable' "
              "shows them again. Both run on meanwhile, as does the date") {
    const std::string& state = arguments.Word(0);
    // Checked first, since the next line would take a misspelt word for "readable" and carry on.
    if (state != "readable" && state != "unreadable") throw DriveError("readable or unreadable");
    BootClock::SetUnreadable(state == "unreadable");
}

DRIVE_COMMAND(UntilScene, "until scene NAME", "waits for a scene; every 'until' fails after 120 s") {
    driver.Until([&] { return World::SceneName() == arguments.Word(0); }, "the scene");
}

DRIVE_COMMAND(UntilDialog, "until dialog NAME", "waits for a dialog of this class") {
    driver.Until([&] { return Sight::Dialog(arguments.Word(0)); }, "the dialog");
}

DRIVE_COMMAND(UntilText, "until text TEXT", "waits for a label that holds the text") {
    // Sight is asked anew at each call of the condition, so a label that appears during the wait
    // counts.
    driver.Until([&] { return Sight::ShowsText(arguments.Rest()); }, "the text");
}

DRIVE_COMMAND(UntilTappable, "until tappable NAME", "waits until 'tap NAME' would reach it") {
    driver.Until([&] { return Sight::PointOf(arguments.Rest()).has_value(); }, "the object");
}

DRIVE_COMMAND(UntilGone, "until gone NAME", "waits until nothing of this name or text is visible") {
    // This holds at once when the thing has not appeared yet, so a script that means "came and
    // went" must first wait for it to show.
    driver.Until([&] { return Sight::Named(arguments.Rest()).empty(); }, "it to go");
}

DRIVE_COMMAND(Absent, "absent NAME", "fails when something of this name or text is visible now") {
    // Looks once and does not wait, unlike "until gone".
    if (!Sight::Named(arguments.Rest()).empty()) throw DriveError("it is visible");
}

DRIVE_COMMAND(Restart, "restart", "closes the game and starts it again on the same save") { driver.Restart(); }

DRIVE_COMMAND(Announce, "announce TEXT", "expects an error with this text in the log") {
    driver.Announce(arguments.Rest());
}

}  // namespace keld
