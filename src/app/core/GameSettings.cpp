/*
 * Loads the build's settings once, on first demand, and applies them to the device, the log, the
 * console, the frame-rate display and the A/B test. `Init` feeds the record's own fields through
 * the same setters that serve later changes, so a setter both stores its value and puts it into
 * effect. The single record is shared by all callers through `Instance`.
 */
#include "app/core/GameSettings.h"

#include "engine/assets/DataAsset.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/LogConsole.h"

namespace keld {
namespace {

constexpr const char* kAssetPath = "GameSettingsObject.asset";

struct LoadedSettings {
    std::shared_ptr<GameSettings> settings;
};

// Maps the filter to the lowest severity that is still printed: `Log` and `Exception` give Info,
// `Warning` gives Warning, and `Error` and `Assert` give Error. The first test relies on the order
// of the enumerators.
Severity LeastPrinted(LogType filter) {
    if (filter >= LogType::Log) return Severity::Info;
    return filter == LogType::Warning ? Severity::Warning : Severity::Error;
}

}  // namespace

GameSettings* GameSettings::Instance() {
    auto& settings = Global<LoadedSettings>().settings;
    // Only a successful read is kept, so while the asset can't be read each call tries again and
    // logs the error again. Callers must check for null.
    if (!settings) settings = ReadDataAsset<GameSettings>(kAssetPath);
    if (!settings) LogError("游戏设置文件不存在");
    return settings.get();
}

void GameSettings::Init() {
    Device::SetTargetFrameRate(GAME_FRAME);
    Device::SetScreenSleepAllowed(false);
    SetLogEnable(LOG_ENALE, static_cast<int>(LOG_TYPE));
    SetDebugEnable(DEBUGGER_ENALE);
    SetFPSEnable(SHOW_FPS);
    ABTestManager::Instance().Init(DefaultABTestGroup);
}

void GameSettings::SetDebugEnable(bool enable) {
    DEBUGGER_ENALE = enable;
    if (enable) LogConsole::Start();
}

void GameSettings::SetLogEnable(bool enable, int logType) {
    LOG_ENALE = enable;
    SetLogPrinting(enable);
    // Leaving here keeps the stored level as it was, so switching logging off does not lose it.
    if (!enable) return;
    LOG_TYPE = static_cast<LogType>(logType);
    SetPrintedSeverity(LeastPrinted(LOG_TYPE));
}

void GameSettings::SetFPSEnable(bool enable) {
    SHOW_FPS = enable;
    // The flag is already stored, so a scene without this node or without a child under it only
    // skips the display.
    const Node* readOut = World::Find("DebugInfo");
    if (readOut && readOut->Child(0)) readOut->Child(0)->SetActive(enable);
}

// Lists the members by name for the field reader; a setting added to the struct needs its line
// here too.
void GameSettings::Describe(Fields& fields) {
    FIELD(LOG_ENALE);
    FIELD(LOG_TYPE);
    FIELD(DEBUGGER_ENALE);
    FIELD(GAME_GUIDE_OFF);
    FIELD(SHOW_FPS);
    FIELD(FIVE_START_ENABLED);
    FIELD(GM_TOOL_ENBALE);
    FIELD(AdShowType);
    FIELD(NetEnable);
    FIELD(HttpUrl);
    FIELD(TestToolsUrl);
    FIELD(QQEnable);
    FIELD(QQNumAndroid);
    FIELD(QQKeyAndroid);
    FIELD(QQNumIOS);
    FIELD(QQKeyIOS);
    FIELD(QQLinkPrefix);
    FIELD(QQGroupHost);
    FIELD(DefaultABTestGroup);
    FIELD(ABTestEnable);
    FIELD(LotteryEnable);
    FIELD(LotteryStartTime);
    FIELD(LotteryEndTime);
    FIELD(ResLoadMode);
    FIELD(AutoReleaseResEnable);
    FIELD(ResCacheTime);
    FIELD(SYNC_LOAD_RES);
    FIELD(ICPShow);
    FIELD(ICPNumber);
    FIELD(ICPCompany);
    FIELD(TIMEZONE_OFFSET_HOUR);
    FIELD(NTP_CHECK_ENABLE);
    FIELD(NTP_SERVER_URL_LIST);
    FIELD(NTP_PORT);
    FIELD(SMTP_SERVER);
    FIELD(DEV_EMAIL);
    FIELD(DEV_EMAIL_PASSWORD);
    FIELD(DEV_EMAIL_PORT);
    FIELD(AMBREL_LICENSE_KEY);
    FIELD(GAME_FRAME);
}

}  // namespace keld
