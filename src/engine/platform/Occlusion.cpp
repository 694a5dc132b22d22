/*
 * Works out which rows of the screen each batch can still show, given the opaque rectangles
 * painted after it. UncoveredBands walks the batches from last to first and gathers their larger
 * rectangles through ForEachOpaqueRectangle. Two sweeps over the gathered boxes, one up from the
 * bottom edge and one down from the top, then give the ends of the band for the batches drawn
 * earlier. Nothing is kept between calls.
 */
#include "engine/platform/Occlusion.h"

#include <algorithm>
#include <limits>

namespace keld {
namespace {

constexpr uint8_t kFullAlpha = 255;
/// Smaller rectangles are not worth asking about.
constexpr float kLeastCoverArea = Screen::kWidth * Screen::kHeight / 64;

/// Whether the rectangles that cross the line at height `y` (as `crosses` tells) reach across the whole screen.
template <class Crosses>
bool SpanTheScreen(const std::vector<ScreenBox>& boxes, Crosses crosses) {
    std::vector<const ScreenBox*> crossing;
    for (const ScreenBox& box : boxes) {
        if (crosses(box)) crossing.push_back(&box);
    }
    // Sorted by left edge, the boxes need one pass: the first that starts beyond what is reached
    // leaves a gap. Boxes from 0 to 60% and from 50% to 100% of the width span it.
    std::ranges::sort(crossing, {}, &ScreenBox::left);
    float reached = 0;
    for (const ScreenBox* box : crossing) {
        if (box->left > reached) return false;
        reached = std::max(reached, box->right);
    }
    return reached >= Screen::kWidth;
}

/// How far up from the bottom edge the rectangles cover the screen without a gap.
float CoveredFromBelow(const std::vector<ScreenBox>& boxes) {
    float height = 0;
    while (height < Screen::kHeight) {
        // A box whose top is at this height no longer counts, so each round moves strictly up and
        // the loop ends.
        const auto crosses = [&](const ScreenBox& box) { return box.bottom <= height && box.top > height; };
        if (!SpanTheScreen(boxes, crosses)) return height;
        // The lowest top among them is as far as they surely reach; the next round goes on from there.
        float next = std::numeric_limits<float>::infinity();
        for (const ScreenBox& box : boxes) {
            if (crosses(box)) next = std::min(next, box.top);
        }
        height = next;
    }
    return height;
}

float CoveredFromAbove(const std::vector<ScreenBox>& boxes) {
    float height = Screen::kHeight;
    while (height > 0) {
        const auto crosses = [&](const ScreenBox& box) { return box.bottom < height && box.top >= height; };
        if (!SpanTheScreen(boxes, crosses)) return height;
        float next = -std::numeric_limits<float>::infinity();
        for (const ScreenBox& box : boxes) {
            if (crosses(box)) next = std::max(next, box.bottom);
        }
        height = next;
    }
    return height;
}

}  // namespace

void ForEachOpaqueRectangle(const DrawList::Batch& batch, const std::function<void(const ScreenBox&, size_t)>& visit) {
    for (size_t at = 0, end = 0; at < batch.indices.size(); at = end) {
        const int corner = batch.indices[at];
        // Triangles of one fan share their first index: 0 1 2 0 2 3 gives six indices, a quad.
        // Fans of other lengths are skipped.
        for (end = at; end < batch.indices.size() && batch.indices[end] == corner;) end += 3;
        if (end - at != 6 || corner + 4 > std::ssize(batch.vertices)) continue;
        const std::span<const DrawList::Vertex> corners(batch.vertices.data() + corner, 4);
        if (std::ranges::any_of(corners, [](const DrawList::Vertex& vertex) { return vertex.a != kFullAlpha; })) {
            continue;
        }
        ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        bool isUpright = true;
        for (size_t i = 0; i < corners.size(); ++i) {
            const DrawList::Vertex &vertex = corners[i], &next = corners[(i + 1) % corners.size()];
            isUpright = isUpright && (vertex.x == next.x || vertex.y == next.y);
            box = {std::min(box.left, vertex.x), std::min(box.bottom, vertex.y), std::max(box.right, vertex.x),
                   std::max(box.top, vertex.y)};
        }
        if (isUpright) visit(box, at);
    }
}

std::vector<Band> UncoveredBands(std::span<const DrawList::Batch> batches, const std::vector<bool>& covers) {
    std::vector<Band> bands(batches.size());
    std::vector<ScreenBox> later;
    Band band;
    for (size_t i = batches.size(); i-- > 0;) {
        // Stored before the batch's own rectangles are added, since a batch does not hide itself.
        bands[i] = band;
        if (!covers[i]) continue;
        const size_t before = later.size();
        ForEachOpaqueRectangle(batches[i], [&](const ScreenBox& box, size_t) {
            if ((box.right - box.left) * (box.top - box.bottom) >= kLeastCoverArea) later.push_back(box);
        });
        // When the boxes cover the whole screen, the sweeps pass each other: the bottom is at
        // least the full height and the top 0 or less, an empty band.
        if (later.size() > before) band = {CoveredFromBelow(later), CoveredFromAbove(later)};
    }
    return bands;
}

}  // namespace keld
