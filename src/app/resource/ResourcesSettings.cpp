/*
 * Reads the settings asset that labels resource paths, and picks from it those to preload.
 */
#include "app/resource/ResourcesSettings.h"

#include "engine/assets/DataAsset.h"

namespace keld {

const ResourcesSettings* ResourcesSettings::Instance() {
    const auto settings = LoadDataAsset<ResourcesSettings>("ResourcesSettingsObject.asset");
    if (!settings) LogError("Resources设置文件不存在");
    return settings.get();
}

std::vector<std::string> ResourcesSettings::GetPreloadList() const {
    std::vector<std::string> paths;
    // Paths come out in the order of the map; those labelled `None` are passed over.
    for (const auto& [path, label] : mResourcesList) {
        if (label == ResourcesLabelType::Preload) paths.push_back(path);
    }
    return paths;
}

void ResourcesSettings::Describe(Fields& fields) { FIELD(mResourcesList); }

}  // namespace keld
