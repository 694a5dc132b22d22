#pragma once

#include <map>
#include <string>
#include <vector>

#include "Source.h"

namespace keld::art {

/// Pixels repeated around each picture, so that filtering never reaches a neighbour.
inline constexpr int kMargin = 4;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Placement {
    const SourcePicture* picture = nullptr;
    PixelRect colour{};
    /// A white copy at half size, for flashes and outlines; empty for big pictures.
    PixelRect silhouette{};
};

struct PageLayout {
    int width = 0, height = 0;
    /// Holds one big picture that is loaded only while it shows.
    bool isBackdrop = false;
    std::vector<Placement> placements;
};

/// Lays pictures out on pages, each atlas (the pictures that share their first two folders) on pages of its own, and
/// an atlas that fills more than half a page by its subfolders. The pictures named in `parts` (asset paths without
/// extension) are packed apart from the rest of their atlas, with those of the same part, and so are the parts of each
/// numbered variant ("car1_body", "car1_wheel"). A picture of 32,768 pixels or more has a page of its own.
std::vector<PageLayout> PackPages(const std::vector<SourcePicture>& pictures,
                                  const std::map<std::string, std::string>& parts = {});

}  // namespace keld::art
