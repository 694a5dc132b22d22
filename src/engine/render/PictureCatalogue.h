#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace keld {

/// What a Picture points at.
struct PictureData {
    std::string path;
    Texture* page = nullptr;
    /// As fractions of the page, y down. The silhouette is empty for big pictures.
    Rect uv{};
    Rect silhouetteUv{};
    Vec2 size{};
    Vec2 pivot{};
    Borders borders{};
    /// Whether every pixel has full alpha, so that it hides what lies behind it.
    bool isOpaque = false;
    /// The shares of the picture's width and height, at each edge, that show nothing and may be left out when it is
    /// drawn whole: drawing the rest shows the same pixels.
    Borders clear{};
};

/// The index of the art build. It only ever grows and outlives every scene, because pictures point into it.
class PictureCatalogue {
public:
    /// The catalogue, which starts with the game's own art.
    static PictureCatalogue& Instance();

    /// Adds the output of an art build. A missing or damaged index is logged and gives false.
    bool AddFolder(const std::string& folder);

    /// By asset path without extension.
    const PictureData* Find(std::string_view path) const;
    std::vector<const PictureData*> InAtlas(std::string_view atlas) const;

private:
    bool ReadLine(const std::string& folder, const std::string& line);

    std::deque<Texture> mPages;
    std::map<std::string, PictureData, std::less<>> mPictures;
};

}  // namespace keld
