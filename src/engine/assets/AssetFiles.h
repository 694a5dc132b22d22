#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds the files behind asset paths. A path is relative to the asset folder and can never leave it. Its extension
/// tells the type: ".prefab", ".scene" and ".asset" are stored as ".xml", every other file under its own name.
namespace keld::AssetFiles {

/// False for an absolute path and for one that holds ".." as a step, a backslash or a null character.
bool IsSafePath(std::string_view path);
/// The path with the extension that its file has.
std::string StoredName(std::string_view path);
/// The file on disk, or nothing.
std::optional<std::string> Locate(std::string_view path);
bool Exists(std::string_view path);
/// The content, or nothing. Logs nothing: whether absence is an error is for the caller to say.
std::optional<std::string> ReadText(std::string_view path);
/// The stored paths of all files at any depth under `folder` ("" for all) that end in `suffix`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");
/// The asset paths that "Labels.xml" lists under `label`.
std::vector<std::string> WithLabel(std::string_view label);

}  // namespace keld::AssetFiles
