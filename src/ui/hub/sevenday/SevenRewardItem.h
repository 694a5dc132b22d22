#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/record/GoodsInfo.h"

namespace keld {

class GoodsItem;
class Label;
class UiRect;
struct Static_SevenDayTaskReward_t;

/// A milestone on the seven-day challenge's points bar: its reward, the points it needs, a light once they are
/// reached and a mark once it is claimed. Placed along the bar by its points the first time it is shown.
class SevenRewardItem : public Component {
public:
    void Init(const std::string& sevenRewardId);
    void ButtonClick();
    void Describe(Fields& fields) override;

    bool IsGetReward() const { return mIsGetReward; }

private:
    Ref<UiRect> mImageFillRect;
    std::vector<Ref<GoodsItem>> mGoodItems;
    Ref<Node> mCanGetLightObj, mGetSignObj;
    Ref<Label> mProcessTxt;
    std::string mSevendRewardId;
    bool mIsGetReward = false;
    const Static_SevenDayTaskReward_t* mSevenRewardData = nullptr;
    std::optional<GoodsInfo> mCurGoodInfo;
    bool mIsSetPos = false;
};

}  // namespace keld
