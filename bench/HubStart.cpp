/*
 * Runs two driver commands in order and turns a DriveError from either into a skip carrying its
 * message.
 */
#include "HubStart.h"

namespace keld {

bool EnterHub(Driver& driver, benchmark::State& state) {
    try {
        driver.Run("skip tutorial");
        driver.Run("until scene MainScene");
        return true;
    } catch (const DriveError& error) {
        state.SkipWithError(error.what());
        return false;
    }
}

}  // namespace keld
