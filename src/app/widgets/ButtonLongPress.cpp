#include "app/widgets/ButtonLongPress.h"

#include "engine/ui/Image.h"

namespace keld {

REGISTER_CLASS(ButtonLongPress);

void ButtonLongPress::Describe(Fields& fields) {
    FIELD(onClick);
    FIELD(onLongPress);
    FIELD(onUpPress);
    FIELD(onEnterEvent);
    FIELD(onExitEvent);
    FIELD(mNormalSprite);
    FIELD(mPressedSprite);
}

void ButtonLongPress::OnPointerDown(const PointerEvent&) {
    ShowSprite(mPressedSprite);
    held = false;
    mHoldTimer.Stop();
    mHoldTimer = After(*this, holdTime, [this] { OnLongPress(); });
}

void ButtonLongPress::OnLongPress() {
    ShowSprite(mPressedSprite);
    held = true;
    onLongPress.Invoke(GetNode());
}

void ButtonLongPress::OnPointerUp(const PointerEvent&) {
    mHoldTimer.Stop();
    ShowSprite(mNormalSprite);
    (held ? onUpPress : onClick).Invoke(GetNode());
}

void ButtonLongPress::Announce(const Event& event, Picture sprite) {
    if (!event.IsSet()) return;
    ShowSprite(sprite);
    event.Invoke(GetNode());
}

void ButtonLongPress::ShowSprite(Picture sprite) {
    if (auto* image = Sibling<Image>(); image && sprite) image->SetSprite(sprite);
}

}  // namespace keld
