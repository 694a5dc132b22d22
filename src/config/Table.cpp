/*
 * Loads a table by its own name through StaticDataInterface, and logs what a getter missed.
 */
#include "config/Table.h"

#include "config/StaticDataInterface.h"
#include "engine/core/Logging.h"

namespace keld {

bool Table::Init() { return Load(StaticDataInterface::LoadCSV(mName)); }

void Table::ReportMissing(std::string_view what) const { LogError("table {} has no {}", mName, what); }

}  // namespace keld
