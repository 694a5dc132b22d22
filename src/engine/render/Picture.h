#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace keld {

struct PictureData;

/// The margins of a picture that keep their size when it is drawn sliced, in screen units.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// A handle to one picture of the art build: the size of a pointer, valid for the whole run, and null by default.
/// It needs no window; pixels are loaded only when the picture is first shown.
class Picture {
public:
    Picture() = default;

    /// The picture "A/B.png" (built from A/B.svg; the extension may be left out), or a null one. Logs nothing.
    static Picture Find(std::string_view path);
    /// As Find, but an unknown path is logged as an error.
    static Picture Load(std::string_view path);
    /// Every picture of an atlas, in order of path. An atlas is named by the first two folders of its pictures,
    /// in lower case: "Dialog/Shop/Image/a.png" lies in "dialog_shop". A ".spriteatlas" ending is ignored.
    static std::vector<Picture> InAtlas(std::string_view atlas);
    /// The picture of an atlas whose file name, without extension, is `name`; null when there is none.
    static Picture FindInAtlas(std::string_view atlas, std::string_view name);

    explicit operator bool() const { return mData != nullptr; }
    bool operator==(const Picture&) const = default;

    /// "A/B.png"; empty for a null picture.
    const std::string& Path() const;
    /// The file name without folders and extension.
    std::string Name() const;
    /// In screen units; zero for a null picture.
    Vec2 Size() const;
    /// The point that sits on a sprite's position: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 Pivot() const;
    Borders SliceBorders() const;

    /// Where the pixels are; for the drawing code.
    const PictureData* Data() const { return mData; }

private:
    explicit Picture(const PictureData* data) : mData(data) {}

    const PictureData* mData = nullptr;
};

/// A picture field is its asset path, or empty; an unknown one is an error.
DECLARE_CODEC(Picture);

}  // namespace keld
