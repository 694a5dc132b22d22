#pragma once

#include <string>
#include <vector>

#include "app/core/CustomBehaviour.h"
#include "engine/tween/Tween.h"
#include "model/record/GoodsInfo.h"

namespace keld {

class GoodsItem;
class Image;
class Label;
struct Static_SignIn_t;

/// One day of the sign-in week: its rewards on a card that says whether the day is done, today's or still to come.
/// Tapping today's card, or one of its rewards, claims the day; the rewards of another day open their details.
class SignInItem : public CustomBehaviour {
public:
    /// Shows the day's row; without a row the cell stays as its template has it.
    void Init(int day);
    void NormalDo(const Static_SignIn_t& row);
    /// Draws the cell for today's day, as the record has it now.
    void SetState();
    void ClickCallBack(const GoodsInfo& goods);
    void ButtonClick();
    void Describe(Fields& fields) override;

    int Day() const { return ItemIndex; }

private:
    enum class State { Done = 1, Today = 2, Later = 3 };

    void ShowState(State state);
    void ShowClaimMark(bool shown);
    void Claim();

    Ref<Image> mBgImg;
    std::string mBgImgQianZui;
    Ref<Node> mGetSignObj;
    /// Says on today's card that a tap claims it, and pulses.
    Ref<Node> mClaimMarkObj;
    Tween mClaimPulse;
    Ref<Label> mTitleText;
    std::vector<Ref<GoodsItem>> mGoodItems;
    int mCurSignDay = 0;
    int ItemIndex = 0;
    const Static_SignIn_t* Data = nullptr;
    bool mIsCanGet = false;
};

}  // namespace keld
