#include "app/widgets/HideRender.h"

#include "app/dialog/DialogManager.h"
#include "engine/render/Graphic.h"
#include "engine/ui/CanvasGroup.h"

namespace keld {
namespace {

constexpr float kHideDelay = 0.5f;

}  // namespace

REGISTER_CLASS(HideRender);

void HideRender::Describe(Fields& fields) { FIELD(mIsHideWhenDialogOverall); }

void HideRender::OnUpdate() {
    CustomBehaviour::OnUpdate();
    CheckHideState();
}

void HideRender::CheckHideState() {
    const DialogManager* dialogs = DialogManager::Instance();
    UpdateHideRender(mIsHideWhenDialogOverall && dialogs && dialogs->IsExistFullSceenDialog());
}

void HideRender::UpdateHideRender(bool isHide) {
    if (std::exchange(mIsHided, isHide) == isHide) return;
    RemoveScheduler(mDelayChangeScheduler);
    if (!isHide) return SetRender(false);
    mDelayChangeScheduler = StartSchedulerOnce([this] { SetRender(true); }, kHideDelay);
}

void HideRender::SetRender(bool isHide) {
    const float alpha = isHide ? 0 : 1;
    if (auto* group = Sibling<CanvasGroup>()) return group->SetAlpha(alpha);
    for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>()) graphic->SetEnabled(!isHide);
    for (CanvasGroup* group : GetNode().GetAllInChildren<CanvasGroup>(false)) group->SetAlpha(alpha);
}

}  // namespace keld
