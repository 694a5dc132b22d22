#pragma once

#include "engine/scene/Node.h"

namespace keld {

/// The front for local notifications. The game sends none, so it never has or schedules anything.
class LocalNotificationManager : public SceneSingleton<LocalNotificationManager> {
public:
    bool IsHasPermission() const { return false; }
    bool IsRequestedPermission() const { return true; }
    bool IsHasScheduled() const { return false; }
    void RequestNotificationPermission();
};

}  // namespace keld
