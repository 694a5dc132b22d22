#pragma once

#include <optional>

#include "app/save/SaveProblem.h"
#include "engine/scene/Component.h"

namespace keld {

class Label;

/// The lasting notice, over every scene, that the player's progress cannot be saved. It shows while the last write of
/// the save has failed and goes once one succeeds.
class SaveWarning : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void Show(const std::optional<SaveProblem>& problem);

    Ref<Node> mBanner;
    Ref<Label> mText;
    Ref<Label> mFolder;
    std::optional<SaveProblem> mShown;
};

}  // namespace keld
