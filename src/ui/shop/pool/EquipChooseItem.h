#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"
#include "model/record/GoodsInfo.h"

namespace keld {

class GoodsItem;
class Image;
class Label;

/// One piece that the player may pick in the S-pool choice, marked while chosen.
class EquipChooseItem : public Component {
public:
    using ClickCallback = std::function<void(int)>;

    void Init(int index, const GoodsInfo& goodsInfo, ClickCallback clickCallBack);
    /// Marks the cell when `index` is its own.
    void SetChooseSign(int index);
    void ButtonClick();

    void Describe(Fields& fields) override;

private:
    Ref<Image> mBgImg;
    std::vector<Picture> mBgSprites;
    Ref<GoodsItem> mGoodsItem;
    Ref<Node> mChooseSignObj;
    Ref<Label> mNameTxt;
    ClickCallback mClickCallBack;
    int mIndex = -1;
    std::optional<GoodsInfo> mGoodInfo;
};

}  // namespace keld
