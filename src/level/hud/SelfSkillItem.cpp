/*
 * Runs one prop button on the HUD. Init binds it to a prop, BattleUpdate then polls the controller
 * for the count and advances the cooldown, and ButtonClick releases the prop and starts the
 * cooldown again. The count belongs to the controller and is asked for anew whenever it matters.
 * Refusal gathers the reasons against a click in one place, for both ButtonClick and IsReady.
 */
#include "level/hud/SelfSkillItem.h"

#include "app/audio/AudioManager.h"
#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantProps.h"
#include "app/dialog/DialogManager.h"
#include "app/util/ViewHelper.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/ui/Label.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/scene/PropRelease.h"
#include "model/rules/rewards/Popups.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

constexpr const char* kCoolingTip = "Skill Cool Down";
constexpr const char* kUsedUpTip = "No number of times";
constexpr const char* kWrongPhaseTip = "Can not use at this stage";

constexpr float kCooldownWithoutSkill = 0.5f;

bool IsAiming() {
    const LevelController* level = ActiveLevelController();
    return level && level->Pull().IsChooseSkillState();
}

void OpenSkillMessage(const std::string& skillID) {
    DialogManager::Instance()->CreateDialog(Constant::CommonSkillMsgDialog, {{"skillID", skillID}});
}

}  // namespace

REGISTER_CLASS(SelfSkillItem);

void SelfSkillItem::Describe(Fields& fields) {
    FIELD(mIcon);
    FIELD(mFillIcon);
    FIELD(mCountTxt);
    FIELD(mMarkObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void SelfSkillItem::Init(const std::string& propID) {
    mPropID = propID;
    mPropCount = GetCount();
    mProp = StaticDataInterface::BrickProp().GetBrickPropData(propID);
    // An unknown ID leaves mProp null and the button is not shown here; IsMasked then reports
    // true.
    if (!mProp) return;
    const Static_Skill_t* skill = SkillOf(*mProp);
    mMaxCD = skill ? skill->CD : kCooldownWithoutSkill;
    mCD = 0;
    mIsDownTime = false;
    mFillIcon->SetFillAmount(0);
    ViewHelper::UpdateSprite("Common/ImageRes/PropIcons/" + mProp->SmallIcon + ".png", mIcon);
    mCountTxt->SetText(std::to_string(mPropCount));
    GetNode().SetActive(true);
}

int SelfSkillItem::GetCount() const {
    const LevelController* level = ActiveLevelController();
    return level ? level->GetSkillPropCount(mPropID) : 0;
}

void SelfSkillItem::RefreshCount() {
    // Acts only on a button that was set up with a count of 0 and has since gained some; a running
    // cooldown is left alone.
    if (mPropCount > 0 || GetCount() <= 0 || mIsDownTime) return;
    mCD = 0;
    mFillIcon->SetFillAmount(0);
}

void SelfSkillItem::BattleUpdate(float dt) {
    if (mPropID.empty()) return;
    const int count = GetCount();
    mCountTxt->SetText(std::to_string(count));
    if (count <= 0) GetNode().SetActive(false);
    mMarkObj->SetActive(IsMasked());
    UpdateCooldown(dt);
}

bool SelfSkillItem::IsMasked() const {
    const LevelScene* scene = ActiveLevelScene();
    if (!scene || !mProp) return true;
    const bool actsOnWall = mProp->Type == PropKind::kWall;
    switch (scene->Controller().mBattleState) {
        // Wall props work before the fight and not in it, and most others the other way round.
        // Before the fight a moving camera masks them all.
        case BattleState::NONE:
            return scene->mIsMoveCamera ||
                   !(actsOnWall || mPropID == Constant::HpProp_ID || mPropID == Constant::YiLiaoBao);
        case BattleState::Battle: return actsOnWall || IsPassiveSkill(SkillOf(*mProp));
        default: return true;
    }
}

void SelfSkillItem::UpdateCooldown(float dt) {
    // The cooldown stands still while the player is aiming.
    if (!mIsDownTime || IsAiming()) return;
    mCD += dt;
    mIsDownTime = mCD < mMaxCD;
    // With mMaxCD 0.5 and mCD 0.2 the fill is 0.6. The flag is updated first, so the last step
    // gives 0 instead of a negative fill, and a mMaxCD of 0 is never divided by.
    mFillIcon->SetFillAmount(mIsDownTime ? 1 - mCD / mMaxCD : 0);
}

const char* SelfSkillItem::Refusal() const {
    if (mIsDownTime) return kCoolingTip;
    if (GetCount() < 1) return kUsedUpTip;
    if (IsMasked()) return kWrongPhaseTip;
    return nullptr;
}

bool SelfSkillItem::IsReady() const { return GetNode().IsActive() && !IsAiming() && !Refusal(); }

void SelfSkillItem::ButtonClick() {
    AudioManager::Instance()->PlayDefaultClickSound();
    LevelScene* scene = ActiveLevelScene();
    const UnitPtr hero = scene ? scene->Controller().mBattlePlayerObjectData : nullptr;
    if (!hero) return;
    if (IsAiming()) return GameFunction::ShowTip("Please click on the brick to release other skills first");
    if (!mProp) return;
    // Comes before Refusal, so that the description opens even while the button is cooling down or
    // masked.
    if (IsShownPassiveSkill(SkillOf(*mProp))) return OpenSkillMessage(mProp->Parameter);
    if (const char* tip = Refusal()) return GameFunction::ShowTip(tip);
    // A release that fails leaves here and so costs no cooldown.
    if (hero->GetCurHp() <= 0 || !ReleaseProp(*scene, hero, *mProp)) return;
    scene->Resume();
    mCD = 0;
    mIsDownTime = true;
    mFillIcon->SetFillAmount(1);
}

}  // namespace keld
