#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"
#include "model/record/RecordTypes.h"

namespace keld {

class Image;
class Label;
struct GoodRuleInfo;

/// One buy button of a box or offer: it shows the way of paying that applies now (free, its key with the keys held,
/// an ad with the ads left or the cooldown, or a currency with the price) and hands a tap to its owner. The shop's
/// boxes and the gift screens use it. Its template is "Common/Cells/CommonBtnCtr.prefab".
class CommonBtnCtr : public Component {
public:
    using ClickCallback = std::function<void(const std::string&)>;

    /// Binds the button to the counters of `shopID` and shows how it is paid now.
    void Init(const std::string& shopID, ClickCallback clickCallBack);
    /// Keeps the ad layout current; it runs every frame as well, so the cooldown counts down.
    void RefreshAd();
    void ButtonClick();
    /// Whether a tap should show an ad first: the ad layout is shown without cooldown and with ads left.
    bool IsLookAd() const { return mIsLookAd; }
    GoodRuleType CurGoodRuleType() const { return mCurGoodRuleType; }
    const std::string& ShopID() const { return mShopID; }

    void Describe(Fields& fields) override;

    /// Whether the key layout writes how many openings a tap makes.
    bool mIsShowOpenCountTxt = true;
    /// Whether holding keys lights the key's red dot.
    bool mIsShowExclusivePropRed = false;

private:
    void OnUpdate() override { RefreshAd(); }
    void ShowFree(bool greyed);
    void ShowExclusiveProp(bool greyed);
    void ShowCommonProp();
    void ShowBackground(bool greyed);
    /// The player's counters of the box, looked up afresh: the daily reset rebuilds them.
    const GoodRuleInfo* Counters() const;

    Ref<Image> mBtnBgImg, mExclusivePropImg;
    std::vector<Picture> mBtnBgSprites;
    Ref<Node> mFreeObj, mExclusivePropObj, mExclusivePropRed, mLimitExclusiveRemainObj, mAdObj, mAdRedObj;
    Ref<Node> mCommonPropObj;
    Ref<Label> mExclusivePropOpenCountTxt, mExclusivePropCount, mAdLabelTxt, mAdCdTxt, mCommonPropCountTxt;

    std::string mShopID;
    ClickCallback mClickCallBack;
    GoodRuleType mCurGoodRuleType = GoodRuleType::None;
    bool mIsLookAd = false;
};

}  // namespace keld
