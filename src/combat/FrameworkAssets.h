#pragma once

#include "combat/SkillDataObject.h"

namespace keld {

/// The asset of a buff in the entity framework.
class BuffDataObject : public CustomSerializedDataAsset {
public:
    /// The caption while no expansion is about to be added.
    static constexpr const char* kNoType = "(添加Buff)";

    std::string Description = "描述未设置";
    /// Seconds; 0 or less lasts until the buff is removed.
    float DefaultContinueTime = -1;
    bool IsEnableHeap = false;
    int MaxHeapCount = 5;
    std::vector<SkillParameter> ParameterList;
    std::vector<std::shared_ptr<BuffDataObject>> ChildBuffList;
    std::vector<AttributeModify> AttributeModifyList;
    keld::StatusType StatusType = keld::StatusType::None;
    EffectConfig TargetEffect;
    std::vector<EventData> EventDataList;
    std::vector<std::shared_ptr<BuffExpandAbilityConfigBase>> BuffExpandAbilityList;
    std::string TypeName = kNoType;

    void Describe(Fields& fields) override;

    /// For authoring: the captions of the expansions, and adding the one in `TypeName` or an action list.
    static std::vector<std::string> TypeSelect();
    void Add();
    void AddEventData();
};

/// The asset of a unit in the entity framework.
class UnitDataObject : public CustomSerializedDataAsset {
public:
    Template UnitMode;
    float UnitModeScale = 1;
    /// By default the bases of hit points, attack, move speed, attack speed, critical chance and multiplier.
    std::vector<AttributeValue> mUnitAttributeList{{10011, 100}, {10021, 10}, {10041, 5},
                                                   {10051, 10},  {10031, 5},  {10061, 50}};
    bool IsHideHp = false;
    std::shared_ptr<SkillDataObject> DefaultNormalAttack;
    std::vector<std::shared_ptr<SkillDataObject>> SkillList;
    std::vector<std::shared_ptr<BuffDataObject>> BuffList;
    UnitAIDataConfig AIData;

    void Describe(Fields& fields) override;
};

/// The asset of an item in the entity framework.
class PropDataObject : public CustomSerializedDataAsset {
public:
    std::string Icon;
    std::string Description = "道具描述未设置";
    Template BattleModel;
    int SellPrice = 1, StrengthGold = 1, RequireRank = 1, UnLockRank = 1;
    int HP = 100;
    int Attack = 1, CritRate = 1, CritDamage = 1, MoveSpeed = 1, CoolDownSpeed = 1;
    int MinAttackRange = 1, MaxAttackRange = 1;
    std::vector<std::shared_ptr<SkillDataObject>> SkillList;
    std::vector<std::shared_ptr<BuffDataObject>> BuffList;

    void Describe(Fields& fields) override;
};

}  // namespace keld
