// How the device hands the driver the pixels of a page: loaded from the art build, filled by the game, or of text.
#include "engine/platform/GraphicsDevice.h"

#include <SDL_opengl.h>

#include <algorithm>

#include "engine/core/Logging.h"
#include "engine/platform/StraightAlpha.h"
#include "engine/render/PageReader.h"

namespace keld {
namespace {

/// The rows of a page that are unpacked at a time.
constexpr int kStripRows = 32;
/// Prefers the larger mipmap, so that a picture is never enlarged by much.
constexpr float kMipmapBias = -0.4f;
/// Times an alpha, white of that alpha with the alpha multiplied in.
constexpr uint32_t kWhiteOfAlpha = 0x01010101;
/// Four channels of the pixels' own size and order (blue first in memory), as an unsized format asks for them.
constexpr GLint kInWindowOrder = GL_RGBA;

}  // namespace

GraphicsDevice::Resident GraphicsDevice::Load(const Texture& source) {
    const bool isReduced = mIsSmall && source.hasMipmaps && !source.file.empty();
    const int width = source.width / (isReduced ? 2 : 1), height = source.height / (isReduced ? 2 : 1);
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError("A texture of {} x {} cannot be made: {}", width, height, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, mBlend);
    if (HoldsCoverageAlone(source)) {
        StoreAsCoverage(texture, width, height);
    } else if (mIsOpenGl && !isReduced) {
        StoreInWindowOrder(texture, width, height);
    }
    const std::string file = isReduced ? ReducedPageFile(source.file, 1) : source.file;
    if (source.file.empty()) {
        UploadRows(texture, source, 0, source.height);
        return {texture, int64_t{width} * height};
    }
    bool isOpaque = true;
    if ((isReduced && mIsOpenGl && !UploadMipmap(texture, source)) ||
        !UploadFile(texture, file, width, height, isOpaque)) {
        LogError("{}: the page of pictures is missing or damaged", file);
        SDL_DestroyTexture(texture);
        return {};
    }
    return {texture, int64_t{width} * height, isOpaque};
}

bool GraphicsDevice::UploadFile(SDL_Texture* texture, const std::string& file, int width, int height, bool& isOpaque) {
    PageReader reader(file);
    if (reader.Width() != width || reader.Height() != height) return false;
    // One strip for the whole page: one as wide as a page is mapped singly, and so would be faulted in anew each time.
    std::vector<uint32_t> strip(static_cast<size_t>(width) * std::min(kStripRows, height));
    for (int top = 0; top < height; top += kStripRows) {
        const std::span<uint32_t> rows(strip.data(), static_cast<size_t>(width) * std::min(kStripRows, height - top));
        if (!reader.Read(rows)) return false;
        isOpaque = isOpaque && std::ranges::all_of(rows, [](uint32_t pixel) { return pixel >= kOpaqueAlpha; });
        Upload(texture, rows, width, top);
    }
    return true;
}

void GraphicsDevice::UploadRows(SDL_Texture* texture, const Texture& source, int top, int bottom) {
    const size_t width = source.width;
    if (source.coverage.empty()) {
        Upload(texture, std::span(source.bitmap.pixels).subspan(top * width, (bottom - top) * width), source.width,
               top);
        return;
    }
    if (HoldsCoverageAlone(source)) {
        UploadCoverage(texture, source, top, bottom);
        return;
    }
    std::vector<uint32_t> strip;
    for (int row = top; row < bottom; row += kStripRows) {
        const std::span<const uint8_t> alphas =
            std::span(source.coverage).subspan(row * width, (std::min(bottom, row + kStripRows) - row) * width);
        strip.assign(alphas.size(), 0);
        std::ranges::transform(alphas, strip.begin(), [](uint8_t alpha) { return alpha * kWhiteOfAlpha; });
        Upload(texture, strip, source.width, row);
    }
}

void GraphicsDevice::Upload(SDL_Texture* texture, std::span<const uint32_t> pixels, int width, int top) {
    if (pixels.empty()) return;
    const SDL_Rect rows{0, top, width, static_cast<int>(pixels.size()) / width};
    std::vector<uint32_t> straight;
    if (mNeedsStraightAlpha) pixels = straight = Straightened(pixels);
    SDL_UpdateTexture(texture, &rows, pixels.data(), width * sizeof(uint32_t));
}

// The renderer asks for eight bits of each channel in the driver's own order, and a software rasteriser picks red
// first, the reverse of the window's and of the pixels given: it then draws every pixel of the page through its slow
// general path, converting it. Asked for the pixels' own order, which sized formats do not name, it copies and blends
// them along a fast path of its own, in about half the time; its rounding moves a channel by a few levels of 255 at
// most.
void GraphicsDevice::StoreInWindowOrder(SDL_Texture* texture, int width, int height) {
    const auto setImage = reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"));
    if (!setImage || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    setImage(GL_TEXTURE_2D, 0, kInWindowOrder, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    SDL_GL_UnbindTexture(texture);
}

// Text is white of an alpha with the alpha multiplied in, so one byte of a pixel tells all four channels. Kept as
// intensity, which a texture read gives back in all four, a page of text takes the driver a quarter of the memory. A
// large window draws its text as fast so, as it reads fewer bytes; a small one draws it a little faster from four
// channels in the pixels' own order, and has memory to spare. The renderer of last resort, which blends straight
// alpha, needs the four channels apart; intensity is a format of the compatibility profile, which the renderer's
// context has.
GraphicsDevice::CoverageCalls GraphicsDevice::FindCoverageCalls() const {
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    if (!mIsOpenGl || mNeedsStraightAlpha || profile == SDL_GL_CONTEXT_PROFILE_CORE) return {};
    CoverageCalls calls{reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D")),
                        reinterpret_cast<decltype(&glTexSubImage2D)>(SDL_GL_GetProcAddress("glTexSubImage2D")),
                        reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"))};
    return calls.setImage && calls.setRows && calls.store ? calls : CoverageCalls{};
}

bool GraphicsDevice::HoldsCoverageAlone(const Texture& source) const {
    return mCoverageCalls.setImage && !mIsSmall && !source.coverage.empty();
}

void GraphicsDevice::StoreAsCoverage(SDL_Texture* texture, int width, int height) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    mCoverageCalls.setImage(GL_TEXTURE_2D, 0, GL_INTENSITY8, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(texture);
}

void GraphicsDevice::UploadCoverage(SDL_Texture* texture, const Texture& source, int top, int bottom) {
    if (top >= bottom || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    mCoverageCalls.store(GL_UNPACK_ALIGNMENT, 1);
    mCoverageCalls.store(GL_UNPACK_ROW_LENGTH, source.width);
    mCoverageCalls.setRows(GL_TEXTURE_2D, 0, 0, top, source.width, bottom - top, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                           source.coverage.data() + static_cast<size_t>(top) * source.width);
    SDL_GL_UnbindTexture(texture);
}

// The renderer has no mipmaps of its own, and without them outlines break up in small windows. The art build has made
// the smaller sizes, so that none need be computed here.
bool GraphicsDevice::UploadMipmap(SDL_Texture* texture, const Texture& source) {
    const auto setImage = reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto store = reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"));
    if (!setImage || !set || !store) return true;
    const std::optional<Bitmap> smaller = ReadBitmapFile(ReducedPageFile(source.file, kMipLevels));
    if (!smaller || smaller->width != source.width / 4 || smaller->height != source.height / 4) return false;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return true;
    const std::vector<uint32_t> pixels = mNeedsStraightAlpha ? Straightened(smaller->pixels) : smaller->pixels;
    store(GL_UNPACK_ALIGNMENT, sizeof(uint32_t));
    store(GL_UNPACK_ROW_LENGTH, smaller->width);
    setImage(GL_TEXTURE_2D, 1, kInWindowOrder, smaller->width, smaller->height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
             pixels.data());
    // The second size moves the texture into storage for both; the first, given again while still empty, follows it
    // there, so that the page is not held twice until it is first drawn, and is not copied across then.
    setImage(GL_TEXTURE_2D, 0, kInWindowOrder, source.width / 2, source.height / 2, 0, GL_BGRA,
             GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels - 1);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
    return true;
}

}  // namespace keld
