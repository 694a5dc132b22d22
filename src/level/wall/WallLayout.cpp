/*
 * Turns a text drawing into bricks in two stages. OnFieldsRead parses the rows into mBlocks, looks
 * up each sign in mLegend and throws at the first bad row. Build then makes the blocks from the
 * back of the list, and BuildAhead can do part of that work earlier. Both rely on entry i of
 * mMadeAhead being the block i places from the end of mBlocks. Blocks point into mLegend, so the
 * legend must stay unchanged once the drawing is read.
 */
#include "level/wall/WallLayout.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/wall/BrickCtr.h"

namespace keld {
namespace {

constexpr char kMargin = ':';
constexpr std::string_view kHalfBrick = "[]", kPostTop = "/\\", kPostShaft = "||";
constexpr int kNarrowest = 2;
/// Brick pictures have a clear rim, which keeps their edges smooth when they turn.
constexpr Vec2 kPictureRims = Vec2::All(0.025f);

/// Gives the brick its size. It weighs, and is worth, as much more than its template as it is bigger.
void Resize(Node& brick, Vec2 size) {
    auto* box = brick.Get<BoxCollider2D>();
    auto* ctr = brick.Get<BrickCtr>();
    if (!box || !ctr) return;
    // Taken before SetSize changes the box. A template of 0.4 by 0.5 made 0.8 by 0.5 gives 2,
    // which doubles mass and bullets.
    const float growth = size.x * size.y / (box->Size().x * box->Size().y);
    ctr->mMass *= growth;
    // A small brick still holds one bullet: 3 times 0.1 rounds to 0 and is raised to 1.
    ctr->mBulletCount = std::max(std::round(ctr->mBulletCount * growth), 1.0f);
    box->SetSize(size);
    if (auto* sprite = brick.Get<SpriteRenderer>()) sprite->SetSize(size + kPictureRims);
}

}  // namespace

REGISTER_CLASS(WallLayout);

void WallLayout::Describe(Fields& fields) { fields("drawing", mDrawing)("legend", mLegend)("base", mBase); }

void WallLayout::OnFieldsRead() {
    const std::vector<std::string> lines = SplitText(mDrawing.Text(), '\n');
    mRows = static_cast<int>(lines.size());
    for (int row = 0; row < mRows; ++row) {
        // Indentation before the colon is free, while spaces after it count as columns.
        const std::string_view line = TrimSpace(lines[row]);
        if (!line.starts_with(kMargin)) Fail(row, "a row of a wall starts with \":\"");
        ReadRow(line.substr(1), row);
    }
}

void WallLayout::Fail(int row, std::string_view message) const {
    throw DataError({mDrawing.place.file, mDrawing.place.line + row}, message);
}

void WallLayout::ReadRow(std::string_view text, int row) {
    // The widest row sets the width by which BuildBlock centres the wall, so all rows must be read
    // before any brick is made.
    mColumns = std::max(mColumns, static_cast<int>(text.size()));
    for (size_t at = text.find_first_not_of(' '); at != text.npos; at = text.find_first_not_of(' ', at)) {
        const int column = static_cast<int>(at);
        if (!text.substr(at).starts_with(kPostShaft)) {
            at += mBlocks.emplace_back(ReadBlock(text.substr(at), column, row)).width;
            continue;
        }
        // A shaft lengthens the post above it instead of adding a block. With the top in row 2, a
        // shaft in row 3 fits since 2 + 1 = 3, and makes the height 2; the next must be in row 4.
        // A gap breaks the match.
        const auto post = std::ranges::find_if(mBlocks, [&](const Block& block) {
            return block.sign == mLegend.Find(std::string(kPostTop)) && block.column == column &&
                   block.row + block.height == row;
        });
        if (post == mBlocks.end()) Fail(row, "a post needs its top, \"/\\\", above it");
        ++post->height;
        at += kPostShaft.size();
    }
}

WallLayout::Block WallLayout::ReadBlock(std::string_view text, int column, int row) const {
    Block block{.column = column, .row = row, .width = kNarrowest};
    std::string key(text.substr(0, kNarrowest));
    if (key != kHalfBrick && key != kPostTop) {
        // For "[aaa]" the run of "a" ends at index 4, where the "]" must stand. The width is then
        // 5 and the legend key "a".
        const size_t end = text.find_first_not_of(key.back(), 1);
        if (key.front() != '[' || end == text.npos || text[end] != ']')
            Fail(row, fmt::format("no brick starts with \"{}\"", key));
        block.width = static_cast<int>(end) + 1;
        key.erase(0, 1);
    }
    block.sign = mLegend.Find(key);
    if (!block.sign || block.sign->bricks.empty()) Fail(row, fmt::format("the legend has no brick \"{}\"", key));
    return block;
}

Node* WallLayout::Build() {
    Node* guideBrick = nullptr;
    size_t index = 0;
    for (const Block& block : mBlocks | std::views::reverse) {
        // Blocks that BuildAhead did not reach are made here, so it may have stopped at any point.
        Made made = index < mMadeAhead.size() ? mMadeAhead[index] : BuildBlock(block, false);
        if (index++ < mMadeAhead.size()) {
            // As a new block wakes: its brick, then its nail.
            if (made.brick) made.brick->SetActive(true);
            if (made.nail) made.nail->SetActive(true);
        }
        // With several guide signs, the one built last wins, which is the earliest in the drawing.
        if (block.sign->guide) guideBrick = made.brick;
    }
    mMadeAhead.clear();
    return guideBrick;
}

bool WallLayout::BuildAhead() {
    if (GetNode().IsActive() || mMadeAhead.size() >= mBlocks.size()) return false;
    // With five blocks and two already made, this is mBlocks[2].
    mMadeAhead.push_back(BuildBlock(mBlocks[mBlocks.size() - 1 - mMadeAhead.size()], true));
    return mMadeAhead.size() < mBlocks.size();
}

WallLayout::Made WallLayout::BuildBlock(const Block& block, bool asleep) const {
    const Sign& sign = *block.sign;
    // In a wall of 10 columns and 4 rows, a block 4 wide at column 3 of the bottom row measures
    // 0.8 by 0.5. Its left edge is at -0.4 and its bottom at 0, so its centre is at 0, 0.25, plus
    // mBase.
    const Vec2 size = Vec2(block.width, block.height) * kCell;
    const Vec2 center =
        Vec2(block.column - mColumns / 2.0f, mRows - block.row - block.height) * kCell + size / 2 + Vec2(0, mBase);
    // Seeded by the block's cell, so its look does not depend on when it is built.
    const int look = RandomStream(block.row * mColumns + block.column).Int(0, static_cast<int>(sign.bricks.size()));

    Made made;
    made.brick = sign.bricks[look].Instantiate(&GetNode(), [&](Node& node) {
        node.SetLocalXY(center);
        Resize(node, size);
        if (!sign.prop.empty()) node.GetOrAdd<BrickCtr>().mTargetPropID = sign.prop;
        if (asleep) node.SetActive(false);
    });
    if (made.brick && sign.nail) {
        made.nail = sign.nail.Instantiate(&GetNode(), [&](Node& nail) {
            nail.SetLocalXY(center);
            // The joint needs the brick's body, so the brick is made before its nail.
            nail.GetOrAdd<FixedJoint2D>().Connect(made.brick->Get<RigidBody2D>());
            if (asleep) nail.SetActive(false);
        });
    }
    return made;
}

}  // namespace keld
