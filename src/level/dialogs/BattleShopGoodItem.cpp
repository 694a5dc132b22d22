/*
 * Decides how a shop card can be had and carries out the purchase. State works this out afresh
 * from the table row, the run's score and the ads on offer, and both the look of the card and the
 * effect of a tap follow from it. Every way of getting the card ends in Take, which marks it as
 * taken and reports it to the shop.
 */
#include "level/dialogs/BattleShopGoodItem.h"

#include "app/core/DataConstant.h"
#include "config/LevelTables.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Label.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/InBattleAdDialog.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/Ads.h"

namespace keld {
namespace {

constexpr Color kTooDearColor{254 / 255.f, 97 / 255.f, 78 / 255.f, 1};
constexpr Color kPriceColor{113 / 255.f, 69 / 255.f, 8 / 255.f, 1};

}  // namespace

REGISTER_CLASS(BattleShopGoodItem);

// A score equal to the price is enough: 50 buys a card for 50.
bool CanAfford(int price) { return RunningLevel().ShownScore() >= price; }

void ShowPrice(Label& label, int price) {
    label.SetText(std::to_string(price));
    label.SetColor(CanAfford(price) ? kPriceColor : kTooDearColor);
}

void BattleShopGoodItem::Describe(Fields& fields) {
    UpgradeCard::Describe(fields);
    FIELD(mScoreTxt);
    FIELD(mBuyBtnObj);
    FIELD(mAdSignObj);
    FIELD(mSpecialAdSignObj);
}

void BattleShopGoodItem::OnDealt() { SetPrice(mRow ? mRow->Score : 0); }

void BattleShopGoodItem::SetPrice(int score) {
    mNeedScore = score;
    RefreshBtnState();
}

BattleShopGoodItem::BuyState BattleShopGoodItem::State() const {
    if (IsTaken() || !mRow || !RunningLevel().OffersAds()) return BuyState::None;
    // Comes before any look at the score, so such a card is taken for an ad even when the player
    // could pay its price.
    if (mRow->IsCanByAdGet) return BuyState::AdGet;
    return !CanAfford(mNeedScore) && InBattleAdDialog::OffersPoints() ? BuyState::AdGetScore : BuyState::None;
}

void BattleShopGoodItem::RefreshBtnState() {
    const BuyState state = State();
    ShowPrice(*mScoreTxt, mNeedScore);
    mBuyBtnObj->SetActive(!IsTaken() && state != BuyState::AdGet);
    mAdSignObj->SetActive(state == BuyState::AdGetScore);
    mSpecialAdSignObj->SetActive(state == BuyState::AdGet);
    // In the shop the glow marks the cards given for an ad, whatever their quality.
    mQualitySkeletonG->GetNode().SetActive(state == BuyState::AdGet);
}

void BattleShopGoodItem::ButtonClick() {
    if (IsTaken()) return GameFunction::ShowTip("Sold Out");
    if (!mRow) return;
    if (State() == BuyState::AdGet) {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_InBattle_GainAdditionalSkill,
                                   WhileAlive(this, [this] { Take(); }));
    } else if (State() == BuyState::AdGetScore) {
        InBattleAdDialog::OpenForPoints(mScoreAdCallBack);
    } else if (CanAfford(mNeedScore)) {
        // Paid before the card is taken, so that the callback already finds the reduced score.
        RunningLevel().ChangeScoreMast(static_cast<float>(-mNeedScore));
        Take();
    } else {
        GameFunction::ShowTip("score is no enough");
    }
}

void BattleShopGoodItem::Take() {
    // An ad can pay out after the card has been taken, for instance when two were started.
    if (IsTaken()) return;
    ShowTaken();
    CallBack();
}

}  // namespace keld
