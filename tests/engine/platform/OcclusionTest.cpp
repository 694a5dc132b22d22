/*
 * Checks which vertical band of a batch stays visible once opaque rectangles drawn later have
 * covered it. ListOf turns groups of shapes into a draw list, UncoveredBands gives one band per
 * batch in draw order, and the tests compare the band of a full-screen sky with the one expected.
 */
#include "engine/platform/Occlusion.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace keld {
namespace {

/// A rectangle of the screen in full colour, or faded.
struct Shape {
    float left, bottom, right, top;
    bool isOpaque = true;
};

/// Each batch on a page of its own.
DrawList ListOf(std::span<Texture> pages, const std::vector<std::vector<Shape>>& batches) {
    DrawList list;
    for (size_t i = 0; i < batches.size(); ++i) {
        // Needs at least as many pages as batches. The list is given the page's address, so the
        // pages must outlive it.
        Texture& page = pages[i];
        const std::vector<Shape>& batch = batches[i];
        for (const Shape& shape : batch) {
            const uint8_t alpha = shape.isOpaque ? 255 : 128;
            const auto corner = [&](float x, float y) {
                return DrawList::Vertex{x, y, alpha, alpha, alpha, alpha, 0, 0};
            };
            const DrawList::Vertex corners[] = {corner(shape.left, shape.bottom), corner(shape.right, shape.bottom),
                                                corner(shape.right, shape.top), corner(shape.left, shape.top)};
            list.AddPolygon(&page, corners, shape.isOpaque);
        }
    }
    return list;
}

TEST(Occlusion, ABatchKeepsOnlyWhatOpaqueRectanglesDrawnLaterLeaveOpenFromTheEdges) {
    constexpr float kWidth = Screen::kWidth, kHeight = Screen::kHeight;
    const Shape sky{0, 960, kWidth, kHeight};
    const struct {
        const char* name;
        std::vector<Shape> later;
        // The part of the sky left open, from bottom to top: ground up to 1120 leaves 1120 to
        // kHeight, while a start at 10 leaves the bottom edge open and so the whole height.
        Band expected;
    } cases[] = {
        {"ground", {{-100, -10, kWidth + 100, 1120}}, {1120, kHeight}},
        {"ground in two halves", {{-968, 0, 200, 1120}, {200, 0, 1368, 1120}}, {1120, kHeight}},
        {"halves with a gap", {{0, 0, 470, 1120}, {490, 0, kWidth, 1120}}, {0, kHeight}},
        {"faded ground", {{0, 0, kWidth, 1120, false}}, {0, kHeight}},
        {"ground off the edge", {{0, 10, kWidth, 1120}}, {0, kHeight}},
        {"stacked slabs", {{0, 0, kWidth, 500}, {0, 400, kWidth, 900}}, {900, kHeight}},
        {"a lid", {{0, 1500, kWidth, kHeight}}, {0, 1500}},
        {"ground and lid meet", {{0, 0, kWidth, 1000}, {0, 999, kWidth, kHeight}}, {1000, 999}},
    };
    for (const auto& [name, later, expected] : cases) {
        SCOPED_TRACE(name);
        Texture pages[2] = {{.width = 16, .height = 16}, {.width = 16, .height = 16}};
        const DrawList list = ListOf(pages, {{sky}, later});
        // The checks below index both bands, so a different number of batches has to end the test
        // here.
        ASSERT_EQ(list.Batches().size(), 2u);
        std::vector<bool> covers;
        for (const DrawList::Batch& batch : list.Batches()) covers.push_back(batch.isOpaque);
        const std::vector<Band> bands = UncoveredBands(list.Batches(), covers);
        // Nothing is left of a batch whose band is empty, however far each side reaches.
        if (expected.IsEmpty()) {
            EXPECT_TRUE(bands[0].IsEmpty());
        } else {
            // For the stacked slabs, the first covers 0 to 500 and the second, which overlaps it,
            // carries the cover on to 900.
            EXPECT_EQ(bands[0], expected);
        }
        // Nothing is drawn after the last batch, so it keeps its whole band.
        EXPECT_TRUE(bands[1].IsWhole());
    }
}

}  // namespace
}  // namespace keld
