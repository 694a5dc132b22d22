#pragma once

// Small records and scene components of the battle that neither level mode creates or reads: a talent, the player's
// unit, the camera's and the pool's set-up, a scrolling sea-scene entry, a teleport effect and a unit's canvas.

#include <string>
#include <vector>

#include "app/core/CustomBehaviour.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "combat/AttributeBuffData.h"
#include "engine/assets/Template.h"

namespace keld {

class CanvasGroup;
class Label;
class RigView;

/// A talent that a battle could offer, with its level and looks.
class BattleTalentData {
public:
    virtual ~BattleTalentData() = default;

    void Init(std::string id) { mTalentId = std::move(id); }
    virtual void ObtainEffect() {}
    virtual void LevelUpEffect() {}
    bool IsMaxLevel() const { return mCurTalentLevel == mMaxTalentLevel; }

    const std::string& TalentId() const { return mTalentId; }
    void SetTalentId(std::string id) { mTalentId = std::move(id); }
    int TalentType() const { return mTalentType; }
    void SetTalentType(int type) { mTalentType = type; }
    int CurTalentLevel() const { return mCurTalentLevel; }
    void SetCurTalentLevel(int level) { mCurTalentLevel = level; }
    int MaxTalentLevel() const { return mMaxTalentLevel; }
    void SetMaxTalentLevel(int level) { mMaxTalentLevel = level; }
    const std::string& TalentName() const { return mTalentName; }
    void SetTalentName(std::string name) { mTalentName = std::move(name); }
    const std::string& TalentDescribe() const { return mTalentDescribe; }
    void SetTalentDescribe(std::string text) { mTalentDescribe = std::move(text); }
    const std::string& TalentIcon() const { return mTalentIcon; }
    void SetTalentIcon(std::string icon) { mTalentIcon = std::move(icon); }
    int TalentExclusiveWeapon() const { return mTalentExclusiveWeapon; }
    void SetTalentExclusiveWeapon(int weapon) { mTalentExclusiveWeapon = weapon; }
    int TalentQuality() const { return mTalentQuality; }
    void SetTalentQuality(int quality) { mTalentQuality = quality; }
    int TalentWeight() const { return mTalentWeight; }
    void SetTalentWeight(int weight) { mTalentWeight = weight; }
    int TalentClass() const { return mTalentClass; }
    void SetTalentClass(int talentClass) { mTalentClass = talentClass; }

    std::string mTalentId;
    int mTalentType = 1;
    int mCurTalentLevel = 1;
    int mMaxTalentLevel = 1;
    std::string mTalentName, mTalentDescribe, mTalentIcon;
    int mTalentExclusiveWeapon = 0;
    int mTalentQuality = 0;
    int mTalentWeight = 0;
    int mTalentClass = 1;
};

/// What a battle would keep of the player between runs: nothing yet.
struct BattlePlayerSaveData {};

/// The player's own fighting unit.
class BattlePlayerObjectData : public BattleUnitObjectData {};

/// The camera's view and the size it changes to, in screen units.
struct CameraData {
    float mPosX = 0, mPosY = 0;
    float mWidth = 750, mHeight = 550;
    float mChangeWidth = 375, mChangeHeight = 275;
};

/// Whether a pool entry names its template by path or holds it.
enum class PrefabObjectMode { PATH = 1, PREFAB = 2 };

/// One entry of an object pool's set-up: which template, and how many copies to keep ready.
struct PrefabObjectPoolData {
    PrefabObjectMode mPrefabObjectMode = PrefabObjectMode::PATH;
    std::string mName;
    Template mObj;
    int mNum = 50;
};

/// One object of a scrolling sea scene, placed along the scroll.
struct SeaSceneObject {
    /// Puts the object at its place along the scroll, `offset` further on.
    void Update(float offset) const;

    int mId = 0;
    int mEventIndex = 0;
    Ref<Node> mObj;
    float mRelativePosition = 0;
};

/// A teleport's effect: whom it reaches and on which attribute it acts.
struct BattleTranslocateData {
    /// The attack attribute.
    static constexpr int kAttackAttribute = 101;

    EffectTargetType mEffectTargetType = EffectTargetType::Self;
    float mEffectTargetRange = 0;
    int mAttributeType = kAttackAttribute;
    Vec3 mPos;
    int mTakeEffectType = 0;
    bool mIsAlreadyTakeEffect = false;
};

/// Holds the parts of a unit's canvas: skill effects, a fading group, expressions and a message.
class UnitCanvasComponent : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Node>> mSkillEffectObject;
    Ref<CanvasGroup> mCanvasGroupStatusObject;
    std::vector<Ref<RigView>> mSkeletonGraphicExpressionList;
    Ref<Node> mMsgObject;
    Ref<Label> mTextMsg;
};

}  // namespace keld
