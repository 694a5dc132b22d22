#pragma once

#include "engine/ui/UiRect.h"

namespace keld {

/// Fades, greys or locks its node and everything below it.
class CanvasGroup : public UiComponent {
public:
    float Alpha() const { return mAlpha; }
    /// A faded group still takes the pointer; see `mPassThrough`.
    void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

    /// False when a group at or above the node locks its controls.
    static bool AllowsInteraction(const Node& node);

    void OnAttach() override;
    void Describe(Fields& fields) override;

    bool mInteractable = true;
    /// The pointer goes through to what is behind.
    bool mPassThrough = false;
    bool mGrey = false;

private:
    float mAlpha = 1;
};

/// Cuts drawing and hits, of its node and everything below it, to its rectangle.
class Clip : public UiComponent {
public:
    void OnAttach() override;
};

}  // namespace keld
