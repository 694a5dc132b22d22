/*
 * Reads a folder of SVG files into a list of checked, measured pictures. The files are taken in
 * sorted order, and each is parsed together with the definitions files that apply to it. Every
 * picture element in it, or the whole file when it has none, is expanded once per variant, then
 * checked for name, size, pivot and borders. The results meet in a map by asset path, which finds
 * duplicates and gives the final order. A fault ends the work on its file only, and the reading
 * goes on with the next.
 */
#include "Source.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "Expansion.h"
#include "engine/render/PageFile.h"

namespace keld::art {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefsName = "_defs.svg";
constexpr int kLargestPicture = kLargestPage - 32;

/// The numbers of an attribute, which must be as many as one of `counts`; empty when the attribute is absent.
std::vector<float> Numbers(const Expansion& picture, const char* name, std::initializer_list<size_t> counts) {
    std::string text = picture.Setting(name);
    if (text.empty()) return {};
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number; stream >> number;) numbers.push_back(number);
    // The end of the text is reached only when all of it was numbers: "4 px" stops at the "p" and
    // is refused.
    if (!stream.eof() || std::find(counts.begin(), counts.end(), numbers.size()) == counts.end()) {
        throw ArtError(picture.Origin(), std::string("bad ") + name + " \"" + text + "\"");
    }
    return numbers;
}

void ReadBorders(const Expansion& expansion, SourcePicture& picture) {
    const std::vector<float> slice = Numbers(expansion, "data-slice", {1, 2, 4});
    if (slice.empty()) return;
    auto& borders = picture.borders;
    // One value serves all sides, and two repeat: "8 4" gives left 8, top 4, right 8, bottom 4.
    // The check below needs the picture's width and height to be set already.
    for (size_t side = 0; side < borders.size(); ++side) borders[side] = slice[side % slice.size()];
    if (*std::min_element(slice.begin(), slice.end()) < 0 || borders[0] + borders[2] > picture.width ||
        borders[1] + borders[3] > picture.height) {
        throw ArtError(picture.origin, "data-slice does not fit into the picture");
    }
}

SourcePicture MakePicture(Expansion expansion, const fs::path& folder, const std::string& name) {
    SourcePicture picture;
    picture.origin = expansion.Origin();
    // A name may climb within the root: "../icons/a" in "ui/menu" becomes "ui/icons/a". One that
    // climbs out of it still starts with ".." after this, and an absolute name replaces the
    // folder; both are refused below.
    picture.path = (folder / name).lexically_normal().generic_string();
    if (name.empty() || picture.path.starts_with("..") || picture.path.starts_with("/")) {
        throw ArtError(picture.origin, "bad picture name \"" + name + "\"");
    }

    const std::vector<float> box = Numbers(expansion, "viewBox", {4});
    if (box.empty() || box[2] <= 0 || box[3] <= 0) throw ArtError(picture.origin, "a viewBox with a size is needed");
    picture.width = box[2];
    picture.height = box[3];

    const std::vector<float> scales = Numbers(expansion, "data-scale", {1});
    const float scale = scales.empty() ? 1 : scales[0];
    if (scale <= 0 || std::max(box[2], box[3]) * scale > kLargestPicture) {
        throw ArtError(picture.origin,
                       "data-scale must give 1 to " + std::to_string(kLargestPicture) + " pixels a side");
    }
    // Rounded up, so that a part of a pixel still gets a whole one: 10.25 units at scale 2 take 21
    // pixels.
    picture.pixelWidth = static_cast<int>(std::ceil(box[2] * scale));
    picture.pixelHeight = static_cast<int>(std::ceil(box[3] * scale));

    if (const std::vector<float> pivot = Numbers(expansion, "data-pivot", {2}); !pivot.empty()) {
        // The pivot is given in viewBox coordinates, where y runs down, hence the flip: "25 10" in
        // the box "0 0 100 50" gives 0.25 and 0.8. Without the attribute the centre stays.
        picture.pivotX = (pivot[0] - box[0]) / box[2];
        picture.pivotY = 1 - (pivot[1] - box[1]) / box[3];
    }
    ReadBorders(expansion, picture);
    picture.svg = expansion.BuildDocument();
    return picture;
}

