/*
 * Draws an equipment cell in one of three modes and decides from the mode what a tap does. Init
 * with a uid shows an owned piece, Init with a record shows that record, and InitInfo shows a
 * header; all of them go through ShowPiece for frame and icon. The Fresh methods switch single
 * marks and read flags set earlier, so SetOnEnhance has to come before the uid Init for the lock
 * mask and red dot to match merge mode. A message that lists uids later updates the on-war mark
 * and red dot.
 */
#include "cells/EqItemCtrl.h"

#include <algorithm>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "cells/EquipKeys.h"
#include "cells/EquipLooks.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/rules/equip/EquipLookups.h"
#include "model/rules/progress/RedDots.h"
#include "model/rules/rewards/Popups.h"

namespace keld {
namespace {

/// Each cell of a first fill pops in this long after the one before it.
constexpr float kPopInStagger = 0.025f;
constexpr float kPopInTime = 0.2f;

bool IsMaterialRow(const std::string& equipID) { return GameFunction::IsEquipMaterial(equipID); }

}  // namespace

REGISTER_CLASS(EqItemCtrl);

void EqItemCtrl::Describe(Fields& fields) {
    FIELD(mQualityImg), FIELD(mEqIcon), FIELD(mLvText), FIELD(mForgingLv), FIELD(mForgingLvText);
    FIELD(mOnWar), FIELD(mMask), FIELD(mMark), FIELD(mLock), FIELD(mLockMask), FIELD(mRed), FIELD(mSSSSignObj);
    FIELD(mCountTxt);
    fields.Method("OnButtonClick", [this](const Value&) { OnButtonClick(); });
}

void EqItemCtrl::OnStart() { MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_EQUIP_ONWAR, this); }

void EqItemCtrl::OnDestroy() {
    mPopIn.Kill();
    MessageManager::Instance().RemoveListenerAll(this);
}

void EqItemCtrl::MessageCallbackHandler(const std::string& route, const Value& msg) {
    // A cell without a piece has no uid to look for, and a record in display mode does not follow
    // the player's equipment.
    if (route != Constant::MSG_NOTIFY_EQUIP_ONWAR || mUid == kNoEquipUid || mSpecialEquipInfoEnter) return;
    const auto uids = msg.To<std::vector<int64_t>>();
    FreshOnWar(std::ranges::count(uids, mUid) > 0);
    FreshRed();
}

bool EqItemCtrl::ShowPiece(const EquipInfo& piece) {
    mUid = piece.equipUid;
    mQuality = piece.quality;
    mId = piece.equipID;
    const auto* row = EquipLooks::Row(piece.equipID);
    if (!row) return false;
    SetShown(mSSSSignObj, EquipLooks::HasTopEntry(*row));
    EquipLooks::ShowCellFrame(mQualityImg, piece.quality);
    EquipLooks::ShowIcon(mEqIcon, *row);
    return true;
}

void EqItemCtrl::ShowCountOrLevel(int count) {
    // Count and level share the cell: a stack of 3 reads 3 and hides the level, a single piece
    // shows its level and hides the count.
    SetShown(mCountTxt, count != 1);
    if (mCountTxt) mCountTxt->SetText(std::to_string(count));
    SetShown(mLvText, count == 1);
    // Pieces carry no level of their own: levels belong to slots.
    if (mLvText) SetNumberText(*mLvText, "Lv.<number>", 1);
}

void EqItemCtrl::Init(int64_t uid, bool isOnWar, int animationIndex) {
    // Leaves display mode, or taps would go on opening the earlier record and the on-war message
    // would be ignored.
    mSpecialEquipInfoEnter = nullptr;
    const EquipRef piece = GameFunction::GetEquipInfoByUID(uid);
    // An unknown uid hides the whole cell; a later Init with an owned piece shows it again.
    GetNode().SetActive(piece != nullptr);
    if (!piece || !ShowPiece(*piece)) return;
    ShowCountOrLevel(piece->count);
    EquipLooks::ShowForging(mForgingLv, mForgingLvText, piece->quality);
    FreshOnWar(isOnWar);
    FreshLock(piece->isLock);
    FreshRed();
    PopIn(animationIndex);
}

