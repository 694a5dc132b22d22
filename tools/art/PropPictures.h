#pragma once

#include <map>
#include <string>

namespace keld::art {

/// Of the pictures of props, by asset path without extension, the part of the props that shows them: those that the
/// brick props table names are shown in levels (on bricks, in drops and in the skill bar), those of the items that
/// the chapters' reward tables name at a chapter's end, and those of the other items around the chapters. A level then
/// loads none of the items' pictures nor those that neither table names, and a chapter's end not the hub's items.
/// Empty when the folder holds neither table. Throws ArtError, naming the file and line, when a table lacks a column of
/// pictures or of ids.
std::map<std::string, std::string> PropPictureParts(const std::string& assetFolder);

}  // namespace keld::art
