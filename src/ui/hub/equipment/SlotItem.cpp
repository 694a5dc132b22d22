/*
 * Draws one equipment slot, either with its worn piece or as an empty outline. Init and
 * InitNullSlot set the whole look together with the stored uid and slot type, on which the later
 * partial updates rely: a reset message redraws the quality parts, a red-dot message the dot, and
 * the detail screen's callback the level. InitNullSlot hides what Init showed, so one object can
 * switch between both states.
 */
#include "ui/hub/equipment/SlotItem.h"

#include <fmt/format.h>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/util/ViewHelper.h"
#include "cells/EquipKeys.h"
#include "cells/EquipLooks.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "model/record/Records.h"

namespace keld {
namespace {

void ShowSlotFrame(Image* image, const std::string& quality) {
    ViewHelper::UpdateSprite(
        fmt::format("Dialog/EquipmentDialog/Res/img_zb_daojukuang{}.png", EquipLooks::Tier(quality)), image);
}

}  // namespace

REGISTER_CLASS(SlotItem);

void SlotItem::Describe(Fields& fields) {
    FIELD(mQualityImg), FIELD(mEqIcon), FIELD(mEqLvText), FIELD(mForge), FIELD(mForgingLvText), FIELD(mRed);
    FIELD(mSSSSignObj), FIELD(mSlotType);
    fields.Method("OnButtonClick", [this](const Value&) { OnButtonClick(); });
}

void SlotItem::OnStart() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_SLOT_FRESH_RED, this);
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_EQUIP_RESET, this);
}

void SlotItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void SlotItem::MessageCallbackHandler(const std::string& route, const Value&) {
    if (route == Constant::MSG_NOTIFY_SLOT_FRESH_RED) FreshRed();
    if (route == Constant::MSG_NOTIFY_EQUIP_RESET) Refresh();
}

void SlotItem::Init(const EquipSlotInfo& slot) {
    mUid = slot.equipUid;
    mSlotLv = slot.level;
    // Set before the check below, since both the empty look and FreshRed work from the slot type.
    mSlotType = static_cast<int>(slot.equipSlotType);
    const EquipRef piece = GameFunction::GetEquipInfoByUID(mUid);
    const auto* row = piece ? EquipLooks::Row(piece->equipID) : nullptr;
    // A uid that finds no piece, or a piece without a row, falls back to the empty look, which
    // also clears mUid so that a tap opens nothing.
    if (!row) {
        InitNullSlot(mSlotType);
        return;
    }
    ShowSlotFrame(mQualityImg, piece->quality);
    EquipLooks::ShowIcon(mEqIcon, *row);
    SetShown(mEqIcon, true);
    SetParentShown(mEqLvText, true);
    FreshLvUI(mSlotLv);
    SetShown(mSSSSignObj, EquipLooks::HasTopEntry(*row));
    EquipLooks::ShowForging(mForge, mForgingLvText, piece->quality);
    FreshRed();
}

void SlotItem::InitNullSlot(int slotType) {
    mSlotType = slotType;
    SetShown(mSSSSignObj, false);
    ViewHelper::UpdateSprite("Dialog/EquipmentDialog/Res/img_zb_daojukuangk.png", mQualityImg);
    ViewHelper::UpdateSprite(
        fmt::format("Dialog/EquipmentDialog/Image/img_zb_kongcao{}.png", EquipLooks::KindOfSlot(slotType)), mEqIcon);
    SetShown(mEqIcon, true);
    if (mEqLvText) mEqLvText->SetText("");
    // The level's parent is hidden along with the text, so Init has to show it again.
    SetParentShown(mEqLvText, false);
    SetShown(mForge, false);
    mUid = kNoEquipUid;
    FreshRed();
}

void SlotItem::Refresh() {
    const EquipRef piece = GameFunction::GetEquipInfoByUID(mUid);
    // A slot whose uid finds no piece keeps its present look.
    if (!piece) return;
    ShowSlotFrame(mQualityImg, piece->quality);
    EquipLooks::ShowForging(mForge, mForgingLvText, piece->quality);
    FreshRed();
}

void SlotItem::FreshRed() {
    const auto slot = static_cast<EquipSlotType>(mSlotType);
    // The dot depends on the slot type, not on the worn piece's uid, so empty slots are judged as
    // well.
    SetShown(mRed, GameFunction::JudgeEquipSlotIsCanUp(slot) || GameFunction::JudgeEquipSlotIsCanUpStage(slot));
}

void SlotItem::FreshLvUI(int level) {
    mSlotLv = level;
    if (mEqLvText) SetNumberText(*mEqLvText, "Lv.<number>", level);
}

void SlotItem::OnButtonClick() {
    if (mUid == kNoEquipUid) return;
    PlayClickSound();
    // Lets the detail screen hand over a new level, so the slot's text changes without a full
    // Init.
    const std::function<void(int)> lv = WhileAlive(this, [this](int level) { FreshLvUI(level); });
    GameFunction::OpenScreen(Constant::EqInfoDialog,
                             {EquipParam::Uid(mUid), EquipParam::SlotType(mSlotType), EquipParam::LvCallBack(lv)});
}

}  // namespace keld
