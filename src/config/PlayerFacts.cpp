/*
 * Holds one replaceable pointer to the player's answers beside a default object, which serves
 * whenever the pointer is null, so `Current` needs no prior `Install`.
 */
#include "config/PlayerFacts.h"

#include "engine/core/Global.h"

namespace keld {
namespace {

struct InstalledFacts {
    PlayerFacts defaults;
    const PlayerFacts* facts = nullptr;
};

}  // namespace

const PlayerFacts& PlayerFacts::Current() {
    const auto& installed = Global<InstalledFacts>();
    return installed.facts ? *installed.facts : installed.defaults;
}

void PlayerFacts::Install(const PlayerFacts* facts) { Global<InstalledFacts>().facts = facts; }

}  // namespace keld
