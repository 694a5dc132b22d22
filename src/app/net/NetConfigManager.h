#pragma once

#include "app/util/DateTime.h"
#include "engine/core/Data.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace keld {

/// The game server's key/value configuration, and what follows from it: the lottery window and the chat group. Each
/// falls back on the settings.
class NetConfigManager : public SceneSingleton<NetConfigManager> {
public:
    /// Asks the server for its configuration and answers through exactly one of the callbacks.
    using Request = std::function<void(std::function<void(const Data& config)> success, std::function<void()> fail)>;

    /// Loads the configuration, if the game server is switched on.
    void Init();
    /// Up to three tries, a second apart.
    Routine LoadNetConfig();
    void OnNetConfigLoaded() { UpdateLotteryActiveOpenStatus(); }
    /// Dates that cannot be read leave the state as it is.
    void UpdateLotteryActiveOpenStatus();

    std::string GetLotteryActiveTime() const;
    std::string GetQQKey() const;
    std::string GetQQNum() const;

    /// The game-server client's operation; start-up installs it.
    Request mLoadConfig;
    bool mIsLotteryActiveOpen = false;
    DateTime mStartTime, mEndTime;

private:
    std::string TextOr(std::string_view key, const std::string& fallback) const;

    Data mNetConfig = Data::Map();
};

}  // namespace keld
