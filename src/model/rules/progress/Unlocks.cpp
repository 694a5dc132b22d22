/*
 * Decides whether a feature is open by finding its row in the unlock table and testing either the
 * chapter reached or the manor's levels. Chapter rows also need the remote configuration to leave
 * the feature on, while manor rows do not consult it. Each answer is worked out afresh from the
 * user model, so nothing has to be refreshed when progress changes.
 */
#include "model/rules/progress/Unlocks.h"

#include <algorithm>

#include "app/core/ConstantFunctions.h"
#include "app/remote/RemoteConfigLoader.h"
#include "config/CarTables.h"
#include "config/GeneralTables.h"
#include "config/ManorTables.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"

namespace keld::GameFunction {

namespace {

/// A record that knows several keys answers true for the keys of others.
bool IsSwitchedOnRemotely(const std::string& key) {
    const auto* remote = RemoteConfigLoader::Instance();
    if (key == Constant::Function_Key_FunctionTalentFund) return remote->mRemoteConfigTalentFund.IsUnlockFunction(key);
    if (key == Constant::Function_Key_FunctionChapterFund) {
        // Either record is enough here, whereas the general case below needs all four to agree.
        return remote->mRemoteConfigLevelFund.IsUnlockFunction(key) ||
               remote->mRemoteConfigFunctionController.IsUnlockFunction(key);
    }
    return remote->mRemoteConfigBattlePass.IsUnlockFunction(key) && remote->mRemoteConfigAdFund.IsUnlockFunction(key) &&
           remote->mRemoteConfigCarEvent.IsUnlockFunction(key, UserModel::Instance().mChapterID) &&
           remote->mRemoteConfigVipShow.IsUnlockFunction(key);
}

bool IsUnlockedByChapter(const Static_Unlock_t& row, bool isShow) {
    const std::optional<int> chapterID = ParseExactly<int>(row.Parameter);
    if (!chapterID) {
        LogError("Unlock row {}: '{}' is no chapter number", row.Key, row.Parameter);
        return false;
    }
    // The comparison is strict: a row with 5 opens once mChapterID is 6. The remote switch is
    // asked only after that test succeeds.
    const bool isOpen = *chapterID < UserModel::Instance().mChapterID && IsSwitchedOnRemotely(row.Key);
    if (!isOpen && isShow) ShowNumberTip("unlock at level <number>", *chapterID);
    return isOpen;
}

}  // namespace

bool IsUnlockFunction(const std::string& key, bool isShow) {
    constexpr int kByChapter = 1;
    constexpr int kByManor = 2;
    const auto* row = StaticDataInterface::Unlock().GetUnlockValue(key);
    if (!row) {
        if (isShow) ShowTip("Not Function");
        return false;
    }
    // The manor list holds function ids taken from its level rows, so the match is on the row's
    // Parameter and not on `key`.
    if (row->Type == kByManor) return std::ranges::count(ManorUnlockFunctionIDs(), row->Parameter) > 0;
    return row->Type == kByChapter && IsUnlockedByChapter(*row, isShow);
}

std::vector<std::string> ManorUnlockFunctionIDs() {
    std::vector<std::string> ids;
    for (const auto* level :
         StaticDataInterface::ManorStrengthLv().GetDatasByLessThanLv(UserModel::Instance().ManorTotalLevel())) {
        if (!level->UnlockFunctionID.empty()) ids.push_back(level->UnlockFunctionID);
    }
    return ids;
}

bool IsUnlockCarFunction(const std::string& carID) {
    // An owned car whose row is gone from the table counts as locked.
    return StaticDataInterface::Car().GetCarData(carID) && UserModel::Instance().mCarInfoDic.Contains(carID);
}

bool IsUnlockFunctionEvent(bool isShow) { return IsUnlockFunction(Constant::Function_Key_FunctionEvent, isShow); }

}  // namespace keld::GameFunction
