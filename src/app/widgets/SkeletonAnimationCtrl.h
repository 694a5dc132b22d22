#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace keld {

class Rig;

/// Keeps the rig on its node busy: each clip that ends starts another one, picked at random among all it has.
class SkeletonAnimationCtrl : public Component {
public:
    /// Plays a random clip of the rig.
    void PlayAnim();
    /// Plays that clip once.
    void PlayAnim(const std::string& name);

    const std::vector<std::string>& Names() const { return mAinmNames; }
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Rig> mSkeletonAni;
    std::vector<std::string> mAinmNames;
    /// A look of its own, which leaves the game's draws alone.
    RandomStream mRandom;
};

}  // namespace keld
