#pragma once

#include "engine/assets/XmlElement.h"

namespace keld {

/// Works parts, includes, repeats, conditions and styles into a template's root, leaving plain elements only.
/// Throws `DataError`.
XmlElement ExpandTemplate(XmlElement root);

}  // namespace keld
