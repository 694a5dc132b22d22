#include "ArtBuild.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>

#include "Packing.h"
#include "Raster.h"
#include "engine/render/PageReader.h"

namespace keld::art {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPageExtension = ".page";
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kFullAlpha = 0xFF;

std::ostream& operator<<(std::ostream& out, const PixelRect& rect) {
    return out << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
}

/// A page is named after its content, so one that exists is up to date.
std::string PageName(const PageLayout& page) {
    std::ostringstream content;
    content << page.width << ' ' << page.height;
    for (const Placement& placement : page.placements) {
        content << RasterKey(*placement.picture) << placement.colour << ' ' << placement.silhouette;
    }
    return ContentHash(content.str()) + kPageExtension;
}

Bitmap Silhouette(const Bitmap& source, const PixelRect& size) {
    Bitmap silhouette(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, source.height - 1);
        for (int x = 0; x < size.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, source.width - 1);
            const uint32_t sum = (source.At(left, top) >> 24) + (source.At(right, top) >> 24) +
                                 (source.At(left, bottom) >> 24) + (source.At(right, bottom) >> 24);
            silhouette.At(x, y) = sum / 4 * 0x01010101u;
        }
    }
    return silhouette;
}

void CopyWithMargin(const Bitmap& source, const PixelRect& at, Bitmap& page) {
    for (int y = -kMargin; y < at.height + kMargin; ++y) {
        const int sourceY = std::clamp(y, 0, at.height - 1);
        for (int x = -kMargin; x < at.width + kMargin; ++x) {
            page.At(at.x + x, at.y + y) = source.At(std::clamp(x, 0, at.width - 1), sourceY);
        }
    }
}

Bitmap ComposePage(const PageLayout& layout, const std::string& cacheFolder) {
    Bitmap page(layout.width, layout.height);
    for (int y = 0; y < kWhiteSquare; ++y) std::fill_n(&page.At(0, y), kWhiteSquare, kWhite);
    for (const Placement& placement : layout.placements) {
        const Bitmap bitmap = RasteriseCached(*placement.picture, cacheFolder);
        CopyWithMargin(bitmap, placement.colour, page);
        if (placement.silhouette.width > 0) {
            CopyWithMargin(Silhouette(bitmap, placement.silhouette), placement.silhouette, page);
        }
    }
    return page;
}

/// What reading a picture's pixels back tells: whether all are opaque, and how many whole rows and columns at each edge
/// are wholly clear.
struct Coverage {
    bool isOpaque = true;
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The insets by which a picture may be drawn smaller, in pixels: each band left out keeps one clear pixel next to what
/// shows, so that every filtered read within the rest, and every read that the band itself made, is what it was. Only
/// pictures on a page of their own are trimmed. They are large, so it pays, and they are stored at one size only; a
/// smaller copy would need wider bands. A smaller quad also rounds its texture positions a little differently, which
/// on small pictures changed a few pixels by one step.
Coverage Insets(const Coverage& clear, const PixelRect& at, bool isBackdrop) {
    if (!isBackdrop || clear.left == at.width) return {clear.isOpaque};
    const auto inset = [](int run) { return std::max(0, run - 1); };
    return {clear.isOpaque, inset(clear.left), inset(clear.top), inset(clear.right), inset(clear.bottom)};
}

/// Each line is a kind, a name and numbers, separated by tabs; pictures lie on the page named before them. The last
/// numbers of a picture tell whether all its pixels are opaque, and its clear insets at the left, top, right and
/// bottom, in pixels.
void AppendToIndex(const PageLayout& page, const std::string& name, const std::vector<Coverage>& coverage,
                   std::ostream& index) {
    index << "page\t" << name << '\t' << page.width << ' ' << page.height << ' ' << !page.isBackdrop << '\n';
    for (size_t i = 0; i < page.placements.size(); ++i) {
        const SourcePicture& picture = *page.placements[i].picture;
        index << "picture\t" << picture.path << '\t' << page.placements[i].colour << ' '
              << page.placements[i].silhouette << ' ' << picture.width << ' ' << picture.height << ' ' << picture.pivotX
              << ' ' << picture.pivotY;
        for (float border : picture.borders) index << ' ' << border;
        const Coverage& at = coverage[i];
        index << ' ' << at.isOpaque << ' ' << at.left << ' ' << at.top << ' ' << at.right << ' ' << at.bottom << '\n';
    }
}

/// Gathers, row by row, what a picture's pixels cover: whether all are opaque, and the box of those that are not clear.
class RowCoverage {
public:
    void Add(std::span<const uint32_t> row, int y) {
        const auto isClear = [](uint32_t pixel) { return pixel == 0; };
        mIsOpaque = mIsOpaque && std::ranges::all_of(row, [](uint32_t pixel) { return pixel >> 24 == kFullAlpha; });
        const auto first = std::ranges::find_if_not(row, isClear);
        if (first == row.end()) return;
        const auto last = std::ranges::find_if_not(row.rbegin(), row.rend(), isClear).base();
        mLeft = std::min(mLeft, static_cast<int>(first - row.begin()));
        mRight = std::max(mRight, static_cast<int>(last - row.begin()) - 1);
        mTop = std::min(mTop, y);
        mBottom = std::max(mBottom, y);
    }

