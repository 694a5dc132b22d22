#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Source.h"
#include "engine/render/PageFile.h"

namespace keld::art {

/// A short name that changes whenever the text does.
std::string ContentHash(const std::string& text);
/// Stands for a picture's pixels.
std::string RasterKey(const SourcePicture& picture);

/// Draws a picture; throws ArtError when the rasteriser refuses it.
Bitmap Rasterise(const SourcePicture& picture);
/// As Rasterise, but through a cache folder that several builds may use at once.
Bitmap RasteriseCached(const SourcePicture& picture, const std::string& cacheFolder);

/// Replaces a file in one step, so that no reader sees half of it.
void WriteFile(const std::string& path, const std::string& content);

/// Runs job(0) to job(count - 1) on all cores, and gives the texts of the exceptions that they threw.
std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace keld::art
