#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/tween/Tween.h"

namespace keld {

class CanvasGroup;
class Image;
class Label;
class LineLayout;
class Rig;
struct Static_Intensify_t;

/// A card that shows an upgrade. What a tap on it does is up to the subclass.
class UpgradeCard : public CustomBehaviour {
public:
    const std::string& IntensifyID() const { return mIntensifyID; }
    /// Shows the upgrade as not yet taken, and pops the card up `place` steps later than the first of its row.
    /// An id without a row leaves the old face.
    void Deal(const std::string& intensifyID, int place);
    bool IsTaken() const { return mIsTaken; }

    void Describe(Fields& fields) override;

    /// Runs when the player has taken the card.
    std::function<void(const std::string& intensifyID)> mBuyCallBack;

protected:
    virtual void ButtonClick() = 0;
    virtual void OnDealt() {}
    /// Marks the card as taken, with a flash and then the bought sign; `onShown` runs once that is fully there.
    void ShowTaken(std::function<void()> onShown = {});
    void CallBack() const;

    /// Null for an unknown id.
    const Static_Intensify_t* mRow = nullptr;
    /// The glow behind a card that is had for an ad.
    Ref<Rig> mQualitySkeletonG;

private:
    void ShowFace();

    Ref<Image> mQualitBgImg, mIconImg;
    Ref<Label> mNameTxt, mDesTxt;
    /// The signs of a skill system that is new to the run, and of one that it has.
    Ref<Node> mIsNewSign, mIsUpSign;
    Ref<Rig> mChooseSkeletonG;
    Ref<CanvasGroup> mBuySignObj;

    std::string mIntensifyID;
    bool mIsTaken = false;
    Sequence mSequence;
};

/// The path of the upgrade's picture.
std::string UpgradeIconPath(const Static_Intensify_t& row);
/// Spaces a row for this many cards.
void SpaceCards(LineLayout& layout, size_t cardCount);

/// Deals the offer to the row's cards, and hides those that are left over.
template <class Card>
void DealCards(const std::vector<Ref<Card>>& cards, LineLayout& layout, const std::vector<std::string>& offer) {
    for (size_t place = 0; place < cards.size(); ++place) {
        cards[place]->GetNode().SetActive(place < offer.size());
        if (place < offer.size()) cards[place]->Deal(offer[place], static_cast<int>(place));
    }
    SpaceCards(layout, offer.size());
}

}  // namespace keld
