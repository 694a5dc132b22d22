/*
 * Connects the panel's drop-downs with both the saved choices and the live settings. Opening fills
 * the labels from the live settings and the drop-downs from the saved choices; closing saves the
 * drop-downs and then applies them. `Choices` ties each drop-down to its key and present value, so
 * that loading and saving go through the same list.
 */
#include "app/gm/GameConfigComponent.h"

#include "app/core/GameSettings.h"
#include "app/save/PlayerPrefsEx.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"

namespace keld {
namespace {

void ShowSwitch(Label& label, bool on) { label.SetKey(on ? "开" : "关"); }

template <class Enum>
void ShowName(Label& label, Enum value) {
    label.SetText(std::string(EnumName(value)));
}

}  // namespace

REGISTER_CLASS(GameConfigComponent);

void GameConfigComponent::Describe(Fields& fields) {
    FIELD(mRootNode);
    FIELD(mGMDropDown);
    FIELD(mDebugDropDown);
    FIELD(mLogDropDown);
    FIELD(mLogTypeDropDown);
    FIELD(mAdDropDown);
    FIELD(mFPSDropDown);
    FIELD(mGMSwicth);
    FIELD(mDebugSwitch);
    FIELD(mLogSwitch);
    FIELD(mLogType);
    FIELD(mGuideSwitch);
    FIELD(mFiveStarSwitch);
    FIELD(mAdsType);
    FIELD(mAdTestSwitch);
    FIELD(mAdTestValue);
    FIELD(mTimeCheckSwitch);
    fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
}

std::vector<GameConfigComponent::Choice> GameConfigComponent::Choices() const {
    const GameSettings& settings = *GameSettings::Instance();
    // The switches become 0 or 1 and the enums their numeric value, so the options of each
    // drop-down must stand in that order.
    return {{*mGMDropDown, GAME_CONFIG_GMENABLE, settings.GM_TOOL_ENBALE},
            {*mDebugDropDown, GAME_CONFIG_DEBUGENABLE, settings.DEBUGGER_ENALE},
            {*mLogDropDown, GAME_CONFIG_LOGENABLE, settings.LOG_ENALE},
            {*mLogTypeDropDown, GAME_CONFIG_LOGTYPE, static_cast<int>(settings.LOG_TYPE)},
            {*mAdDropDown, GAME_CONFIG_ADTYPE, static_cast<int>(settings.AdShowType)},
            {*mFPSDropDown, GAME_CONFIG_FPS, settings.SHOW_FPS}};
}

void GameConfigComponent::ShowGameConfig() {
    mRootNode->SetActive(true);
    ShowCurrentValues();
    // A key that was never saved falls back to the live value. After a restart the two columns can
    // differ: with the log saved as on but off in the settings asset, the label shows off and the
    // drop-down on, until closing the panel applies it.
    for (const Choice& choice : Choices()) choice.dropDown.SetChosen(PlayerPrefsEx::GetInt(choice.key, choice.current));
}

void GameConfigComponent::ShowCurrentValues() {
    const GameSettings& settings = *GameSettings::Instance();
    ShowSwitch(*mGMSwicth, settings.GM_TOOL_ENBALE);
    ShowSwitch(*mDebugSwitch, settings.DEBUGGER_ENALE);
    ShowSwitch(*mLogSwitch, settings.LOG_ENALE);
    // The setting is stored as "off", so it is negated to read like the other switches.
    ShowSwitch(*mGuideSwitch, !settings.GAME_GUIDE_OFF);
    ShowSwitch(*mFiveStarSwitch, settings.FIVE_START_ENABLED);
    ShowSwitch(*mAdTestSwitch, settings.ABTestEnable);
    ShowSwitch(*mTimeCheckSwitch, settings.NTP_CHECK_ENABLE);
    ShowName(*mLogType, settings.LOG_TYPE);
    ShowName(*mAdsType, settings.AdShowType);
    ShowName(*mAdTestValue, settings.DefaultABTestGroup);
}

void GameConfigComponent::ButtonClick(const std::string& action) {
    if (action != "close") return;
    mRootNode->SetActive(false);
    // Saves all six, touched or not, so from the first close on the saved values decide what the
    // drop-downs show.
    for (const Choice& choice : Choices()) PlayerPrefsEx::SetInt(choice.key, choice.dropDown.Chosen());
    GameSettings& settings = *GameSettings::Instance();
    // Option 0 means off and any other means on, which matches the 0 and 1 that `Choices`
    // supplies.
    settings.SetGMEnable(mGMDropDown->Chosen() != 0);
    settings.SetDebugEnable(mDebugDropDown->Chosen() != 0);
    settings.SetLogEnable(mLogDropDown->Chosen() != 0, mLogTypeDropDown->Chosen());
    settings.SetAdType(mAdDropDown->Chosen());
    settings.SetFPSEnable(mFPSDropDown->Chosen() != 0);
}

}  // namespace keld
