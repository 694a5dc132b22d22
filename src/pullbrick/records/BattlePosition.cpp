/*
 * Manages a grid of formation cells, each with a column, a row and an optional number field. The
 * group switches on the block of cells that a size key names, finds cells by scene position or by
 * grid place, and joins the entered numbers into one formation text. Its cell list may hold null
 * entries, which every loop skips.
 */
#include "pullbrick/records/BattlePosition.h"

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextInput.h"

namespace keld {

REGISTER_CLASS(BattlePositionComponent);
REGISTER_CLASS(BattlePositionGroupComponent);
REGISTER_CLASS(BattlePositionControllComponent);

namespace {

/// A cell counts as under a point closer than this.
constexpr float kPickDistance = 1.0f;
constexpr const char* kEmptyNumber = "0";

/// The block of cells that a grid size shows: columns and rows, both bounds included.
struct GridBlock {
    const char* key;
    int firstColumn, lastColumn, firstRow, lastRow;
};
// Keys read columns;rows and must match exactly. "4;3" covers columns 1 to 4 and rows 0 to 2,
// which is 12 cells; narrower blocks sit in the middle of the six columns.
constexpr GridBlock kGridBlocks[] = {
    {"2;2", 2, 3, 0, 1}, {"4;2", 1, 4, 0, 1}, {"4;3", 1, 4, 0, 2}, {"4;4", 1, 4, 0, 3}, {"6;4", 0, 5, 0, 3},
};

}  // namespace

void BattlePositionComponent::Describe(Fields& fields) {
    FIELD(mPosX), FIELD(mPosY), FIELD(mSpriteRenderer), FIELD(mIsActive), FIELD(mEditObject), FIELD(mInputField);
}

// Flag and node change together, because GetComByWorldPos looks only at the flag.
void BattlePositionComponent::SetActive(bool active) {
    mIsActive = active;
    GetNode().SetActive(active);
}

Vec3 BattlePositionComponent::GetWorldPos() const { return {GetNode().XY(), 0}; }

std::string BattlePositionComponent::GetEditText() const { return mInputField ? mInputField->Text() : std::string(); }

void BattlePositionComponent::ResetEditText() {
    if (mInputField) mInputField->SetText(kEmptyNumber);
}

// Inactive cells are passed over. If several cells lie within reach, the last in the list wins,
// not the nearest; a distance of exactly 1 is too far.
BattlePositionComponent* BattlePositionGroupComponent::GetComByWorldPos(Vec3 point) const {
    BattlePositionComponent* found = nullptr;
    for (BattlePositionComponent* cell : mBattlePositionComponentList) {
        if (cell && cell->mIsActive && PlanarDistance(cell->GetWorldPos(), point) < kPickDistance) found = cell;
    }
    return found;
}

// Inactive cells are found too, which InitByBattleGrids relies on, as it looks up cells it has
// just switched off. The comparison is exact, so a point such as 1.5 matches no cell.
BattlePositionComponent* BattlePositionGroupComponent::GetComByBasePos(Vec2 point) const {
    BattlePositionComponent* found = nullptr;
    for (BattlePositionComponent* cell : mBattlePositionComponentList) {
        if (cell && static_cast<float>(cell->mPosX) == point.x && static_cast<float>(cell->mPosY) == point.y)
            found = cell;
    }
    return found;
}

void BattlePositionGroupComponent::InitByBattleGrids(const std::string& key) {
    // Everything goes off first, so cells of an earlier size do not linger, and an unknown key
    // leaves the whole grid off.
    for (BattlePositionComponent* cell : mBattlePositionComponentList) {
        if (cell) cell->SetActive(false);
    }
    for (const GridBlock& block : kGridBlocks) {
        if (key != block.key) continue;
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            for (int row = block.firstRow; row <= block.lastRow; ++row) {
                const Vec2 place{static_cast<float>(column), static_cast<float>(row)};
                // A place in the block without a cell in the list is skipped.
                if (BattlePositionComponent* cell = GetComByBasePos(place)) cell->SetActive(true);
            }
        }
    }
}

void BattlePositionGroupComponent::ResetAllEditText() {
    for (BattlePositionComponent* cell : mBattlePositionComponentList) {
        if (cell) cell->ResetEditText();
    }
}

// Joins column&row&number with bars, in list order and whether or not a cell is active. Cells at
// (1,0) with 5, (2,0) with 0 and (3,1) with 7 give "1&0&5|3&1&7".
std::string BattlePositionGroupComponent::GetFormationMsg() const {
    std::string formation;
    for (const BattlePositionComponent* cell : mBattlePositionComponentList) {
        if (!cell) continue;
        const std::string number = cell->GetEditText();
        // A cell without an input field gives an empty text and is left out just like one that
        // holds "0".
        if (number.empty() || number == kEmptyNumber) continue;
        if (!formation.empty()) formation += '|';
        formation += fmt::format("{}&{}&{}", cell->mPosX, cell->mPosY, number);
    }
    return formation;
}

}  // namespace keld
