/*
 * Shows one day of the sign-in table and lets the player claim it. Init loads the day's row and
 * rewards, then SetState compares the day with SignInDays::Today() and the claimed flag to pick a
 * look. A tap on the card or on a reward can lead to Claim, which hands on SetState so that the
 * card is drawn again from the record.
 */
#include "ui/hub/signin/SignInItem.h"

#include "app/util/ViewHelper.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/EventTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/hub/signin/SignInDays.h"

namespace keld {
namespace {

constexpr const char* kBackgrounds = "Dialog/SignInDialog/Res/";
constexpr float kClaimPulseScale = 1.12f;
constexpr float kClaimPulseSeconds = 0.5f;

}  // namespace

void SignInItem::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    FIELD(mBgImg), FIELD(mBgImgQianZui), FIELD(mGetSignObj), FIELD(mTitleText), FIELD(mGoodItems);
    FIELD(mClaimMarkObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void SignInItem::Init(int day) {
    const auto* row = StaticDataInterface::SignIn().GetSignInData(day);
    // Returning before the fields are set leaves `Data` null on a cell that was never filled, and
    // ClickCallBack then ignores taps.
    if (!row) return ReportMissingRow("SignIn", std::to_string(day));
    ItemIndex = day;
    Data = row;
    NormalDo(*row);
    SetState();
}

void SignInItem::NormalDo(const Static_SignIn_t& row) {
    const GoodsList rewards = GameFunction::GetGoodsInfosNoRule(row.GoodsType, row.GoodsID, row.GoodsCount);
    FillFromFront(mGoodItems, rewards.size(), [this, &rewards](GoodsItem& cell, size_t i) {
        cell.Init(rewards[i], [this](const GoodsInfo& goods) { ClickCallBack(goods); });
    });
}

void SignInItem::SetState() {
    mCurSignDay = SignInDays::Today();
    // Every reward stops scaling first, whatever the state; only today's unclaimed card starts it
    // again below.
    for (GoodsItem* cell : mGoodItems) cell->CancleDoScale();
    // Once claimed, Today() is the day just claimed, so that card is done too and none can be
    // claimed. With a day index of 4 in a table of 7, Today() is 3: cards 1 to 3 are done and 4
    // onward are later.
    if (UserModel::Instance().mIsSignIn) return ShowState(mCurSignDay >= ItemIndex ? State::Done : State::Later);
    if (ItemIndex < mCurSignDay) return ShowState(State::Done);
    if (ItemIndex > mCurSignDay) return ShowState(State::Later);
    ShowState(State::Today);
    mIsCanGet = true;
    for (GoodsItem* cell : mGoodItems) cell->DoScale();
}

void SignInItem::ShowState(State state) {
    // The state's number ends the file name, so today's card loads the prefix followed by "2.png".
    // The enum values must match the pictures.
    ViewHelper::UpdateSprite(kBackgrounds + mBgImgQianZui + std::to_string(static_cast<int>(state)) + ".png", mBgImg);
    SetShown(mGetSignObj, state == State::Done);
    ShowClaimMark(state == State::Today);
    if (state == State::Today) return;
    mIsCanGet = false;
    for (GoodsItem* cell : mGoodItems) cell->ShowLight(false);
}

void SignInItem::ShowClaimMark(bool shown) {
    if (!mClaimMarkObj) return;
    // The old pulse loops forever and stops at whatever size it has reached, so it is killed and
    // the scale set back to 1 before a new one starts.
    if (mClaimPulse.IsActive()) mClaimPulse.Kill();
    mClaimMarkObj->SetLocalScale(1);
    mClaimMarkObj->SetActive(shown);
    if (shown) {
        mClaimPulse = Tweens::Scale(*mClaimMarkObj, kClaimPulseScale, kClaimPulseSeconds)
                          .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void SignInItem::ButtonClick() {
    PlayClickSound();
    if (!mIsCanGet) return GameFunction::ShowTip("Not today's check-in");
    Claim();
}

void SignInItem::ClickCallBack(const GoodsInfo& goods) {
    // Asks the record afresh instead of trusting `mIsCanGet`, so a reward tapped after the claim
    // opens its details.
    if (Data && ItemIndex == SignInDays::Today() && !UserModel::Instance().mIsSignIn) return Claim();
    if (Data) GameFunction::OpenGoodMsgDialog(goods);
}

void SignInItem::Claim() {
    ApiHelper::SignIn(ShowRewardsThen(*this, [this] { SetState(); }));
}

REGISTER_CLASS(SignInItem);

}  // namespace keld
