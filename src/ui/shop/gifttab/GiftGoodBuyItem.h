#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace keld {

class Image;
class Label;

/// A diamond pack: its diamonds, the bonus of its first purchase and its price. The free pack of the day shows
/// "Free" with a red dot until it is claimed, then its claimed mark.
class GiftGoodBuyItem : public Component {
public:
    void Init(const std::string& giftID);
    void ButtonClick();

    void Describe(Fields& fields) override;

private:
    void ShowFree();

    Ref<Label> mRewardCountTxt, mFirstRewardCountTxt, mNameTxt, mPriceTxt;
    Ref<Image> mRewardImg;
    Ref<Node> mRedObj, mSaleOutObj;
    std::string mGiftId;
};

}  // namespace keld
