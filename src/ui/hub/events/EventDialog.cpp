/*
 * Shows one waiting car event and turns the player's tap into an EventChoice. Init looks the event
 * up by the uid in the dialog's parameters, copies it and finds its table row; the texts, rewards
 * and choices all come from that row. A timer keeps the point count and its countdown current
 * while the dialog is open. The taking itself is left to TakeEventChoice and TakeEventChoiceForAd,
 * whose callbacks close the dialog.
 */
#include <fmt/format.h>

#include "app/core/DataConstant.h"
#include "app/dialog/BaseDialog.h"
#include "app/sdk/SDKManager.h"
#include "app/util/Utils.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "config/GeneralTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/rules/common/NumberText.h"
#include "model/rules/rewards/Rewards.h"
#include "ui/hub/events/EventChoice.h"
#include "ui/hub/events/EventKeys.h"

namespace keld {
namespace {

constexpr const char* kPointMaxKey = "EventPointMax";

int64_t PointsHeld() { return UserModel::Instance().mTrainEventPointCount; }

/// Shows a reward's picture and, when it grants a count, the count; gives the reward's prop row, if it has one.
const Static_Prop_t* ShowReward(const std::optional<GoodsInfo>& reward, Image& icon, Label& count) {
    // The count's parent is switched, so whatever frames the number goes with it when there is no
    // reward or its count is 0.
    SetParentShown(&count, reward && reward->count > 0);
    if (!reward) return nullptr;
    count.SetText(GameFunction::GetScienceNumberFont(reward->count));
    // A reward without a prop row keeps the picture the icon already has, and the caller gets
    // null.
    const auto* prop = StaticDataInterface::Props().GetProps(reward->ID);
    if (prop) ShowPropIcon(&icon, prop->BigIcon);
    return prop;
}

}  // namespace

/// One waiting car event: its story, the reward of each option and the event points. The first option costs a point,
/// or an ad when none is left; the second is free. Either takes the event away.
class EventDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mFreeNum), FIELD(mFreeTime), FIELD(mDescribe), FIELD(mContentImg);
        FIELD(mSingleRewardIcon), FIELD(mSingleRewardCountTxt), FIELD(mSingleChooseDesTextMessPro);
        FIELD(mMultRewardIcon), FIELD(mMultRewardCountTxt), FIELD(mMultChooseDesTextMessPro);
        FIELD(mAdSign), FIELD(mAdFreeObjSign), FIELD(mFreeTxt), FIELD(mQualityImg), FIELD(mOptions);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
        fields.Method("CloseBtnClick", [this](const Value&) { CloseBtnClick(); });
    }

    void OnStart() override { Init(); }

    void Init() {
        const auto uid = EventParam::EventUid.Find(GetParameter());
        const EventAdInfo* event = uid ? UserModel::Instance().mTrainEventInfos.Find(*uid) : nullptr;
        // The event may be gone by the time the dialog starts, or the parameter absent: then there
        // is nothing to show.
        if (!event) return Close();
        // A copy, so that the uid stays usable after the entry has left the user's map.
        mTrainEventInfo = *event;
        mEventData = StaticDataInterface::CarEvent().GetCarEvent(event->eventID);
        // Without a row the options are hidden and no reward is filled in, but the dialog stays
        // open with its points and can be closed.
        if (!mEventData) ReportMissingRow("CarEvent", std::to_string(event->eventID));
        SetShown(mOptions, mEventData != nullptr);
        if (mEventData) mDescribe->SetKey(mEventData->Describe);
        FreeCountInit();
        if (mEventData) InitEventReward();
        // Once a second is enough for the countdown, which is shown in whole seconds; the same
        // tick picks up a point gained meanwhile.
        StartScheduler([this] { FreeCountInit(); }, 1, kForever);
        if (PointsHeld() < 1)
            SDKManager::Instance()->OnRewardedVideoButtonShown(DataConstant::AdPosition_GetEventPointCount);
    }

    // Writes the points against their maximum, and the time to the next one while there is room.
    // With a maximum of 5, 3 points read "3/5" with the countdown, and 5 read "5/5" without it. It
    // runs at the start and on each tick, so it sets both states of every node it touches.
    void FreeCountInit() {
        const int64_t points = PointsHeld();
        const std::string& maxText = StaticDataInterface::Configs().GetDataById(kPointMaxKey);
        SetNumberText(*mFreeNum, "Free:<number>", fmt::format("{}/{}", points, maxText));
        const bool isFilling = points < StaticDataInterface::Configs().GetIntDataById(kPointMaxKey);
        SetParentShown(mFreeTime, isFilling);
        mFreeTime->SetText(isFilling ? Utils::GetTimeHMS(UserModel::Instance().mTrainEventPointDownTime) : "");
        // The two conditions are opposites, so exactly one sign is asked for: free with a point in
        // hand, the ad with none.
        SetShown(mAdFreeObjSign, points > 0);
        SetShown(mAdSign, points < 1);
    }

    // The "Single" widgets carry the second option and the "Mult" widgets the first, so the
    // table's columns 2 and 1 cross over here. The first option's text goes to two labels.
    void InitEventReward() {
        mSingleChooseDesTextMessPro->SetKey(mEventData->OptionDescribe2);
        mMultChooseDesTextMessPro->SetKey(mEventData->OptionDescribe1);
        mFreeTxt->SetKey(mEventData->OptionDescribe1);
        const auto first =
            GameFunction::GetGoodsInfo(mEventData->Reward1Type, mEventData->Reward1ID, mEventData->Reward1Count);
        const auto second =
            GameFunction::GetGoodsInfo(mEventData->Reward2Type, mEventData->Reward2ID, mEventData->Reward2Count);
        ShowReward(second, *mSingleRewardIcon, *mSingleRewardCountTxt);
        // The large picture and the quality frame follow the first option's reward only; without a
        // prop row both stay as they were.
        if (const auto* prop = ShowReward(first, *mMultRewardIcon, *mMultRewardCountTxt)) {
            ShowPropIcon(mContentImg.Get(), prop->BigIcon);
            ShowQualityFrame(mQualityImg.Get(), prop->Quality);
        }
    }

    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "agree") {
            // Points are read at the tap, not taken from the signs, which can be up to a second
            // old. One point or more takes the event at once; none leads to the ad.
            if (PointsHeld() > 0) return AgreeBtnClick(false);
            // The ad's grant goes on if the dialog closes meanwhile; only the closing is this dialog's.
            if (mEventData) TakeEventChoiceForAd(Choice(EventChoice::kFirst), WhileAlive(this, [this] { Close(); }));
        } else if (action == "disagree") {
            DisagreeBtnClick();
        } else if (action == "close") {
            Close();
        }
    }

    void AgreeBtnClick(bool isAds) {
        EventChoice choice = Choice(EventChoice::kFirst);
        choice.isAds = isAds;
        Take(choice);
    }

    void DisagreeBtnClick() { Take(Choice(EventChoice::kSecond)); }

    void CloseBtnClick() {
        PlayClickSound();
        Close();
    }

    /// Once only: the dialog runs on while it closes, and a second tap must not take the event twice.
    void Take(const EventChoice& choice) {
        if (!mEventData || mIsChosen || GetDestroy()) return;
        mIsChosen = true;
        TakeEventChoice(choice, WhileAlive(this, [this] { Close(); }));
    }

    // Builds the choice from the copied event and the row: kFirst takes the Reward1 columns, any
    // other option the Reward2 columns. isAds stays false unless a caller sets it.
    EventChoice Choice(int option) const {
        const bool isFirst = option == EventChoice::kFirst;
        return {.eventUid = mTrainEventInfo.eventUID,
                .option = option,
                .rewardType = static_cast<GoodsType>(isFirst ? mEventData->Reward1Type : mEventData->Reward2Type),
                .rewardID = isFirst ? mEventData->Reward1ID : mEventData->Reward2ID,
                .rewardCount = isFirst ? mEventData->Reward1Count : mEventData->Reward2Count};
    }

    Ref<Label> mFreeNum, mFreeTime, mDescribe, mFreeTxt;
    Ref<Image> mContentImg, mQualityImg;
    Ref<Image> mSingleRewardIcon, mMultRewardIcon;
    Ref<Label> mSingleRewardCountTxt, mSingleChooseDesTextMessPro, mMultRewardCountTxt, mMultChooseDesTextMessPro;
    Ref<Node> mAdSign, mAdFreeObjSign;
    /// The two options, left out when the event has no row.
    Ref<Node> mOptions;
    // Null until Init finds the row, and for good when the event has none.
    const Static_CarEvent_t* mEventData = nullptr;
    EventAdInfo mTrainEventInfo;
    bool mIsChosen = false;
};

REGISTER_CLASS(EventDialog);

}  // namespace keld
