#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

namespace keld {

/// The busy spinner: it blocks input at once, and shows a turning circle only when the wait lasts.
class LoadingCricleComponent : public SceneSingleton<LoadingCricleComponent> {
public:
    /// Does nothing while it is up already.
    void AddLoadingCricle(float delay);
    void RemoveLoadingCricle();
    bool IsBlocking() const { return rootNode->IsActiveSelf(); }

    void Describe(Fields& fields) override;

private:
    void ShowCircle();

    /// The circle's parent is all that can be seen of the spinner.
    Ref<Node> cricle, rootNode;
    Routine mDelayedShow;
    Tween mTurning;
};

}  // namespace keld
