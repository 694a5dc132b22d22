/*
 * Asking for permission only writes a log line and changes no state.
 */
#include "app/sdk/LocalNotificationManager.h"

#include "engine/core/Logging.h"

namespace keld {

REGISTER_CLASS(LocalNotificationManager);

void LocalNotificationManager::RequestNotificationPermission() { LogInfo("请求权限"); }

}  // namespace keld
