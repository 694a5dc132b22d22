#pragma once

// The entries of the parameter bags that skills, executions, bullets and events hand each other, each with the type
// of its value. The names are those that the data and the dialogs have always used, odd spellings too.

#include <functional>
#include <string>
#include <vector>

#include "battle/object/BattleTypes.h"
#include "engine/core/BagKey.h"

namespace keld {

class BattleHurtData;
class Node;
class Template;
template <class T>
class Ref;

namespace Param {

// Where a skill goes.

/// The heading in degrees.
inline constexpr BagKey<float> MoveDir{"MoveDir"};
inline constexpr BagKey<Vec3> TargetPos{"TargetPos"};
inline constexpr BagKey<Vec3> MoveTargetPos{"MoveTargetPos"};
/// The unit aimed at, or hit.
inline constexpr BagKey<UnitPtr> TargetEnemy{"TargetEnemy"};
/// The unit that a hit is rolled against.
inline constexpr BagKey<UnitPtr> Target{"Target"};
inline constexpr BagKey<UnitPtr> Creater{"Creater"};

// What a car skill is given: the tapped point, and for a hooked charge its brick, its place and its two moments.

inline constexpr BagKey<Vec3> CarSkillTarget{"moveTargetPos"};
/// The tapped point's x.
inline constexpr BagKey<float> TapX{"x"};
inline constexpr BagKey<Vec3> StartPos{"startPos"};
inline constexpr BagKey<Ref<Node>> SourceBrick{"obj"};
/// The charge has gone off, and the blast is over.
inline constexpr BagKey<std::function<void()>> MastCallBack1{"mastCallBack1"};
inline constexpr BagKey<std::function<void()>> MastCallBack2{"mastCallBack2"};
/// Called once as an execution ends.
inline constexpr BagKey<std::function<void()>> FinishedCallBack{"finishedCallBack"};

// Rolling a hit.

inline constexpr BagKey<std::string> SkillID{"skillID"};
inline constexpr BagKey<AttackType> Attack{"AttackType"};
inline constexpr BagKey<float> DamageRate{"damageRate"};
inline constexpr BagKey<float> SpecialDeamgePct{"SpecialDeamgePct"};
/// The caster of a bullet, which rolls its hits again.
inline constexpr BagKey<UnitPtr> HitCreater{"creater"};

// Events and effects.

inline constexpr BagKey<std::shared_ptr<BattleHurtData>> HurtData{"hurtData"};
/// The heading of a push.
inline constexpr BagKey<float> ForceDir{"ForceDir"};
/// The bullet or object that set the effect off.
inline constexpr BagKey<ObjectPtr> Trigger{"Trigger"};
/// The poison that a death spreads.
inline constexpr BagKey<std::string> BufferSkillID{"BufferSkillID"};
/// What a keyed event is called.
inline constexpr BagKey<std::string> Key{"Key"};

// Summons.

/// The skills of the units that a summon skill calls, in place of its own list.
inline constexpr BagKey<std::vector<std::string>> SkillIDs{"SkillIDs"};
/// The skills that a summoned unit gets.
inline constexpr BagKey<std::vector<std::string>> SummonSkillIDs{"skillIDs"};
inline constexpr BagKey<std::string> OwnerSkillID{"ownerSkillID"};
inline constexpr BagKey<Template> SummonObj{"summonObj"};
inline constexpr BagKey<Vec3> Position{"Position"};
inline constexpr BagKey<float> ChapterValueScale{"ChapterValueScale"};
/// The summon leaves when the fight ends.
inline constexpr BagKey<bool> IsSummon{"IsSummon"};

}  // namespace Param

/// The object or unit that a bag holds as an `ObjectPtr` or a `UnitPtr`; null for anything else.
ObjectPtr ObjectIn(const Bag& bag, const BagKey<ObjectPtr>& key);
UnitPtr UnitIn(const Bag& bag, const BagKey<UnitPtr>& key);
/// The text that a bag holds under `key`, read where it lies instead of copied out; null when the bag lacks it, and
/// logged as mistyped when it holds something else.
const std::string* TextIn(const Bag& bag, const BagKey<std::string>& key);
/// Calls the callback that the bag holds under `key`, if any.
void InvokeIn(const Bag& bag, const BagKey<std::function<void()>>& key);

}  // namespace keld
