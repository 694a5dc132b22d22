/*
 * Turns a repeating timer and the hide and quit messages into one request, `MSG_SAVE_DATA`;
 * nothing is written here, as the saving is left to whoever listens.
 */
#include "app/save/SaveDataManager.h"

#include "app/core/ConstantRoutes.h"

namespace keld {
namespace {

constexpr float kSaveInterval = 60;

}  // namespace

REGISTER_CLASS(SaveDataManager);

void SaveDataManager::OnStart() {
    StartScheduler([this] { SaveGameData(); }, kSaveInterval, kForever);
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, this);
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, this);
}

void SaveDataManager::SaveGameData() { MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA); }

// Route and value are ignored, as both messages ask for the same.
void SaveDataManager::MessageCallbackHandler(const std::string&, const Value&) { SaveGameData(); }

}  // namespace keld