void EqItemCtrl::Init(const EquipRef& equipInfo) {
    mSpecialEquipInfoEnter = equipInfo;
    mIsOnInfo = false;
    mIsOnEnhance = false;
    mIsLock = false;
    SetShown(mLockMask, false);
    SetShown(mLock, false);
    SetShown(mOnWar, false);
    SetShown(mRed, false);
    FreshMasks(kNoMask);
    if (!equipInfo || !ShowPiece(*equipInfo)) return;
    ShowCountOrLevel(equipInfo->count);
    EquipLooks::ShowForging(mForgingLv, mForgingLvText, equipInfo->quality);
}

void EqItemCtrl::InitInfo(int64_t uid) {
    if (uid == kNoEquipUid) return;
    mSpecialEquipInfoEnter = nullptr;
    mIsOnInfo = true;
    const EquipRef piece = GameFunction::GetEquipInfoByUID(uid);
    if (!piece) {
        mUid = uid;
        return;
    }
    if (!ShowPiece(*piece)) return;
    SetShown(mLvText, false);
    SetShown(mCountTxt, false);
    EquipLooks::ShowForging(mForgingLv, mForgingLvText, piece->quality);
    SetShown(mOnWar, false);
    SetShown(mRed, false);
    FreshLock(false);
    FreshMasks(kNoMask);
}

void EqItemCtrl::PopIn(int animationIndex) {
    // A cell may be filled again in the middle of its animation: the old tween has to stop before
    // the scale is set, and the reset to 1 keeps a cell without animation from staying small.
    mPopIn.Kill();
    GetNode().SetLocalScale(1);
    if (animationIndex == -1) return;
    GetNode().SetLocalScale(0);
    // The cell with index 4 waits 4 * 0.025 = 0.1 s, then grows for 0.2 s; index 0 starts without
    // a wait.
    mPopIn = Sequence(*this)
                 .AppendInterval(static_cast<float>(animationIndex) * kPopInStagger)
                 .Append(Tweens::Scale(GetNode(), 1, kPopInTime).SetEase(Ease::OutBack));
}

void EqItemCtrl::FreshOnWar(bool isOnWar) { SetShown(mOnWar, isOnWar && !mIsOnInfo); }

void EqItemCtrl::FreshLock(bool isLock) {
    mIsLock = isLock;
    SetShown(mLock, isLock);
    SetShown(mLockMask, isLock && mIsOnEnhance);
}

void EqItemCtrl::FreshRed() { SetShown(mRed, !mIsOnEnhance && GameFunction::JudgeEquipHasHighQuality(mUid)); }

// Reads mIsLock, so FreshLock has to run first: a locked piece is not dimmed. Changing the lock
// later does not redraw the masks.
void EqItemCtrl::FreshMasks(int mask) {
    SetShown(mMask, mask == kDimmed && !mIsLock);
    SetShown(mMark, mask == kPicked);
}

void EqItemCtrl::OnButtonClick() {
    if (mIsOnInfo) return;
    PlayClickSound();
    if (mIsOnEnhance) {
        if (mIsLock) return GameFunction::ShowTip("Equipment Locked!");
        return MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EQUIP_SELECT, mUid);
    }
    if (mSpecialEquipInfoEnter) {
        // A copy: the one that the opener keeps may change while the detail shows it.
        const EquipRef shown = std::make_shared<EquipInfo>(*mSpecialEquipInfoEnter);
        if (IsMaterialRow(shown->equipID))
            return GameFunction::OpenGoodMsgDialog(GoodsInfo::OfProp(shown->equipID, shown->count));
        return GameFunction::OpenScreen(Constant::EqSimpleInfoDialog, {EquipParam::Info(shown)});
    }
    // Looked up at the tap, since the piece may have left the record after it was drawn.
    const EquipRef piece = GameFunction::GetEquipInfoByUID(mUid);
    if (!piece) return;
    if (IsMaterialRow(piece->equipID))
        return GameFunction::OpenGoodMsgDialog(GoodsInfo::OfProp(piece->equipID, piece->count));
    // The callback captures this cell and is handed to another screen, hence the WhileAlive
    // wrapper.
    const std::function<void(bool)> lock = WhileAlive(this, [this](bool isLock) { FreshLock(isLock); });
    GameFunction::OpenScreen(Constant::EqInfoDialog,
                             {EquipParam::Uid(mUid), EquipParam::SlotType(0), EquipParam::LockCallBack(lock)});
}

}  // namespace keld
