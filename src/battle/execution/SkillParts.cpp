/*
 * Hands the field groups that skill records share to `Fields`, and plays the sounds and effects
 * that skills ask for. Both effect helpers end in the active scene's `PlaceEffect`, so without a
 * scene they show nothing.
 */
#include "battle/execution/SkillParts.h"

#include "app/audio/AudioManager.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleEffectObject.h"
#include "combat/AttributeBuffData.h"

namespace keld {

// A field added to the struct needs a line here too, or `Fields` never hears of it.
void SkillTiming::DescribeTiming(Fields& fields) {
    FIELD(mBehindShakeTime);
    FIELD(mNeedTime);
    FIELD(mAfterShakeTime);
}

void SkillAnimation::DescribeAnimation(Fields& fields) {
    FIELD(mIsChangeAnim);
    FIELD(mActionName);
}

void SkillSelfEffect::DescribeSelfEffect(Fields& fields) {
    FIELD(mIsHaveSelfEffect);
    FIELD(mSelfEffectRes);
    FIELD(mSelfEffectTime);
    FIELD(mSelfEffectScale);
    FIELD(mSelfEffectHierarchyType);
    FIELD(mIsSameEffectDirWithCreater);
    FIELD(mIsChangeResWithY);
    FIELD(mSelfEffectResDown);
}

void SkillTalk::DescribeTalk(Fields& fields) {
    FIELD(mIsTalk);
    FIELD(mTalkDelayTime);
    FIELD(mTalkString);
}

void PlaySkillSound(const std::string& path) {
    if (AudioManager* audio = path.empty() ? nullptr : AudioManager::Instance()) audio->PlaySound(path, true, 1);
}

BattleEffectObjectData* ShowEffect(const Template& look, Vec3 pos, float scale, float angle) {
    BattleStage* scene = look ? ActiveScene() : nullptr;
    // `PlaceEffect` takes the angle before the scale, the reverse of this function's order.
    return scene ? scene->PlaceEffect(look, pos, angle, scale) : nullptr;
}

void ShowEffectOf(const AttributeBuffData& record, Vec3 pos) {
    if (!record.mIsHaveEffectRes) return;
    const float scale = record.mEffectResScale == 0 ? 1 : record.mEffectResScale;
    // The effect can be null even when the record has one, so the delay is set only on an effect
    // that was made.
    if (auto* effect = ShowEffect(record.mEffectRes, pos, scale)) effect->mAppearDelayTimer = record.mEffectResTimer;
}

}  // namespace keld
