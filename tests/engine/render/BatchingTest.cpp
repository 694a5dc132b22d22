#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace keld {
namespace {

/// A square of the screen on one of two pages.
struct Square {
    int page;
    float left, bottom;
};

/// The page of each batch, in the order they are drawn, and how many squares each holds.
std::vector<std::pair<int, size_t>> BatchesOf(const std::vector<Square>& squares) {
    static Texture pages[2];
    constexpr float kSide = 100;
    DrawList list;
    for (const Square& square : squares) {
        const auto corner = [&](float x, float y) {
            return DrawList::Vertex{square.left + x, square.bottom + y, 255, 255, 255, 255, 0, 0};
        };
        const DrawList::Vertex corners[] = {corner(0, 0), corner(kSide, 0), corner(kSide, kSide), corner(0, kSide)};
        list.AddPolygon(&pages[square.page], corners);
    }
    std::vector<std::pair<int, size_t>> found;
    for (const DrawList::Batch& batch : list.Batches())
        found.emplace_back(static_cast<int>(batch.texture - pages), batch.vertices.size() / 4);
    return found;
}

// Squares that join the only batch must still count when a square of another page covers them later.
TEST(Batching, AShapeJoinsTheEarliestBatchOfItsPageThatNothingItOverlapsWasDrawnAfter) {
    const struct {
        const char* name;
        std::vector<Square> squares;
        std::vector<std::pair<int, size_t>> expected;
    } cases[] = {
        {"one page", {{0, 0, 0}, {0, 500, 500}, {0, 50, 50}}, {{0, 3}}},
        {"apart", {{0, 0, 0}, {1, 500, 500}, {0, 200, 200}}, {{0, 2}, {1, 1}}},
        {"over what joined the only batch",
         {{0, 0, 0}, {0, 500, 500}, {1, 550, 550}, {0, 600, 600}},
         {{0, 2}, {1, 1}, {0, 1}}},
        {"beside what joined the only batch", {{0, 0, 0}, {0, 500, 500}, {1, 550, 550}, {0, 0, 900}}, {{0, 3}, {1, 1}}},
    };
    for (const auto& [name, squares, expected] : cases) EXPECT_EQ(BatchesOf(squares), expected) << name;
}

}  // namespace
}  // namespace keld
