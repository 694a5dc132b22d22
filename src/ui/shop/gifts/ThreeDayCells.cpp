/*
 * Fills two kinds of cell for a gift sold in tiers: tabs that pick a tier, and day cells that show
 * the player's progress in it. Init must run first on both, as it stores the index or table row
 * that later calls compare with. Clicks go to the callbacks given to Init, and each Refresh reads
 * the progress from UserModel again.
 */
#include "ui/shop/gifts/ThreeDayCells.h"

#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/EventTables.h"
#include "config/ShopTables.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {

REGISTER_CLASS(ThreeDayPageItem);
REGISTER_CLASS(DayRewardItem);

void ThreeDayPageItem::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    FIELD(mChooseObject), FIELD(mNormalObject), FIELD(mTextTitle);
    fields.Method("ButtonClick", [this](const Value& param) { ButtonClick(param.ToString()); });
}

void ThreeDayPageItem::Init(const std::string& giftID, int index, std::function<void(int)> selectCallBack) {
    mGiftId = giftID;
    mIndex = index;
    mSelectCallBack = std::move(selectCallBack);
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    // A missing row leaves the price label as it was, but the index and callback are already set,
    // so the tab can still be selected.
    if (!gift) return ReportMissingRow("ShopGift", giftID);
    if (mTextTitle) ShowShopPrice(*mTextTitle, gift->ProductionId);
}

void ThreeDayPageItem::SetSelect(int selectIndex) {
    SetShown(mChooseObject, selectIndex == mIndex);
    SetShown(mNormalObject, selectIndex != mIndex);
}

void ThreeDayPageItem::ButtonClick(const std::string& param) {
    if (param != "Select") return;
    PlayClickSound();
    if (const auto select = mSelectCallBack) select(mIndex);
}

void DayRewardItem::Describe(Fields& fields) {
    FIELD(mTitleTxt), FIELD(mTitleBgImg), FIELD(mHaveGetSignObj), FIELD(mHaveGoodsItemList), FIELD(mLightCanvasGroup);
    fields.Method("LightBtnClick", [this](const Value&) { LightBtnClick(); });
}

void DayRewardItem::Init(const Static_ThreeDayGift_t& day, std::function<void()> recieveCallBack) {
    // Only the address is kept, so the table row must outlive this cell.
    mThreeDayGiftData = &day;
    mRecieveCallBack = std::move(recieveCallBack);
    if (mTitleTxt) SetNumberText(*mTitleTxt, "Day<number>", day.DayIndex);
    ViewHelper::UpdateSprite(fmt::format("Dialog/ThreeDayDialog/Res/img_xslb_qiandi{}.png", day.GiftType),
                             mTitleBgImg.Get(), true);
    FillGoodsCells(mHaveGoodsItemList, GameFunction::GetGoodsInfos(day.GoodsType, day.GoodsID, day.GoodsCount));
    Refresh();
}

void DayRewardItem::Refresh() {
    if (!mThreeDayGiftData) return;
    const ThreeDayGiftInfo* progress = UserModel::Instance().mThreeDayGiftInfos.Find(mThreeDayGiftData->GiftID);
    const int day = mThreeDayGiftData->DayIndex;
    // With dayIndex 2 and isSigin false, day 1 gets the claimed mark, day 2 lights up and day 3
    // shows neither. With isSigin true, day 2 stays dark. Without progress no day gets either.
    const bool isClaimed = progress && day < progress->dayIndex;
    const bool isToday = progress && day == progress->dayIndex && !progress->isSigin;
    SetShown(mHaveGetSignObj, isClaimed);
    SetShown(mLightCanvasGroup, isToday);
}

void DayRewardItem::LightBtnClick() {
    // The copy keeps the function alive during the call, because a claim can lead to Init on this
    // same cell, which replaces mRecieveCallBack.
    if (const auto claim = mRecieveCallBack) claim();
}

}  // namespace keld
