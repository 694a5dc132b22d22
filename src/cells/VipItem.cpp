/*
 * Fills a VIP card from its table row and the player's own record, and handles its buttons. `Init`
 * does all the drawing: look, rewards, price and state, in that order, and the perk list on the
 * first successful run only. After a purchase or a claimed daily reward, `Refresh` runs `Init`
 * again with the stored id and status, so everything but the perks must stand being drawn
 * repeatedly. The requests answer later, when the card may already be closed, so their callbacks
 * check for that before they touch it.
 */
#include "cells/VipItem.h"

#include "app/util/ViewHelper.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

/// The height of the perk list that a card holds without growing.
constexpr float kPerkRoom = 218;

void ShowCardArt(Image* image, std::string_view name, int quality) {
    ViewHelper::UpdateSprite(fmt::format("Dialog/ShopVipDialog/Res/img_tq_{}{}.png", name, quality), image);
}

// Without a gift row the label keeps the text it had.
void ShowStorePrice(Label& label, const Static_ShopGift_t* gift) {
    if (gift) ShowShopPrice(label, gift->ProductionId);
}

/// Shows "30% Off", translated as a whole, so that each language puts the figure and the word where it wants them,
/// with the figure as the language writes it.
void ShowDiscount(Label& label, const Static_ShopGift_t& offer) {
    label.SetKey("<number> Off", {{"<number>", {}, false, [discount = offer.ShowDiscount] {
                                       return "<color=#F9FE4D>" + TableFigureText(discount) + "</color>";
                                   }}});
}

}  // namespace

REGISTER_CLASS(VipLabel);
REGISTER_CLASS(VipItem);

void VipLabel::Describe(Fields& fields) { FIELD(mTitleImg), FIELD(mVipLabelTxt); }

void VipLabel::Init(int titleSpriteEnd, Label::Writer des) {
    ShowCardArt(mTitleImg, "xiushi", titleSpriteEnd);
    mVipLabelTxt->SetWritten(std::move(des));
}

void VipItem::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    FIELD(mRectTran), FIELD(mLightBgImg), FIELD(mBgImg), FIELD(mIconImg), FIELD(mGetOneBgImg);
    FIELD(mNameTxt), FIELD(mDayTxt), FIELD(mRemainDayTxt), FIELD(mActiveSignObj), FIELD(mExpiredSignObj);
    FIELD(mGetItNowObj), FIELD(mGetItNowGoodItem), FIELD(mDayGetGoodItems);
    FIELD(mDiscountTxt), FIELD(mDiscountTxt2), FIELD(mOrigonPriceTxt), FIELD(mBuyPriceTxt);
    FIELD(mBuyBtnObj), FIELD(mReciveBtnObj), FIELD(mRecivedBtnObj), FIELD(mVipLabelParentTran), FIELD(mVipLabelPrefab);
    FIELD(mNeedChangeColorTexts), FIELD(mColor32s), FIELD(mNeedChangeColorText1s), FIELD(mColor321s);
    fields.Method("ButtonClick", [this](const Value& name) { ButtonClick(name.ToString()); });
}

void VipItem::Init(const std::string& vipID, int status, std::function<void()> buyCallBack) {
    mVipID = vipID;
    mStatus = status;
    mBuyCallBack = std::move(buyCallBack);
    const auto* card = StaticDataInterface::ShopVip().GetShopVipData(mVipID);
    // An unknown id is logged and leaves the card looking as before. The first-run flag is not
    // used up, so a later `Init` with a valid id still adds the perks.
    if (!card) return ReportMissingRow("ShopVip", mVipID);
    // Must be set before `ShowState`, which finds the player's record by this type. Buying and
    // claiming send it too.
    mVipType = static_cast<VipType>(card->Type);
    ShowLook(*card);
    ShowRewards(*card);
    ShowPrice();
    ShowState(*card);
    // `AddPerks` creates labels and adds to the card's height, so a second run would list each
    // perk twice and could stretch the card again.
    if (std::exchange(mIsFirstInit, false)) AddPerks(*card);
}

void VipItem::ShowLook(const Static_ShopVip_t& card) {
    ShowCardArt(mBgImg, "bg", card.Quality);
    ShowCardArt(mIconImg, "yueka", card.Quality);
    ShowCardArt(mGetOneBgImg, "qipao", card.Quality);
    ShowCardArt(mLightBgImg, "guang", card.Quality);
    mNameTxt->SetKey(card.Name);
    ShowTableFigure(*mDiscountTxt, card.Discount);
    // Qualities count from 1 and the lists from 0: quality 3 takes entry 2. A quality of 0, or one
    // past the end of the list, is logged and the label keeps its colour.
    if (const Color* color = EntryAt(mColor32s, card.Quality - 1, "colours")) mNeedChangeColorTexts->SetColor(*color);
    if (const Color* color = EntryAt(mColor321s, card.Quality - 1, "colours")) mNeedChangeColorText1s->SetColor(*color);
}

