/*
 * Wraps catalogue entries in pointer-sized handles and answers questions about them. Lookups strip
 * an optional ending and go to PictureCatalogue, whose entries the handles point into. The
 * accessors give neutral values for a null handle, so callers need not test for one first.
 */
#include "engine/render/Picture.h"

#include "engine/core/Logging.h"
#include "engine/render/PictureCatalogue.h"

namespace keld {
namespace {

std::string_view WithoutEnding(std::string_view text, std::string_view ending) {
    if (text.ends_with(ending)) text.remove_suffix(ending.size());
    return text;
}

}  // namespace

Picture Picture::Find(std::string_view path) {
    return Picture(PictureCatalogue::Instance().Find(WithoutEnding(path, ".png")));
}

Picture Picture::Load(std::string_view path) {
    const Picture picture = Find(path);
    if (!picture) LogError("Unknown picture \"{}\"", path);
    return picture;
}

std::vector<Picture> Picture::InAtlas(std::string_view atlas) {
    std::vector<Picture> pictures;
    for (const PictureData* data : PictureCatalogue::Instance().InAtlas(WithoutEnding(atlas, ".spriteatlas"))) {
        pictures.push_back(Picture(data));
    }
    return pictures;
}

Picture Picture::FindInAtlas(std::string_view atlas, std::string_view name) {
    // Pictures in different subfolders of an atlas can share a file name; the first in order of
    // path wins.
    for (Picture picture : InAtlas(atlas)) {
        if (picture.Name() == name) return picture;
    }
    return {};
}

const std::string& Picture::Path() const {
    // Path returns a reference, so a null picture needs a string that outlives the call.
    static const std::string kNone;
    return mData ? mData->path : kNone;
}

std::string Picture::Name() const {
    const std::string_view path = WithoutEnding(Path(), ".png");
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return std::string(path.substr(path.rfind('/') + 1));
}

Vec2 Picture::Size() const { return mData ? mData->size : Vec2{0, 0}; }

Vec2 Picture::Pivot() const { return mData ? mData->pivot : Vec2{0.5f, 0.5f}; }

Borders Picture::SliceBorders() const { return mData ? mData->borders : Borders{}; }

void Codec<Picture>::Read(Picture& value, const Data& data, ReadContext&) {
    const std::string path = data.IsNull() ? "" : data.AsText();
    // Null data and empty text both mean no picture; a path that is given but not found fails
    // below.
    value = path.empty() ? Picture() : Picture::Find(path);
    if (!value && !path.empty()) data.Fail("unknown picture \"" + path + "\"");
}

Data Codec<Picture>::Write(const Picture& value) { return Data::OfText(value.Path()); }

}  // namespace keld