/// The variants in which a picture is made; one null node when it has none.
std::vector<pugi::xml_node> VariantsOf(pugi::xml_node picture) {
    // A picture's own variants come first. Those of its parent count only when its name has a "{";
    // otherwise it is made once.
    const bool usesSheetVariants = std::string_view(picture.attribute("name").value()).find('{') != std::string::npos;
    const pugi::xml_node owner = !picture.child("variant") && usesSheetVariants ? picture.parent() : picture;
    std::vector<pugi::xml_node> variants;
    for (pugi::xml_node variant : owner.children("variant")) variants.push_back(variant);
    if (variants.empty()) variants.emplace_back();
    return variants;
}

class SourceReader {
public:
    SourceReader(fs::path root, fs::path extraDefs) : mRoot(std::move(root)), mExtraDefs(std::move(extraDefs)) {}

    std::vector<SourcePicture> Read(const fs::path& file) {
        const SvgFile svg(file.string());
        const fs::path folder = file.lexically_relative(mRoot).parent_path();
        const std::vector<const SvgFile*> scope = ScopeOf(svg, folder);

        std::vector<pugi::xml_node> nodes;
        for (pugi::xml_node node : svg.Root().children("picture")) nodes.push_back(node);
        if (nodes.empty()) nodes.push_back(svg.Root());

        std::vector<SourcePicture> pictures;
        for (pugi::xml_node node : nodes) {
            for (pugi::xml_node variant : VariantsOf(node)) {
                const Expansion expansion(scope, node, variant);
                std::string name = expansion.Name();
                // Only a picture that is a whole file can borrow the file's name; a nameless one
                // inside a sheet is refused by MakePicture.
                if (name.empty() && node == svg.Root()) name = file.stem().string();
                pictures.push_back(MakePicture(expansion, folder, name));
            }
        }
        return pictures;
    }

private:
    /// The file itself, then the definitions files from its folder outwards.
    std::vector<const SvgFile*> ScopeOf(const SvgFile& svg, fs::path folder) {
        std::vector<const SvgFile*> scope{&svg};
        for (;; folder = folder.parent_path()) {
            if (const fs::path defs = mRoot / folder / kDefsName; fs::exists(defs)) scope.push_back(Defs(defs));
            // Tested after the lookup, so that the root folder's own definitions are included:
            // "ui/menu" looks there, then in "ui", then in the root.
            if (folder.empty()) break;
        }
        if (!mExtraDefs.empty()) scope.push_back(Defs(mExtraDefs));
        return scope;
    }

    const SvgFile* Defs(const fs::path& path) {
        // Each definitions file is parsed once and kept as long as the reader, so the pointers in
        // a scope stay valid. When parsing throws, the empty entry remains and the next request
        // tries again, failing anew.
        std::unique_ptr<SvgFile>& file = mDefs[path];
        if (!file) file = std::make_unique<SvgFile>(path.string());
        return file.get();
    }

    fs::path mRoot;
    fs::path mExtraDefs;
    std::map<fs::path, std::unique_ptr<SvgFile>> mDefs;
};

std::vector<fs::path> SvgFilesBelow(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg" && entry.path().filename() != kDefsName) files.push_back(entry.path());
    }
    // The directory iterator promises no order. Sorting makes the same one of two duplicates come
    // first in every run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

Sources ReadSources(const std::string& folder, const std::string& extraDefs) {
    Sources sources;
    SourceReader reader(folder, extraDefs);
    std::map<std::string, SourcePicture> byPath;
    for (const fs::path& file : SvgFilesBelow(folder)) {
        try {
            for (const SourcePicture& picture : reader.Read(file)) {
                const auto [first, isNew] = byPath.emplace(picture.path, picture);
                if (!isNew)
                    throw ArtError(picture.origin, picture.path + " is already made at " + first->second.origin);
            }
        } catch (const ArtError& error) {
            // A fault in a definitions file comes up once for every picture below it.
            if (sources.errors.empty() || sources.errors.back() != error.what()) sources.errors.push_back(error.what());
        }
    }
    for (auto& [path, picture] : byPath) sources.pictures.push_back(std::move(picture));
    return sources;
}

}  // namespace keld::art
