#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/AttributeBuffData.h"
#include "combat/ConfigRegistry.h"
#include "combat/FrameworkRecords.h"

namespace QV::Combat {
class UnitEntity;
class SkillAbilityEntity;
class SkillExecution;
}  // namespace QV::Combat

namespace keld {

class BuffDataObject;

/// Base of every combat data asset.
class CustomSerializedDataAsset : public Record {
public:
    std::string Id = "Unknow";
    std::string Name = "未设置";

    void Describe(Fields& fields) override;
};

/// What the configuration records of unit skills and car skills share.
class ConfigBase : public Record {
public:
    /// Written whenever an execution is made from the record: the skill id, or a car skill's model name.
    std::string Name;
    /// A note for authors.
    std::string InfoLabel = "模版说明";

    void Describe(Fields& fields) override;
};

/// Base of the record that says what a unit skill does.
class SkillConfigBase : public ConfigBase {
public:
    /// The entity framework's execution of the record's class, a child of `excutor` that `initData` starts;
    /// none when the class names no such execution.
    std::shared_ptr<QV::Combat::SkillExecution> CreateExecution(
        QV::Combat::UnitEntity* excutor, const std::shared_ptr<QV::Combat::SkillAbilityEntity>& initData) const;
};
/// Base of the record that says what a car skill or a special brick does. The entity framework makes no execution
/// of it.
class CarConfigBase : public ConfigBase {};

using SkillRegistry = ConfigRegistry<SkillConfigBase>;
using CarRegistry = ConfigRegistry<CarConfigBase>;

/// The caption of an asset whose configuration class has not been chosen.
inline constexpr const char* kNoSkillType = "(选择技能模板)";

/// Where the unit-skill or car-skill asset of a `SkillModel` lies.
std::string SkillAssetPath(const std::string& model);

enum class AutoUseSkillTargetType { None, NoNeed, NearestEnemy, AroundShip };
DESCRIBE_ENUM(AutoUseSkillTargetType, None, NoNeed, NearestEnemy, AroundShip)
enum class BattleBaseSkillType { ACTIVE = 1, PASSIVE };
DESCRIBE_ENUM(BattleBaseSkillType, ACTIVE, PASSIVE)
enum class BattleSkillLabel { COMMON = 1, TURRET, SPIRIT };
DESCRIBE_ENUM(BattleSkillLabel, COMMON, TURRET, SPIRIT)

/// The asset of a unit skill: when it may be used, and the record of what it then does.
class SkillDataObject : public CustomSerializedDataAsset {
public:
    std::string SkillIcon;
    std::string Description = "技能描述未设置";
    std::vector<std::shared_ptr<BuffDataObject>> ChildBuffs;
    /// The cooldown when the skill is first given, and after each use.
    float AwakeColdTime = 0;
    float ColdTime = 0;
    /// How near a target must be for the AI to use the skill.
    float SkillCheckRange = 0;
    AutoUseSkillTargetType mAutoUseSkillTargetType = AutoUseSkillTargetType::None;

    EventTriggerBaseType TriggerType = EventTriggerBaseType::None;
    /// The equipment's extra-trigger chances may repeat the skill.
    bool IsTriggerCountEffectByOther = false;
    /// What a `Key` event must carry.
    std::string mTriggerKey;
    /// Fires only on every `mTriggerCountValue`-th event.
    bool mIsNeedTriggerCount = false;
    float mTriggerCountValue = 0;
    float mTriggerNeedMoveDis = 0;
    int TriggerProbability = kFullChance;
    /// Upgrades raise the chance, and 0 then means never.
    bool mIsEffectByOtherTriggerProbability = false;

    float mNeedRage = 0;
    bool mIsNotCdWhenNoRage = false;
    std::string mNeedItemId;
    int mSkillUsePriority = 0;
    std::string mSkillAudioClip;
    float mAudioDelay = 0;
    BattleBaseSkillType mBattleBaseSkillType = BattleBaseSkillType::ACTIVE;
    BattleSkillLabel mBattleSkillLabel = BattleSkillLabel::COMMON;
    bool mIsSkillUnique = false;
    EffectConfig mSkillReleaseEffect;

    std::string SkillTypeName = kNoSkillType;
    std::shared_ptr<SkillConfigBase> SkillTemplateConfig;

    bool IsAICheckAffectTarget = true;
    bool SpecialAICondition = false;
    std::vector<std::shared_ptr<AIConditionBase>> AIConditionBaseList;

    void Describe(Fields& fields) override;

    /// For authoring: the captions to choose from, and the record that follows the choice in `SkillTypeName`.
    static std::vector<std::string> SkillTypeSelect();
    void CreateSkillConfig();
    bool IsShowSkillConfig() const { return SkillTypeName != kNoSkillType; }
};

/// The asset of a car skill or of a special brick's effect.
class SpecialPropDataObject : public CustomSerializedDataAsset {
public:
    std::string Description = "道具描述未设置";
    float AwakeColdTime = 0;
    float ColdTime = 0;
    float SkillCheckRange = 0;
    std::string SkillTypeName = kNoSkillType;
    std::shared_ptr<CarConfigBase> SkillTemplateConfig;

    void Describe(Fields& fields) override;

    /// For authoring: the captions to choose from, and the record that follows the choice in `SkillTypeName`.
    static std::vector<std::string> CarTypeSelect();
    void CreateCarConfig();
    bool IsShowSkillConfig() const { return SkillTypeName != kNoSkillType; }
};

/// A list of effects that are applied together, by one chance.
class SpecialBuffDataObject : public CustomSerializedDataAsset {
public:
    EventTriggerBaseType TriggerType = EventTriggerBaseType::None;
    int mTriggerProbability = kFullChance;
    std::vector<AttributeBuffData> mAttributeBuffDataList;

    void Describe(Fields& fields) override;
};

}  // namespace keld
