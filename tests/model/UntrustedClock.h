#pragma once

#include "app/core/GameSettings.h"
#include "app/net/WorldTimeManager.h"
#include "engine/scene/World.h"

namespace keld {

/// While it lives, the time servers are switched on and none answers, so that the clock stays unchecked.
class UntrustedClock {
public:
    UntrustedClock() {
        GameSettings::Instance()->NTP_CHECK_ENABLE = true;
        mNode->Add<WorldTimeManager>();
        World::Tick(0);
    }
    ~UntrustedClock() {
        mNode->Destroy();
        World::Tick(0);
    }

private:
    Ref<Node> mNode = &Node::Create("UntrustedClock");
};

}  // namespace keld
