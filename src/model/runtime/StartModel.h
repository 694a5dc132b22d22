#pragma once

namespace keld {

/// Brings the player model to life, once the app's services run and the tables are loaded: connects it to the layers
/// below, loads and repairs the record, checks the daily store, catches up with the new day and the time away and
/// starts the record's clock.
void StartModel();

}  // namespace keld
