#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace keld::art {

/// A fault in the artwork; its text starts with "file:line: ".
struct ArtError : std::runtime_error {
    ArtError(const std::string& origin, const std::string& message) : std::runtime_error(origin + ": " + message) {}
};

/// One picture, ready to be rasterised.
struct SourcePicture {
    /// The asset path without extension.
    std::string path;
    /// "file:line" of its definition.
    std::string origin;
    /// A plain SVG document that needs no other file.
    std::string svg;
    /// In screen units.
    float width = 0, height = 0;
    int pixelWidth = 0, pixelHeight = 0;
    /// As fractions from the bottom left.
    float pivotX = 0.5f, pivotY = 0.5f;
    /// Left, top, right, bottom.
    std::array<float, 4> borders{};
};

struct Sources {
    /// In order of path.
    std::vector<SourcePicture> pictures;
    std::vector<std::string> errors;
};

/// Reads every SVG below a folder, expanding sheets, variants, classes and shared definitions.
/// `extraDefs` names a further definitions file, or is empty. A broken file is reported and left out.
Sources ReadSources(const std::string& folder, const std::string& extraDefs = {});

}  // namespace keld::art
