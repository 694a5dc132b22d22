/*
 * Reads a shipped JSON file by its bare name; a read without a result still reaches the parser.
 */
#include "model/rules/common/JsonAssets.h"

#include <fmt/format.h>

#include "engine/assets/AssetFiles.h"

namespace keld::GameFunction {

Data GetJsonObject(const std::string& name) {
    const std::string path = fmt::format("StreamingAssets/{0}.json", name);
    return ParseJson(AssetFiles::ReadText(path).value_or(""), path);
}

}  // namespace keld::GameFunction
