#include "model/ActiveRun.h"

#include "engine/core/Global.h"

namespace keld {

namespace {

struct ActiveRunSlot {
    std::weak_ptr<IRun*> run;
};

}  // namespace

IRun* ActiveRun() {
    const std::shared_ptr<IRun*> run = Global<ActiveRunSlot>().run.lock();
    return run ? *run : nullptr;
}

void SetActiveRun(IRun* run) { Global<ActiveRunSlot>().run = run ? run->mLifetime : nullptr; }

}  // namespace keld
