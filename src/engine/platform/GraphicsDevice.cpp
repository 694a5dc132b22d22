#include "engine/platform/GraphicsDevice.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/platform/Occlusion.h"
#include "engine/platform/StraightAlpha.h"
#include "engine/platform/Window.h"
#include "engine/render/PageFile.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

/// Idle pages are dropped, the longest idle first, while all together hold more pixels than this. A small window
/// holds its shared pages at a quarter of their pixels, and so a quarter of the budget.
constexpr int64_t kPixelBudget = 14'000'000;
constexpr int64_t kSmallWindowPixelBudget = kPixelBudget / 4;
/// In seconds. A page of effects is often unused for a moment, and loading it again would cost a frame.
constexpr double kIdleTime = 15;
/// In seconds. A new scene shows what it holds in its first moments, and only then are the last scene's pages idle.
constexpr double kSceneSettling = 1;
/// The pixels for each unit of the screen up to which a window counts as small.
constexpr float kSmallWindowScale = 0.62f;
/// In bytes. A software driver keeps its textures on the heap, which gives back only what it has mapped singly. The
/// page of a big picture is larger than this; left in the heap, such pages kept it fragmented once they were dropped
/// (9 MB at the peak of ten chapters at 1920). What the drawing of a frame allocates stays below it.
constexpr int kSmallestMappedBlock = 128 << 10;
/// In bytes. Setting the mapped blocks' size fixes the free memory that the heap keeps at its top at a default of
/// 128 kB. A software rasteriser frees what it sorted into the screen's tiles after each frame, 0.4 to 0.6 MB for
/// 1,000 sprites: given back whenever it lay at the top, it was faulted in again in the next frame, a page at a time.
constexpr int kKeptFreeHeapTop = 8 << 20;
constexpr uint8_t kFullAlpha = 255;
constexpr SDL_Color kBarColor{0x16, 0x0E, 0x22, 0xFF};

Uint8 ToByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); }

// The renderer reads a corner's colour as four bytes, red first, as the draw list keeps them.
static_assert(offsetof(DrawList::Vertex, g) == offsetof(DrawList::Vertex, r) + offsetof(SDL_Color, g) &&
              offsetof(DrawList::Vertex, b) == offsetof(DrawList::Vertex, r) + offsetof(SDL_Color, b) &&
              offsetof(DrawList::Vertex, a) == offsetof(DrawList::Vertex, r) + offsetof(SDL_Color, a) &&
              offsetof(DrawList::Vertex, v) == offsetof(DrawList::Vertex, u) + sizeof(float));

/// The rectangle of an opaque quad that reaches across the screen or from its bottom to its top.
std::optional<Rect> SpanningBox(const ScreenBox& box) {
    const bool isAcross = box.left <= 0 && box.right >= Screen::kWidth;
    const bool isUpAndDown = box.bottom <= 0 && box.top >= Screen::kHeight;
    if (!isAcross && !isUpAndDown) return std::nullopt;
    return Rect{box.left, box.bottom, box.right - box.left, box.top - box.bottom};
}

/// Stretches of a line from 0 to `length`: whether together they cover it.
class Stretches {
public:
    explicit Stretches(float length) : mLength(length) {}

    void Add(float from, float to) {
        mStretches.emplace_back(from, to);
        std::ranges::sort(mStretches);
        float reached = 0;
        for (const auto& [start, end] : mStretches) {
            if (start > reached) break;
            reached = std::max(reached, end);
        }
        mIsWhole = reached >= mLength;
    }
    bool AreWhole() const { return mIsWhole; }

private:
    float mLength;
    std::vector<std::pair<float, float>> mStretches;
    bool mIsWhole = false;
};

}  // namespace

GraphicsDevice::GraphicsDevice(SDL_Window* window, bool vsync)
    : mBlend(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeapTop);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    mRenderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!mRenderer) throw std::runtime_error(std::string("Nothing can draw into the window: ") + SDL_GetError());

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(mRenderer, &info);
    mIsOpenGl = std::string_view(info.name) == "opengl";
    if (mIsOpenGl) ReleaseShaderCompiler();
    mNeedsStraightAlpha = SDL_SetRenderDrawBlendMode(mRenderer, mBlend) != 0;
    if (mNeedsStraightAlpha) SDL_SetRenderDrawBlendMode(mRenderer, mBlend = SDL_BLENDMODE_BLEND);
    mCoverageCalls = FindCoverageCalls();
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

