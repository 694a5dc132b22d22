#pragma once

#include "engine/animation/Rig.h"
#include "engine/assets/Template.h"

namespace keld {

/// A place that shows one of several rig templates, such as the chosen car on a page.
class RigView : public Component {
public:
    /// Replaces what is shown and loops `clip` on it. Null when the template holds no rig.
    Rig* Show(const Template& look, std::string_view clip);
    void Clear();
    Rig* GetRig() const { return mRig; }

private:
    Ref<Node> mShown;
    Ref<Rig> mRig;
};

}  // namespace keld
