/*
 * Shows one strength line and sends its taps on as raises. UpdateUI redraws the whole line from
 * the user record and the stage table, and it runs from Init, from the page and on each change of
 * props, so the price colour follows the gold held. A tap goes through ManorStrengthUp, and only a
 * result of kDone reaches the page's callback, which then refreshes all lines.
 */
#include "ui/hub/manor/ManorStrengthItem.h"

#include <cmath>

#include <fmt/format.h>

#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/ManorTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/operations/Goods.h"
#include "model/operations/Manor.h"
#include "model/record/UserModel.h"
#include "model/rules/common/NumberText.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/stats/GrowthStats.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

constexpr Color kAffordableCost = Color::Hex(0x994C03);
constexpr Color kUnaffordableCost = Color::Hex(0xFD3438);
// These two are places in mBgSprites, so the template has to list the normal background before the
// capped one.
constexpr int kNormalBackground = 0;
constexpr int kCappedBackground = 1;

/// What a strength line shows of its kind: its name key, its icon, and the attribute and area it raises.
struct StrengthLook {
    const char* name;
    const char* icon;
    AttributeType attribute;
    // A reference, not a copy: the string it is built from has to outlive the look.
    const std::string& area;
};

StrengthLook LookOf(ManorStrengthType type) {
    switch (type) {
        case ManorStrengthType::Force:
            return {"Power", "Common/ImageRes/TalentTree/img_sx_11.png", AttributeType::PullForceBase,
                    GameFunction::kCarArea};
        case ManorStrengthType::Attack:
            return {"Damage", "Common/ImageRes/TalentTree/img_sx_03.png", AttributeType::AttackPct,
                    GameFunction::kHeroArea};
        // Hp shares its look with every type not named above, None included.
        default:
            return {"Hp", "Common/ImageRes/TalentTree/img_sx_15.png", AttributeType::MaxHpBase,
                    GameFunction::kHeroArea};
    }
}

int LevelOf(ManorStrengthType type) {
    const ManorStrengthInfo* info = UserModel::Instance().mManorStrengthInfoDic.Find(type);
    // A line without an entry in the record stands at level 0, unlike a building, which starts at
    // 1.
    return info ? info->level : 0;
}

/// The stage row whose price applies now: that of the current stage, else the last one.
const Static_ManorStrength_t* PriceRow() {
    const auto& stages = StaticDataInterface::ManorStrength();
    const auto* row = stages.GetDataByStage(UserModel::Instance().mManorStage);
    return row ? row : stages.GetLastData();
}

}  // namespace

void ManorStrengthItem::Describe(Fields& fields) {
    FIELD(mBgImg), FIELD(mBgSprites), FIELD(mLvTxt), FIELD(mIconImg), FIELD(mNameTxt), FIELD(mAttrTxt);
    FIELD(mPropCountTxt), FIELD(mMaxLvSignObj), FIELD(mCostObj), FIELD(mManorStrengthType);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void ManorStrengthItem::OnStart() { MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this); }

void ManorStrengthItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void ManorStrengthItem::MessageCallbackHandler(const std::string& route, const Value&) {
    // Props can change before the page has called Init; until then the line has no type to draw.
    if (route == Constant::MSG_UPDATE_PROPS && mManorStrengthType != ManorStrengthType::None) UpdateUI();
}

void ManorStrengthItem::Init(ManorStrengthType manorStrengthType, std::function<void()> upCallBack) {
    mManorStrengthType = manorStrengthType;
    mUpCallBack = std::move(upCallBack);
    UpdateUI();
}

void ManorStrengthItem::UpdateUI() {
    const int level = LevelOf(mManorStrengthType);
    const int cap = GameFunction::GetManorLimitStrengthLv();
    // A level above the cap counts as capped too.
    const bool isCapped = level >= cap;
    SetShown(mMaxLvSignObj, isCapped);
    if (mBgImg) ShowListedPicture(*mBgImg, mBgSprites, isCapped ? kCappedBackground : kNormalBackground);
    if (mLvTxt) SetNumberText(*mLvTxt, "Lv.<number>", fmt::format("{0}/{1}", level, cap));
    ShowAttribute();
    if (isCapped) {
        if (mLvTxt) mLvTxt->SetKey("Max");
        SetShown(mCostObj, false);
        // A capped line has no next level to buy, so the price is neither looked up nor drawn.
        return;
    }
    ShowCost();
}

void ManorStrengthItem::ShowAttribute() {
    const StrengthLook look = LookOf(mManorStrengthType);
    if (mNameTxt) mNameTxt->SetKey(look.name);
    ViewHelper::UpdateSprite(look.icon, mIconImg.Get());
    const float value = GameFunction::GetManorStrengthAttr(look.area).Get(look.attribute);
    if (!mAttrTxt) return;
    // The damage value is a fraction and is written as a percentage: 0.125 is passed on as 12.5.
    // The other attributes are cut down to whole numbers, so 37.9 reads 37.
    if (mManorStrengthType == ManorStrengthType::Attack)
        return mAttrTxt->SetWritten([value] { return Figures::Current().Percent(value * 100, 1); });
    mAttrTxt->SetText(std::to_string(static_cast<int64_t>(std::floor(value))));
}

void ManorStrengthItem::ShowCost() {
    // UpdateUI hides the cost at the cap, so it must be shown again when a higher cap lets the
    // line rise once more.
    SetShown(mCostObj, true);
    const auto* row = PriceRow();
    // Without any stage row the cost stays visible with whatever text it had.
    if (!row) return ReportMissingRow("ManorStrength", std::to_string(UserModel::Instance().mManorStage));
    if (!mPropCountTxt) return;
    mPropCountTxt->SetText(GameFunction::GetScienceNumberFont(row->CostGoldCount));
    // The price is passed as a negative change in gold: a cost of 500 goes in as -500. The result
    // only picks the colour here and does not block the tap.
    const bool canPay = ApiHelper::PropsIsEnough(Constant::Gold_ID, -row->CostGoldCount, false);
    mPropCountTxt->SetColor(canPay ? kAffordableCost : kUnaffordableCost);
}

void ManorStrengthItem::ButtonClick() {
    PlayClickSound();
    // The sign that UpdateUI shows at the cap doubles as the test for it, so a capped line ignores
    // taps after the click sound.
    if (mMaxLvSignObj && mMaxLvSignObj->IsActive()) return;
    ApiHelper::ManorStrengthUp(mManorStrengthType, WhileAlive(this, [this](int code) {
                                   if (code != ResultCode::kDone || !mUpCallBack) return;
                                   // The call runs on a copy, so the function stays alive even if
                                   // the page's reaction replaces mUpCallBack or destroys this
                                   // line.
                                   const std::function<void()> raised = mUpCallBack;
                                   raised();
                               }));
}

REGISTER_CLASS(ManorStrengthItem);

}  // namespace keld
