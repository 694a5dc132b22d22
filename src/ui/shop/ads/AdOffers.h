#pragma once

// What the ad-skip and ad-removal offers share: the removal rule of the publisher's records, and the cells of the
// ticket shop.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"
#include "model/record/GoodsInfo.h"

namespace keld {

class Image;
class Label;
struct Static_ShopGift_t;

namespace AdOffers {

/// The publisher's `RemoveType`: the removal sold in the ticket shop, or removed by the first ticket pack.
inline constexpr int kRemovalOffered = 1;
inline constexpr int kRemovedByTicketPack = 2;

int RemoveType();
/// Whether the interstitials are gone: the removal bought, or a card's right to be spared them.
bool IsHaveBuyRemoveIntervalAd();
/// Whether the player has bought any ticket pack.
bool HasBoughtTicketPack();
/// "x<count>" for the first reward of a gift, as the purchase grants it.
std::string TicketCountText(const Static_ShopGift_t& gift);

}  // namespace AdOffers

/// A pack of ad-skip tickets on sale in the ticket shop.
class InorgeAdItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// The gift's picture is its place `index` in the shop, among the template's pictures.
    void Init(int index, const std::string& giftID);
    void ButtonClick();

private:
    Ref<Image> mRewardImg;
    std::vector<Picture> mRewardSprites;
    Ref<Label> mRewardCountText, mPriceTxt;
    std::string mGiftID, mPurductionID;
    GoodsList mRewardInfos;
};

/// The offer to remove the interstitials, as the ticket shop shows it.
class RemoveAndInorgeAdItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the offer; `callBack` runs after it is bought.
    void Init(std::function<void()> callBack);
    void ButtonClick();

private:
    Ref<Label> mInorgeAdPropCountTxt, mPriceTxt;
    std::string mGiftID = "InorgeInterstitialAD_1";
    std::function<void()> mBuyCallBack;
};

}  // namespace keld
