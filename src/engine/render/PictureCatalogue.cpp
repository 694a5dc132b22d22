/*
 * Reads the tab-separated index of an art build and keeps its pages and pictures for lookup by
 * path. Lines depend on their order: a picture belongs to the page line read last before it. Pages
 * sit in a deque and pictures in a map because both keep the addresses of their elements while
 * growing, and PictureData and Picture hold such addresses.
 */
#include "engine/render/PictureCatalogue.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Folders.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

Rect ReadUv(std::istream& in, const Texture& page) {
    float x = 0, y = 0, width = 0, height = 0;
    in >> x >> y >> width >> height;
    // The index gives pixels; dividing by the page's sides, which ReadLine has checked to be above
    // zero, gives fractions.
    return {x / page.width, y / page.height, width / page.width, height / page.height};
}

bool LiesInAtlas(std::string_view path, std::string_view atlas) {
    const size_t firstSlash = path.find('/');
    // The second slash must stand where the atlas name ends: for "Dialog/Shop/Image/a" that is 11,
    // the length of "dialog_shop". This also keeps std::equal within the path. Only the path is
    // lowered, so `atlas` must already be in lower case.
    if (firstSlash == std::string_view::npos || path.find('/', firstSlash + 1) != atlas.size()) return false;
    return std::equal(atlas.begin(), atlas.end(), path.begin(), [](unsigned char wanted, unsigned char found) {
        return wanted == (found == '/' ? '_' : std::tolower(found));
    });
}

/// The insets are in pixels of the page; the picture keeps them as shares of itself. They must leave some of it.
bool ReadClearBands(std::istream& in, const Texture& page, PictureData& picture) {
    int left = 0, top = 0, right = 0, bottom = 0;
    in >> left >> top >> right >> bottom;
    // Rounding recovers whole pixels from the fractions, whose product may be slightly off.
    const float width = std::round(picture.uv.width * page.width), height = std::round(picture.uv.height * page.height);
    // The strict comparison leaves at least one pixel and rules out a zero divisor below. For a
    // width of 64, a left inset of 8 becomes 0.125.
    const bool fits = std::min({left, top, right, bottom}) >= 0 && left + right < width && top + bottom < height;
    if (!in || !fits) return false;
    picture.clear = {left / width, top / height, right / width, bottom / height};
    return true;
}

}  // namespace

PictureCatalogue& PictureCatalogue::Instance() {
    static PictureCatalogue catalogue;
    // A second static makes the load happen once, after the catalogue exists. A failed load is not
    // tried again, and the catalogue still serves what it has.
    [[maybe_unused]] static const bool loaded = catalogue.AddFolder(Folders::BuiltAssets() + "/art");
    return catalogue;
}

bool PictureCatalogue::AddFolder(const std::string& folder) {
    const std::string path = folder + "/" + kArtIndexName;
    std::ifstream index(path);
    if (!index) {
        LogError("{}: the list of pictures is missing", path);
        return false;
    }
    int lineNumber = 0;
    for (std::string line; std::getline(index, line);) {
        ++lineNumber;
        if (ReadLine(folder, line)) continue;
        LogError("{}:{}: the list of pictures is damaged", path, lineNumber);
        // Entries from the lines before the damaged one stay in the catalogue.
        return false;
    }
    return true;
}

bool PictureCatalogue::ReadLine(const std::string& folder, const std::string& line) {
    std::istringstream in(line);
    std::string kind, name;
    std::getline(in, kind, '\t');
    std::getline(in, name, '\t');
    if (kind == "page") {
        Texture& page = mPages.emplace_back();
        page.file = folder + "/" + name;
        return in >> page.width >> page.height >> page.hasMipmaps && page.width > 0 && page.height > 0;
    }
    if (kind != "picture" || mPages.empty()) return false;

    PictureData picture{name + ".png", &mPages.back()};
    picture.uv = ReadUv(in, *picture.page);
    picture.silhouetteUv = ReadUv(in, *picture.page);
    in >> picture.size.x >> picture.size.y >> picture.pivot.x >> picture.pivot.y;
    in >> picture.borders.left >> picture.borders.top >> picture.borders.right >> picture.borders.bottom;
    in >> picture.isOpaque;
    // A stream that failed stays failed, so the test of `in` in there covers all the numbers read
    // above too.
    if (!ReadClearBands(in, *picture.page, picture)) return false;
    // emplace leaves an existing entry alone: for a path listed twice the first picture stays, and
    // handles to it remain valid.
    mPictures.emplace(std::move(name), std::move(picture));
    return true;
}

const PictureData* PictureCatalogue::Find(std::string_view path) const {
    const auto found = mPictures.find(path);
    return found == mPictures.end() ? nullptr : &found->second;
}

std::vector<const PictureData*> PictureCatalogue::InAtlas(std::string_view atlas) const {
    std::vector<const PictureData*> found;
    for (const auto& [path, picture] : mPictures) {
        if (LiesInAtlas(path, atlas)) found.push_back(&picture);
    }
    return found;
}

}  // namespace keld
