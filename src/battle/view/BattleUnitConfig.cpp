/*
 * Dresses a unit's node: it gives the unit its body, and drives the hit-point bar, shield, summon
 * badges, talk bubble and one-shot animations. SetBattleUnitObjectData links the unit and decides
 * its side. After that, OnFixedUpdate refreshes shield, badges and speed-up look for an active
 * unit on the player's side, while the rest is driven by calls from outside. The unit is held
 * weakly, so each refresh locks it again.
 */
#include "battle/view/BattleUnitConfig.h"

#include "app/core/ConstantProps.h"
#include "app/text/Translation.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/LevelTables.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"

namespace keld {
namespace {

constexpr const char* kPlayerBarFill = "Scene/BattleScene/Image/img_yxz_jindutiao_1_1.png";
constexpr const char* kEnemyBarFill = "Scene/BattleScene/Image/img_yxz_jindutiao_3_3.png";
constexpr const char* kBrickSign = "Scene/BattleScene/Image/img_yxz_zhuankuai.png";

constexpr float kTalkTime = 2.5f;
constexpr float kTalkFadeTime = 0.2f;
constexpr float kTalkPadding = 0.5f;
constexpr float kSignTime = 0.5f;
/// Keeps a shield of 12.999999 from reading 12.
constexpr float kShieldRounding = 0.000001f;

Picture PropIcon(const std::string& name) { return Picture::Load("Common/ImageRes/PropIcons/" + name + ".png"); }

// Only these two props have a badge picture; any other id gives an empty one.
Picture BadgeIcon(const std::string& propId) {
    if (propId == Constant::FanTanDuZen) return PropIcon("img_yxz_zkbd");
    if (propId == Constant::FangWeiCar) return PropIcon("img_yxz_zkbd2");
    return {};
}

}  // namespace

REGISTER_CLASS(BeNativeSKillItem);
REGISTER_CLASS(BattleUnitConfig);

void BeNativeSKillItem::Describe(Fields& fields) {
    FIELD(mIcon);
    FIELD(mCountTxt);
}

void BeNativeSKillItem::Init(const std::string& propId, int count) {
    // Badges are refreshed in every fixed update, so the picture is loaded only when the prop
    // changes. The count is written each time.
    if (propId != mShownPropId) {
        mShownPropId = propId;
        mIcon->SetSprite(BadgeIcon(propId));
    }
    mCountTxt->SetText(std::to_string(count));
}

void BattleUnitConfig::Describe(Fields& fields) {
    FIELD(mBattleBodyType);
    FIELD(mBodyCenterPos);
    FIELD(mBodyRange);
    FIELD(mBodyWidth);
    FIELD(mBodyHeight);
    FIELD(mNeedPaintHp);
    FIELD(mNeedPaintHpTxt);
    FIELD(mHpBarPaintPos);
    FIELD(mHpBarObject);
    FIELD(mHpBarObjectCanvasGroup);
    FIELD(mSpriteHpBarValue1);
    FIELD(mSpriteHpBarValue2);
    FIELD(mHpTxt);
    FIELD(mGuanDaoEndTran);
    FIELD(mAnimatorList);
    FIELD(mFireAnim);
    FIELD(mIceObj);
    FIELD(mPositionAnim);
    FIELD(mJiSuSkleAnim);
    FIELD(mShieldObj);
    FIELD(mShieldText);
    FIELD(mBeNativeSkillItems);
    FIELD(mAnimator);
    FIELD(mSignSpriteRender);
    FIELD(mFangYUCarAnim);
    FIELD(mFanTanDuZhenAnim);
    FIELD(mTalkCanvasGroup);
    FIELD(mTalkBack);
    FIELD(mTalkTxt);
}

// Passing null unlinks the unit and stops the fixed updates, but leaves the bar as it was.
void BattleUnitConfig::SetBattleUnitObjectData(const UnitPtr& unit) {
    mBattleUnitObjectData = unit;
    mIsPlayerSide = unit && unit->mCampType == BattleObjectCampType::PLAYER;
    if (!unit) return;
    unit->mBodyPos = mBodyCenterPos;
    // The body points back at its own unit, and its shape and sizes are copied from this
    // component. Later changes to those fields do not reach the unit until it is linked again.
    unit->mBattleBodyComponent = {unit.get(), mBattleBodyType, mBodyRange, mBodyWidth, mBodyHeight};

    if (mHpBarObject) mHpBarObject->SetLocalXY(mHpBarPaintPos);
    if (mSpriteHpBarValue1)
        mSpriteHpBarValue1->SetSprite(Picture::Load(mIsPlayerSide ? kPlayerBarFill : kEnemyBarFill));
    if (mHpTxt) mHpTxt->GetNode().SetActive(mNeedPaintHpTxt);
    // The bar starts hidden; UnitHpBar sets its real alpha on the unit's first update.
    SetHpGroupAlpha(0);
}

void BattleUnitConfig::Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void BattleUnitConfig::SetHpGroupAlpha(float alpha) {
    // At zero alpha the whole node is switched off, not merely drawn transparent.
    Show(mHpBarObject, alpha > 0);
    if (mHpBarObjectCanvasGroup) mHpBarObjectCanvasGroup->SetAlpha(alpha);
}

void BattleUnitConfig::KeepBarReadable(bool isMirrored) {
    if (!mHpBarObject) return;
    const Vec2 scale = mHpBarObject->LocalScale();
    // Two negative scales cancel out: under a unit mirrored to -2, a bar of 0.8 becomes -0.8 and
    // is drawn at 1.6, reading the right way round.
    mHpBarObject->SetLocalScale({isMirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

void BattleUnitConfig::OnFixedUpdate() {
    // Shield, badges and speed-up look are never refreshed for the other side.
    if (!mIsPlayerSide) return;
    const UnitPtr unit = mBattleUnitObjectData.lock();
    if (!unit || !unit->mIsActive) return;
    UpdateShield();
    UpdateBeNativeSkillItem();
    UpdateJiSu();
}

void BattleUnitConfig::UpdateShield() {
    const UnitPtr unit = mBattleUnitObjectData.lock();
    if (!unit || !mShieldObj || !mShieldText) return;
    const float shield = unit->Stat(AttributeType::ShieldTemp);
    // Any value but zero shows the shield, so 0.4 appears with the text 0. If the object or the
    // text is absent, neither is touched.
    mShieldObj->SetActive(shield != 0);
    mShieldText->SetText(std::to_string(TruncToInt(shield + kShieldRounding)));
}

void BattleUnitConfig::UpdateBeNativeSkillItem() {
    // Counts the badges filled so far. With two props and three badges, the first two are filled
    // and the third is hidden below; props beyond the last badge are not shown.
    size_t used = 0;
    if (const BattleController* controller = ActiveController()) {
        for (const auto& [propId, count] : controller->mDropOtherUnitPropIDDic) {
            if (used < mBeNativeSkillItems.size()) mBeNativeSkillItems[used++]->Init(propId, count);
        }
    }
    // This also runs without a controller, when no badge is used and all of them are hidden.
    for (size_t i = 0; i < mBeNativeSkillItems.size(); ++i) mBeNativeSkillItems[i]->GetNode().SetActive(i < used);
}

void BattleUnitConfig::UpdateJiSu() {
    const UnitPtr unit = mBattleUnitObjectData.lock();
    if (mJiSuSkleAnim && unit && unit->IsRobot()) mJiSuSkleAnim->SetActive(unit->HasBuff(BuffId::kHasted));
}

void BattleUnitConfig::Talk(const std::string& text, bool isTranslation) {
    if (!mTalkTxt || !mTalkCanvasGroup) return;
    mTalkTxt->SetText(isTranslation ? text : StringExtensions::GetTranslation(text));
    // The text must be set first, because the width comes from its measured size plus the padding.
    // The height is kept.
    if (mTalkBack) mTalkBack->SetSize({mTalkTxt->Size().x + kTalkPadding, mTalkBack->Size().y});
    // An earlier line leaves the bubble faded to zero and inactive, so both are restored here.
    mTalkCanvasGroup->SetAlpha(1);
    mTalkCanvasGroup->GetNode().SetActive(true);
    // The bubble stays full for 2.5 seconds, fades for 0.2 and is then switched off.
    After(*this, kTalkTime, [bubble = mTalkCanvasGroup] {
        Tweens::Fade(*bubble, 0, kTalkFadeTime).OnComplete([bubble] { bubble->GetNode().SetActive(false); });
    });
}

void BattleUnitConfig::PlayStartSkillAnim(const std::string& propId) {
    const auto* prop = StaticDataInterface::BrickProp().GetBrickPropData(propId);
    // An id that is not empty but has no prop data shows nothing at all, rather than the brick.
    if (!mAnimator || !mSignSpriteRender || (!prop && !propId.empty())) return;
    mSignSpriteRender->SetSprite(prop ? PropIcon(prop->SmallIcon) : Picture::Load(kBrickSign));
    mAnimator->GetNode().SetActive(true);
    mAnimator->PlayState("StartSkill");
    // The sign goes after half a second, whether or not its clip has finished.
    After(*this, kSignTime, [sign = mAnimator] { sign->GetNode().SetActive(false); });
}

// The node is active only while the clip plays: it is switched on here, and the completion
// callback switches it off.
void BattleUnitConfig::PlayOnce(Rig* rig, std::string_view clip) {
    if (!rig) return;
    rig->GetNode().SetActive(true);
    rig->Play(clip, false, [rig] { rig->GetNode().SetActive(false); });
}

void BattleUnitConfig::PlayFangYUCarAnim() { PlayOnce(mFangYUCarAnim, "animation"); }

void BattleUnitConfig::PlayFanTanDuZhenAnim(bool on) {
    // Switching on plays the clip once, and the node then hides itself. Switching off is needed
    // only to cut the clip short.
    if (on) {
        PlayOnce(mFanTanDuZhenAnim, "zhao");
    } else if (mFanTanDuZhenAnim) {
        mFanTanDuZhenAnim->GetNode().SetActive(false);
    }
}

}  // namespace keld
