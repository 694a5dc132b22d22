/*
 * Declares tweens that take their object by reference, followed by the value to reach and the
 * duration in seconds.
 */
#pragma once

#include "engine/tween/Tween.h"

namespace keld {

class CanvasGroup;
class UiRect;

namespace Tweens {

Tween AnchoredMove(UiRect& rect, Vec2 to, float seconds);
Tween AnchoredMoveX(UiRect& rect, float to, float seconds);
Tween AnchoredMoveY(UiRect& rect, float to, float seconds);
Tween Resize(UiRect& rect, Vec2 to, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween FillTo(Graphic& image, float amount, float seconds);

}  // namespace Tweens
}  // namespace keld
