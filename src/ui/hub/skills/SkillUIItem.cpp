/*
 * Draws one card from its slot number and skill ID, and can be initialised again at any time. Init
 * picks the empty, locked or owned look, and the build-up message runs it again with the values
 * the cell already holds. ShowOnOrOffWarBtn lays the deploy-edit state over that look, and Init
 * takes it off again by hiding both buttons. Two motions run apart from each other: OnFixedUpdate
 * moves the upgrade arrow by hand, while mSequence bobs a deploy button. Both work from rest
 * positions that the first Init records.
 */
#include "ui/hub/skills/SkillUIItem.h"

#include <fmt/format.h>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/ChapterTables.h"
#include "config/SkillTables.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/hub/skills/SkillCards.h"

namespace keld {
namespace {

/// How far the upgrade-ready arrow travels above and below its rest.
constexpr float kArrowRange = 3;
/// The bob of a deploy button: up, down, and back to rest.
constexpr float kBobHeight = 5;
constexpr float kBobHalfTime = 0.5f;
constexpr float kBobReturnTime = 0.25f;
// The UnlockType whose text names UnlockChapterID; other types are shown as bought.
constexpr int kUnlockByChapter = 1;

// The node must carry a UiRect, since the result is dereferenced at once.
UiRect& RectOf(Node& node) { return *node.Get<UiRect>(); }

}  // namespace

REGISTER_CLASS(SkillUIItem);

void SkillUIItem::Describe(Fields& fields) {
    FIELD(mHaveObj), FIELD(mEmptyObj), FIELD(mEmptyUnlockObj), FIELD(mEmptyLockObj), FIELD(mEmepyLockTxt);
    FIELD(mIcon), FIELD(mQualityImg), FIELD(mUnlockStateObj), FIELD(mLvTxt), FIELD(mProcessTxt);
    FIELD(mFillAmountImg), FIELD(mLightObj), FIELD(mLightDirObj), FIELD(mCompleteLockObj), FIELD(mLockRemainTxt);
    FIELD(mUnCompleteLockObj), FIELD(mOnWarSkillBtnObj), FIELD(mOffWarSkillBtnObj), FIELD(mSuiPinImgObj);
    FIELD(mOnWarSignObj), FIELD(mLvRow), FIELD(mProcessRow), FIELD(mMoveSpeed);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    fields.Method("OnWarBtnClick", [this](const Value&) { OnWarBtnClick(); });
}

void SkillUIItem::OnStart() { MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_BUILD_UP, this); }

// The bob and the message manager both refer to this cell, so both are let go before it
// disappears.
void SkillUIItem::OnDestroy() {
    mSequence.Kill();
    MessageManager::Instance().RemoveListenerAll(this);
}

void SkillUIItem::MessageCallbackHandler(const std::string& route, const Value&) {
    // The callback is copied into Init's by-value parameter before being moved back into the
    // member, so passing the member itself does not lose it.
    if (route == Constant::MSG_NOTIFY_BUILD_UP) Init(mSlotIndex, mSkillID, mClickWarCallBack);
}

void SkillUIItem::Init(int slotIndex, const std::string& skillID, std::function<void()> clickWarCallBack) {
    // Comes first so that no bob from the previous skill goes on moving a button. On the first
    // call no rests are recorded yet, and StopBob then leaves the positions alone.
    StopBob();
    mSlotIndex = slotIndex;
    mSkillID = skillID;
    mClickWarCallBack = std::move(clickWarCallBack);
    // A later Init may find the arrow in mid-travel. With a rest of 10, reading 12 instead would
    // shift its range from 7..13 to 9..15, and further with each refresh.
    if (!mRestsTaken) {
        mArrowRestY = RectOf(*mLightDirObj).AnchoredPosition().y;
        mOnWarRestY = RectOf(*mOnWarSkillBtnObj).AnchoredPosition().y;
        mOffWarRestY = RectOf(*mOffWarSkillBtnObj).AnchoredPosition().y;
        mRestsTaken = true;
    }
    mMinPosY = mArrowRestY - kArrowRange;
    mMaxPosY = mArrowRestY + kArrowRange;
    SetShown(mOnWarSkillBtnObj, false);
    SetShown(mOffWarSkillBtnObj, false);

    mRow = mSkillID.empty() ? nullptr : StaticDataInterface::Skill().GetSkillData(mSkillID);
    // Only an ID that is set but has no row is reported; an empty ID is an ordinary empty slot.
    // Both end in ShowEmptySlot.
    if (!mSkillID.empty() && !mRow) ReportMissingRow("Skill", mSkillID);
    if (!mRow) return ShowEmptySlot();

    SetShown(mHaveObj, true);
    SetShown(mEmptyObj, false);
    const SkillInfo* owned = SkillCards::Owned(mSkillID);
    SetShown(mUnlockStateObj, owned);
    SetShown(mCompleteLockObj, !owned);
    SetShown(mUnCompleteLockObj, owned && !owned->isCanUse);
    SetShown(mLvRow, owned && owned->isCanUse);
    SetShown(mProcessRow, owned && owned->isCanUse);
    if (owned) {
        RefeshUnlockMsg();
    } else {
        RefreshLockMsg();
    }
    ViewHelper::UpdateSprite(fmt::format("Dialog/SkillTalentDialog/Res/img_jn_dikuang{0}.png", mRow->Quality),
                             mQualityImg);
    SetShown(mOnWarSignObj, IsListCell() && IsDeployed());
}

