/*
 * Works out how much of a speed-up trial is left from the configured length and the user's count
 * and timer.
 */
#include "level/dialogs/SpeedTrial.h"

#include "app/util/DateTime.h"
#include "config/GeneralTables.h"
#include "model/record/UserModel.h"

namespace keld {

int64_t SpeedTrialMinutes() { return StaticDataInterface::Configs().GetLongDataById("MultSpeedContinueTime"); }

int64_t SpeedTrialSecondsLeft() {
    const UserModel& user = UserModel::Instance();
    if (user.mMultSpeedTrailAdCount <= 0) return 0;
    // With 10 minutes and a timer of 540 this gives 60; a timer beyond the end gives 0.
    return std::max<int64_t>(SpeedTrialMinutes() * kSecondsPerMinute - user.mMultSpeedTrailTimer, 0);
}

}  // namespace keld
