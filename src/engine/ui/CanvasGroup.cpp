/*
 * Enters groups and clips in the parts of their rectangle, where the canvas painter finds them,
 * and checks all groups from a node up to the root before a control may be used.
 */
#include "engine/ui/CanvasGroup.h"

namespace keld {

REGISTER_CLASS(CanvasGroup);
REGISTER_CLASS(Clip);

void CanvasGroup::OnAttach() {
    UiComponent::OnAttach();
    GetRect().mParts.group = this;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", mAlpha)("interactable", mInteractable)("passThrough", mPassThrough)("grey", mGrey);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* holder = &node; holder; holder = holder->Parent()) {
        const CanvasGroup* group = holder->Get<CanvasGroup>();
        // A disabled group locks nothing.
        if (group && group->IsEnabled() && !group->mInteractable) return false;
    }
    return true;
}

void Clip::OnAttach() {
    UiComponent::OnAttach();
    GetRect().mParts.clip = this;
}

}  // namespace keld
