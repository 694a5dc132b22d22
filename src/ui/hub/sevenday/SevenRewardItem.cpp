/*
 * Draws one milestone of the points bar and claims its reward. The dialog calls Init at opening
 * and again after each task claim, so Init has to be repeatable: it reads the points and the
 * claimed mark anew, but moves the milestone only once. ButtonClick relies on the table row, the
 * goods and the claimed flag that Init stored.
 */
#include "ui/hub/sevenday/SevenRewardItem.h"

#include "app/core/ConstantGoods.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/EventTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "model/operations/Daily.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/rewards/Rewards.h"

namespace keld {

void SevenRewardItem::Describe(Fields& fields) {
    FIELD(mImageFillRect), FIELD(mGoodItems), FIELD(mCanGetLightObj), FIELD(mProcessTxt), FIELD(mGetSignObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void SevenRewardItem::Init(const std::string& sevenRewardId) {
    mSevendRewardId = sevenRewardId;
    const auto& table = StaticDataInterface::SevenDayTaskReward();
    mSevenRewardData = table.GetSevenTaskReward(sevenRewardId);
    // Leaves the old look in place, and with no row ButtonClick does nothing beyond the click
    // sound.
    if (!mSevenRewardData) return LogError("不存在的{}", sevenRewardId);
    const UserModel& user = UserModel::Instance();
    const int requirePoint = mSevenRewardData->RequirePoint;
    if (mProcessTxt) mProcessTxt->SetText(std::to_string(requirePoint));
    mIsGetReward = user.mChallengeTaskRoundRewards.Get(sevenRewardId, false);
    SetShown(mGetSignObj, mIsGetReward);
    // Lit only between reaching the points and claiming: with 30 required, 29 points give no
    // light, 30 do, and a claim puts it out.
    SetShown(mCanGetLightObj, user.PropCount(Constant::ChallengeTaskRewardPoint) >= requirePoint && !mIsGetReward);
    const int maxPoint = table.GetMaxPoint();
    // The step is added to the present position, so a second pass would push the milestone further
    // along. While the maximum is 0 the flag stays unset and a later Init tries again.
    if (!mIsSetPos && mImageFillRect && maxPoint > 0) {
        mIsSetPos = true;
        UiRect* rect = GetNode().Get<UiRect>();
        // The x from the layout stands for zero points. On a bar 600 wide with a maximum of 100, a
        // milestone at 30 moves 600 * 30 / 100 = 180 to the right.
        const float step = mImageFillRect->Width() * static_cast<float>(requirePoint) / static_cast<float>(maxPoint);
        if (rect) rect->SetAnchoredX(rect->AnchoredPosition().x + step);
    }
    // Kept as a member because ButtonClick shows these goods in detail while the points are still
    // too few.
    mCurGoodInfo = GameFunction::GetGoodsInfoNoRule(mSevenRewardData->RewardType, mSevenRewardData->RewardId,
                                                    mSevenRewardData->RewardNum);
    // Without goods the cell is left empty; only a prop without a row is the tables' fault.
    if (!mCurGoodInfo && !StaticDataInterface::Props().GetProps(mSevenRewardData->RewardId))
        ReportMissingRow("Prop", mSevenRewardData->RewardId);
    const GoodsList shown = mCurGoodInfo ? GoodsList{*mCurGoodInfo} : GoodsList{};
    FillFromFront(mGoodItems, shown.size(), [&shown](GoodsItem& cell, size_t i) {
        cell.Init(shown[i]);
        cell.SetCanClick(false);
    });
}

void SevenRewardItem::ButtonClick() {
    PlayClickSound();
    if (!mSevenRewardData) return;
    // Checked before the points, so a claimed milestone gives this answer whatever the points are
    // now.
    if (mIsGetReward) return GameFunction::ShowTip("已经领取过奖励");
    if (UserModel::Instance().PropCount(Constant::ChallengeTaskRewardPoint) < mSevenRewardData->RequirePoint) {
        if (mCurGoodInfo) GameFunction::OpenGoodMsgDialog(mCurGoodInfo);
        return;
    }
    ApiHelper::ReceiveChallengeTaskRoundReward(mSevendRewardId,
                                               WhileAlive(this, [this](int code, const GoodsList& rewards) {
                                                   // A failed claim leaves the light and the flag as
                                                   // they were, so the reward can be asked for again.
                                                   if (code != ResultCode::kDone) return;
                                                   GameFunction::OpenRewardDialog(rewards);
                                                   // The marks are set by hand here, as Init does not
                                                   // run again after this claim.
                                                   SetShown(mGetSignObj, true);
                                                   SetShown(mCanGetLightObj, false);
                                                   mIsGetReward = true;
                                               }));
}

REGISTER_CLASS(SevenRewardItem);

}  // namespace keld
