#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"

namespace keld {

class GiftLineItem;
class Label;

/// The list of the player's daily or weekly gifts, with the countdown to the day's or the week's end when they
/// are renewed. Rows are made as they are needed and reused by position; those without a gift are hidden.
class TimeRefreshGift : public Component {
public:
    /// Fills the list with the gifts of `shopGiftType` (2 daily, 3 weekly), in the record's order.
    void Init(int shopGiftType);
    /// The rows shown.
    std::vector<const GiftLineItem*> ShownRows() const;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void ShowTimeLeft();
    GiftLineItem* MakeRow();

    Ref<Label> mRefreshDownTimeTxt;
    Template mGiftLineItem1;
    Ref<Node> mGiftLineConent;
    std::vector<Ref<GiftLineItem>> mGiftLineItems;
    int mShopGiftType = 0;
    float mDownTimer = 1;
};

}  // namespace keld