void SkillUIItem::ShowEmptySlot() {
    // An ID without a row is dropped too, so the later tests for an empty ID also stop clicks, the
    // arrow and the deploy buttons for it.
    mSkillID.clear();
    SetShown(mHaveObj, false);
    SetShown(mEmptyObj, true);
    SetNumberText(*mEmepyLockTxt, "Unlock at Chapter <number>",
                  StaticDataInterface::Chapter().GetUnlockSkillOnWarCountChapterID(mSlotIndex));
    // The count is compared with the slot's number: with 3 slots unlocked, slot 3 is open and slot
    // 4 is locked.
    const bool isOpen = GameFunction::GetUnlockSkillOnWarSlotCount() >= static_cast<float>(mSlotIndex);
    SetShown(mEmptyUnlockObj, isOpen);
    SetShown(mEmptyLockObj, !isOpen);
}

// Also run by UpCallback after an upgrade, so it looks up the owned record anew and does nothing
// if the card has no row or is not owned.
void SkillUIItem::RefeshUnlockMsg() {
    const SkillInfo* owned = SkillCards::Owned(mSkillID);
    if (!mRow || !owned) return;
    SkillCards::ShowIcon(mIcon, *mRow);
    SetNumberText(*mLvTxt, "Lv.<number>", owned->level);
    // Returns early at the top level, where there is no further cost to weigh: the bar is full and
    // the arrow stays off.
    if (StaticDataInterface::SkillUpLv().IsMaxLv(owned->level)) {
        mProcessTxt->SetKey("max lv");
        SetShown(mLightObj, false);
        SetShown(mSuiPinImgObj, true);
        mFillAmountImg->SetFillAmount(1);
        return;
    }
    SkillCards::ShowPieces(*mFillAmountImg, *mProcessTxt, *mRow, owned->level);
    const auto* step = SkillCards::Step(owned->level);
    // Gold and pieces must both suffice, and an exact amount counts. For a step of 500 gold and 10
    // pieces, 500 and 10 light the arrow, while 500 and 9 do not. A missing step means not ready.
    const bool canUpgrade = step && UserModel::Instance().PropCount(Constant::Gold_ID) >= step->CostGoldCount &&
                            SkillCards::Pieces(*mRow) >= step->CostShardCount;
    SetShown(mLightObj, canUpgrade);
    SetShown(mSuiPinImgObj, !canUpgrade);
}

// Needs mRow to be set; Init calls it only after checking that.
void SkillUIItem::RefreshLockMsg() {
    SkillCards::ShowIcon(mIcon, *mRow);
    if (mRow->UnlockType == kUnlockByChapter) {
        SetNumberText(*mLockRemainTxt, "unlock at level <number>", mRow->UnlockChapterID);
    } else {
        mLockRemainTxt->SetKey("Obtained through purchase");
    }
}

bool SkillUIItem::IsDeployed() const { return GameFunction::IsSkillOnWar(mSkillID); }

