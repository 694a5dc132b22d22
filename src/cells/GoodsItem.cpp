/*
 * Shows one reward or shop good in a cell that can be filled again and again, as a prop, a piece
 * of equipment or a manor reward. Init stores the goods and callback, clears the lock and received
 * marks, and passes on to the method for the goods' type, which shows one of three roots and draws
 * the frame and picture. A tap hands the stored goods to the first handler present, or else to the
 * goods dialog. DoScale and CancleDoScale run a pulse that is independent of the filling.
 */
#include "cells/GoodsItem.h"

#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "config/ManorTables.h"
#include "engine/core/Logging.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/rules/common/NumberText.h"
#include "model/rules/rewards/Popups.h"

namespace keld {
namespace {

constexpr int kManorRewardQuality = 3;
/// A pulse shrinks the cell in two steps: their time, and the scales that they end at.
constexpr float kPulseStep = 0.25f;
constexpr float kPulseMiddle = 0.9f, kPulseEnd = 0.8f;

/// Empty when the row that names the picture is missing.
std::string ManorRewardIcon(const Static_ManorStrengthLv_t& level) {
    // A function to unlock comes first; only a level without one is shown by its attribute entry.
    if (!level.UnlockFunctionID.empty()) {
        const auto* feature = StaticDataInterface::Unlock().GetUnlockValue(level.UnlockFunctionID);
        return feature ? "Common/ImageRes/UnlockIcons/" + feature->Icon + ".png" : "";
    }
    const auto* entry = StaticDataInterface::ManorAttribute().GetManorAttributeData(level.EntryID);
    if (!entry) ReportMissingRow("ManorAttribute", level.EntryID);
    return entry ? "Common/ImageRes/TalentTree/" + entry->Icon + ".png" : "";
}

}  // namespace

REGISTER_CLASS(GoodsItem);

void GoodsItem::Describe(Fields& fields) {
    FIELD(mGoodsBg), FIELD(mLightObj), FIELD(mLockObj), FIELD(mHaveRecieveObj);
    FIELD(mPropRoot), FIELD(mPropIcon), FIELD(mPropCount), FIELD(mSuiPianSignObj);
    FIELD(mEquipRoot), FIELD(mEquipImg), FIELD(mEquipLvTxt), FIELD(mSSSSignObj), FIELD(mEquipStageTxt);
    FIELD(mManorRewardRoot), FIELD(mManorRewardIcon);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void GoodsItem::Init(const GoodsInfo& goodsInfo, ClickCallback clickCallBack) {
    mGoodInfo = goodsInfo;
    mClickCallBack = std::move(clickCallBack);
    // Dropped so that a reused cell does not answer with the sign handler of its earlier owner.
    mClickCallBackBySign = nullptr;
    mIsCanClick = true;
    // Marks go off at every Init, so a caller that wants the cell locked or received has to set
    // them afterwards.
    ShowLock(false);
    ShowHaveRecieveObj(false);
    switch (goodsInfo.type) {
        case GoodsType::Props: return InitProps(goodsInfo.ID, goodsInfo.count);
        case GoodsType::Equip: return InitEquips(goodsInfo.parameters.equipInfo);
        case GoodsType::ManorReward: return InitManorReward(goodsInfo.parameters.manorAllLv.value_or(-1));
        default: return;
    }
}

void GoodsItem::InitProps(const std::string& propsID, int64_t count) {
    mIsCanClick = true;
    ShowRoot(GoodsType::Props);
    const auto* prop = StaticDataInterface::Props().GetProps(propsID);
    if (!prop) return;
    ShowQualityFrame(mGoodsBg, prop->Quality);
    ShowPropIcon(mPropIcon, prop->BigIcon);
    // Set both ways, since the cell may have shown a skill prop before.
    SetShown(mSuiPianSignObj, prop->Type == static_cast<int>(PropType::Skill));
    mPropCount->SetText(GameFunction::GetScienceNumberFont(count));
    // Init has stored the goods already; this gives a cell filled only through InitProps something
    // to open on a tap.
    if (!mGoodInfo) mGoodInfo = GoodsInfo::OfProp(propsID, 1);
}

void GoodsItem::InitEquips(const EquipRef& equipInfo) {
    mIsCanClick = true;
    ShowRoot(GoodsType::Equip);
    if (mEquipLvTxt) SetNumberText(*mEquipLvTxt, "Lv.<number>", 1);
    if (!equipInfo) return LogError("an equipment reward has no piece");

    const auto& ladder = StaticDataInterface::EquipSynthesis();
    if (const auto* step = ladder.GetEquipSynthesisByEquipQualityID(equipInfo->quality)) {
        const int stage = ladder.GetCurQualityStage(equipInfo->quality);
        // Stage 0 is written as +0 but stays unseen, because the label's parent is then hidden.
        mEquipStageTxt->SetText(fmt::format("+{}", stage));
        SetParentShown(mEquipStageTxt, stage != 0);
        ShowQualityFrame(mGoodsBg, step->EquipQuality);
    } else {
        // A missing step does not end the fill: the picture comes from the equipment's own row
        // below.
        ReportMissingRow("EquipSynthesis", equipInfo->quality);
    }

    const auto* equip = StaticDataInterface::Equip().GetEquipData(equipInfo->equipID);
    if (!equip) return ReportMissingRow("Equip", equipInfo->equipID);
    SetShown(mSSSSignObj, !equip->SSSEffectID.empty());
    ViewHelper::UpdateSprite("Common/ImageRes/Equip/" + equip->Icon + ".png", mEquipImg);
    if (!mGoodInfo) mGoodInfo = GoodsInfo::OfShownEquip(equipInfo->equipID, equipInfo->quality);
}

void GoodsItem::InitManorReward(int lv) {
    ShowRoot(GoodsType::ManorReward);
    const auto* level = StaticDataInterface::ManorStrengthLv().GetDataByAllLv(lv);
    if (!level) return LogError("no exit lv");
    const std::string icon = ManorRewardIcon(*level);
    if (!icon.empty()) ViewHelper::UpdateSprite(icon, mManorRewardIcon);
    ShowQualityFrame(mGoodsBg, kManorRewardQuality);
}

void GoodsItem::ShowRoot(GoodsType goodsType) {
    SetShown(mPropRoot, goodsType == GoodsType::Props);
    SetShown(mEquipRoot, goodsType == GoodsType::Equip);
    SetShown(mManorRewardRoot, goodsType == GoodsType::ManorReward);
}

void GoodsItem::ShowCountTxt(bool isShow) { SetShown(mPropCount, isShow); }
void GoodsItem::ShowEquipLv(bool isShow) { SetShown(mEquipLvTxt, isShow); }
void GoodsItem::ShowLight(bool isShowLight) { SetShown(mLightObj, isShowLight); }
void GoodsItem::ShowLock(bool isLock) { SetShown(mLockObj, isLock); }
void GoodsItem::ShowHaveRecieveObj(bool isHaveGet) { SetShown(mHaveRecieveObj, isHaveGet); }

void GoodsItem::ButtonClick() {
    // A cell that has no goods or may not be clicked ignores the tap before any sound plays.
    if (!mIsCanClick || !mGoodInfo) return;
    PlayClickSound();
    // Copies, since a callback may fill this cell anew.
    const GoodsInfo goods = *mGoodInfo;
    if (const ClickCallback onClick = mClickCallBack) return onClick(goods);
    if (const SignCallback onClick = mClickCallBackBySign) return onClick(mGoodItemSign, goods);
    GameFunction::OpenGoodMsgDialog(goods);
}

void GoodsItem::DoScale() {
    // Ends a running pulse and puts back the resting scale before it is read; otherwise a call in
    // mid-pulse at 0.85 would store 0.85 as the rest.
    CancleDoScale();
    mRestScale = GetNode().LocalScale();
    mSequence = Sequence(*this)
                    .Append(Tweens::Scale(GetNode(), kPulseMiddle, kPulseStep))
                    .Append(Tweens::Scale(GetNode(), kPulseEnd, kPulseStep));
    // One round takes 0.25 + 0.25 = 0.5 s and repeats until CancleDoScale kills it.
    mSequence.SetLoops(Tween::kForever);
}

void GoodsItem::CancleDoScale() {
    // Without a running pulse mRestScale may be out of date, so the scale is left alone.
    if (!mSequence.IsActive()) return;
    mSequence.Kill();
    GetNode().SetLocalScale(mRestScale);
}

void FillGoodsCells(const std::vector<Ref<GoodsItem>>& cells, const GoodsList& goods) {
    // Each filled cell gets a fresh Init, so marks set on it earlier are lost.
    FillFromFront(cells, goods.size(), [&](GoodsItem& cell, size_t i) { cell.Init(goods[i]); });
}

}  // namespace keld
