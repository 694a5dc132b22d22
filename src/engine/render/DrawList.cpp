/*
 * Collects a frame's shapes as triangles and groups them into few batches without changing what
 * covers what. A shape passes from AddPolygon, which cuts it to the current clip, to Append, which
 * asks BatchFor where it may go. BatchFor decides with a coarse grid that holds the last batch in
 * each cell. Begin empties the list but keeps its storage for the next frame.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Polygon.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace keld {
namespace {

constexpr int kCellSize = 32;
// 960 by 1920 units make 30 columns and 60 rows.
constexpr int kColumns = static_cast<int>(Screen::kWidth) / kCellSize;
constexpr int kRows = static_cast<int>(Screen::kHeight) / kCellSize;

// 100 lies in cell 3, and the far edge, 960, is clamped from 30 to 29. A box that merely touches a
// cell counts as in it, which can cost a batch but never the order.
int CellOf(float coordinate, int cells) { return std::clamp(static_cast<int>(coordinate) / kCellSize, 0, cells - 1); }

}  // namespace

DrawList::DrawList() { Begin(1); }

void DrawList::Begin(float pixelsPerUnit) {
    mPixelsPerUnit = pixelsPerUnit;
    // The old batches stay in mBatches with their allocated vectors, so only the first mBatchCount
    // entries are valid.
    mBatchCount = 0;
    mTopBatch.assign(kColumns * kRows, 0);
    // The whole screen lies at the bottom of the stack and is never popped, so mClips.back()
    // always exists.
    mClips.assign(1, {0, 0, Screen::kWidth, Screen::kHeight});
}

bool DrawList::ShowsTheSameAs(const DrawList& shown, DrawStart start, DrawStart shownStart) const {
    if (start.isCovered != shownStart.isCovered) return false;
    const std::span<const Batch> drawn = Batches().subspan(start.batch),
                                 shownDrawn = shown.Batches().subspan(shownStart.batch);
    if (drawn.size() != shownDrawn.size()) return false;
    // There is no first batch to look at below.
    if (drawn.empty()) return true;
    // The first batch is compared from its start on, triangle corner by triangle corner.
    const Batch &first = drawn.front(), &shownFirst = shownDrawn.front();
    const std::span<const int> corners = std::span(first.indices).subspan(start.index),
                               shownCorners = std::span(shownFirst.indices).subspan(shownStart.index);
    // Compares the vertices that the indices lead to, not the indices: the same triangle may sit
    // at vertex 0 in one list and at 4 in the other, when different shapes precede the start.
    const auto isSameCorner = [&](int corner, int shownCorner) {
        return first.vertices[corner] == shownFirst.vertices[shownCorner];
    };
    // Rows marked dirty mean that the page's pixels have changed, so equal corners would still
    // give another picture.
    const auto isChanged = [](const Batch& batch) {
        return batch.texture && batch.texture->dirtyBottom > batch.texture->dirtyTop;
    };
    return first.texture == shownFirst.texture && std::ranges::equal(corners, shownCorners, isSameCorner) &&
           std::ranges::equal(drawn.subspan(1), shownDrawn.subspan(1)) && std::ranges::none_of(drawn, isChanged);
}

void DrawList::PushClip(const Rect& rect) {
    const Box outer = mClips.back();
    const float left = std::max(outer.left, rect.x), bottom = std::max(outer.bottom, rect.y);
    // The right and top never fall below the left and bottom. With an outer clip from 100 to 200,
    // a rectangle from 300 to 400 gives an empty box from 300 to 300, in which nothing is visible.
    mClips.push_back({left, bottom, std::max(left, std::min(outer.right, rect.x + rect.width)),
                      std::max(bottom, std::min(outer.top, rect.y + rect.height))});
}

void DrawList::PopClip() {
    if (mClips.size() > 1) mClips.pop_back();
}

bool DrawList::IsVisible(const Rect& rect) const {
    const Box& clip = mClips.back();
    return std::max(clip.left, rect.x) < std::min(clip.right, rect.x + rect.width) &&
           std::max(clip.bottom, rect.y) < std::min(clip.top, rect.y + rect.height);
}

void DrawList::DrawTexture(Texture& texture, const Rect& uv, const Rect& rect, const Affine& toScreen, Color color,
                           bool additive) {
    Polygon quad(rect, uv, Painted(color, additive));
    quad.Transform(toScreen);
    AddPolygon(&texture, quad.Corners());
}

void DrawList::AddPolygon(Texture* texture, std::span<const Vertex> corners, bool isOpaque) {
    if (corners.size() < 3) return;
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    float sum = 0;
    for (const Vertex& corner : corners) {
        box = {std::min(box.left, corner.x), std::min(box.bottom, corner.y), std::max(box.right, corner.x),
               std::max(box.top, corner.y)};
        sum += corner.x + corner.y;
    }
    // One infinite or NaN coordinate makes the whole sum so, and a single test finds it. Such a
    // value must not reach CellOf, where its conversion to int would be undefined.
    if (!std::isfinite(sum)) return;

    const Box& clip = mClips.back();
    const Box visible{std::max(box.left, clip.left), std::max(box.bottom, clip.bottom), std::min(box.right, clip.right),
                      std::min(box.top, clip.top)};
    if (visible.left >= visible.right || visible.bottom >= visible.top) return;
    // The device itself cuts at the edge of the screen.
    if (mClips.size() == 1) return Append(texture, isOpaque, corners, visible);

    Polygon polygon(corners);
    // Only the edges that the shape crosses are cut, each with a direction that points into the
    // clip.
    if (box.left < clip.left) polygon.Cut({clip.left, 0}, {1, 0});
    if (box.right > clip.right) polygon.Cut({clip.right, 0}, {-1, 0});
    if (box.bottom < clip.bottom) polygon.Cut({0, clip.bottom}, {0, 1});
    if (box.top > clip.top) polygon.Cut({0, clip.top}, {0, -1});
    // A slanted shape can miss the clip although its bounding box overlaps it, and then too few
    // corners are left.
    if (polygon.Corners().size() >= 3) Append(texture, isOpaque, polygon.Corners(), visible);
}

void DrawList::Append(Texture* texture, bool isOpaque, std::span<const Vertex> corners, const Box& box) {
    Batch& batch = BatchFor(texture, texture && isOpaque, box);
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner, which is why the polygon must be convex. Four corners added
    // after eight vertices give 8, 9, 10 and 8, 10, 11.
    for (int i = 2; i < std::ssize(corners); ++i) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + i - 1);
        batch.indices.push_back(first + i);
    }
    // A plain shape in a textured batch points all its corners at the middle of the page's white
    // square, so that the texture leaves its colour as it is.
    if (texture || !batch.texture) return;
    for (Vertex& vertex : std::span(batch.vertices).subspan(first)) {
        vertex.u = kWhiteSquare / 2.f / batch.texture->width;
        vertex.v = kWhiteSquare / 2.f / batch.texture->height;
    }
}

// A shape may join any batch that is not drawn before something it overlaps. Taking the earliest such batch leaves
// the most choice to the shapes that follow. A plain shape, which any page can draw, stays out of opaque batches.
DrawList::Batch& DrawList::BatchFor(Texture* texture, bool isOpaque, const Box& box) {
    // A plain shape fits any batch of its kind, but a textured one never joins a batch without a
    // texture.
    const auto joins = [&](const Batch& batch) {
        return batch.isOpaque == isOpaque && (!texture || batch.texture == texture);
    };
    // While the list holds a single batch, every cell names it, so a shape that joins it leaves the grid as it is.
    if (mBatchCount == 1 && joins(mBatches[0])) return mBatches[0];

    const int left = CellOf(box.left, kColumns), width = CellOf(box.right, kColumns) - left + 1;
    const int bottom = CellOf(box.bottom, kRows), rows = CellOf(box.top, kRows) - bottom + 1;
    uint16_t* const firstRow = mTopBatch.data() + bottom * kColumns + left;

    // The highest batch in the touched cells is the earliest that may take the shape. Joining that
    // one is fine, since a batch draws its shapes in the order they were added.
    uint16_t top = 0;
    for (int row = 0; row < rows; ++row) {
        const uint16_t* const cells = firstRow + row * kColumns;
        for (int column = 0; column < width; ++column) top = std::max(top, cells[column]);
    }
    // If batches 0 and 2 use page A and batch 1 uses page B, a shape of page A over cells marked 1
    // joins batch 2; over cells marked 0 it joins batch 0.
    size_t index = top;
    while (index < mBatchCount && !joins(mBatches[index])) ++index;
    if (index == mBatchCount) {
        // Storage grows only when no batch is left over from an earlier frame. A reused one still
        // holds old contents, hence the clearing below.
        if (mBatchCount++ == mBatches.size()) mBatches.emplace_back();
        mBatches[index].texture = texture;
        mBatches[index].isOpaque = isOpaque;
        mBatches[index].vertices.clear();
        mBatches[index].indices.clear();
    }
    // The index is at least the highest found in these cells, so a cell's mark never goes down
    // within a frame.
    for (int row = 0; row < rows; ++row) std::fill_n(firstRow + row * kColumns, width, static_cast<uint16_t>(index));
    return mBatches[index];
}

}  // namespace keld
