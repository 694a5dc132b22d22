/*
 * Shows a gift sold in tiers, where a bought tier is claimed day by day. OnStart loads the table
 * and picks the first page, Init fills the tabs, and ToggleCallBack redraws the page for one tier.
 * That redraw normally ends in ShowBought or ShowForSale, which set mBtnState. ReciveCallBack
 * later reads this state to choose between buying and claiming, so the button's look and its
 * action must be changed together.
 */
#include "app/text/Translation.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "config/EquipTables.h"
#include "config/EventTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/record/UserModel.h"
#include "ui/hub/main/MainOffers.h"
#include "ui/shop/gifts/CarPreview.h"
#include "ui/shop/gifts/ThreeDayCells.h"

namespace keld {
namespace {

constexpr const char* kWindowRow = "ThreeDayGift1";
// ShowBought takes a dayIndex above this as a finished tier, so tiers with more days would need a
// higher value.
constexpr int kLastDay = 3;

}  // namespace

/// The three-day gift: a tab a tier, its showcase and days, and one button that buys the tier or claims today's day.
/// Opened by a push, "giftID" names the tier to show first.
class ThreeDayDialog : public BaseDialog {
public:
    /// The main button: buys the tier, claims today's day, or has nothing to do today.
    enum class BtnState { None, NoBuy, Recieve, Recieved };

private:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mBgImg), FIELD(mSkeletonG), FIELD(mEquipImg), FIELD(mEquipNameTxt), FIELD(mCarSkeletonG);
        FIELD(mSkeletonDataAsset), FIELD(mThreeDayPageItems), FIELD(mDayRewardItems), FIELD(mDownTimeTxt);
        FIELD(mOrigonPriceTxt), FIELD(mBtnLabelTxt), FIELD(mDiscountLabelTxt), FIELD(mBtnBgImg), FIELD(mBtnSprites);
        FIELD(mThreeDownTimeCanvasG);
        fields.Method("ButtonClick", [this](const Value& param) { ButtonClick(param.ToString()); });
        fields.Method("ReciveCallBack", [this](const Value&) { ReciveCallBack(); });
    }

    void OnStart() override {
        keyValuePairs = StaticDataInterface::ThreeDayGift().GetAllThreeDayGift();
        // The keys set the page order. Each id in mGiftIDs therefore has an entry in
        // keyValuePairs, which ToggleCallBack relies on when it dereferences Find.
        mGiftIDs = keyValuePairs.Keys();
        mIsShowDownTime = true;
        int startPage = 0;
        if (GetParameter().Contains("isNotifyPushGift")) {
            const std::string giftID = GetParameter("giftID").ToString();
            ApiHelper::GiftPushInfo(giftID);
            // If the pushed id is the second key, startPage becomes 1. An id that is not in the
            // table leaves page 0.
            const auto found = std::ranges::find(mGiftIDs, giftID);
            if (found != mGiftIDs.end()) startPage = static_cast<int>(found - mGiftIDs.begin());
            DataAnalyticsManager::ShopAutoShow("threereward_shop");
        } else {
            DataAnalyticsManager::ShopShow("threereward_shop");
        }
        const auto* window = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(kWindowRow);
        // A missing row leaves the alpha unchanged; otherwise a looping window hides the group and
        // any other shows it.
        if (window && mThreeDownTimeCanvasG) mThreeDownTimeCanvasG->SetAlpha(window->IsLoopTime == 1 ? 0 : 1);
        Init(startPage);
    }

    // The tabs are filled before the first ToggleCallBack, because SetSelect compares the page
    // with the index that each tab gets here.
    void Init(int index) {
        mCurIndex = index;
        FillFromFront(mThreeDayPageItems, mGiftIDs.size(), [this](ThreeDayPageItem& tab, size_t k) {
            tab.Init(mGiftIDs[k], static_cast<int>(k), WhileAlive(this, [this](int page) { ToggleCallBack(page); }));
        });
        ToggleCallBack(mCurIndex);
    }

    void ToggleCallBack(int page) {
        for (ThreeDayPageItem* tab : mThreeDayPageItems) tab->SetSelect(page);
        // With three tiers, pages 0 to 2 pass and 3 is reported. The check comes before mCurIndex
        // is stored, so a bad page never becomes the current one.
        if (page < 0 || page >= std::ssize(mGiftIDs)) return ReportMissingEntry("three-day tiers", page);
        mCurIndex = page;
        const std::string& giftID = mGiftIDs[static_cast<size_t>(page)];
        const auto& days = *keyValuePairs.Find(giftID);
        FillFromFront(mDayRewardItems, days.size(), [&](DayRewardItem& cell, size_t k) {
            // A day cell gets the same action as the main button, so a click on its light also
            // depends on mBtnState.
            cell.Init(*days[k], WhileAlive(this, [this] { ReciveCallBack(); }));
        });
        // Calling front() on an empty list would be undefined. The first day's row supplies the
        // theme and the showcase for the whole tier.
        if (days.empty()) return;
        ShowTheme(days.front()->GiftType);
        ShowShowcase(days.front()->ShowEquipID);

        const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
        if (!gift) return ReportMissingRow("ShopGift", giftID);
        if (mOrigonPriceTxt) ShowShopPrice(*mOrigonPriceTxt, gift->ProductionId);
        if (mDiscountLabelTxt) ShowTableFigure(*mDiscountLabelTxt, gift->ShowDiscount);
        if (GameFunction::IsBuyThreeDayGift(giftID)) {
            ShowBought(giftID);
        } else {
            ShowForSale(gift->ProductionId);
        }
    }

    // Theme 1 plays "animation" and any other number "animation2", while the number itself goes
    // into the picture's name: theme 2 loads img_xslb_bg2.png.
    void ShowTheme(int theme) {
        if (mSkeletonG) mSkeletonG->Play(theme == 1 ? "animation" : "animation2", true);
        ViewHelper::UpdateSprite(fmt::format("Dialog/ThreeDayDialog/Res/img_xslb_bg{}.png", theme), mBgImg.Get());
    }

    // Picks the source by the prop's Parameter. If it is empty, the prop's own BigIcon and name
    // are used; otherwise it is the id of a car or of an equip row, depending on the prop's Type.
    void ShowShowcase(const std::string& propID) {
        // Hiding the car first means that no early return below can leave the car of the tier
        // shown before.
        SetShown(mCarSkeletonG, false);
        SetShown(mEquipImg, true);
        const auto* prop = StaticDataInterface::Props().GetProps(propID);
        if (!prop) return ReportMissingRow("Prop", propID);
        if (prop->Parameter.empty()) {
            ViewHelper::UpdateSprite("Common/ImageRes/PropIcons/" + prop->BigIcon + ".png", mEquipImg.Get());
            return SetName(prop->Name);
        }
        if (prop->Type == kCarPropType) {
            // The views are swapped only after the preview has succeeded, so a failure keeps the
            // picture node visible.
            if (!mCarSkeletonG || !ShowCarPreview(*prop, *mCarSkeletonG, mSkeletonDataAsset)) return;
            SetShown(mEquipImg, false);
            SetShown(mCarSkeletonG, true);
            if (const auto* car = StaticDataInterface::Car().GetCarData(prop->Parameter)) SetName(car->Name);
            return;
        }
        const auto* equip = StaticDataInterface::Equip().GetEquipData(prop->Parameter);
        if (!equip) return ReportMissingRow("Equip", prop->Parameter);
        ViewHelper::UpdateSprite("Common/ImageRes/Equip/" + equip->Icon + ".png", mEquipImg.Get());
        SetName(equip->Name);
    }

    void SetName(const std::string& key) {
        if (mEquipNameTxt) mEquipNameTxt->SetKey(key);
    }

    void ShowBought(const std::string& giftID) {
        SetShown(mOrigonPriceTxt, false);
        SetParentShown(mDownTimeTxt, false);
        const ThreeDayGiftInfo* progress = UserModel::Instance().mThreeDayGiftInfos.Find(giftID);
        // Nothing is left to claim now if isSigin is set or the days have run out. A dayIndex of 2
        // with isSigin false gives "Claim"; isSigin true, or a dayIndex of 4, gives "Claimed". A
        // bought tier without progress counts as claimable.
        const bool isDone = progress && (progress->isSigin || progress->dayIndex > kLastDay);
        mBtnState = isDone ? BtnState::Recieved : BtnState::Recieve;
        if (mBtnLabelTxt) mBtnLabelTxt->SetKey(isDone ? "Claimed" : "Claim");
        // The order of mBtnSprites matters: 0 is for sale, 1 is claimed and 2 is claimable.
        if (mBtnBgImg) ShowListedPicture(*mBtnBgImg, mBtnSprites, isDone ? 1 : 2);
    }

    void ShowForSale(const std::string& productID) {
        if (mBtnLabelTxt) ShowShopPrice(*mBtnLabelTxt, productID);
        if (mBtnBgImg) ShowListedPicture(*mBtnBgImg, mBtnSprites, 0);
        mBtnState = BtnState::NoBuy;
        SetShown(mOrigonPriceTxt, true);
        // Until the time span has started there is no time to show, so the countdown is not
        // started.
        if (!mIsShowDownTime || UserModel::Instance().mThreeDayTimeSpan == kNotStarted) return;
        SetParentShown(mDownTimeTxt, true);
        mTimeLeft.Start(*this, [this] {
            if (mDownTimeTxt) mDownTimeTxt->SetText(MainOffers::GetThreeDayDownTime());
        });
        // This decides whether the countdown stays visible: it is hidden again if the gift is
        // bought or the window is over.
        const bool isOpen = !MainOffers::IsThreeDayGiftBought() && !MainOffers::IsThreeDayWindowOver();
        SetParentShown(mDownTimeTxt, isOpen);
    }

    void ButtonClick(const std::string& param) {
        PlayClickSound();
        if (param == "Close") return Close();
        if (param == "Buy") ReciveCallBack();
    }

    void ReciveCallBack() {
        // With no tiers, mCurIndex is 0 and so is the size, so this also stops a click on an empty
        // page.
        if (mCurIndex < 0 || mCurIndex >= std::ssize(mGiftIDs)) return;
        const std::string giftID = mGiftIDs[static_cast<size_t>(mCurIndex)];
        // The answer may come after the dialog is gone, hence the checked reference. mCurIndex is
        // read at that moment, so a player who has changed tabs in the meantime stays on the new
        // one.
        const auto refresh = [self = Ref<ThreeDayDialog>(this)] {
            if (self) self->ToggleCallBack(self->mCurIndex);
        };
        switch (mBtnState) {
            case BtnState::Recieve: return ApiHelper::ThreeDayGiftSignIn(giftID, ShowRewardsThen(*this, refresh));
            case BtnState::NoBuy:
                return ApiHelper::BuyShopGift(giftID, "shop_threedaygift", [refresh](int code, const GoodsList& goods) {
                    if (code != ResultCode::kDone) return;
                    // The purchase is announced even if the dialog has gone; just the redraw
                    // depends on it.
                    AnnouncePurchase(goods);
                    refresh();
                });
            // Both Recieved and None end here, so a click in these states sends no request.
            default: GameFunction::ShowTip("Claimed");
        }
    }

    Ref<Image> mBgImg, mEquipImg, mBtnBgImg;
    Ref<Rig> mSkeletonG;
    Ref<Label> mEquipNameTxt, mDownTimeTxt, mOrigonPriceTxt, mBtnLabelTxt, mDiscountLabelTxt;
    Ref<RigView> mCarSkeletonG;
    std::vector<Template> mSkeletonDataAsset;
    std::vector<Ref<ThreeDayPageItem>> mThreeDayPageItems;
    std::vector<Ref<DayRewardItem>> mDayRewardItems;
    std::vector<Picture> mBtnSprites;
    Ref<CanvasGroup> mThreeDownTimeCanvasG;
    std::vector<std::string> mGiftIDs;
    int mCurIndex = 0;
    OrderedMap<std::string, Rows<Static_ThreeDayGift_t>> keyValuePairs;
    BtnState mBtnState = BtnState::None;
    bool mIsShowDownTime = true;
    Countdown mTimeLeft;
};

REGISTER_CLASS(ThreeDayDialog);

/// A day's reward panel that only closes.
class ThreeDayRewardItem : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mImageRewardBack), FIELD(mObjectRewardCanGet), FIELD(mObjectRewardAlreadyGet), FIELD(mGoodsItemList);
        FIELD(mTextRewardDay);
        // Any name other than "Close" is ignored.
        fields.Method("ButtonClick", [this](const Value& param) {
            if (param.ToString() == "Close") GetNode().Destroy();
        });
    }

    Ref<Image> mImageRewardBack;
    Ref<Node> mObjectRewardCanGet, mObjectRewardAlreadyGet;
    std::vector<Ref<GoodsItem>> mGoodsItemList;
    Ref<Label> mTextRewardDay;
};

REGISTER_CLASS(ThreeDayRewardItem);

}  // namespace keld
