#include "Packing.h"

#include <algorithm>
#include <map>
#include <regex>
#include <utility>

#include "engine/render/PageFile.h"

namespace keld::art {
namespace {

constexpr int kPageSide = 2048;
constexpr int kBackdropArea = 640 * 640;
/// A picture of at least this many pixels is packed on a page of its own, which a screen loads only while it shows
/// the picture: on a shared page it cost every screen that showed one of its neighbours the most. A fight drew a
/// tenth of the shared pages that it held, most of the rest being other skills' effects, other cars and other
/// dialogs' cards.
constexpr int kOwnPageArea = 128 * 256;
constexpr int kSilhouetteArea = 512 * 512;
constexpr int kAlignment = 1 << kMipLevels;
/// The shelf widths tried for a group that fits on one page.
constexpr int kNarrowestShelf = 256, kShelfStep = 16;

using Group = std::vector<const SourcePicture*>;

int Padded(int pixels) { return (pixels + kAlignment - 1) / kAlignment * kAlignment + 2 * kMargin; }
int Half(int pixels) { return (pixels + 1) / 2; }
bool HasSilhouette(const SourcePicture& picture) { return picture.pixelWidth * picture.pixelHeight <= kSilhouetteArea; }

bool IsBackdrop(const SourcePicture& picture) {
    return picture.pixelWidth * picture.pixelHeight > kBackdropArea ||
           Padded(std::max(picture.pixelWidth, picture.pixelHeight)) > kPageSide - kWhiteSquare;
}

/// Fills a page with rows, each as high as the first thing put on it.
class Shelves {
public:
    explicit Shelves(int width) : mWidth(width) {}

    /// Finds room for the rectangle's size and sets its position.
    bool Place(PixelRect& rect) {
        const int width = Padded(rect.width), height = Padded(rect.height);
        Shelf* best = nullptr;
        for (Shelf& shelf : mShelves) {
            const bool fits = shelf.height >= height && shelf.used + width <= mWidth;
            if (fits && (!best || shelf.height < best->height)) best = &shelf;
        }
        const bool canOpen = Height() + height <= kPageSide;
        if (canOpen && (!best || 2 * height < best->height + 2 * kMargin)) {
            mShelves.push_back({Height(), height, 0});
            best = &mShelves.back();
        }
        if (!best) return false;
        rect.x = best->used + kMargin;
        rect.y = best->top + kMargin;
        best->used += width;
        return true;
    }

    int Height() const { return mShelves.back().top + mShelves.back().height; }
    int UsedWidth() const { return std::ranges::max(mShelves, {}, &Shelf::used).used; }

private:
    struct Shelf {
        int top, height, used;
    };

