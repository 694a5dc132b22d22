/*
 * Builds one cell for each reward when the dialog starts, then places the grid by its number of
 * rows. More than two rows scroll up until the last two are in view, exactly two stay put, and a
 * single row is moved down. The button runs the caller's callback, if there is one, and then
 * closes the dialog.
 */
#include "app/dialog/BaseDialog.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "engine/assets/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "model/rules/rewards/Rewards.h"

namespace keld {

/// Lists what the player has just received: "rewardList" (a `GoodsList`). Closing it runs "closeCallBack".
class ShowRewardDialog : public BaseDialog {
    static constexpr int kCellsInRow = 5;
    static constexpr int kRowsInView = 2;
    static constexpr float kRowHeight = 182;
    /// Moves a single row down to the middle of the view.
    static constexpr float kSingleRowInset = 100;
    static constexpr float kScrollTime = 0.6f;

    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mGoodsItem), FIELD(mGridLayoutGroup);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void OnStart() override {
        const GoodsList rewards = GameFunction::GetCaluteGoodInfos(GetParameter("rewardList").To<GoodsList>());
        for (const GoodsInfo& reward : rewards) {
            if (Node* cell = mGoodsItem.Instantiate(&mGridLayoutGroup->GetNode())) cell->Get<GoodsItem>()->Init(reward);
        }

        UiRect& grid = mGridLayoutGroup->GetRect();
        // Rounds up to whole rows: 11 rewards give (11 + 4) / 5 = 3 rows, so the grid scrolls by
        // one row, 182. An empty list gives 0 rows and is placed like a single one.
        const int rows = (static_cast<int>(rewards.size()) + kCellsInRow - 1) / kCellsInRow;
        if (rows > kRowsInView) {
            Tweens::AnchoredMoveY(grid, static_cast<float>(rows - kRowsInView) * kRowHeight, kScrollTime);
        } else if (rows <= 1) {
            mGridLayoutGroup->mPadding.top = kSingleRowInset;
            grid.Invalidate();
        }
    }

    void ButtonClick() {
        PlayClickSound();
        if (const auto onClose = GetParameter("closeCallBack").To<std::function<void()>>()) onClose();
        Close();
    }

    Template mGoodsItem;
    Ref<Grid> mGridLayoutGroup;
};

REGISTER_CLASS(ShowRewardDialog);

}  // namespace keld