DrawStart GraphicsDevice::Draw(const DrawList& list, Color background) {
    const Rect viewport = Viewport();
    FollowWindowSize(viewport);
    const int scene = World::SceneCount();
    if (std::exchange(mScene, scene) != scene) mSceneStart = Time::UnscaledNow();
    const std::span<const DrawList::Batch> batches = list.Batches();
    KeepPagesInUse(batches);
    mLayers.clear();
    for (const DrawList::Batch& batch : batches) mLayers.push_back(LayerOf(batch));

    const DrawStart start = StartOf(list);
    if (!start.isCovered) {
        SDL_SetRenderDrawColor(mRenderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
        SDL_RenderClear(mRenderer);
    }
    // What opaque rectangles drawn later cover from an edge of the screen need not be drawn either.
    mCovers.clear();
    for (const Layer& layer : mLayers) mCovers.push_back(layer.isSolid && layer.texture);
    const std::vector<Band> bands = UncoveredBands(batches, mCovers);
    for (size_t i = start.batch; i < batches.size(); ++i) {
        if (bands[i].IsEmpty()) continue;
        if (!bands[i].IsWhole()) ClipTo(bands[i], viewport);
        DrawBatch(batches[i], mLayers[i], i == start.batch ? start.index : 0, viewport);
        if (!bands[i].IsWhole()) SDL_RenderSetClipRect(mRenderer, nullptr);
    }
    DrawBars(viewport);
    DropIdleTextures(false);
    return start;
}

void GraphicsDevice::KeepPagesInUse(std::span<const DrawList::Batch> batches) {
    const double now = Time::UnscaledNow();
    for (const DrawList::Batch& batch : batches) {
        if (!batch.texture) continue;
        if (const auto found = mTextures.find(batch.texture); found != mTextures.end()) found->second.lastUsed = now;
    }
}

DrawStart GraphicsDevice::StartOf(const DrawList& list) const {
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (size_t i = batches.size(); i-- > 0;) {
        if (!IsOnOpaquePage(batches[i])) continue;
        if (const std::optional<size_t> cover = CoveringQuad(batches[i])) return {i, *cover, true};
    }
    return {};
}

bool GraphicsDevice::IsOnOpaquePage(const DrawList::Batch& batch) const {
    const auto found = batch.texture ? mTextures.find(batch.texture) : mTextures.end();
    return found != mTextures.end() && found->second.texture && (found->second.isOpaque || batch.isOpaque);
}

GraphicsDevice::Layer GraphicsDevice::LayerOf(const DrawList::Batch& batch) {
    if (!batch.texture) return {};
    const Resident& resident = Prepare(*batch.texture);
    // A page that could not be loaded draws nothing, and so covers nothing.
    if (!resident.texture) return {};
    const bool isSolid =
        batch.isOpaque || (resident.isOpaque && std::ranges::all_of(batch.vertices, [](const auto& vertex) {
                               return vertex.a == kFullAlpha;
                           }));
    return {resident.texture, isSolid};
}

std::optional<size_t> GraphicsDevice::CoveringQuad(const DrawList::Batch& batch) {
    struct Quad {
        size_t at;
        Rect box;
    };
    std::vector<Quad> spanning;
    ForEachOpaqueRectangle(batch, [&](const ScreenBox& box, size_t at) {
        if (const std::optional<Rect> spans = SpanningBox(box)) spanning.push_back({at, *spans});
    });
    Stretches columns(Screen::kWidth), rows(Screen::kHeight);
    for (auto quad = spanning.rbegin(); quad != spanning.rend(); ++quad) {
        const Vec2 end = quad->box.Max();
        if (quad->box.y <= 0 && end.y >= Screen::kHeight) columns.Add(quad->box.x, end.x);
        if (quad->box.x <= 0 && end.x >= Screen::kWidth) rows.Add(quad->box.y, end.y);
        if (columns.AreWhole() || rows.AreWhole()) return quad->at;
    }
    return std::nullopt;
}

void GraphicsDevice::DrawBatch(const DrawList::Batch& batch, const Layer& layer, size_t firstIndex,
                               const Rect& viewport) {
    if ((batch.texture && !layer.texture) || batch.vertices.empty()) return;
    const std::span<const DrawList::Vertex> corners = batch.vertices;
    const int count = static_cast<int>(corners.size());
    const int* const indices = batch.indices.data() + firstIndex;
    const int indexCount = static_cast<int>(batch.indices.size() - firstIndex);
    // Blending with what lies behind costs more than the rest of drawing a pixel.
    if (layer.isSolid) SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
    if (ToPixels(corners, viewport) && !mNeedsStraightAlpha) {
        // The colours and texture positions are read where the list keeps them, as the renderer's own corners hold
        // them; only the positions were written anew.
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(mRenderer, layer.texture, &mPositions[0].x, sizeof(SDL_FPoint),
                              reinterpret_cast<const SDL_Color*>(&corners[0].r), kStride, &corners[0].u, kStride, count,
                              indices, indexCount, sizeof(int));
    } else {
        mVertices.resize(corners.size());
        for (int i = 0; i < count; ++i) {
            const DrawList::Vertex& vertex = corners[i];
            const SDL_Color color{vertex.r, vertex.g, vertex.b, vertex.a};
            mVertices[i] = {mPositions[i],
                            mNeedsStraightAlpha ? Straightened(color) : color,
                            {Clamp01(vertex.u), Clamp01(vertex.v)}};
        }
        SDL_RenderGeometry(mRenderer, layer.texture, mVertices.data(), count, indices, indexCount);
    }
    if (layer.isSolid) SDL_SetTextureBlendMode(layer.texture, mBlend);
}

bool GraphicsDevice::ToPixels(std::span<const DrawList::Vertex> corners, const Rect& viewport) {
    const Vec2 scale{viewport.width / Screen::kWidth, viewport.height / Screen::kHeight};
    const float left = viewport.x, bottom = viewport.y + viewport.height;
    mPositions.resize(corners.size());
    bool isOnPage = true;
    SDL_FPoint* out = mPositions.data();
    for (const DrawList::Vertex& vertex : corners) {
        *out++ = {left + vertex.x * scale.x, bottom - vertex.y * scale.y};
        // Without a branch for each corner; a position that is not a number is not on the page either.
        isOnPage &= (vertex.u >= 0) & (vertex.u <= 1) & (vertex.v >= 0) & (vertex.v <= 1);
    }
    return isOnPage;
}

// A row a pixel beyond the band's edges is kept, so that whatever the rasteriser gives the rows where the cover ends,
// the batch draws what it did without the clip.
void GraphicsDevice::ClipTo(const Band& band, const Rect& viewport) {
    const float scale = viewport.height / Screen::kHeight, bottom = viewport.y + viewport.height;
    const int first = std::max(0, FloorToInt(bottom - band.top * scale) - 1);
    const int end = std::min(OutputSize().y, CeilToInt(bottom - band.bottom * scale) + 1);
    const SDL_Rect rows{0, first, OutputSize().x, std::max(0, end - first)};
    SDL_RenderSetClipRect(mRenderer, &rows);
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
    for (uint32_t& pixel : bitmap.pixels) pixel |= kOpaqueAlpha;
    return bitmap;
}

void GraphicsDevice::FollowWindowSize(const Rect& viewport) {
    const bool isSmall = viewport.height <= kSmallWindowScale * Screen::kHeight;
    if (std::exchange(mIsSmall, isSmall) != isSmall) DropAllTextures();
}

const GraphicsDevice::Resident& GraphicsDevice::Prepare(Texture& source) {
    // A page asked for before the first frame is loaded in the size that drawing would load it in.
    if (mTextures.empty()) FollowWindowSize(Viewport());
    if (!mTextures.contains(&source) && DropIdleTextures(true)) LetGoOfDroppedTextures();
    const auto [entry, isNew] = mTextures.try_emplace(&source);
    Resident& resident = entry->second;
    if (isNew) {
        resident = Load(source);
    } else if (resident.texture && source.dirtyBottom > source.dirtyTop) {
        UploadRows(resident.texture, source, source.dirtyTop, source.dirtyBottom);
    }
    source.dirtyTop = source.dirtyBottom = 0;
    resident.lastUsed = Time::UnscaledNow();
    return resident;
}

// The renderer compiles all its shader programs as it is made and none later. What the driver keeps for compiling
// more, 6.5 MB of heap with a software rasteriser, is then only held; it would be made again if ever needed.
void GraphicsDevice::ReleaseShaderCompiler() {
    const auto release =
        reinterpret_cast<PFNGLRELEASESHADERCOMPILERPROC>(SDL_GL_GetProcAddress("glReleaseShaderCompiler"));
    if (release && SDL_GL_ExtensionSupported("GL_ARB_ES2_compatibility")) release();
}

// A page that the scene on show has not drawn belongs to the last one. Once the scene has settled, it is gone; while
// it settles, it may still draw the page, which is kept unless a new one needs the room.
bool GraphicsDevice::IsIdle(const Resident& resident, bool isLoading) const {
    const double now = Time::UnscaledNow();
    const bool isOfTheLastScene = resident.lastUsed < mSceneStart && (isLoading || now - mSceneStart >= kSceneSettling);
    return isOfTheLastScene || now - resident.lastUsed >= kIdleTime;
}

bool GraphicsDevice::DropIdleTextures(bool isLoading) {
    int64_t pixels = 0;
    for (const auto& entry : mTextures) pixels += entry.second.pixels;
    bool hasDropped = false;
    while (pixels > (mIsSmall ? kSmallWindowPixelBudget : kPixelBudget)) {
        const auto idlest =
            std::ranges::min_element(mTextures, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (!IsIdle(idlest->second, isLoading)) break;
        pixels -= idlest->second.pixels;
        if (idlest->second.texture) SDL_DestroyTexture(idlest->second.texture);
        mTextures.erase(idlest);
        hasDropped = true;
    }
    return hasDropped;
}

// The driver frees a texture that the last frame drew only once it has drawn something after it.
void GraphicsDevice::LetGoOfDroppedTextures() {
    // Clear, for premultiplied colours as for straight ones, it changes no pixel; and the frame covers it all anyway.
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
    SDL_RenderDrawPoint(mRenderer, 0, 0);
    SDL_RenderFlush(mRenderer);
    if (mIsOpenGl) {
        static const auto finish = reinterpret_cast<decltype(&glFinish)>(SDL_GL_GetProcAddress("glFinish"));
        if (finish) finish();
    }
}

void GraphicsDevice::DropAllTextures() {
    for (const auto& [source, resident] : std::exchange(mTextures, {})) {
        if (resident.texture) SDL_DestroyTexture(resident.texture);
    }
}

}  // namespace keld
