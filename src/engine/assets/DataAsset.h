#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Logging.h"

namespace keld {

/// Reads XML as data: attributes and child elements become members of a map, inner text a text. Throws `DataError`.
Data ParseXmlData(std::string_view xml, std::string_view file);
/// The same for the file at an asset path, laid over the asset that its root's `base` attribute names.
Data ReadAssetData(std::string_view path);

/// A fresh `T` from the data asset at `path`. Null, with an error in the log, when it is missing or broken.
template <class T>
std::shared_ptr<T> ReadDataAsset(std::string_view path) {
    std::shared_ptr<T> asset;
    Guarded("data asset", [&] { FromData(asset, ReadAssetData(path)); });
    return asset;
}

/// The cache's entry for this path and type.
std::shared_ptr<void>& CachedDataAsset(std::string_view path, const std::type_info& type);

/// Like `ReadDataAsset`, but everyone who asks for a path shares one object.
template <class T>
std::shared_ptr<T> LoadDataAsset(std::string_view path) {
    std::shared_ptr<void>& cached = CachedDataAsset(path, typeid(T));
    if (!cached) cached = ReadDataAsset<T>(path);
    return std::static_pointer_cast<T>(cached);
}

}  // namespace keld
