/*
 * Sells talent nodes for gold: it checks, pays, records the node, counts the task and then
 * answers. The stat that a node raises decides only where the payment is reported.
 */
#include "model/operations/Talents.h"

#include "app/core/ConstantGoods.h"
#include "config/AttributeType.h"
#include "config/TalentTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/TaskEvents.h"

namespace keld::ApiHelper {

namespace {

/// The place under which analytics file the gold paid for a talent: that of the stat it raises.
PropPosType PositionOf(const Static_Drill_t& node) {
    // Text that is not exactly one integer is read as 0 instead of failing.
    switch (static_cast<AttributeType>(ParseExactly<int>(node.EffectIds).value_or(0))) {
        case AttributeType::NormalAttackBase: return PropPosType::mentor_character_atk;
        case AttributeType::PullForceBase: return PropPosType::mentor_power;
        case AttributeType::MaxHpBase: return PropPosType::mentor_hp;
        default: return PropPosType::mentor_atk;
    }
}

}  // namespace

void UnlockDrillTree(const std::string& drillID, const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const auto* node = StaticDataInterface::Drill().GetDrillData(drillID);
    // CanPay comes last because it shows a shortage; a missing or already unlocked node is refused
    // without that hint.
    if (!node || user.IsUnLockDrill(drillID) || !CanPay(Constant::Gold_ID, node->CostGoldCount))
        return Refuse(callBack);
    // The chapter must be passed: a node with UnlockChapterID 5 is refused at chapter 5 and sold
    // from 6.
    if (node->UnlockChapterID >= user.mChapterID)
        return Refuse(callBack, "Unlock at Level <number>", node->UnlockChapterID);

    Pay(Constant::Gold_ID, node->CostGoldCount, PositionOf(*node));
    user.UnlockDrill(drillID);
    GameFunction::ExecTaskEvent(TaskType::UpXDrill);
    Done(callBack);
}

}  // namespace keld::ApiHelper
