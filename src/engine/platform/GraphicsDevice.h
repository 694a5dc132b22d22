#pragma once

#include <SDL.h>

#include <span>
#include <unordered_map>
#include <vector>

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
    void Draw(const DrawList& list, Color background);
    void Present() { SDL_RenderPresent(mRenderer); }
    Bitmap ReadPixels();

private:
    struct Resident {
        /// Null when the page could not be loaded.
        SDL_Texture* texture = nullptr;
        int64_t pixels = 0;
        double lastUsed = 0;
    };

    SDL_Point OutputSize() const;
    void DrawBatch(const DrawList::Batch& batch, const Rect& viewport);
    void DrawBars(const Rect& viewport);
    SDL_Texture* Prepare(Texture& source);
    Resident Load(const Texture& source);
    /// False when the page's file is missing or damaged.
    bool UploadFile(SDL_Texture* texture, const Texture& source, bool isHalved);
    /// Copies whole rows of `width` pixels into the texture, from its row `top` down.
    void Upload(SDL_Texture* texture, std::span<const uint32_t> pixels, int width, int top);
    void MakeMipmaps(SDL_Texture* texture);
    void DropIdleTextures();
    void DropAllTextures();

    SDL_Renderer* mRenderer = nullptr;
    SDL_BlendMode mBlend;
    /// The renderer of last resort cannot blend premultiplied colours, so they are divided out for it.
    bool mNeedsStraightAlpha = false;
    bool mIsOpenGl = false;
    /// To save memory, a small window keeps only the reduced sizes of a shared page, and a large one only the full
    /// size.
    bool mIsSmall = false;
    std::unordered_map<const Texture*, Resident> mTextures;
    std::vector<SDL_Vertex> mVertices;
};

}  // namespace keld
