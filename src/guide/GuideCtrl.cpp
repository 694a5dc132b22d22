#include "guide/GuideCtrl.h"

#include "app/core/GameSettings.h"
#include "config/GeneralTables.h"
#include "engine/ui/Inspect.h"
#include "guide/GuideManager.h"

namespace keld {
namespace {

/// How long a step that can open its group midway lets the earlier steps go first.
constexpr float kLateBeginDelay = 0.05f;

/// A step blocks everything but its target, so it must not start while a dialog or the curtain covers that.
bool IsStageSet(const GuideItem& step) {
    if (!step.mWaitFor.empty() && !FindGuideNode(step.mWaitFor)) return false;
    if (step.mIsTempArea) return step.mSceneFixSpriteRenderer.empty() || FindGuideNode(step.mSceneFixSpriteRenderer);
    if (step.mClickImage.empty()) return true;
    const Node* target = FindGuideNode(step.mClickImage);
    return target && PointToTap(*target);
}

bool IsDue(const GuideItem& step) {
    const GuideManager* manager = GuideManager::Instance();
    return !GameSettings::Instance()->GAME_GUIDE_OFF && manager && manager->CheckGuide(step) && IsStageSet(step);
}

}  // namespace

REGISTER_CLASS(GuideCtrl);

void GuideCtrl::OnUpdate() {
    CustomBehaviour::OnUpdate();
    for (const GuideItem& step : mGuideList) CheckGuide(step);
}

void GuideCtrl::CheckGuide(const GuideItem& step) {
    if (!IsDue(step)) return;
    if (!step.Row()->IsBegin || step.Row()->Index == 1) return GuideManager::Instance()->AddGuide(step);
    StartSchedulerOnce(
        [step] {
            if (IsDue(step)) GuideManager::Instance()->AddGuide(step);
        },
        kLateBeginDelay);
}

}  // namespace keld
