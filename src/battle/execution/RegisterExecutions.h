#pragma once

namespace keld {

/// Tells the registries which execution runs which skill record. Calling it again changes nothing.
void RegisterExecutions();

}  // namespace keld
