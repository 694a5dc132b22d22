#include "engine/platform/GraphicsDevice.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/PageReader.h"
#include "engine/render/Screen.h"

namespace keld {
namespace {

/// Idle pages are dropped, the longest idle first, while all together hold more pixels than this.
constexpr int64_t kPixelBudget = 14'000'000;
/// In seconds. A page of effects is often unused for a moment, and loading it again would cost a frame.
constexpr double kIdleTime = 15;
/// The pixels for each unit of the screen up to which a window counts as small.
constexpr float kSmallWindowScale = 0.62f;
/// The rows of a page that are unpacked at a time.
constexpr int kStripRows = 32;
/// In bytes. A software driver keeps its textures on the heap, which gives back only what it has mapped singly.
constexpr int kSmallestMappedBlock = 1 << 20;
/// Prefers the larger mipmap, so that a picture is never enlarged by much.
constexpr float kMipmapBias = -0.4f;
constexpr SDL_Color kBarColor{0x16, 0x0E, 0x22, 0xFF};

Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); }

/// Light that would have been added is blended in instead.
SDL_Color Straightened(SDL_Color color) {
    const Uint8 alpha = std::max({color.r, color.g, color.b, color.a});
    const auto divide = [alpha](Uint8 channel) { return static_cast<Uint8>(alpha ? channel * 255 / alpha : 0); };
    return {divide(color.r), divide(color.g), divide(color.b), alpha};
}

uint32_t Straightened(uint32_t pixel) {
    const SDL_Color color =
        Straightened(SDL_Color{Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)});
    return uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

}  // namespace

GraphicsDevice::GraphicsDevice(SDL_Window* window, bool vsync)
    : mBlend(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    mRenderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!mRenderer) throw std::runtime_error(std::string("Nothing can draw into the window: ") + SDL_GetError());

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(mRenderer, &info);
    mIsOpenGl = std::string_view(info.name) == "opengl";
    mNeedsStraightAlpha = SDL_SetRenderDrawBlendMode(mRenderer, mBlend) != 0;
    if (mNeedsStraightAlpha) SDL_SetRenderDrawBlendMode(mRenderer, mBlend = SDL_BLENDMODE_BLEND);
}

GraphicsDevice::~GraphicsDevice() { SDL_DestroyRenderer(mRenderer); }

SDL_Point GraphicsDevice::OutputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(mRenderer, &size.x, &size.y);
    return size;
}

Rect GraphicsDevice::Viewport() const {
    const SDL_Point size = OutputSize();
    return Letterbox(size.x, size.y);
}

