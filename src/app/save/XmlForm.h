#pragma once

#include <string>
#include <string_view>

#include "engine/core/Data.h"

/// Plain values as XML. Each entry of a map is an <item> with a <key> and a <value>; each of a list a <value>.
namespace keld::XmlForm {

std::string WriteXml(const Data& value);

/// Numbers and flags come back as texts, and an empty element as the empty text, which also reads as an empty list or
/// map. Throws `DataError`, also for a key that is given twice.
Data ReadXml(std::string_view xml, std::string_view file);

}  // namespace keld::XmlForm
