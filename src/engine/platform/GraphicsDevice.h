#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/platform/Occlusion.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace keld {

/// Draws draw lists into a window and keeps the textures that they need. Private to this folder.
class GraphicsDevice {
public:
    /// Throws std::runtime_error when nothing can draw into the window.
    GraphicsDevice(SDL_Window* window, bool vsync);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Where the virtual screen lies, in pixels from the top left.
    Rect Viewport() const;
    /// Draws the list from where it starts, and returns that start.
    DrawStart Draw(const DrawList& list, Color background);
    /// Where drawing the list would start, judged by the pages loaded now: at the last of the opaque quads that
    /// together cover the whole screen, as what lies below them is not seen.
    DrawStart StartOf(const DrawList& list) const;
    void Present() { SDL_RenderPresent(mRenderer); }
    Bitmap ReadPixels();

    /// A page as the device holds it.
    struct Resident {
        /// Null when the page could not be loaded.
        SDL_Texture* texture = nullptr;
        int64_t pixels = 0;
        /// Whether every pixel of a page from the art build has full alpha.
        bool isOpaque = false;
        double lastUsed = 0;
    };
    /// Loads a page when it is new, and copies what changed of one that is not.
    const Resident& Prepare(Texture& source);

private:
    /// How one batch of a frame is drawn.
    struct Layer {
        SDL_Texture* texture = nullptr;
        /// Opaque pictures, or an opaque page, in colours of full alpha, which need no blending.
        bool isSolid = false;
    };

    SDL_Point OutputSize() const;
    /// Chooses the sizes of pages that suit the window, and drops those loaded for another size.
    void FollowWindowSize(const Rect& viewport);
    /// Loads the batch's page when it is new.
    Layer LayerOf(const DrawList::Batch& batch);
    /// Whether the batch's page is loaded and every pixel of it, or of each of its pictures, has full alpha. A page
    /// that failed to load covers nothing.
    bool IsOnOpaquePage(const DrawList::Batch& batch) const;
    /// Of a batch on an opaque page: the first index of the last of its quads from which on those that are upright, in
    /// colours of full alpha and reach from edge to edge of the screen together cover it all (as the tiles of a band
    /// do).
    static std::optional<size_t> CoveringQuad(const DrawList::Batch& batch);
    /// From the index `firstIndex` of the batch on.
    void DrawBatch(const DrawList::Batch& batch, const Layer& layer, size_t firstIndex, const Rect& viewport);
    /// Fills `mPositions` with the corners' places in pixels; false when a corner's texture position lies off its
    /// page, as the renderer is then given positions held to the page's edges.
    bool ToPixels(std::span<const DrawList::Vertex> corners, const Rect& viewport);
    /// Until the clip is reset, draws only the rows of the band, and one more at either edge.
    void ClipTo(const Band& band, const Rect& viewport);
    void DrawBars(const Rect& viewport);
    Resident Load(const Texture& source);
    /// False when the file is missing, damaged or not of this size.
    /// Learns whether every pixel has full alpha.
    bool UploadFile(SDL_Texture* texture, const std::string& file, int width, int height, bool& isOpaque);
    /// Copies the rows from `top` to `bottom` of a page that the game filled.
    void UploadRows(SDL_Texture* texture, const Texture& source, int top, int bottom);
    /// Copies whole rows of `width` pixels into the texture, from its row `top` down.
    void Upload(SDL_Texture* texture, std::span<const uint32_t> pixels, int width, int top);
    /// The driver's calls that keep a page of text as one byte a pixel; all null where it cannot.
    struct CoverageCalls {
        decltype(&glTexImage2D) setImage = nullptr;
        decltype(&glTexSubImage2D) setRows = nullptr;
        decltype(&glPixelStorei) store = nullptr;
    };
    CoverageCalls FindCoverageCalls() const;
    /// Whether the driver keeps a page of text as one byte a pixel.
    bool HoldsCoverageAlone(const Texture& source) const;
    /// Has the driver keep a new page of text as one byte a pixel.
    void StoreAsCoverage(SDL_Texture* texture, int width, int height);
    /// Copies the rows from `top` to `bottom` of a page of text kept as one byte a pixel.
    void UploadCoverage(SDL_Texture* texture, const Texture& source, int top, int bottom);
    /// Lets the driver free what it holds for compiling shaders, once the renderer has compiled its own.
    void ReleaseShaderCompiler();
    /// Has the driver keep a new page's pixels in the order in which they are given, which is the window's.
    void StoreInWindowOrder(SDL_Texture* texture, int width, int height);
    /// Gives a halved page its next smaller size, before the page itself is uploaded; false when that file is missing
    /// or damaged.
    bool UploadMipmap(SDL_Texture* texture, const Texture& source);
    /// Marks the pages that the frame draws and that are loaded as used, before any new one is loaded.
    void KeepPagesInUse(std::span<const DrawList::Batch> batches);
    /// Drops idle pages, the longest idle first, while the budget is exceeded; true when it dropped any. Before a new
    /// page is loaded, the pages that the scene on show has not drawn count as idle even while it settles.
    bool DropIdleTextures(bool isLoading);
    /// Has the driver free the dropped pages now, before a new one takes memory of its own.
    void LetGoOfDroppedTextures();
    bool IsIdle(const Resident& resident, bool isLoading) const;
    void DropAllTextures();

    SDL_Renderer* mRenderer = nullptr;
    SDL_BlendMode mBlend;
    /// The renderer of last resort cannot blend premultiplied colours, so they are divided out for it.
    bool mNeedsStraightAlpha = false;
    bool mIsOpenGl = false;
    CoverageCalls mCoverageCalls;
    /// To save memory, a small window keeps only the reduced sizes of a shared page, and a large one only the full
    /// size.
    bool mIsSmall = false;
    std::unordered_map<const Texture*, Resident> mTextures;
    /// The scene on show, and when it was first drawn.
    int mScene = -1;
    double mSceneStart = 0;
    std::vector<SDL_FPoint> mPositions;
    std::vector<SDL_Vertex> mVertices;
    std::vector<Layer> mLayers;
    std::vector<bool> mCovers;
};

}  // namespace keld
