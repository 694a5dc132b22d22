#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace keld {

struct Texture;

/// How a picture covers a rectangle that is not its own size.
enum class DrawMode { Simple, Sliced, Tiled };
DESCRIBE_ENUM(DrawMode, Simple, Sliced, Tiled)

enum class FillMethod { None, Horizontal, Vertical, Radial };
DESCRIBE_ENUM(FillMethod, None, Horizontal, Vertical, Radial)

/// Shows only a fraction of a picture: from the left, from the bottom, or clockwise around the centre.
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1;
    /// From the right, from the top, or counter-clockwise.
    bool reversed = false;
    /// Where a radial fill starts, in degrees counter-clockwise from +x.
    float startAngle = 90;
};

/// Everything about how a picture is drawn except where.
struct PictureStyle {
    Color tint{1, 1, 1, 1};
    DrawMode mode = DrawMode::Simple;
    /// Local units per picture unit, for slice borders, tiles and the outline.
    float unitScale = 1;
    Fill fill{};
    bool flipX = false;
    bool flipY = false;
    /// Adds light instead of covering what is behind.
    bool additive = false;
    /// A flat colour laid over the picture's shape; its alpha is the strength. Also greys a picture out.
    Color flash{1, 1, 1, 0};
    /// A rim around the picture's shape, in picture units.
    float outline = 0;
    Color outlineColor{1, 1, 1, 1};
    /// Between 0 and 1, a bright band that far on its way across the picture.
    float shine = 0;
};

/// A corner of a mesh. `uv` runs from (0, 0) at the picture's bottom left to (1, 1).
struct MeshVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{1, 1, 1, 1};

    void Describe(Fields& fields) { fields("pos", position)("uv", uv)("color", color); }
};

/// Where drawing a list begins: at the index `index` of the batch `batch`. When `isCovered`, what lies before it, and
/// the background, is hidden by what follows.
struct DrawStart {
    size_t batch = 0;
    size_t index = 0;
    bool isCovered = false;
};

/// The triangles of one frame on the virtual screen. What is added later covers what was added earlier; shapes
/// that do not overlap are regrouped by texture, so that a frame needs few draw calls. It needs no window.
/// `toScreen` always maps the caller's local space (y up) to the screen.
class DrawList {
public:
    /// A screen position, a texture position and a colour with its alpha multiplied in.
    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;

        bool operator==(const Vertex&) const = default;
    };
    /// One draw call.
    struct Batch {
        Texture* texture = nullptr;
        /// Every shape in it is opaque, so it covers what lies behind without blending.
        bool isOpaque = false;
        std::vector<Vertex> vertices;
        std::vector<int> indices;

        bool operator==(const Batch&) const = default;
    };

    DrawList();

    /// Empties the list. `pixelsPerUnit` is the window's scale, from which text picks its resolution.
    void Begin(float pixelsPerUnit);
    float PixelsPerUnit() const { return mPixelsPerUnit; }

    /// Covers `rect` with a picture; a null picture gives a plain rectangle of the tint.
    void DrawPicture(Picture picture, const Rect& rect, const Affine& toScreen, const PictureStyle& style = {});
    /// Draws triangles, three indices each; with a null picture, in the vertices' plain colours.
    void DrawMesh(Picture picture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  const Affine& toScreen, Color tint = {1, 1, 1, 1});
    /// An inverse mask: covers `rect` except for `hole`. A corner radius of half a square hole's side makes a circle.
    void DrawWithHole(const Rect& rect, const Rect& hole, float cornerRadius, const Affine& toScreen, Color color);
    /// Covers `rect` with the part `uv` of a texture, whose y runs down.
    void DrawTexture(Texture& texture, const Rect& uv, const Rect& rect, const Affine& toScreen, Color color,
                     bool additive = false);

    /// Until the matching PopClip, draws only inside this screen rectangle and those pushed before it.
    void PushClip(const Rect& screenRect);
    void PopClip();
    /// Whether any of a screen rectangle lies inside the current clip.
    bool IsVisible(const Rect& screenRect) const;

    std::span<const Batch> Batches() const { return {mBatches.data(), mBatchCount}; }
    /// Whether drawing this list from `start` would give the same picture as drawing `shown` from `shownStart` did:
    /// the same shapes on the same textures, none of which has changed since.
    bool ShowsTheSameAs(const DrawList& shown, DrawStart start = {}, DrawStart shownStart = {}) const;
    int DrawCalls() const { return static_cast<int>(mBatchCount); }

    /// Adds a convex polygon that is already on the screen; without a texture it is plain colour. An opaque one shows
    /// only pixels of full alpha and joins only batches of its kind.
    void AddPolygon(Texture* texture, std::span<const Vertex> corners, bool isOpaque = false);

private:
    struct Box {
        float left, bottom, right, top;
    };

    Batch& BatchFor(Texture* texture, bool isOpaque, const Box& box);
    void Append(Texture* texture, bool isOpaque, std::span<const Vertex> corners, const Box& box);

    std::vector<Batch> mBatches;
    size_t mBatchCount = 0;
    /// For each cell of a grid over the screen, the last batch that draws there.
    std::vector<uint16_t> mTopBatch;
    std::vector<Box> mClips;
    float mPixelsPerUnit = 1;
};

}  // namespace keld
