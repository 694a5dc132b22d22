/*
 * Shows one piece with its name and hands a click on as the cell's index. A click does not mark
 * the cell by itself: the owner answers the callback by passing the chosen index to SetChooseSign,
 * which compares it with the cell's own.
 */
#include "ui/shop/pool/EquipChooseItem.h"

#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace keld {

REGISTER_CLASS(EquipChooseItem);

void EquipChooseItem::Describe(Fields& fields) {
    FIELD(mBgImg), FIELD(mBgSprites), FIELD(mGoodsItem), FIELD(mChooseSignObj), FIELD(mNameTxt);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void EquipChooseItem::Init(int index, const GoodsInfo& goodsInfo, ClickCallback clickCallBack) {
    mIndex = index;
    mGoodInfo = goodsInfo;
    mClickCallBack = std::move(clickCallBack);
    if (const auto* equip = StaticDataInterface::Equip().GetEquipData(goodsInfo.ID)) {
        mNameTxt->SetKey(equip->Name);
    } else {
        ReportMissingRow("Equip", goodsInfo.ID);
    }
    mGoodsItem->Init(goodsInfo);
    // No cell has index -1, so a freshly filled cell starts unmarked.
    SetChooseSign(-1);
}

void EquipChooseItem::SetChooseSign(int index) {
    const bool isChosen = index == mIndex;
    SetShown(mChooseSignObj, isChosen);
    if (mBgImg) ShowListedPicture(*mBgImg, mBgSprites, isChosen ? 1 : 0);
}

void EquipChooseItem::ButtonClick() {
    // The copy keeps the callable alive if it fills this cell again and so replaces mClickCallBack
    // while running.
    if (const ClickCallback callBack = mClickCallBack) callBack(mIndex);
}

}  // namespace keld
