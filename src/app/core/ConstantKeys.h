#pragma once

namespace keld {

enum class LANGUAGE { Default, CN, TW, EN };

namespace Constant {

using Text = const char*;

inline constexpr LANGUAGE VersionLanguage = LANGUAGE::CN;

// Keys in the save file and the daily-reset store.
inline constexpr Text KEY_VERSION_LANGUARE = "KEY_VERSION_LANGUARE";
inline constexpr Text KEY_USER_SAVE_DATA = "KEY_USER_SAVE_DATA_KELDRIMSTOW";
inline constexpr Text KEY_GM_OFFLINE_TIME = "KEY_GM_OFFLINE_TIME";
inline constexpr Text KEY_SIDE_BAR_REWARD = "KEY_SIDE_BAR_REWARD";
inline constexpr Text KEY_FAKE_DEVICE_ID = "KEY_FAKE_DEVICE_ID";
inline constexpr Text KEY_DAY_LOTTERY = "KEY_DAY_LOTTERY";
inline constexpr Text KEY_SHOW_FIVE_STAR = "KEY_SHOW_FIVE_STAR";
/// The player's choice of language, which lasts before the record is first saved.
inline constexpr Text KEY_CHOSEN_LANGUAGE = "KEY_CHOSEN_LANGUAGE";
inline constexpr Text KEY_LOGIN_DAY_COUNT = "KEY_LOGIN_DAY_COUNT";
inline constexpr Text KEY_SIGN_IN = "KEY_SIGN_IN";
inline constexpr Text KEY_7_DAY_CHALLENGE_TASK = "KEY_7_DAY_CHALLENGE_TASK";

/// The guide group that a new player starts with.
inline constexpr int FirstGUID_ID = 101;

}  // namespace Constant

}  // namespace keld
