/*
 * Holds one global function that answers whether a guide step is running; while none is set, the
 * answer is no.
 */
#include "model/GuideState.h"

#include "engine/core/Global.h"

namespace keld {

namespace {

struct GuideStepQuery {
    std::function<bool()> isStepRunning;
};

}  // namespace

bool IsGuideStepRunning() {
    const auto& query = Global<GuideStepQuery>().isStepRunning;
    return query && query();
}

void SetGuideStepQuery(std::function<bool()> isStepRunning) {
    Global<GuideStepQuery>().isStepRunning = std::move(isStepRunning);
}

}  // namespace keld
