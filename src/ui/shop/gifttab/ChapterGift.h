#pragma once

#include <string>
#include <vector>

#include "cells/GoodsItem.h"

namespace keld {

class Label;
struct Static_ShopGift_t;

/// The carousel of chapter gifts: one pack at a time, with arrows to the others. It starts at the last pack on
/// offer, normally the latest chapter's.
class ChapterGift : public Component {
public:
    void Init();
    void Refresh(int chapterGiftIndex);
    /// "Buy", "Right" or "Left".
    void ButtonClick(const std::string& name);
    int CurIndex() const { return mCurIndex; }

    void Describe(Fields& fields) override;

private:
    const Static_ShopGift_t* Shown() const;

    Ref<Label> mGiftNameTxt, mDiscountTxt, mPriceTxt, mUnlockTxt;
    std::vector<Ref<GoodsItem>> mGoodsItems;
    Ref<Node> mRightBtnObj, mLeftBtnObj, mSaleOutSignObj;
    int mCurIndex = -1;
    std::vector<const Static_ShopGift_t*> mChapterGiftList;
};

}  // namespace keld
