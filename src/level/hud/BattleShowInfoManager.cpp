#include "level/hud/BattleShowInfoManager.h"

#include "battle/level/ActiveLevel.h"
#include "engine/animation/Rig.h"
#include "engine/render/TextRenderer.h"

namespace keld {
namespace {

constexpr Vec3 kDamageOffset{0, 1.5f, -20};
constexpr Vec3 kHealOffset{0, 0, -20};
constexpr Color kCritColor = Color::Hex(0xFF4A4A);
constexpr Color kHealColor = Color::Hex(0x3EDE2F);
constexpr float kDamageTime = 0.8f;
constexpr float kHealTime = 1;

}  // namespace

REGISTER_CLASS(BattleShowInfoManager);

void BattleShowInfoManager::Describe(Fields& fields) { FIELD(mDamagePrefab); }

void BattleShowInfoManager::ShowDamage(Vec3 unitPos, int damage, bool isCrit) {
    if (damage <= 0) return;
    const char* plainClip = isCrit ? "ShowDamageCrit" : "ShowDamage";
    const char* mirroredClip = isCrit ? "ShowDamageCritR" : "ShowDamageR";
    Show(unitPos + kDamageOffset, std::to_string(damage), isCrit ? kCritColor : Color::White(),
         mShowDamageDir ? mirroredClip : plainClip, kDamageTime);
    mShowDamageDir = !mShowDamageDir;
}

void BattleShowInfoManager::ShowHpRecovery(Vec3 unitPos, int amount) {
    if (amount > 0) Show(unitPos + kHealOffset, fmt::format("+{}", amount), kHealColor, "ShowHeal", kHealTime);
}

void BattleShowInfoManager::Show(Vec3 pos, std::string text, Color color, std::string_view clip, float seconds) {
    const PoolEntry number = ActiveScene() ? ActiveScene()->GetObjectByKeyInPool(mDamagePrefab) : nullptr;
    if (!number) return;
    Node& node = *number->mObject;
    node.SetPosition(pos);
    Rig& rig = *node.Get<Rig>();
    // A used number still has the last pose of its clip.
    rig.Clear();
    TextRenderer& digits = *node.GetInChildren<TextRenderer>();
    digits.SetText(std::move(text));
    digits.SetColor(color);
    rig.Play(clip, false);
    StartSchedulerOnce([number] { number->Destory(); }, seconds);
}

}  // namespace keld
