#pragma once

#include "battle/object/BattleTypes.h"
#include "engine/scene/Node.h"

namespace keld {

class Graphic;
class Rig;
class SpriteRenderer;
class TextRenderer;

/// A badge beside the hero that counts the charges of one of his summons.
class BeNativeSKillItem : public Component {
public:
    void Init(const std::string& propId, int count);
    void Describe(Fields& fields) override;

private:
    Ref<Graphic> mIcon;
    Ref<TextRenderer> mCountTxt;
    std::string mShownPropId;
};

/// On the root of every unit's template: the unit's body, and the nodes that show its hit points and statuses.
/// All of those nodes are optional.
class BattleUnitConfig : public Component {
public:
    void Describe(Fields& fields) override;

    /// Links the unit, gives it its body and dresses the bar for its side.
    void SetBattleUnitObjectData(const UnitPtr& unit);

    void SetHpGroupAlpha(float alpha);
    /// Turns the bar back when the unit is mirrored.
    void KeepBarReadable(bool isMirrored);
    void PlayFireAnim(bool on) { Show(mFireAnim, on); }
    void PlayIceAnim(bool on) { Show(mIceObj, on); }
    /// The poisoned look.
    void PlayPositionAnim(bool on) { Show(mPositionAnim, on); }

    /// Shows a line in the talk bubble for a few seconds: the translation of a key, or final text with `isTranslation`.
    void Talk(const std::string& text, bool isTranslation = false);
    /// Holds up the icon of the prop being cast; a brick for the empty id.
    void PlayStartSkillAnim(const std::string& propId);
    void PlayFangYUCarAnim();
    void PlayFanTanDuZhenAnim(bool on);

    void UpdateShield();
    void UpdateBeNativeSkillItem();
    void UpdateJiSu();

    BattleBodyType mBattleBodyType = BattleBodyType::Point;
    Vec3 mBodyCenterPos;
    float mBodyRange = 1;
    float mBodyWidth = 1;
    float mBodyHeight = 1;

    bool mNeedPaintHp = true;
    bool mNeedPaintHpTxt = true;
    Vec2 mHpBarPaintPos;
    Ref<Node> mHpBarObject;
    /// Its alpha fades the whole bar.
    Ref<Graphic> mHpBarObjectCanvasGroup;
    /// The fill, and the one that trails behind it.
    Ref<Graphic> mSpriteHpBarValue1;
    Ref<Graphic> mSpriteHpBarValue2;
    Ref<TextRenderer> mHpTxt;

    /// Where pickups enter the hero.
    Ref<Node> mGuanDaoEndTran;
    /// Rigs that get the same triggers and flags as the unit's own.
    std::vector<Ref<Rig>> mAnimatorList;

private:
    void OnFixedUpdate() override;
    static void Show(Node* node, bool shown);
    static void PlayOnce(Rig* rig, std::string_view clip);

    std::weak_ptr<BattleUnitObjectData> mBattleUnitObjectData;
    bool mIsPlayerSide = false;

    Ref<Node> mFireAnim, mIceObj, mPositionAnim;
    /// A robot's speed-up look.
    Ref<Node> mJiSuSkleAnim;
    Ref<Node> mShieldObj;
    Ref<TextRenderer> mShieldText;
    std::vector<Ref<BeNativeSKillItem>> mBeNativeSkillItems;
    /// The sign held up when a prop is cast.
    Ref<Rig> mAnimator;
    Ref<Graphic> mSignSpriteRender;
    Ref<Rig> mFangYUCarAnim, mFanTanDuZhenAnim;
    Ref<Graphic> mTalkCanvasGroup;
    /// Stretched to fit the text, from its left end.
    Ref<SpriteRenderer> mTalkBack;
    Ref<TextRenderer> mTalkTxt;
};

}  // namespace keld
