/*
 * Sets the text, switches the effect's node on before its clip plays, and switches it off again
 * from the callback at the clip's end.
 */
#include "app/widgets/ShowFinishedEffectComponent.h"

#include "engine/animation/Rig.h"
#include "engine/ui/Label.h"

namespace keld {

REGISTER_CLASS(ShowFinishedEffectComponent);

void ShowFinishedEffectComponent::Describe(Fields& fields) {
    FIELD(mEffectAnim);
    FIELD(mText);
}

void ShowFinishedEffectComponent::ShowEffect(const std::string& text) {
    mText->SetText(text);
    mEffectAnim->GetNode().SetActive(true);
    mEffectAnim->Play("Show", false, [this] { mEffectAnim->GetNode().SetActive(false); });
}

}  // namespace keld
