#include "model/ActiveRun.h"

#include "engine/core/Global.h"

namespace keld {

namespace {

/// The run, and a watch on its life: asked for on every bullet's every frame, so the check does not take a share.
struct ActiveRunSlot {
    IRun* raw = nullptr;
    std::weak_ptr<IRun*> run;
};

}  // namespace

IRun* ActiveRun() {
    const ActiveRunSlot& slot = Global<ActiveRunSlot>();
    return slot.run.expired() ? nullptr : slot.raw;
}

void SetActiveRun(IRun* run) {
    ActiveRunSlot& slot = Global<ActiveRunSlot>();
    slot.raw = run;
    slot.run = run ? run->mLifetime : nullptr;
    SkillEffectCache::Touch();
}

}  // namespace keld
