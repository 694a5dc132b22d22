/*
 * Each handler logs and then emits one message without data through the shared MessageManager; no
 * state is kept, so every focus change is announced, repeated or not.
 */
#include "app/core/CommonEvent.h"

#include "app/core/MessageManager.h"
#include "engine/core/Logging.h"

namespace keld {

REGISTER_CLASS(CommonEvent);

void CommonEvent::OnGameShow() {
    LogInfo("游戏进入前台");
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
}

void CommonEvent::OnGameHide() {
    LogInfo("游戏进入后台");
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE);
}

void CommonEvent::OnGameQuit() {
    LogInfo("游戏进入后台");
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT);
}

}  // namespace keld
