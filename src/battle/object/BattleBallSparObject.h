#pragma once

#include "battle/object/BattleBaseObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"

namespace keld {

/// A pickup that lies on the ground and does nothing by itself.
class BattleBallSparObjectData : public BattleBaseObjectData {};

/// Its view: after the appear delay it pops out and lands a little way off.
class BattleBallSparObjectUnit : public BattleBaseObjectUnit {
public:
    void Init(const ObjectPtr& data, Node& node, float needAppear = 0) override;
    void BattleUpdate(float dt) override;
};

}  // namespace keld
