#pragma once

#include "engine/assets/Template.h"
#include "model/record/GoodsInfo.h"

namespace keld {

/// Shows rewards as cells of the grid on its node.
class RewardGrid : public Component {
public:
    /// Replaces the cells with one for each entry whose count is above 0. With `isRevealed` they pop up in turn.
    void Show(const GoodsList& goods, bool isRevealed = false);

    void Describe(Fields& fields) override;

private:
    Template mItem;
    float mCellScale = 1;
};

}  // namespace keld
