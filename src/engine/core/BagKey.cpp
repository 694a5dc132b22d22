/*
 * Logs a mistyped bag entry by its key, outside the template header.
 */
#include "engine/core/BagKey.h"

#include "engine/core/Logging.h"

namespace keld {

void ReportMistypedEntry(std::string_view key) { LogError("The parameter \"{}\" holds a value of another type", key); }

}  // namespace keld
