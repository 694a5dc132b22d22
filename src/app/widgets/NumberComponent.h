#pragma once

#include "engine/scene/Node.h"

namespace keld {

/// Rolls the label of its node to each new number: about a second for a change of 1000.
class NumberComponent : public Component {
public:
    int Number() const { return _number; }
    void SetNumber(int number);
    /// Starts the roll afresh from the number that is showing.
    void UpdateSpeed();
    /// Shows the number at once.
    void ForceSetNumber(int number);

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void ShowNumber(int number);

    float mSpeed = 1;
    int _number = 0;
    float mTime = 0, mCurNumber = 0, mCurSpeed = 0;
};

}  // namespace keld