void VipItem::ShowRewards(const Static_ShopVip_t& card) {
    using GameFunction::GetGoodsInfosNoRule;
    const GoodsList atOnce = GetGoodsInfosNoRule(card.MastRewardTypes, card.MastRewardIDs, card.MastRewardCounts);
    SetShown(mGetItNowObj, !atOnce.empty());
    // The card has one cell for the goods given at once, so only the first entry is shown.
    // `ShowState` runs later and hides this block again on an active card.
    if (!atOnce.empty()) mGetItNowGoodItem->Init(atOnce.front());
    FillGoodsCells(mDayGetGoodItems, GetGoodsInfosNoRule(card.DayRewardTypes, card.DayRewardIDs, card.DayRewardCounts));
}

void VipItem::ShowPrice() {
    const auto& gifts = StaticDataInterface::ShopGift();
    // Status 0 shows the ordinary discount and puts the price of the card's own gift on the buy
    // label. Any other status moves that price to the original-price label, and the buy label gets
    // the price of the offer that points to this card as its real gift.
    const bool isPushOffer = mStatus != 0;
    SetParentShown(mDiscountTxt, !isPushOffer);
    SetParentShown(mDiscountTxt2, isPushOffer);
    SetParentShown(mOrigonPriceTxt, isPushOffer);
    ShowStorePrice(isPushOffer ? *mOrigonPriceTxt : *mBuyPriceTxt, gifts.GetShopGiftData(mVipID));
    if (!isPushOffer) return;
    const auto* offer = gifts.GetShopGiftDataByRealGiftID(mVipID);
    ShowStorePrice(*mBuyPriceTxt, offer);
    if (offer) ShowDiscount(*mDiscountTxt2, *offer);
}

void VipItem::AddPerks(const Static_ShopVip_t& card) {
    // The perks are one text in the table, so each is cut out of its translation again after a change of language.
    const size_t count = TranslateTogether(card.EntryDes).size();
    for (size_t i = 0; i < count; ++i) {
        const auto perk = [keys = card.EntryDes, i] {
            const std::vector<std::string> perks = TranslateTogether(keys);
            // The count was taken in the language of the moment. If another language's text splits
            // into fewer pieces, the surplus labels become empty instead of reading past the end.
            return i < perks.size() ? perks[i] : std::string();
        };
        if (Node* label = mVipLabelPrefab.Instantiate(&mVipLabelParentTran->GetNode()))
            label->Get<VipLabel>()->Init(card.Quality, perk);
    }
    // Grows the card only by what the list needs beyond its room: a list 300 high adds 82, one 200
    // high adds nothing.
    mRectTran->SetHeight(mRectTran->Height() + std::max(0.0f, mVipLabelParentTran->Height() - kPerkRoom));
}

void VipItem::ShowState(const Static_ShopVip_t& card) {
    const VipInfo* owned = UserModel::Instance().mVipInfoDic.Find(mVipType);
    // `isActive` implies that `owned` is not null, which the reads of `dayRewardSign` and
    // `timeTap` below rely on. A card never owned is neither active nor expired, so it shows the
    // buy button without the expired sign.
    const bool isActive = owned && !GameFunction::IsVipTermOver(owned->timeTap, card.DayCount);
    // A term of one day or less counts as having no end: it shows "forever" while active and no
    // number of days while not.
    const bool hasEnd = card.DayCount > 1;
    SetShown(mBuyBtnObj, !isActive);
    SetShown(mReciveBtnObj, isActive && owned->dayRewardSign == 0);
    SetShown(mRecivedBtnObj, isActive && owned->dayRewardSign != 0);
    SetShown(mActiveSignObj, isActive);
    SetShown(mExpiredSignObj, owned && !isActive);
    SetShown(mRemainDayTxt, isActive);
    mDayTxt->SetText("");
    // Comes before the early returns, so that a countdown from an earlier run cannot go on writing
    // to the label once the card is inactive or endless.
    mTimeLeft.Stop(*this);

    if (!isActive) {
        if (hasEnd) SetNumberText(*mDayTxt, "<number> days", card.DayCount);
        return;
    }
    SetShown(mGetItNowObj, false);
    if (!hasEnd) return mRemainDayTxt->SetKey("forever");
    // Copies the start and the term, because the function runs every second, long after `owned`
    // and `card` have gone out of scope.
    mTimeLeft.Start(*this, [this, start = owned->timeTap, days = card.DayCount] {
        mRemainDayTxt->SetText(GameFunction::ShowDayIntervalTimeSpan(start, days));
    });
}

void VipItem::ButtonClick(const std::string& name) {
    PlayClickSound();
    if (name == "Buy") {
        Buy();
    } else if (name == "Recieve") {
        ApiHelper::RecieveShopVipDayReward(mVipType, ShowRewardsThen(*this, [this] { Refresh(); }));
    } else if (name == "Recieved") {
        GameFunction::ShowTip("have recieved");
    }
}

void VipItem::Buy() {
    ApiHelper::BuyShopVip(mVipType, mStatus, [self = Ref<VipItem>(this)](int code, const GoodsList& goods) {
        if (code != ResultCode::kDone) return;
        // Calls a copy of the callback, since the callback may close or redraw this card. That is
        // also why `self` is tested again before the refresh. The purchase is announced even if
        // the card has gone.
        if (const auto onBought = self ? self->mBuyCallBack : nullptr) onBought();
        AnnouncePurchase(goods);
        if (self) self->Refresh();
    });
}

}  // namespace keld
