#pragma once

#include "level/dialogs/UpgradeCard.h"

namespace keld {

/// A card of the level shop.
class BattleShopGoodItem : public UpgradeCard {
public:
    /// What a tap does: pays with score, offers an ad for the missing score, or takes the card for an ad.
    enum class BuyState { None, AdGetScore, AdGet };

    BuyState State() const;
    int Price() const { return mNeedScore; }
    void SetPrice(int score);
    /// Shows the price and the signs as the score now has them.
    void RefreshBtnState();

    void Describe(Fields& fields) override;

    /// Runs when an ad has brought score.
    std::function<void()> mScoreAdCallBack;

private:
    void OnDealt() override;
    void ButtonClick() override;
    void Take();

    Ref<Label> mScoreTxt;
    Ref<Node> mBuyBtnObj, mAdSignObj, mSpecialAdSignObj;
    int mNeedScore = 0;
};

/// Whether the run's score covers the price.
bool CanAfford(int price);
/// Shows a price, in red when it is too high.
void ShowPrice(Label& label, int price);

}  // namespace keld
