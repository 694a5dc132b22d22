#pragma once

#include <map>
#include <string>

namespace keld::art {

/// Of the pictures of props, by asset path without extension, the part of the props that shows them: those that the
/// brick props table names are shown in levels (on bricks, in drops and in the skill bar), those that only the table
/// of items names in the rewards and around the chapters. A level then loads neither the items' pictures nor those
/// that neither table names. Empty when the folder holds neither table. Throws ArtError, naming the file and line, when
/// a table lacks a column of pictures.
std::map<std::string, std::string> PropPictureParts(const std::string& assetFolder);

}  // namespace keld::art
