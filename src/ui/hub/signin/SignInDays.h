#pragma once

namespace keld::SignInDays {

/// The cells of one week.
inline constexpr int kWeek = 7;

/// Today's day of the sign-in table, from 1 to its row count: the day to claim, or the day just claimed. 0 when the
/// table is empty.
int Today();

/// The first day of the week that holds `today`: 1, 8, 15...
int FirstOfWeek(int today);

}  // namespace keld::SignInDays
