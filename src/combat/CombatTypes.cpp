/*
 * Turns chances, level growth and countdown timers into plain arithmetic, with `DrawChance` as the
 * one draw behind both kinds of roll.
 */
#include "combat/CombatTypes.h"

#include "app/util/RandomHelper.h"

namespace keld {

// At level 3, a value of 10 with a change of 2 gives 14 by addition and 40 by multiplication;
// level 1 or lower returns 10.
float ApplyLevelFormula(FormulaType formula, float value, float change, int level) {
    for (int reached = 1; reached < level; ++reached) {
        if (formula == FormulaType::Addition) value += change;
        if (formula == FormulaType::Multiplication) value *= change;
    }
    return value;
}

float Range::Random() const { return RandomHelper::RandomRange(start, end); }

void Codec<Range>::Read(Range& value, const Data& data, ReadContext& context) {
    Vec2 bounds;
    Codec<Vec2>::Read(bounds, data, context);
    value = {bounds.x, bounds.y};
}

Data Codec<Range>::Write(const Range& value) { return Codec<Vec2>::Write({value.start, value.end}); }

int DrawChance() { return RandomHelper::RandomRange(1, kFullChance); }

bool RollTriggerChance(int chance) { return chance == 0 || chance == kFullChance || DrawChance() < chance; }

bool RollFraction(float fraction, int chance) {
    return fraction * kFullChance + static_cast<float>(chance) > static_cast<float>(DrawChance());
}

// A `left` of 0.1 less 0.25 with period 1 restarts at 0.85. An amount spanning several periods
// still gives one true per call and leaves `left` at or below zero, so later calls catch up.
bool CountDown(float& left, float amount, float period) {
    left -= amount;
    if (left > 0) return false;
    left += period;
    return true;
}

}  // namespace keld
