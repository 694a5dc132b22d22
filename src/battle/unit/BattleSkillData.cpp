/*
 * Holds one skill of a unit: its settings, cooldown, trigger counters and the start of its
 * execution. `Init` finds the table row, loads the asset that the row names and copies its values;
 * it stops early if either is missing, which is why later methods check `mSkillData`.
 * `BattleUpdate` then counts the cooldown down to 0, and `CoolDown` starts it again.
 * `CreateExecution` builds what the skill runs and links it back to this object.
 */
#include "battle/unit/BattleSkillData.h"

#include "battle/execution/BattleExecution.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "combat/SkillDataObject.h"
#include "config/SkillTables.h"
#include "engine/assets/DataAsset.h"
#include "model/rules/stats/RunValues.h"

namespace keld {

void BattleSkillData::Init(const std::string& skillId, const UnitPtr& owner) {
    mSkillId = skillId;
    mOwner = owner;
    mLevel = 1;
    mRow = StaticDataInterface::Skill().GetSkillData(skillId);
    if (!mRow) return LogError("不存在的技能{}", skillId);
    mSkillData = LoadDataAsset<SkillDataObject>(SkillAssetPath(mRow->SkillModel));
    if (!mSkillData) return;
    CopyAsset(*mSkillData);
    if (BattleController* controller = ActiveController()) mUniqueKey = controller->TakeSkillKey();
}

void BattleSkillData::CopyAsset(const SkillDataObject& asset) {
    // The first wait is the asset's `AwakeColdTime`; `ColdTime` counts only from the first
    // `CoolDown` on.
    mCooldownTime = mAwakeColdTime = asset.AwakeColdTime;
    mCooldownValue = asset.ColdTime;
    mCheckRange = asset.SkillCheckRange;
    mNeedRage = asset.mNeedRage;
    mSkillUsePriority = asset.mSkillUsePriority;
    mIsUnique = asset.mIsSkillUnique;
    mTriggerType = asset.TriggerType;
    mTriggerKey = asset.mTriggerKey;
    mTriggerProbability = asset.TriggerProbability;
    mIsEffectByOtherTriggerProbability = asset.mIsEffectByOtherTriggerProbability;
    mIsTriggerCountEffectByOther = asset.IsTriggerCountEffectByOther;
    mIsNeedCount = asset.mIsNeedTriggerCount;
    mCountValue = asset.mTriggerCountValue;
    mNeedMoveDis = asset.mTriggerNeedMoveDis;
}

void BattleSkillData::BattleUpdate(float dt) {
    // `mSkillData` has to be tested before `WaitsForRage`, which dereferences it unchecked.
    if (mCooldownTime == 0 || !mSkillData || WaitsForRage()) return;
    mCooldownTime = std::max(mCooldownTime - dt, 0.0f);
}

bool BattleSkillData::WaitsForRage() const {
    if (!mSkillData->mIsNotCdWhenNoRage) return false;
    const UnitPtr owner = mOwner.lock();
    // Without a living owner nothing waits, and the cooldown runs on.
    return owner && mNeedRage > owner->Stat(AttributeType::CurRage);
}

void BattleSkillData::CoolDown() {
    BattleStage* scene = ActiveScene();
    if (scene && mSkillData && !mSkillData->mSkillAudioClip.empty()) {
        scene->PlayDelaySound(mSkillData->mSkillAudioClip, mSkillData->mAudioDelay);
    }
    mCooldownTime = GetCurCooldownValue();
}

float BattleSkillData::GetCurCooldownValue() const {
    float value = mCooldownValue;
    const UnitPtr owner = mOwner.lock();
    const float attackSpeed = mIsBaseAttack && owner ? owner->Stat(AttributeType::AttackSpeed) : 0;
    if (attackSpeed != 0) value /= attackSpeed;
    // The reduction applies to what attack speed has left: a base attack with 6 seconds, attack
    // speed 2 and a reduction of 0.2 takes 3 - 0.6 = 2.4 seconds. An attack speed of 0 leaves the
    // value alone, which also avoids dividing by it.
    return value - value * GameFunction::GetSkillEffectValue(mSkillId, AttributeType::CoolDownReducePct);
}

float BattleSkillData::GetCoolDownPercent() const {
    const float full = GetCurCooldownValue();
    if (full == 0) return CanUse() ? 1 : 0;
    // With 2 of 8 seconds left this is 0.75. The clamp matters because the first wait may be
    // longer than the full cooldown, which would give a negative share.
    return Clamp01(1 - mCooldownTime / full);
}

std::shared_ptr<BattleUnitExecution> BattleSkillData::CreateExecution() {
    const auto config = mSkillData ? mSkillData->SkillTemplateConfig : nullptr;
    const auto execution = SkillRegistry::Instance().CreateExecution<BattleUnitExecution>(config.get());
    if (!execution) {
        // An AI tries again in every frame.
        if (!std::exchange(mIsFaultReported, true)) LogError("The skill \"{}\" has nothing to run", mSkillId);
        return nullptr;
    }
    config->Name = mSkillId;
    // `shared_from_this` needs a shared pointer that already owns this skill, so a skill must not
    // live on the stack or as a plain member.
    execution->mBattleSkillData = shared_from_this();
    execution->InitByConfig(config, mLevel);
    return execution;
}

const std::string& BattleSkillData::StatisticsName() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string kNoName;
    return mRow ? mRow->SkillName : kNoName;
}

void BattleSkillData::ChangeCooldownValueByAttackSpeed(float attackSpeed) {
    // This changes the stored value for good, so calls add up: 6 seconds at speed 2 become 3, and
    // a second call makes them 1.5.
    if (attackSpeed != 0) mCooldownValue /= attackSpeed;
}

float BattleSkillData::GetCurTriggerNeedMoveDis() const { return mSkillData ? mSkillData->mTriggerNeedMoveDis : 0; }

bool BattleSkillData::CheckFinishNeedMoveDis(float distance) {
    return CountDown(mNeedMoveDis, distance, GetCurTriggerNeedMoveDis());
}

float BattleSkillData::TriggerCount() const { return mSkillData ? mSkillData->mTriggerCountValue : 0; }

// `CopyAsset` starts the remainder at the full count, so the first trigger has to be earned like
// the later ones.
bool BattleSkillData::IsFinishNeedCount(float count) { return CountDown(mCountValue, count, TriggerCount()); }

}  // namespace keld
