#pragma once

#include "engine/scene/Node.h"

namespace keld {

/// Short messages over everything else: tips that rise and vanish, and one toast.
class TipComponent : public SceneSingleton<TipComponent> {
public:
    /// Older tips make way for it. `text` is a key, or final text with `isTranslation`.
    void AddTip(const std::string& text, bool isTranslation = false);
    /// Replaces the toast that is showing.
    void ShowTip(const std::string& text);

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void LiftTips(float distance);

    /// Hidden models. A rising tip has its label on the child "TextTip", a toast on itself.
    Ref<Node> mTipTemplate, mTip;
    /// Oldest first.
    std::vector<Ref<Node>> mTipTemplateObjects;
    Ref<Node> mToast;
};

}  // namespace keld
