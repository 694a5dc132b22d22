#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class CommonBtnCtr;
class Image;
class Label;

/// The daily brick chest, which the store shows in place of the skill-box pair when the publisher switches it on:
/// one box opened free, with its key or by an ad, beside the button of the silver skill box.
class NewValueShopTypeItem : public Component {
public:
    void Refresh();
    /// Opens the block's box once, paid as its rule says now.
    void Open();
    /// "Free", "PropBuy", "Ad", or "1" and "2" for the drop rates of those boxes.
    void ButtonClick(const std::string& param);

    void Describe(Fields& fields) override;

private:
    void ClickBtnClick2(const std::string& boxID);
    void ShowOnly(Node* button);
    void ShowKeyButton(int64_t keys);
    void ReportIfShown(const std::string& adPosition) const;

    Ref<Node> mFreeBtnObj, mPropBuyBtnObj, mAdBtnObj, mRedObj;
    Ref<Image> mBtnBgImg;
    std::vector<Picture> mBtnBgSprites;
    Ref<Label> mPropCountTxt, mBuyPropCountTxt, mAdCountTxt;
    Ref<CommonBtnCtr> mCommonBtnCtr;
    std::string mBoxID = "5";
};

}  // namespace keld
