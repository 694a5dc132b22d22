#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace keld {

class SpriteRenderer;

/// Which statuses a unit's buffs show.
struct StatusLooks {
    bool frozen = false, slowed = false, burning = false, stunned = false, poisoned = false, charged = false,
         excited = false;

    bool operator==(const StatusLooks&) const = default;
};

/// Colours the sprites of a unit's rig: a white flash when it is hit, a pulsing tint while it is stunned, slowed or
/// charged, and a rim while it is excited.
class UnitTint {
public:
    void Init(const Node& rig);
    void StartHurtAnim();
    const StatusLooks& Looks() const { return mLooks; }
    void SetLooks(const StatusLooks& looks) { mLooks = looks; }
    void Update(float dt);

private:
    /// A strength that swings between two bounds.
    struct Pulse {
        float value = 0.5f;
        bool isFalling = false;

        float Advance(float dt);
    };

    float AdvanceHurtFlash(float dt);

    std::vector<Ref<SpriteRenderer>> mSprites;
    StatusLooks mLooks;
    bool mIsHurtAnim = false;
    float mHurtStateTimer = 0;
    Pulse mStunPulse, mSlowPulse, mChargePulse;
    Color mShownFlash = Color::White().WithAlpha(0);
    bool mIsRimShown = false;
};

}  // namespace keld
