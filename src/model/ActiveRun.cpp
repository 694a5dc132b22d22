#include "model/ActiveRun.h"

#include "engine/core/Global.h"

namespace keld {

namespace {

struct ActiveRunSlot {
    std::weak_ptr<IRun*> lifetime;
    /// What `lifetime` holds, which never changes: read without locking it, since the game asks for the run hundreds
    /// of times a frame and a lock costs two atomic updates of its count.
    IRun* run = nullptr;
};

}  // namespace

IRun* ActiveRun() {
    const ActiveRunSlot& slot = Global<ActiveRunSlot>();
    return slot.lifetime.expired() ? nullptr : slot.run;
}

void SetActiveRun(IRun* run) {
    ActiveRunSlot& slot = Global<ActiveRunSlot>();
    slot.lifetime = run ? run->mLifetime : nullptr;
    slot.run = run ? *run->mLifetime : nullptr;
    SkillEffectCache::Touch();
}

}  // namespace keld
