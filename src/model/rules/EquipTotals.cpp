/*
 * Reads three totals for the current player: health as a final attribute of the fielded hero,
 * attack and pull straight from the equipment's main attributes.
 */
#include "model/rules/EquipTotals.h"

#include "model/record/UserModel.h"
#include "model/rules/Attributes.h"
#include "model/rules/BattleStats.h"
#include "model/rules/EquipStats.h"

namespace keld::GameFunction {

float GetHeroHp() { return GetFinalAttribute(AttributeType::MaxHp, GetPlayerAttr(UserModel::Instance().mOnWarHeroID)); }

float GetHeroAttack() { return GetEquipMainAttr().Get(AttributeType::AttackPct); }

float GetCarPull() { return GetEquipMainAttr().Get(AttributeType::PullForceBase); }

}  // namespace keld::GameFunction
