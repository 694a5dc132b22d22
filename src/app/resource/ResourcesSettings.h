#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace keld {

enum class ResourcesLabelType { None, Preload };
DESCRIBE_ENUM(ResourcesLabelType, None, Preload)

/// What the resource-folder mode preloads: assets/ResourcesSettingsObject.xml.
struct ResourcesSettings {
    /// Null, with an error in the log, when the asset is missing.
    static const ResourcesSettings* Instance();

    std::vector<std::string> GetPreloadList() const;
    void Describe(Fields& fields);

    OrderedMap<std::string, ResourcesLabelType> mResourcesList;
};

}  // namespace keld