void SkillUIItem::OnFixedUpdate() {
    if (mSkillID.empty() || !mLightDirObj || !mLightDirObj->IsActive()) return;
    UiRect& arrow = RectOf(*mLightDirObj);
    // mDir is 1 or -1 and mMoveSpeed is in units a second. At the default 5, the 6 units between
    // the two limits take about 1.2 seconds.
    const float y = arrow.AnchoredPosition().y + Time::Delta() * static_cast<float>(mDir) * mMoveSpeed;
    if (y >= mMaxPosY || y <= mMinPosY) mDir = -mDir;
    arrow.SetAnchoredY(y);
}

void SkillUIItem::ShowOnOrOffWarBtn(bool isShow) {
    if (mSkillID.empty()) return;
    const SkillInfo* owned = SkillCards::Owned(mSkillID);
    // Leaving the edit state is handled before the ownership test, so it also tidies cards that
    // are not owned, for which the pieces' row stays hidden.
    if (!isShow) {
        StopBob();
        SetShown(mOnWarSkillBtnObj, false);
        SetShown(mOffWarSkillBtnObj, false);
        SetShown(mOnWarSignObj, IsListCell() && IsDeployed());
        SetShown(mProcessRow, owned && owned->isCanUse);
        return;
    }
    if (!owned) return;
    const bool deployed = IsDeployed();
    // A deployed card in the list gets the sign instead of a button, so withdrawing is offered
    // only on the slot that holds it.
    if (IsListCell()) {
        SetShown(mOnWarSkillBtnObj, !deployed);
        SetShown(mOffWarSkillBtnObj, false);
        SetShown(mOnWarSignObj, deployed);
    } else {
        SetShown(mOnWarSkillBtnObj, !deployed);
        SetShown(mOffWarSkillBtnObj, deployed);
    }
    // The button takes the place of the pieces' bar, which would show through as it bobs.
    const bool hasButton = !IsListCell() || !deployed;
    SetShown(mProcessRow, owned->isCanUse && !hasButton);
    Bob(deployed ? *mOffWarSkillBtnObj : *mOnWarSkillBtnObj);
}

void SkillUIItem::StopBob() {
    // Killing the sequence leaves a button wherever the bob had taken it, so the recorded rests
    // are written back. Before they are recorded they are still 0 and must not be used.
    mSequence.Kill();
    if (!mRestsTaken) return;
    RectOf(*mOnWarSkillBtnObj).SetAnchoredY(mOnWarRestY);
    RectOf(*mOffWarSkillBtnObj).SetAnchoredY(mOffWarRestY);
}

void SkillUIItem::Bob(Node& button) {
    // Must precede reading the position below, or a bob restarted halfway would take that height
    // for its rest. As there is one mSequence, only one button bobs at a time.
    StopBob();
    UiRect& rect = RectOf(button);
    const float rest = rect.AnchoredPosition().y;
    const Sequence bob(*this);
    bob.SetLoops(Tween::kForever);
    // From a rest of 40 the button goes to 45, then 35, then back to 40, in 1.25 seconds. Ending
    // at rest lets the loop start over without a jump.
    bob.Append(Tweens::AnchoredMoveY(rect, rest + kBobHeight, kBobHalfTime))
        .Append(Tweens::AnchoredMoveY(rect, rest - kBobHeight, kBobHalfTime))
        .Append(Tweens::AnchoredMoveY(rect, rest, kBobReturnTime));
    mSequence = bob;
}

void SkillUIItem::ButtonClick() {
    if (mSkillID.empty()) return;
    PlayClickSound();
    // Spelled out as a std::function because SkillMsgDialog reads the parameter back as exactly
    // this type.
    const std::function<void(std::string)> upCallBack =
        WhileAlive(this, [this](std::string skillID) { UpCallback(skillID); });
    GameFunction::OpenScreen(Constant::SkillMsgDialog, {{"skillID", mSkillID}, {"upCallBack", upCallBack}});
}

// The ID can be ignored, as the dialog was opened for this cell's own skill.
void SkillUIItem::UpCallback(const std::string&) { RefeshUnlockMsg(); }

// Serves deploying and withdrawing alike: the request carries only the skill ID. The cell does not
// redraw itself here but leaves that to the callback given to Init.
void SkillUIItem::OnWarBtnClick() {
    PlayClickSound();
    // The page's refresh initialises this cell again, which replaces the callback while it runs: call a copy.
    ApiHelper::OnWarSkillID(mSkillID, [id = Id(), refresh = mClickWarCallBack](int code) {
        if (code == ResultCode::kDone && refresh && id.IsAlive()) refresh();
    });
}

}  // namespace keld
