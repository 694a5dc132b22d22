#include "level/hud/BattleShowInfoManager.h"

#include <algorithm>

#include "battle/level/ActiveLevel.h"
#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"

namespace keld {
namespace {

constexpr Vec3 kDamageOffset{0, 1.5f, -20};
constexpr Vec3 kHealOffset{0, 0, -20};
constexpr Color kCritColor = Color::Hex(0xFF4A4A);
constexpr Color kHealColor = Color::Hex(0x3EDE2F);
constexpr float kDamageTime = 0.8f;
constexpr float kHealTime = 1;
/// What is left free between a number at its widest and the edge of the screen, in world units.
constexpr float kEdgeMargin = 0.1f;

using Flight = BattleShowInfoManager::Flight;

constexpr Flight kPlainFlight{"ShowDamage", "ShowDamageR", 0.45f, 1.2f};
constexpr Flight kCritFlight{"ShowDamageCrit", "ShowDamageCritR", 0.7f, 1.8f};
constexpr Flight kHealFlight{"ShowHeal", "ShowHeal", 0, 1};

}  // namespace

REGISTER_CLASS(BattleShowInfoManager);

void BattleShowInfoManager::Describe(Fields& fields) { FIELD(mDamagePrefab); }

void BattleShowInfoManager::ShowDamage(Vec3 unitPos, int damage, bool isCrit) {
    if (damage <= 0) return;
    Show(unitPos + kDamageOffset, std::to_string(damage), isCrit ? kCritColor : Color::White(),
         isCrit ? kCritFlight : kPlainFlight, mShowDamageDir, kDamageTime);
    mShowDamageDir = !mShowDamageDir;
}

void BattleShowInfoManager::ShowHpRecovery(Vec3 unitPos, int amount) {
    if (amount > 0) Show(unitPos + kHealOffset, fmt::format("+{}", amount), kHealColor, kHealFlight, false, kHealTime);
}

void BattleShowInfoManager::Show(Vec3 pos, std::string text, Color color, const Flight& flight, bool toTheLeft,
                                 float seconds) {
    const PoolEntry number = ActiveScene() ? ActiveScene()->GetObjectByKeyInPool(mDamagePrefab) : nullptr;
    if (!number) return;
    Node& node = *number->mObject;
    TextRenderer& digits = *node.GetInChildren<TextRenderer>();
    digits.SetText(std::move(text));
    // A number near an edge of the screen flies away from it, and starts far enough in for all of its flight to show.
    if (const Camera* camera = Camera::Main()) {
        const float left = camera->ScreenToWorldPoint({0, 0}).x;
        const float right = camera->ScreenToWorldPoint({Screen::kWidth, 0}).x;
        const float half = digits.Size().x / 2 * flight.widest + kEdgeMargin;
        if (pos.x + flight.sideways + half > right) {
            toTheLeft = true;
        } else if (pos.x - flight.sideways - half < left) {
            toTheLeft = false;
        }
        const float lowest = left + half + (toTheLeft ? flight.sideways : 0);
        const float highest = right - half - (toTheLeft ? 0 : flight.sideways);
        if (lowest <= highest) pos.x = std::clamp(pos.x, lowest, highest);
    }
    node.SetPosition(pos);
    Rig& rig = *node.Get<Rig>();
    // A used number still has the last pose of its clip.
    rig.Clear();
    digits.SetColor(color);
    rig.Play(toTheLeft ? flight.mirrored : flight.clip, false);
    StartSchedulerOnce([number] { number->Destory(); }, seconds);
}

}  // namespace keld