    int mWidth;
    std::vector<Shelf> mShelves{{0, kWhiteSquare, kWhiteSquare}};
};

/// Makes one page of shelves of that width, and leaves in `waiting` the pictures that did not fit.
PageLayout FillPage(Group& waiting, int width = kPageSide) {
    PageLayout page;
    Shelves shelves(width);
    Group left;
    for (const SourcePicture* picture : waiting) {
        Placement placement{picture, {0, 0, picture->pixelWidth, picture->pixelHeight}};
        Shelves trial = shelves;
        bool fits = trial.Place(placement.colour);
        if (fits && HasSilhouette(*picture)) {
            placement.silhouette = {0, 0, Half(picture->pixelWidth), Half(picture->pixelHeight)};
            fits = trial.Place(placement.silhouette);
        }
        if (fits) {
            shelves = std::move(trial);
            page.placements.push_back(placement);
        } else {
            left.push_back(picture);
        }
    }
    waiting = std::move(left);
    page.width = shelves.UsedWidth();
    page.height = shelves.Height();
    return page;
}

int64_t Area(const PageLayout& page) { return int64_t{page.width} * page.height; }

/// Of the narrower shelves that hold the whole group on one page, the page of the fewest pixels: on shelves as wide as
/// a page, a few tall pictures leave most of a shelf empty.
PageLayout SmallestPage(const Group& group, PageLayout page) {
    for (int width = kNarrowestShelf; width < page.width; width += kShelfStep) {
        Group waiting = group;
        PageLayout narrower = FillPage(waiting, width);
        if (waiting.empty() && Area(narrower) < Area(page)) page = std::move(narrower);
    }
    return page;
}

void PackGroup(Group group, std::vector<PageLayout>& pages) {
    std::ranges::stable_sort(group, std::greater(), &SourcePicture::pixelHeight);
    const Group all = group;
    PageLayout first = FillPage(group);
    pages.push_back(group.empty() ? SmallestPage(all, std::move(first)) : std::move(first));
    while (!group.empty()) pages.push_back(FillPage(group));
}

/// Packs the group's big pictures each on a page of its own and the rest together.
void PackApart(const Group& group, std::vector<PageLayout>& pages) {
    Group rest;
    for (const SourcePicture* picture : group) {
        if (picture->pixelWidth * picture->pixelHeight >= kOwnPageArea) {
            PackGroup({picture}, pages);
        } else {
            rest.push_back(picture);
        }
    }
    if (!rest.empty()) PackGroup(std::move(rest), pages);
}

PageLayout BackdropPage(const SourcePicture& picture) {
    const PixelRect rect{kMargin, kWhiteSquare + kMargin, picture.pixelWidth, picture.pixelHeight};
    return {Padded(rect.width), kWhiteSquare + Padded(rect.height), true, {{&picture, rect}}};
}

/// The first `depth` folders of the picture's path, or all of them where it has fewer.
std::string Folders(const SourcePicture& picture, int depth) {
    const std::string folder = picture.path.substr(0, picture.path.rfind('/') + 1);
    size_t end = 0;
    for (int i = 0; i < depth && end < folder.size(); ++i) end = folder.find('/', end) + 1;
    return folder.substr(0, end - 1);
}

/// The variant that a picture named as one of several numbered variants' parts belongs to, after a space ("car1" for
/// "car1_body"), or nothing.
std::string VariantOf(const SourcePicture& picture) {
    static const std::regex kVariantPart("([A-Za-z]+[0-9]+)_[^/]+");
    const std::string name = picture.path.substr(picture.path.rfind('/') + 1);
    std::smatch match;
    return std::regex_match(name, match, kVariantPart) ? " " + match[1].str() : "";
}

/// An atlas that fills more than half a page is packed by its subfolders, each on pages of its own, so that a screen
/// that shows a wall's bricks does not load the shop's icons beside them, nor a fight every enemy's pictures.
void PackAtlas(const Group& atlas, std::vector<PageLayout>& pages) {
    std::vector<PageLayout> whole;
    PackGroup(atlas, whole);
    int64_t area = 0;
    for (const PageLayout& page : whole) area += Area(page);
    if (whole.size() == 1 && 2 * area <= int64_t{kPageSide} * kPageSide) return PackApart(atlas, pages);
    std::map<std::string, Group> parts;
    for (const SourcePicture* picture : atlas) parts[Folders(*picture, 3)].push_back(picture);
    for (const auto& [name, part] : parts) PackApart(part, pages);
}

}  // namespace

// An atlas has pages of its own: a screen that shows one picture of an atlas loads only that atlas's pages, not
// those of others that happen to share them.
std::vector<PageLayout> PackPages(const std::vector<SourcePicture>& pictures,
                                  const std::map<std::string, std::string>& parts) {
    std::vector<PageLayout> pages;
    std::map<std::string, Group> atlases;
    for (const SourcePicture& picture : pictures) {
        if (IsBackdrop(picture)) {
            pages.push_back(BackdropPage(picture));
            continue;
        }
        const auto part = parts.find(picture.path);
        atlases[Folders(picture, 2) + (part == parts.end() ? "" : " " + part->second) + VariantOf(picture)].push_back(
            &picture);
    }
    for (const auto& [name, atlas] : atlases) PackAtlas(atlas, pages);
    return pages;
}

}  // namespace keld::art
