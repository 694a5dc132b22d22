/*
 * Health comes from the full attributes of the hero on the field, while attack and pull force
 * count just the main values of worn equipment, without their entries.
 */
#include "model/rules/equip/EquipTotals.h"

#include "model/record/UserModel.h"
#include "model/rules/equip/EquipStats.h"
#include "model/rules/stats/Attributes.h"
#include "model/rules/stats/BattleStats.h"

namespace keld::GameFunction {

float GetHeroHp() { return GetFinalAttribute(AttributeType::MaxHp, GetPlayerAttr(UserModel::Instance().mOnWarHeroID)); }

float GetHeroAttack() { return GetEquipMainAttr().Get(AttributeType::AttackPct); }

float GetCarPull() { return GetEquipMainAttr().Get(AttributeType::PullForceBase); }

}  // namespace keld::GameFunction
