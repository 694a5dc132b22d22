/*
 * Takes the player from a task to the place where it can be done. TaskJump finds the task's row,
 * DestinationOf turns its type into a feature and a tab, and GoTo checks that the feature is open
 * before it switches the tab or opens the car list. The callback then learns whether the way was
 * barred.
 */
#include "model/rules/progress/TaskJump.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "app/dialog/Screens.h"
#include "config/EventTables.h"
#include "engine/core/Logging.h"
#include "model/operations/Result.h"
#include "model/rules/progress/Unlocks.h"

namespace keld::GameFunction {

namespace {

/// Where a task is done: the feature that must be open, and its hub tab. Cars have a dialog instead of a tab.
struct Destination {
    const char* feature;
    // A null tab makes GoTo open the car list dialog instead of switching tabs.
    const char* tab;
};

/// None for the tasks that are done from the main page.
std::optional<Destination> DestinationOf(TaskType type) {
    switch (type) {
        case TaskType::ExtractXEquip:
        case TaskType::DaySpecailBuyX:
        case TaskType::CosumeXDiamond: return Destination{Constant::Function_Key_Shop, "shop"};
        case TaskType::UpXEquip:
        case TaskType::SyznXEquip: return Destination{Constant::Function_Key_Equip, "equip"};
        // The feature and the tab can differ: drawing skills needs the skill feature but takes
        // place in the shop.
        case TaskType::ExtractXSkill: return Destination{Constant::Function_Key_Skill, "shop"};
        case TaskType::UpXSkill: return Destination{Constant::Function_Key_Skill, "skill"};
        case TaskType::UpXDrill: return Destination{Constant::Function_Key_Tree, "talent"};
        case TaskType::UpXCar: return Destination{Constant::Function_Key_Car, nullptr};
        default: return std::nullopt;
    }
}

bool GoTo(Destination destination) {
    // Must come before any navigation, so that a locked feature leaves the player on the current
    // page.
    if (!IsUnlockFunction(destination.feature, true)) return false;
    if (destination.tab) {
        MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_DIALOG, destination.tab);
        return true;
    }
    // A missing car list screen counts as refused, just like a locked feature.
    if (!HasScreen(Constant::CarListDialog, true)) return false;
    DialogManager::Instance()->CreateDialog(Constant::CarListDialog);
    return true;
}

}  // namespace

void TaskJump(const std::string& taskID, const std::function<void(int)>& callBack) {
    const auto* task = StaticDataInterface::Task().GetTask(taskID);
    if (!task) {
        LogError("不存在的{}", taskID);
        return;
    }
    const auto type = static_cast<TaskType>(task->TaskType);
    // Like an unknown task, a type outside the range returns without calling callBack, so a caller
    // must not depend on being called back.
    if (type < TaskType::OnceBattle || type > TaskType::WatchAd) return;
    const auto destination = DestinationOf(type);
    // A task without a destination is not locked: nothing is opened here, and the callback gets
    // kDone.
    const bool isLocked = destination && !GoTo(*destination);
    // The callback is optional, and calling an empty std::function would throw.
    if (callBack) callBack(isLocked ? ResultCode::kRefused : ResultCode::kDone);
}

}  // namespace keld::GameFunction
