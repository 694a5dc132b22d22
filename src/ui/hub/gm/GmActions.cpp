/*
 * Reads the clock and the player's record as text, and changes the clock's shift and a remote
 * experiment. The texts are made afresh at every call, so a caller that keeps one on show must ask
 * again.
 */
#include "ui/hub/gm/GmActions.h"

#include "app/net/WorldTimeManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/util/Utils.h"
#include "model/record/UserModel.h"
#include "model/rules/stats/GrowthStats.h"
#include "publisher/Kestrum.h"

namespace keld::GmActions {

namespace {
constexpr int64_t kMsPerSecond = 1000;
}  // namespace

std::string ShiftText() { return Utils::GetTimeHMS(WorldTimeManager::Instance()->GetGMOffLineTime()); }

std::string OnlineTimeText() { return Utils::GetTimeHMS(UserModel::Instance().mGameOnLineTime); }

std::string AllTimeText() {
    // The difference is in milliseconds and the text takes seconds: 90,125,000 gives 90,125, which
    // reads 25:02:05.
    const int64_t now = WorldTimeManager::Instance()->TimestampNow();
    return Utils::GetTimeHMS((now - UserModel::Instance().mCreateRoleTimestamp) / kMsPerSecond);
}

void ShiftClock(int seconds) { WorldTimeManager::Instance()->AddGMOffLineTime(seconds); }

void SwitchGrowthScreen() {
    using Growth = RemoteConfigFunctionController;
    const char* next = GameFunction::IsTalentTreeInUse() ? Growth::kManorVariant : Growth::kTalentTreeVariant;
    // Set before the reload, which asks Kestrum for the records again and would otherwise still
    // get the old variant.
    Kestrum::SetVariant(Growth::kGrowthExperiment, next);
    RemoteConfigLoader::Instance()->Reload([](const std::string& className) { return Kestrum::GetItem(className); });
}

}  // namespace keld::GmActions
