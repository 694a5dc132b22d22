#pragma once

// An editor for unit formations on a grid of cells: each cell is shown or hidden by the grid's size and holds a
// number in a text field, and the whole grid reads out as a formation text. No screen of the game holds it; it acts
// when its cells sit in a scene and a control calls it.

#include <string>
#include <vector>

#include "battle/object/BattleTypes.h"
#include "engine/scene/Node.h"

namespace keld {

class SpriteRenderer;
class TextInput;

/// One cell of the grid, at a column and a row set on its object.
class BattlePositionComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void Init() {}
    /// Shows or hides the cell.
    void SetActive(bool active);
    /// Where the cell lies in the world, at depth 0.
    Vec3 GetWorldPos() const;
    std::string GetEditText() const;
    void ResetEditText();

    int mPosX = 0;
    int mPosY = 0;
    Ref<SpriteRenderer> mSpriteRenderer;
    bool mIsActive = false;
    Ref<Node> mEditObject;
    Ref<TextInput> mInputField;
};

/// The grid: finds its cells, shows a block of them by size, and writes the formation text.
class BattlePositionGroupComponent : public Component {
public:
    void Describe(Fields& fields) override { FIELD(mBattlePositionComponentList); }

    /// The last shown cell, in list order, nearer than 1 to `point`; null when there is none.
    BattlePositionComponent* GetComByWorldPos(Vec3 point) const;
    /// The last cell, in list order, at column `point.x` and row `point.y`; null when there is none.
    BattlePositionComponent* GetComByBasePos(Vec2 point) const;
    void ChangeAllSprite(int) {}
    /// Hides every cell, then shows the block that `key` names ("columns;rows": "2;2", "4;2", "4;3", "4;4" or
    /// "6;4"); any other key shows none.
    void InitByBattleGrids(const std::string& key);
    void ResetAllEditText();
    /// "column&row&number" for every cell whose number is neither empty nor "0", joined by "|".
    std::string GetFormationMsg() const;

    std::vector<Ref<BattlePositionComponent>> mBattlePositionComponentList;
};

/// A marker that can be dragged onto the grid; dragging and releasing do nothing yet.
class BattlePositionControllComponent : public Component {
public:
    void Describe(Fields& fields) override { FIELD(mCanControll), FIELD(mIsFighting); }

    bool mCanControll = false;
    UnitPtr mBattleUnitObjectData;
    bool mIsFighting = false;
};

}  // namespace keld
