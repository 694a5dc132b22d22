#pragma once

#include "engine/scene/Node.h"

namespace keld {

class Label;
class Rig;

/// A banner that sweeps in to announce a finished step.
class ShowFinishedEffectComponent : public SceneSingleton<ShowFinishedEffectComponent> {
public:
    void ShowEffect(const std::string& text);
    void Describe(Fields& fields) override;

private:
    Ref<Rig> mEffectAnim;
    Ref<Label> mText;
};

}  // namespace keld
