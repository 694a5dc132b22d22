#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Routine.h"
#include "model/record/GoodsInfo.h"

namespace keld {

/// Shows rewards as cells of the grid on its node.
class RewardGrid : public Component {
public:
    /// Replaces the cells with one for each entry whose count is above 0. With `isRevealed` they pop up in turn, and
    /// are all made at once, so that each pop keeps its time; else a few are made a frame, from this one on, as a cell
    /// takes about a tenth of a millisecond to make and a run's end shows a dozen or more.
    void Show(const GoodsList& goods, bool isRevealed = false);
    /// The cells that the last `Show` makes, whether or not they are all made yet.
    int CellCount() const { return mCellCount; }

    void Describe(Fields& fields) override;

private:
    Routine Build(GoodsList goods);
    void AddCell(const GoodsInfo& entry, bool isRevealed);

    Template mItem;
    float mCellScale = 1;
    int mCellCount = 0;
    Routine mBuilding;
};

}  // namespace keld
