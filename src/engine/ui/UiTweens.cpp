/*
 * Builds tweens for interface objects: each function hands To the object, a getter, a setter, the
 * end value and the duration, and returns the resulting Tween.
 */
#include "engine/ui/UiTweens.h"

#include "engine/render/Graphic.h"
#include "engine/ui/CanvasGroup.h"

namespace keld::Tweens {

Tween AnchoredMove(UiRect& rect, Vec2 to, float seconds) {
    // The lambdas run after this call has returned. Capturing with [&] works because rect is
    // itself a reference, so they refer to the caller's object; a by-value parameter such as to
    // must not be used inside them.
    return To(
        rect, [&] { return rect.AnchoredPosition(); }, [&](Vec2 at) { rect.SetAnchoredPosition(at); }, to, seconds);
}

// Writes x alone, so a tween of y can run beside it.
Tween AnchoredMoveX(UiRect& rect, float to, float seconds) {
    return To(
        rect, [&] { return rect.AnchoredPosition().x; }, [&](float x) { rect.SetAnchoredX(x); }, to, seconds);
}

Tween AnchoredMoveY(UiRect& rect, float to, float seconds) {
    return To(
        rect, [&] { return rect.AnchoredPosition().y; }, [&](float y) { rect.SetAnchoredY(y); }, to, seconds);
}

Tween Resize(UiRect& rect, Vec2 to, float seconds) {
    return To(
        rect, [&] { return rect.Size(); }, [&](Vec2 size) { rect.SetSize(size); }, to, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return To(
        group, [&] { return group.Alpha(); }, [&](float value) { group.SetAlpha(value); }, alpha, seconds);
}

Tween FillTo(Graphic& image, float amount, float seconds) {
    return To(
        image, [&] { return image.FillAmount(); }, [&](float value) { image.SetFillAmount(value); }, amount, seconds);
}

}  // namespace keld::Tweens
