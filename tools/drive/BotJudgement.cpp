#include "drive/BotJudgement.h"

#include "app/core/Constant.h"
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
constexpr float kTriedFactor = 0.2f;

constexpr float kHealBelowShare = 0.6f;
/// Enemies worth a stored skill.
constexpr int kCrowd = 3;
/// A wall of which less stands is not worth a car skill.
constexpr float kLeastWallForSkill = 0.7f;

float PullWorth(const BrickCtr& brick, const std::vector<BrickCtr*>& bricks) {
    float worth = brick.IsClickStaticBrick() ? kChargeWorth : 0;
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
    const BattleUnitObjectData& hero = *level.mBattlePlayerObjectData;
    return hero.Stat(AttributeType::Hp) < hero.Stat(AttributeType::MaxHp) * kHealBelowShare;
}

}  // namespace

const BrickCtr* BestBrick(const AllBrickCtr& wall, const std::vector<Ref<const BrickCtr>>& tried) {
    std::vector<BrickCtr*> bricks = wall.Bricks();
    std::erase_if(bricks, [](const BrickCtr* brick) { return !IsInReach(*brick); });
    if (bricks.empty()) return nullptr;
    return std::ranges::max(bricks, {}, [&](const BrickCtr* brick) {
        const auto tries = std::ranges::count(tried, brick, &Ref<const BrickCtr>::Get);
        return PullWorth(*brick, bricks) * std::pow(kTriedFactor, static_cast<float>(tries));
    });
}

int UpgradeWorth(const LevelController& level, const std::string& intensifyID) {
    const Static_Intensify_t* row = FindUpgrade(intensifyID);
    if (!row) return 0;
    const bool isNewSkill = row->EffectAreas == "Brick" && row->Preconditions.empty();
    const bool isNeededHeal = IsHeal(row->EffectIds) && IsHurt(level);
    return row->Quality + (row->FactorIds.empty() ? 0 : 2) + (isNewSkill ? 3 : 0) + (isNeededHeal ? 6 : 0);
}

bool WantsPropAtWall(const LevelController& level, const std::string& propID) {
    if (IsHeal(propID)) return IsHurt(level);
    return propID == Constant::OilProp_ID || level.Wall()->GetSurplusPrefect() >= kLeastWallForSkill;
}

bool WantsPropInFight(const LevelController& level, const std::string& propID) {
    if (IsHeal(propID)) return IsHurt(level);
    return level.GetCanAttackBattleEnemyNum() >= (level.mWaveFinished ? 1 : kCrowd);
}

}  // namespace keld::BotJudgement