    /// The runs of wholly clear columns and rows at each edge of a picture of that size.
    Coverage Clear(const PixelRect& at) const {
        if (mBottom < 0) return {mIsOpaque, at.width, at.height, at.width, at.height};
        return {mIsOpaque, mLeft, mTop, at.width - 1 - mRight, at.height - 1 - mBottom};
    }

private:
    bool mIsOpaque = true;
    int mLeft = std::numeric_limits<int>::max(), mTop = std::numeric_limits<int>::max(), mRight = -1, mBottom = -1;
};

/// For each picture of a page, what its pixels cover. It is read back from the page file, so that a page of an earlier
/// build counts as it is. The margin copies the picture's edge, so it is like the edge.
std::vector<Coverage> CoverageOf(const PageLayout& page, const std::string& path) {
    std::vector<RowCoverage> found(page.placements.size());
    PageReader reader(path);
    if (reader.Width() != page.width || reader.Height() != page.height) throw std::runtime_error(path + ": damaged");
    std::vector<uint32_t> row(page.width);
    for (int y = 0; y < page.height; ++y) {
        if (!reader.Read(row)) throw std::runtime_error(path + ": damaged");
        for (size_t i = 0; i < page.placements.size(); ++i) {
            const PixelRect& at = page.placements[i].colour;
            if (y >= at.y && y < at.y + at.height) found[i].Add(std::span(row).subspan(at.x, at.width), y - at.y);
        }
    }
    std::vector<Coverage> coverage;
    for (size_t i = 0; i < found.size(); ++i) {
        const PixelRect& at = page.placements[i].colour;
        coverage.push_back(Insets(found[i].Clear(at), at, page.isBackdrop));
    }
    return coverage;
}

/// A shared page is also stored at smaller sizes, for small windows; a backdrop is always shown whole.
int ReducedLevels(const PageLayout& page) { return page.isBackdrop ? 0 : kMipLevels; }

void RemoveUnusedPages(const fs::path& folder, const std::set<std::string>& used) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (path.extension() == kPageExtension && !used.contains(path.filename().string())) fs::remove(path);
    }
}

}  // namespace

BuildResult BuildPages(const std::vector<SourcePicture>& pictures, const std::string& outputFolder,
                       const std::string& cacheFolder, const std::map<std::string, std::string>& parts) {
    fs::create_directories(outputFolder);
    fs::create_directories(cacheFolder);

    const std::vector<PageLayout> pages = PackPages(pictures, parts);
    std::vector<std::string> pageNames;
    std::set<std::string> names;
    std::vector<std::pair<const PageLayout*, std::string>> stalePages;
    std::vector<const SourcePicture*> needed;
    for (const PageLayout& page : pages) {
        const std::string name = PageName(page);
        pageNames.push_back(name);
        const std::string path = outputFolder + "/" + name;
        if (!names.insert(name).second) continue;
        bool isStale = !fs::exists(path);
        for (int level = 1; level <= ReducedLevels(page); ++level) {
            isStale |= !fs::exists(ReducedPageFile(path, level));
            names.insert(fs::path(ReducedPageFile(name, level)).filename().string());
        }
        if (!isStale) continue;
        stalePages.emplace_back(&page, path);
        for (const Placement& placement : page.placements) needed.push_back(placement.picture);
    }

    // Filling the cache first spreads the slow part over all cores even when only one page is stale.
    BuildResult result;
    result.errors = RunInParallel(needed.size(), [&](size_t i) { RasteriseCached(*needed[i], cacheFolder); });
    if (!result.errors.empty()) return result;
    result.errors = RunInParallel(stalePages.size(), [&](size_t i) {
        const auto& [layout, path] = stalePages[i];
        Bitmap page = ComposePage(*layout, cacheFolder);
        WriteFile(path, PackBitmap(page));
        for (int level = 1; level <= ReducedLevels(*layout); ++level) {
            page = Halved(page);
            WriteFile(ReducedPageFile(path, level), PackBitmap(page));
        }
    });
    if (!result.errors.empty()) return result;

    std::vector<std::vector<Coverage>> coverage(pages.size());
    result.errors = RunInParallel(
        pages.size(), [&](size_t i) { coverage[i] = CoverageOf(pages[i], outputFolder + "/" + pageNames[i]); });
    if (!result.errors.empty()) return result;

    std::ostringstream index;
    for (size_t i = 0; i < pages.size(); ++i) AppendToIndex(pages[i], pageNames[i], coverage[i], index);
    result.pagesWritten = static_cast<int>(stalePages.size());
    WriteFile(outputFolder + "/" + kArtIndexName, index.str());
    RemoveUnusedPages(outputFolder, names);
    return result;
}

}  // namespace keld::art
