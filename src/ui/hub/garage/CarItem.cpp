/*
 * Draws one car of the garage's list and passes its taps on. Init binds the cell to a car and a
 * callback; after that SetLight and Refresh redraw it from the user's record, so the cell keeps no
 * copy of ownership or level. The unlock text is the one animated part, and its tween is stopped
 * before each new state is drawn for a car not owned.
 */
#include "ui/hub/garage/CarItem.h"

#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/hub/garage/CarLooks.h"

namespace keld {
namespace {

constexpr float kBlinkAlpha = 0.4f, kBlinkTime = 0.6f;

bool IsOnWar(const std::string& carID) { return UserModel::Instance().mOnWarCarID == carID; }

}  // namespace

void CarItem::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    FIELD(mCarImg), FIELD(mCarNameTxtMesh), FIELD(mLigthObj), FIELD(mLockObj), FIELD(mUnlockTxt), FIELD(mLvTxt);
    FIELD(mUpLvRedObj), FIELD(mOnWarBtnObj), FIELD(mWaringSignObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    fields.Method("OnWarBtnClick", [this](const Value&) { OnWarBtnClick(); });
}

// Fills in what depends on the car alone, plus ownership. The on-war sign and button are left to
// Refresh and SetLight, so one of them has to follow.
void CarItem::Init(const std::string& carID, bool owned, std::function<void(const std::string&)> clickCallBack) {
    mCarId = carID;
    mClickCallBack = std::move(clickCallBack);
    const auto* car = StaticDataInterface::Car().GetCarData(carID);
    if (!car) return ReportMissingRow("Car", carID);
    ViewHelper::UpdateSprite("Dialog/CarListDialog/Res/" + car->Res + ".png", mCarImg);
    if (mCarNameTxtMesh) mCarNameTxtMesh->SetKey(car->Name);
    RefreshUnlockTxt(owned);
    ShowOwnership(owned);
}

bool CarItem::IsOwned() const { return CarLooks::IsOwned(mCarId); }

void CarItem::ShowOwnership(bool owned) {
    SetShown(mLockObj, !owned);
    SetShown(mLvTxt, owned);
    if (owned && mLvTxt) SetNumberText(*mLvTxt, "Lv.<number>", CarLooks::ShownLevel(mCarId));
}

// Killing the fade leaves the text at whatever alpha it had reached, so full alpha is put back.
void CarItem::StopBlink() {
    mSequence.Kill();
    mSequence = {};
    if (mUnlockTxt) mUnlockTxt->SetColor(mUnlockTxt->GetColor().WithAlpha(1));
}

void CarItem::RefreshUnlockTxt(bool owned) {
    if (owned) return SetShown(mUpLvRedObj, GameFunction::JudgeCarIsCanUnlockOrUp(mCarId));
    SetShown(mUpLvRedObj, false);
    StopBlink();
    const auto* car = StaticDataInterface::Car().GetCarData(mCarId);
    if (!car || !mUnlockTxt) return;
    // The chapter has to be passed, not just reached: a car with UnlockChapterID 5 is still locked
    // in chapter 5 and opens in chapter 6.
    if (car->UnlockChapterID >= UserModel::Instance().mChapterID) {
        SetNumberText(*mUnlockTxt, "unlock at level <number>", car->UnlockChapterID);
        return mUnlockTxt->SetColor(CarLooks::kShortColor);
    }
    const int64_t held = UserModel::Instance().PropCount(GameFunction::GetCarUnlockPropID(mCarId));
    if (held < car->CosumeDiamod) {
        mUnlockTxt->SetKey("unlock");
        return mUnlockTxt->SetColor(CarLooks::kShortColor);
    }
    mUnlockTxt->SetKey("Can unlock");
    mUnlockTxt->SetColor(CarLooks::kEnoughColor);
    // Fades to 0.4 and back without end; StopBlink or OnDestroy ends it.
    mSequence = Tweens::Fade(*mUnlockTxt, kBlinkAlpha, kBlinkTime).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void CarItem::Refresh() {
    const bool owned = IsOwned();
    ShowOwnership(owned);
    RefreshUnlockTxt(owned);
    SetShown(mWaringSignObj, IsOnWar(mCarId));
    // Shown on an owned car whether or not it is the chosen one. SetLight narrows this to the
    // chosen car, so the later of the two calls decides.
    SetShown(mOnWarBtnObj, owned && !IsOnWar(mCarId));
}

void CarItem::SetLight(const std::string& chosenCarID) {
    const bool chosen = chosenCarID == mCarId, owned = IsOwned();
    SetShown(mLigthObj, chosen);
    ShowOwnership(owned);
    SetShown(mOnWarBtnObj, chosen && owned && !IsOnWar(mCarId));
}

void CarItem::ButtonClick() {
    PlayClickSound();
    ApiHelper::CancleCarNew(mCarId);
    if (mClickCallBack) mClickCallBack(mCarId);
}

void CarItem::OnWarBtnClick() {
    PlayClickSound();
    // The callback works on copies, because the cell may be gone when the result comes. The
    // garage's own callback is then skipped, but the change of car is still announced.
    ApiHelper::OnWarCar(mCarId, [id = Id(), carID = mCarId, callBack = mClickCallBack](int result) {
        if (result != ResultCode::kDone) return;
        GameFunction::ShowTip("On War Sucessful");
        if (callBack && id.IsAlive()) callBack(carID);
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CHANGE_CAR);
    });
}

REGISTER_CLASS(CarItem);

}  // namespace keld
