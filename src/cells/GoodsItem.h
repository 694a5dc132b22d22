#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "model/record/GoodsInfo.h"

namespace keld {

class Image;
class Label;

/// Tells the cells of one row apart, such as the free and the paid reward of a fund step.
enum class GoodItemSign { None, Type1, Type2 };

/// The cell that shows one reward or cost: a prop, a piece of equipment or a manor reward. A tap opens its details
/// unless the screen gave a callback. Its template is the kit part `<Goods>`.
class GoodsItem : public Component {
public:
    using ClickCallback = std::function<void(const GoodsInfo&)>;
    using SignCallback = std::function<void(GoodItemSign, const GoodsInfo&)>;

    /// Shows the entry. Takes back the lock, the claimed mark and the sign callback, and allows taps again.
    void Init(const GoodsInfo& goodsInfo, ClickCallback clickCallBack = {});
    void InitProps(const std::string& propsID, int64_t count);
    void InitEquips(const EquipRef& equipInfo);
    /// Shows the reward for reaching a total manor level.
    void InitManorReward(int lv);

    void ShowRoot(GoodsType goodsType);
    void ShowCountTxt(bool isShow);
    void ShowEquipLv(bool isShow);
    void ShowLight(bool isShowLight);
    void ShowLock(bool isLock);
    void ShowHaveRecieveObj(bool isHaveGet);

    void SetCanClick(bool isCanClick) { mIsCanClick = isCanClick; }
    void SetSpecialSign(GoodItemSign goodItemSign) { mGoodItemSign = goodItemSign; }
    void SetSpecialCallBack(SignCallback callBack) { mClickCallBackBySign = std::move(callBack); }
    void ButtonClick();

    /// Pulses until `CancleDoScale`, which puts the cell back at the scale it had.
    void DoScale();
    void CancleDoScale();

    void Describe(Fields& fields) override;

private:
    Ref<Image> mGoodsBg, mPropIcon, mEquipImg, mManorRewardIcon;
    Ref<Label> mPropCount, mEquipLvTxt, mEquipStageTxt;
    Ref<Node> mPropRoot, mEquipRoot, mManorRewardRoot;
    Ref<Node> mSuiPianSignObj, mSSSSignObj, mLightObj, mLockObj, mHaveRecieveObj;

    std::optional<GoodsInfo> mGoodInfo;
    ClickCallback mClickCallBack;
    SignCallback mClickCallBackBySign;
    GoodItemSign mGoodItemSign = GoodItemSign::None;
    bool mIsCanClick = true;
    Sequence mSequence;
    Vec2 mRestScale;
};

/// Shows the goods in the first cells and hides the other cells.
void FillGoodsCells(const std::vector<Ref<GoodsItem>>& cells, const GoodsList& goods);

}  // namespace keld
