#pragma once

// Groups of fields that several kinds of skill record have.

#include "battle/object/BattleTypes.h"
#include "engine/assets/Template.h"

namespace keld {

class BattleEffectObjectData;
struct AttributeBuffData;

/// The lengths of a skill's three phases, in seconds.
struct SkillTiming {
    /// The wind-up.
    float mBehindShakeTime = 0.2f;
    /// The active phase, which lasts one update at least.
    float mNeedTime = 0;
    /// The recovery.
    float mAfterShakeTime = 0.3f;

    void DescribeTiming(Fields& fields);
};

/// The animation with which the caster or the car begins the active phase.
struct SkillAnimation {
    bool mIsChangeAnim = false;
    std::string mActionName = "Attack";

    void DescribeAnimation(Fields& fields);
};

/// An effect on the caster, `mSelfEffectTime` into the active phase.
struct SkillSelfEffect {
    bool mIsHaveSelfEffect = false;
    Template mSelfEffectRes;
    float mSelfEffectTime = 0;
    /// 0 means 1.
    float mSelfEffectScale = 0;
    BattleObjectHierarchyType mSelfEffectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    bool mIsSameEffectDirWithCreater = false;
    /// Shows `mSelfEffectResDown` instead when the caster's target is below it.
    bool mIsChangeResWithY = false;
    Template mSelfEffectResDown;

    void DescribeSelfEffect(Fields& fields);
};

/// A line that the caster says, `mTalkDelayTime` into the active phase.
struct SkillTalk {
    bool mIsTalk = false;
    float mTalkDelayTime = 0;
    std::string mTalkString;

    void DescribeTalk(Fields& fields);
};

/// Plays a skill's or a bullet's sound; the empty path is silence.
void PlaySkillSound(const std::string& path);
/// Shows an effect in the active scene. Null, and nothing shows, without a template or a scene.
BattleEffectObjectData* ShowEffect(const Template& look, Vec3 pos, float scale = 1, float angle = 0);
/// Shows the look that the record puts on each of its targets, if it has one.
void ShowEffectOf(const AttributeBuffData& record, Vec3 pos);

}  // namespace keld
