#include "app/sdk/SDKManager.h"

namespace keld {

REGISTER_CLASS(SDKManager);

void SDKManager::OnUpdate() { mSDKInterface->Update(); }

}  // namespace keld
