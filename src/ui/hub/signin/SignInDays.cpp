#include "ui/hub/signin/SignInDays.h"

#include "config/EventTables.h"
#include "model/record/UserModel.h"

namespace keld::SignInDays {

int Today() {
    const int rows = StaticDataInterface::SignIn().GetCount();
    if (rows <= 0) return 0;
    const UserModel& user = UserModel::Instance();
    // The next day to claim, or, once claimed, the one before it; the table's days come round again after the last.
    const int day = user.mSignInDayIndex - (user.mIsSignIn ? 2 : 1);
    return (day % rows + rows) % rows + 1;
}

int FirstOfWeek(int today) { return (today + kWeek - 1) / kWeek * kWeek - kWeek + 1; }

}  // namespace keld::SignInDays
