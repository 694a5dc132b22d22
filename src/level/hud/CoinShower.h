#pragma once

#include "engine/assets/Template.h"

namespace keld {

/// Scatters coins on the screen and flies them to the score. They are made below its node.
class CoinShower : public Component {
public:
    void Describe(Fields& fields) override;

    /// The coins lie still for a moment before they fly; `onArrival` may be empty.
    void CreateGoldsByScreenPos(int count, Vec2 screenPos, std::function<void()> onArrival);
    /// The coins fly at once.
    void CreateGolds(int count, Vec2 worldPos, std::function<void()> onArrival);

private:
    void Scatter(int count, Vec2 screenPos, float restTime, std::function<void()> onArrival);

    Template mGoldPrefab;
    Ref<Node> mGoldEndTran;
};

}  // namespace keld
