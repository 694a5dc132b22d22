#pragma once

#include "engine/scene/Node.h"

namespace keld {

class DropDown;
class Label;

/// The GM panel: it shows the developer switches and changes six of them. Its choices are saved, but take effect only
/// when it closes, so every start begins with the settings asset's values.
class GameConfigComponent : public SceneSingleton<GameConfigComponent> {
public:
    static constexpr const char* GAME_CONFIG_GMENABLE = "GAME_CONFIG_GMENABLE";
    static constexpr const char* GAME_CONFIG_DEBUGENABLE = "GAME_GM_CONFIG_DEBUGENABLE";
    static constexpr const char* GAME_CONFIG_LOGENABLE = "GAME_GM_CONFIG_LOGENABLE";
    static constexpr const char* GAME_CONFIG_LOGTYPE = "GAME_GM_CONFIG_LOGTYPE";
    static constexpr const char* GAME_CONFIG_ADTYPE = "GAME_GM_CONFIG_ADTYPE";
    static constexpr const char* GAME_CONFIG_FPS = "GAME_GM_CONFIG_FPS";

    void ShowGameConfig();
    /// Handles "close".
    void ButtonClick(const std::string& action);

    void Describe(Fields& fields) override;

private:
    /// A drop-down, the key that it is saved under and the setting's present value.
    struct Choice {
        DropDown& dropDown;
        const char* key;
        int current;
    };

    std::vector<Choice> Choices() const;
    void ShowCurrentValues();

    Ref<Node> mRootNode;
    Ref<DropDown> mGMDropDown, mDebugDropDown, mLogDropDown, mLogTypeDropDown, mAdDropDown, mFPSDropDown;
    Ref<Label> mGMSwicth, mDebugSwitch, mLogSwitch, mLogType, mGuideSwitch, mFiveStarSwitch, mAdsType;
    Ref<Label> mAdTestSwitch, mAdTestValue, mTimeCheckSwitch;
};

}  // namespace keld
