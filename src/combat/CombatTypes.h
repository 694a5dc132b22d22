#pragma once

#include "engine/core/Fields.h"

namespace keld {

/// The damage system of a hit; `Du` is poison.
enum class AttackType { NONE, PHYSICS, Fire, Ice, Light, Du };
DESCRIBE_ENUM(AttackType, NONE, PHYSICS, Fire, Ice, Light, Du)

/// Something that happens to a unit and that a skill can wait for. A skill that waits for `None` is used by the AI.
enum class EventTriggerBaseType {
    None,
    ActiveUseAce,
    LineAttackStart,
    LineAttackEnd,
    LineAttackHurt,
    LineAttackMove,
    OnHurt,
    Dead,
    Always,
    Kill,
    GetItem,
    ActiveUseSkill,
    BattleStart,
    Attack,
    SelfDead,
    EnemyDead,
    CommonDead,
    Crit,
    NotCrit,
    Hit,
    Key,
    SkillStart,
    DuDead,
    LevelOver,
    LevelStart,
    GameStart,
    MastTrigger,
    Max = 10000,
};
DESCRIBE_ENUM(EventTriggerBaseType, None, ActiveUseAce, LineAttackStart, LineAttackEnd, LineAttackHurt, LineAttackMove,
              OnHurt, Dead, Always, Kill, GetItem, ActiveUseSkill, BattleStart, Attack, SelfDead, EnemyDead, CommonDead,
              Crit, NotCrit, Hit, Key, SkillStart, DuDead, LevelOver, LevelStart, GameStart, MastTrigger)

/// How a value grows with a skill's level.
enum class FormulaType { None, Addition, Multiplication };
DESCRIBE_ENUM(FormulaType, None, Addition, Multiplication)

/// `value` after `change` has been added or multiplied in once for every level above the first.
float ApplyLevelFormula(FormulaType formula, float value, float change, int level);

/// Two bounds in either order, written "start,end".
struct Range {
    float start = 0, end = 0;

    /// A uniform draw between the bounds.
    float Random() const;
};
DECLARE_CODEC(Range);

/// Whole chances are counted in ten-thousandths.
inline constexpr int kFullChance = 10000;

/// A draw from 1 to 9999, which chances are compared with.
int DrawChance();
/// The roll of a trigger, for which a chance of 0 means always.
bool RollTriggerChance(int chance);
/// Whether `fraction` of one, plus `chance`, beats a draw. Here 0 means never.
bool RollFraction(float fraction, int chance = 0);

/// Takes `amount` off `left`. When that uses it up, it restarts at `period` less the overshoot and gives true.
bool CountDown(float& left, float amount, float period);

}  // namespace keld