void GraphicsDevice::Draw(const DrawList& list, Color background) {
    const Rect viewport = Viewport();
    const bool isSmall = viewport.height <= kSmallWindowScale * Screen::kHeight;
    if (std::exchange(mIsSmall, isSmall) != isSmall) DropAllTextures();
    SDL_SetRenderDrawColor(mRenderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(mRenderer);
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(batch, viewport);
    DrawBars(viewport);
    DropIdleTextures();
}

void GraphicsDevice::DrawBatch(const DrawList::Batch& batch, const Rect& viewport) {
    SDL_Texture* texture = batch.texture ? Prepare(*batch.texture) : nullptr;
    if (batch.texture && !texture) return;
    const Vec2 scale{viewport.width / Screen::kWidth, viewport.height / Screen::kHeight};
    mVertices.clear();
    for (const DrawList::Vertex& vertex : batch.vertices) {
        const SDL_Color color{vertex.r, vertex.g, vertex.b, vertex.a};
        mVertices.push_back({{viewport.x + vertex.x * scale.x, viewport.y + viewport.height - vertex.y * scale.y},
                             mNeedsStraightAlpha ? Straightened(color) : color,
                             {Clamp01(vertex.u), Clamp01(vertex.v)}});
    }
    SDL_RenderGeometry(mRenderer, texture, mVertices.data(), static_cast<int>(mVertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
}

void GraphicsDevice::DrawBars(const Rect& viewport) {
    const SDL_Point size = OutputSize();
    const Vec2 whole(size.x, size.y), end = viewport.Max();
    const SDL_FRect bars[] = {{0, 0, viewport.x, whole.y},
                              {end.x, 0, whole.x - end.x, whole.y},
                              {0, 0, whole.x, viewport.y},
                              {0, end.y, whole.x, whole.y - end.y}};
    SDL_SetRenderDrawColor(mRenderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    for (const SDL_FRect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRectF(mRenderer, &bar);
    }
}

Bitmap GraphicsDevice::ReadPixels() {
    const SDL_Point size = OutputSize();
    Bitmap bitmap(size.x, size.y);
    SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), size.x * sizeof(uint32_t));
    for (uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
    return bitmap;
}

SDL_Texture* GraphicsDevice::Prepare(Texture& source) {
    const auto [entry, isNew] = mTextures.try_emplace(&source);
    Resident& resident = entry->second;
    if (isNew) {
        resident = Load(source);
    } else if (resident.texture && source.dirtyBottom > source.dirtyTop) {
        const int first = source.dirtyTop * source.width, end = source.dirtyBottom * source.width;
        Upload(resident.texture, std::span(source.bitmap.pixels).subspan(first, end - first), source.width,
               source.dirtyTop);
    }
    source.dirtyTop = source.dirtyBottom = 0;
    resident.lastUsed = Time::UnscaledNow();
    return resident.texture;
}

GraphicsDevice::Resident GraphicsDevice::Load(const Texture& source) {
    const bool isHalved = mIsSmall && source.hasMipmaps && !source.file.empty();
    const int width = source.width / (isHalved ? 2 : 1), height = source.height / (isHalved ? 2 : 1);
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError("A texture of {} x {} cannot be made: {}", width, height, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, mBlend);
    if (source.file.empty()) {
        Upload(texture, source.bitmap.pixels, source.bitmap.width, 0);
    } else if (!UploadFile(texture, source, isHalved)) {
        LogError("{}: the page of pictures is missing or damaged", source.file);
        SDL_DestroyTexture(texture);
        return {};
    }
    if (isHalved && mIsOpenGl) MakeMipmaps(texture);
    return {texture, int64_t{width} * height};
}

bool GraphicsDevice::UploadFile(SDL_Texture* texture, const Texture& source, bool isHalved) {
    PageReader reader(source.file);
    if (reader.Width() != source.width || reader.Height() != source.height) return false;
    for (int top = 0; top < source.height; top += kStripRows) {
        Bitmap strip(source.width, std::min(kStripRows, source.height - top));
        if (!reader.Read(strip.pixels)) return false;
        if (isHalved) strip = Halved(strip);
        Upload(texture, strip.pixels, strip.width, isHalved ? top / 2 : top);
    }
    return true;
}

void GraphicsDevice::Upload(SDL_Texture* texture, std::span<const uint32_t> pixels, int width, int top) {
    if (pixels.empty()) return;
    const SDL_Rect rows{0, top, width, static_cast<int>(pixels.size()) / width};
    std::vector<uint32_t> straight;
    if (mNeedsStraightAlpha) {
        for (uint32_t pixel : pixels) straight.push_back(Straightened(pixel));
        pixels = straight;
    }
    SDL_UpdateTexture(texture, &rows, pixels.data(), width * sizeof(uint32_t));
}

// The renderer has no mipmaps of its own, and without them outlines break up in small windows.
void GraphicsDevice::MakeMipmaps(SDL_Texture* texture) {
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    if (!generate || !set || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels - 1);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

void GraphicsDevice::DropIdleTextures() {
    int64_t pixels = 0;
    for (const auto& entry : mTextures) pixels += entry.second.pixels;
    while (pixels > kPixelBudget) {
        const auto idlest =
            std::ranges::min_element(mTextures, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (Time::UnscaledNow() - idlest->second.lastUsed < kIdleTime) return;
        pixels -= idlest->second.pixels;
        if (idlest->second.texture) SDL_DestroyTexture(idlest->second.texture);
        mTextures.erase(idlest);
    }
}

void GraphicsDevice::DropAllTextures() {
    for (const auto& [source, resident] : std::exchange(mTextures, {})) {
        if (resident.texture) SDL_DestroyTexture(resident.texture);
    }
}

}  // namespace keld
