#pragma once

#include "app/core/CustomBehaviour.h"
#include "app/core/MessageManager.h"

namespace keld {

/// Asks the player record to save itself once a minute, when the window loses focus and when the game ends.
class SaveDataManager : public CustomBehaviour, public IMessageHandler {
public:
    void SaveGameData();
    void MessageCallbackHandler(const std::string& route, const Value& msg) override;

private:
    void OnStart() override;
};

}  // namespace keld
