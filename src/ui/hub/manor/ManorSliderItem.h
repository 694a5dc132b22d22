#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace keld {

class GoodsItem;
class Image;
class Label;
class UiRect;

/// One segment of the manor's level bar: the levels from `start` to `target`, the rewards placed along it, each
/// marked once the sum has passed it, and a marker at the current sum. The first part of the bar is always filled,
/// so a segment reads as going on from the one before.
class ManorSliderItem : public Component {
public:
    void Init(int startLv, int targetLv);
    /// Empties the segment for its turn at the right of the bar.
    void SetDefault();
    /// Moves the fill and the marker to the current sum, at once the first time and else in a short slide.
    void Refresh(bool isFirst);
    void InitReward();
    /// Where on the bar a sum lies, from its left end.
    float GetPosX(float needLv) const;
    static int GetAllEntryLv();

    /// Whether the sum has reached the segment's end, so that the bar may move on.
    bool IsFinished() const { return mIsFinished; }
    void Describe(Fields& fields) override;

private:
    /// The bar's fill at a sum of levels.
    float FillOf(float level) const;
    float BarWidth() const;

    Ref<UiRect> mBgRect;
    Ref<Image> mFillImg;
    float mDefaultFillValue = 0.2f;
    std::vector<Ref<GoodsItem>> mGoodItems;
    std::vector<Ref<Node>> mGoodItemGetObjSigns;
    /// The stage label's row, which a segment only ever hides.
    Ref<Label> mManorStageTxt;
    /// The current sum, on the marker that moves along the bar.
    Ref<Label> mCurLvTxt;
    Sequence mSequence;
    int mTargetLv = 0;
    int mStartLv = 0;
    bool mIsFinished = false;
};

}  // namespace keld
