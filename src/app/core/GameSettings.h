#pragma once

#include <string>
#include <vector>

#include "app/core/ABTestManager.h"
#include "engine/core/Fields.h"

namespace keld {

/// The log filter: messages of a level and of those before it pass.
enum class LogType { Error, Assert, Warning, Log, Exception };
DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

/// `Pass` and `Simulation` grant every reward without an ad.
enum class AD_SHOW_TYPE { Pass, Simulation, Real };
DESCRIBE_ENUM(AD_SHOW_TYPE, Pass, Simulation, Real)

/// `Resources` always loads inside the call; `Catalogue` answers in a later frame unless `SYNC_LOAD_RES` is set.
enum class RES_LOAD_MODE { Resources, Catalogue };
DESCRIBE_ENUM(RES_LOAD_MODE, Resources, Catalogue)

/// The GM tools' save slots; each is stored under its name.
enum class SaveDataKey { Default, Key_1, Key_2, Key_3, Key_4, Key_5, Key_6, Key_7, Key_8, Key_9 };
DESCRIBE_ENUM(SaveDataKey, Default, Key_1, Key_2, Key_3, Key_4, Key_5, Key_6, Key_7, Key_8, Key_9)

/// The switches of a build, read from assets/GameSettingsObject.xml.
struct GameSettings {
    /// Null, with an error in the log, while the asset is missing or broken; start-up does not go on then.
    static GameSettings* Instance();

    /// Applies the record at start-up.
    void Init();
    void SetGMEnable(bool enable) { GM_TOOL_ENBALE = enable; }
    void SetDebugEnable(bool enable);
    /// The level is ignored when logging is switched off.
    void SetLogEnable(bool enable, int logType);
    void SetAdType(int adType) { AdShowType = static_cast<AD_SHOW_TYPE>(adType); }
    void SetFPSEnable(bool enable);

    void Describe(Fields& fields);

    bool LOG_ENALE = true;
    LogType LOG_TYPE = LogType::Log;
    /// The in-game log console.
    bool DEBUGGER_ENALE = true;
    bool GAME_GUIDE_OFF = false;
    bool SHOW_FPS = false;
    /// Whether the rating prompt may be offered.
    bool FIVE_START_ENABLED = false;
    bool GM_TOOL_ENBALE = true;
    AD_SHOW_TYPE AdShowType = AD_SHOW_TYPE::Real;

    /// Whether the game server may be used, and its base address, which ends in "/".
    bool NetEnable = true;
    std::string HttpUrl;
    /// The server that may permit the GM panel, as "https://host:3112"; empty when there is none.
    std::string TestToolsUrl;

    bool QQEnable = true;
    std::string QQNumAndroid, QQKeyAndroid, QQNumIOS, QQKeyIOS;
    /// The messenger's link up to its `url` parameter, and the host of its group page.
    std::string QQLinkPrefix, QQGroupHost;

    ABTestGroup DefaultABTestGroup = ABTestGroup::Default;
    bool ABTestEnable = false;

    bool LotteryEnable = true;
    std::string LotteryStartTime = "2023-06-16";
    std::string LotteryEndTime = "2023-06-22";

    RES_LOAD_MODE ResLoadMode = RES_LOAD_MODE::Catalogue;
    bool AutoReleaseResEnable = false;
    /// Seconds that an unused asset stays cached under the auto-release.
    float ResCacheTime = 180;
    bool SYNC_LOAD_RES = false;

    bool ICPShow = false;
    std::string ICPNumber, ICPCompany;

    int TIMEZONE_OFFSET_HOUR = 8;
    bool NTP_CHECK_ENABLE = true;
    std::vector<std::string> NTP_SERVER_URL_LIST;
    int NTP_PORT = 123;

    /// The feedback mail's account.
    std::string SMTP_SERVER, DEV_EMAIL;
    /// Its password, never logged and empty in the shipped settings: the environment variable
    /// KELDRIMSTOW_MAIL_PASSWORD, when set, takes its place, so that it need not be written into a file.
    std::string DEV_EMAIL_PASSWORD;
    int DEV_EMAIL_PORT = 587;

    /// The context-signals library's licence key, a secret that is never logged and is shown only masked. Empty in
    /// the shipped settings; a remote record may give one instead.
    std::string AMBREL_LICENSE_KEY;

    int GAME_FRAME = 60;
};

}  // namespace keld
