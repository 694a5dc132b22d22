#pragma once

#include "battle/ai/BattleBaseAI.h"

namespace keld {

/// An enemy walks left until the hero is within its range along x, and then attacks without a pause.
class BattleNormalEnemyAI : public BattleBaseAI {
public:
    using BattleBaseAI::BattleBaseAI;

    void BattleUpdate(float dt) override;
};

}  // namespace keld
