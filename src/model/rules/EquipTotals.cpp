#include "model/rules/EquipTotals.h"

#include "config/StaticDataInterface.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/Attributes.h"
#include "model/rules/BattleStats.h"
#include "model/rules/EquipStats.h"

namespace keld::GameFunction {

namespace {

/// The main values of the worn pieces whose position adds to `total`.
float SumWornValues(AttributeType total) {
    const UserModel& user = UserModel::Instance();
    float sum = 0;
    for (const auto& [slotType, slot] : user.mEquipSlotInfoDic) {
        const EquipRef piece = user.FindEquip(slot.equipUid);
        const auto* row = piece ? StaticDataInterface::Equip().GetEquipData(piece->equipID) : nullptr;
        if (!row) continue;
        const auto* position = StaticDataInterface::EquipPosition().GetEquipPosition(row->Position);
        if (!position) {
            LogError("EquipPosition has no row {}, which \"{}\" names", row->Position, row->Id);
        } else if (position->CaluteAttributeType == static_cast<int>(total)) {
            sum += GetFinalAttribute(position->AttributeType / 100, GetEquipAttribute(piece, slot.level));
        }
    }
    return sum;
}

}  // namespace

float GetHeroHp() { return GetFinalAttribute(AttributeType::MaxHp, GetPlayerAttr(UserModel::Instance().mOnWarHeroID)); }

float GetHeroAttack() { return SumWornValues(AttributeType::AttackPct); }

float GetCarPull() { return SumWornValues(AttributeType::PullForceBase); }

}  // namespace keld::GameFunction
