/*
 * Scores the choices of the level bot: which brick to tap, which upgrade to take and when a prop
 * is worth using. Bricks are first cut down to those in reach, then rated by the load they would
 * bring down, with a discount for heavy ones and for earlier tries. Healing props depend on the
 * hero's health alone, others on the state of the wall or on the enemies near. Nothing is
 * remembered between calls, so the caller has to hand in the bricks tried so far.
 */
#include "drive/BotJudgement.h"

#include "app/core/ConstantProps.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/render/Camera.h"
#include "level/controller/LevelController.h"
#include "level/controller/UpgradeRules.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"

namespace keld::BotJudgement {
namespace {

/// A brick carries those that lie above it in a wedge: this wide at the brick, and widening by this slope.
constexpr float kWedgeHalfWidth = 0.5f;
constexpr float kWedgeSlope = 0.35f;
constexpr float kHalfRowHeight = 0.25f;
// What counts for a brick, in bricks brought down.
constexpr float kPropWorth = 3;
constexpr float kShovedWorth = 2;
constexpr float kChargeWorth = 25;
/// A brick that would not come warns against all that carry more than this share of its load.
constexpr float kSaferShare = 0.6f;
constexpr float kTooHeavyFactor = 0.02f;
// Applied once per earlier try, so two tries leave 0.04 of the worth.
constexpr float kTriedFactor = 0.2f;

constexpr float kHealBelowShare = 0.6f;
/// An enemy is a threat from the first distance on, and twice that from the second; a big one counts as several.
constexpr float kNearDistance = 8.5f, kCloseDistance = 4;
constexpr int kBigEnemyThreat = 3;
constexpr int kThreatWorthASkill = 3;
/// A wall of which less stands is not worth a car skill.
constexpr float kLeastWallForSkill = 0.7f;

// Adds up what would come along. In the brick's own row, it and all to its left count double.
// Above it, only the right side is bounded: at a height of 2, bricks less than 0.5 + 2 * 0.35 =
// 1.2 to the right count, and those to the left at any distance. A lone plain brick gives 2, and
// with a prop straight above it 5.
float PullWorth(const BrickCtr& brick, const std::vector<BrickCtr*>& bricks) {
    float worth = 0;
    for (const BrickCtr* other : bricks) {
        const Vec2 offset = other->GetNode().XY() - brick.GetNode().XY();
        const float load = other->IsProp() ? kPropWorth : 1;
        if (std::abs(offset.y) < kHalfRowHeight) {
            if (offset.x <= 0) worth += kShovedWorth * load;
        } else if (offset.y > 0 && offset.x < kWedgeHalfWidth + offset.y * kWedgeSlope) {
            worth += load;
        }
    }
    return worth;
}

bool IsInReach(const BrickCtr& brick) {
    const Vec2 place = brick.GetNode().XY();
    return !brick.IsRed() && place.x > ActiveLevelScene()->mCheckDropPointTran->XY().x &&
           Screen::Bounds().Contains(Camera::Main()->WorldToScreenPoint(place));
}

bool IsHeal(const std::string& propID) { return propID == Constant::HpProp_ID || propID == Constant::YiLiaoBao; }

bool IsHurt(const LevelController& level) {
    const BattleUnitObjectData& hero = level.Hero();
    return hero.Stat(AttributeType::Hp) < hero.Stat(AttributeType::MaxHp) * kHealBelowShare;
}

int Threat(const LevelController& level) {
    int threat = 0;
    for (const UnitPtr& unit : level.Units()) {
        if (unit->mCampType != BattleObjectCampType::ENEMY || !unit->IsEnableAttacked()) continue;
        const float distance = unit->BodyPos().x - level.Hero().BodyPos().x;
        const int size = unit->Stat(AttributeType::Shape) > 1 || unit->mIsBoss ? kBigEnemyThreat : 1;
        // The two comparisons add up to 0, 1 or 2: a boss at distance 3 gives 3 * 2 = 6, a small
        // enemy at 6 gives 1. An enemy behind the hero has a negative distance and counts as
        // close.
        threat += size * ((distance < kNearDistance) + (distance < kCloseDistance));
    }
    return threat;
}

}  // namespace

const BrickCtr* BestBrick(const AllBrickCtr& wall, const std::vector<Ref<const BrickCtr>>& tried) {
    std::vector<BrickCtr*> bricks = wall.Bricks();
    std::erase_if(bricks, [](const BrickCtr* brick) { return !IsInReach(*brick); });
    if (bricks.empty()) return nullptr;
    const auto triesAt = [&](const BrickCtr* brick) {
        return static_cast<float>(std::ranges::count(tried, brick, &Ref<const BrickCtr>::Get));
    };
    // The lightest brick that was tried and is still in reach sets the limit. If it carries 10,
    // the limit is 6: an untried load of 7 drops to 0.14, while one of 5 keeps its worth. With
    // none tried, no load is too heavy.
    float safeLoad = std::numeric_limits<float>::max();
    for (const BrickCtr* brick : bricks) {
        if (triesAt(brick) > 0) safeLoad = std::min(safeLoad, PullWorth(*brick, bricks) * kSaferShare);
    }
    // Needs at least one brick, which the early return ensures. Discounts never reach zero, so a
    // brick is chosen even when all were tried.
    return std::ranges::max(bricks, {}, [&](const BrickCtr* brick) {
        float worth = PullWorth(*brick, bricks);
        if (brick->IsClickStaticBrick()) {
            worth += kChargeWorth;
        } else if (worth > safeLoad) {
            worth *= kTooHeavyFactor;
        }
        return worth * std::pow(kTriedFactor, triesAt(brick));
    });
}

const BrickCtr* AnyBrick(const AllBrickCtr& wall, RandomStream& random) {
    std::vector<BrickCtr*> bricks = wall.Bricks();
    std::erase_if(bricks, [](const BrickCtr* brick) { return !IsInReach(*brick); });
    // No random number is drawn when nothing is in reach. The size is no index itself, so the
    // upper bound must be exclusive.
    return bricks.empty() ? nullptr : bricks[random.Int(0, static_cast<int>(bricks.size()))];
}

int UpgradeWorth(const LevelController& level, const std::string& intensifyID) {
    const Static_Intensify_t* row = FindUpgrade(intensifyID);
    if (!row) return 0;
    const bool isNewSkill = row->EffectAreas == "Brick" && row->Preconditions.empty();
    const bool isNeededHeal = IsHeal(row->EffectIds) && IsHurt(level);
    const bool isForAttack = !row->FactorIds.empty() && !row->FactorIds.starts_with(Constant::YiLiaoBao);
    // The bonuses add up, and a needed heal outweighs the others together: at quality 1 it gives
    // 7, as against 6 for an attack upgrade of quality 4.
    return row->Quality + (isForAttack ? 2 : 0) + (isNewSkill ? 3 : 0) + (isNeededHeal ? 6 : 0);
}

bool WantsPropAtWall(const LevelController& level, const std::string& propID) {
    if (IsHeal(propID)) return IsHurt(level);
    // The oil prop is wanted however little of the wall stands.
    return propID == Constant::OilProp_ID || level.Wall()->GetSurplusPrefect() >= kLeastWallForSkill;
}

bool WantsPropInFight(const LevelController& level, const std::string& propID) {
    if (IsHeal(propID)) return IsHurt(level);
    return Threat(level) >= kThreatWorthASkill;
}

}  // namespace keld::BotJudgement
