/*
 * Names the fields of the buff, unit and item assets for the field system and gives the buff asset
 * its authoring actions. Each `Describe` hands over to the base first, which covers the id and
 * name. The captions offered by `TypeSelect` come from the expansion registry, and `Add` looks up
 * the chosen one in the same registry.
 */
#include "combat/FrameworkAssets.h"

namespace keld {

REGISTER_CLASS(BuffDataObject);
REGISTER_CLASS(UnitDataObject);
REGISTER_CLASS(PropDataObject);

void BuffDataObject::Describe(Fields& fields) {
    CustomSerializedDataAsset::Describe(fields);
    FIELD(Description);
    FIELD(DefaultContinueTime);
    FIELD(IsEnableHeap);
    FIELD(MaxHeapCount);
    FIELD(ParameterList);
    FIELD(ChildBuffList);
    FIELD(AttributeModifyList);
    FIELD(StatusType);
    FIELD(TargetEffect);
    FIELD(EventDataList);
    FIELD(BuffExpandAbilityList);
    FIELD(TypeName);
}

void UnitDataObject::Describe(Fields& fields) {
    CustomSerializedDataAsset::Describe(fields);
    FIELD(UnitMode);
    FIELD(UnitModeScale);
    FIELD(mUnitAttributeList);
    FIELD(IsHideHp);
    FIELD(DefaultNormalAttack);
    FIELD(SkillList);
    FIELD(BuffList);
    FIELD(AIData);
}

void PropDataObject::Describe(Fields& fields) {
    CustomSerializedDataAsset::Describe(fields);
    FIELD(Icon);
    FIELD(Description);
    FIELD(BattleModel);
    FIELD(SellPrice);
    FIELD(StrengthGold);
    FIELD(RequireRank);
    FIELD(UnLockRank);
    FIELD(HP);
    FIELD(Attack);
    FIELD(CritRate);
    FIELD(CritDamage);
    FIELD(MoveSpeed);
    FIELD(CoolDownSpeed);
    FIELD(MinAttackRange);
    FIELD(MaxAttackRange);
    FIELD(SkillList);
    FIELD(BuffList);
}

std::vector<std::string> BuffDataObject::TypeSelect() {
    return ConfigRegistry<BuffExpandAbilityConfigBase>::Instance().Captions();
}

// Starting from a null record makes `Choose` build a fresh one for a known caption. An unknown
// caption leaves it null and the list unchanged, but `TypeName` is reset in both cases.
void BuffDataObject::Add() {
    std::shared_ptr<BuffExpandAbilityConfigBase> expansion;
    ConfigRegistry<BuffExpandAbilityConfigBase>::Instance().Choose(TypeName, expansion);
    if (expansion) BuffExpandAbilityList.push_back(std::move(expansion));
    TypeName = kNoType;
}

void BuffDataObject::AddEventData() {
    // Growing the list can move its elements, and a running buff's interval events refer to them
    // directly, so add entries only while no buff runs from this asset.
    EventData& event = EventDataList.emplace_back();
    event.mReason = ActionExcutionReason::Buff;
    event.IsEventTrigger = true;
}

}  // namespace keld
