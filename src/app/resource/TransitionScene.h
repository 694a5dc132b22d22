#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace keld {

/// The curtain that hides a change of scene: two panels that meet in the middle. It outlives scenes.
class TransitionScene : public SceneSingleton<TransitionScene> {
public:
    /// Closes the curtain, then calls back.
    void ShowMask(std::function<void()> callback = {});
    /// Opens it, then calls back.
    void DoMaskOut(std::function<void()> callback = {});
    /// Stops the panels where they are.
    void Clear() { mSeq.Kill(); }

    void Describe(Fields& fields) override;

private:
    void MovePanels(float topY, float bottomY, std::function<void()> callback);

    Ref<Node> mTopObj, mBottomObj;
    /// Takes the pointer from the moment of closing, so that a second tap cannot ask for a second change.
    Ref<Node> mBlocker;
    Tween mSeq;
};

}  // namespace keld
