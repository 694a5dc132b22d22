/*
 * Lists the gifts recorded for one type and keeps a countdown label current. Init reads the ids
 * from UserModel, adds rows where there are too few and fills them; OnUpdate then rewrites the
 * label about once a second. Rows are not removed here, so the list keeps the largest size it has
 * needed, and that size also numbers the next row.
 */
#include "ui/shop/gifttab/TimeRefreshGift.h"

#include "cells/ScreenHelpers.h"
#include "config/ConfigEnums.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "ui/shop/gifttab/GiftLineItem.h"

namespace keld {

REGISTER_CLASS(TimeRefreshGift);

void TimeRefreshGift::Describe(Fields& fields) {
    FIELD(mRefreshDownTimeTxt), FIELD(mGiftLineItem1), FIELD(mGiftLineConent);
}

void TimeRefreshGift::Init(int shopGiftType) {
    mShopGiftType = shopGiftType;
    std::vector<std::string> giftIDs;
    if (const ShopGiftGroup* gifts =
            UserModel::Instance().mShopGiftInfoDic.Find(static_cast<ShopGiftType>(shopGiftType)))
        for (const auto& [giftID, bought] : *gifts) giftIDs.push_back(giftID);

    // A renewal while the page is open may bring more gifts than there are rows.
    while (mGiftLineItems.size() < giftIDs.size()) {
        GiftLineItem* row = MakeRow();
        // Without this exit the loop would not end, as the list does not grow when a row cannot be
        // made.
        if (!row) break;
        mGiftLineItems.emplace_back(row);
    }
    FillFromFront(mGiftLineItems, giftIDs.size(), [&](GiftLineItem& row, size_t k) { row.Init(giftIDs[k]); });
    UiRect::RebuildLayouts();
    // Starting at 1 makes the next OnUpdate write the label at once instead of a second later.
    mDownTimer = 1;
}

GiftLineItem* TimeRefreshGift::MakeRow() {
    Node* node = mGiftLineItem1.Instantiate(mGiftLineConent.Get());
    // Rows are told apart by their place in the list.
    if (node) node->SetName("Gift" + std::to_string(mGiftLineItems.size() + 1));
    GiftLineItem* row = node ? node->Get<GiftLineItem>() : nullptr;
    if (!row) ReportMissingEntry("mGiftLineItems", static_cast<int>(mGiftLineItems.size()));
    return row;
}

// Reads each row's own active flag instead of counting gifts, because a GiftLineItem can hide
// itself, for example while its chapter is not reached.
std::vector<const GiftLineItem*> TimeRefreshGift::ShownRows() const {
    std::vector<const GiftLineItem*> shown;
    for (const auto& row : mGiftLineItems)
        if (row && row->GetNode().IsActiveSelf()) shown.push_back(row.Get());
    return shown;
}

void TimeRefreshGift::OnUpdate() {
    mDownTimer += Time::Delta();
    if (mDownTimer < 1) return;
    // The overshoot is dropped, since the timer just paces the label: 0.98 plus 0.05 gives 1.03
    // and restarts at 0.
    mDownTimer = 0;
    ShowTimeLeft();
}

void TimeRefreshGift::ShowTimeLeft() {
    if (!mRefreshDownTimeTxt) return;
    switch (static_cast<ShopGiftType>(mShopGiftType)) {
        case ShopGiftType::WeekGift: return mRefreshDownTimeTxt->SetText(GameFunction::ShowWeekEndSeasonTimeSpan());
        case ShopGiftType::DialyGift: return ShowDayEndCountdown(*mRefreshDownTimeTxt);
        // Any other type, such as the 0 held before Init, leaves the label as it is.
        default: return;
    }
}

}  // namespace keld
