#pragma once

namespace keld {

/// Brings the player model to life, once the app's services run and the tables are loaded: connects it to the layers
/// below, checks the daily store, loads and repairs the record, catches up with the time away and starts its clock.
void StartModel();

}  // namespace keld
