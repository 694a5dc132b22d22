/*
 * Passes requests for battle messages to the display that is current in the scene, and draws
 * damage ranges from a template. A display makes itself current in OnCreate, and the static calls
 * look it up and hand over to its virtual methods, or do nothing when there is none. A drawn range
 * is a copy of the template that a routine removes after a time.
 */
#include "combat/view/ShowBattleInfo.h"

#include "app/util/MathHelper.h"
#include "combat/actions/DamageRange.h"
#include "combat/context/BattleContext.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/render/MaterialFloats.h"
#include "engine/render/SpriteRenderer.h"

namespace QV::Combat {
namespace {

struct CurrentDisplay {
    ShowBattleInfo* display = nullptr;
};

constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;

}  // namespace

REGISTER_CLASS(ShowBattleInfo);

ShowBattleInfo* ShowBattleInfo::Instance() { return keld::Global<CurrentDisplay>().display; }

// The display created last becomes the current one and replaces any earlier one.
void ShowBattleInfo::OnCreate() { keld::Global<CurrentDisplay>().display = this; }

void ShowBattleInfo::OnDestroy() {
    // Clears the entry only if it is still this display. When a new scene's display is created
    // before the old one is destroyed, the new one stays current.
    if (Instance() == this) keld::Global<CurrentDisplay>().display = nullptr;
}

void ShowBattleInfo::Describe(keld::Fields& fields) {
    CustomBehaviour::Describe(fields);
    FIELD(mIsShowDamageRange);
    FIELD(mShowTemplate);
    FIELD(mDefaultShowTime);
    FIELD(mIsShowSkillName);
}

void ShowBattleInfo::ShowDamage(UnitEntity* unitEntity, int damage, bool crit) {
    if (ShowBattleInfo* display = Instance()) display->_showDamage(unitEntity, damage, crit);
}

void ShowBattleInfo::ShowMiss(UnitEntity* unitEntity) {
    if (ShowBattleInfo* display = Instance()) display->_showMiss(unitEntity);
}

void ShowBattleInfo::ShowSkillName(UnitEntity* unitEntity, const keld::SkillDataObject* skillData) {
    // Skill names have their own switch, which is tested here before the virtual call; damage and
    // misses are passed on without one.
    if (ShowBattleInfo* display = Instance(); display && display->mIsShowSkillName) {
        display->_showSkillName(unitEntity, skillData);
    }
}

void ShowBattleInfo::ShowDamageRange(keld::Vec3 /*position*/, float /*rotation*/,
                                     const DamageRangeConfig& /*damageRangeConfig*/, float /*showTime*/) {}

void ShowBattleInfo::_showDamageRange(keld::Vec3 position, float rotation, const DamageRangeConfig& damageRangeConfig,
                                      float showTime) {
    if (!mShowTemplate) return keld::LogWarn("DamageRange 未设置预设体");
    // A single target covers no area, so there is nothing to draw.
    if (damageRangeConfig.mDamageRangeType == DamageRangeType::Single) return;
    // Zero or a negative time selects the display's default.
    if (showTime <= 0) showTime = mDefaultShowTime;
    BattleContext* context = BattleContext::Instance();
    // Under the battle's root the copy goes away with the battle; without one it hangs below this
    // display.
    keld::Node* root = context && context->mBattleRoot ? context->mBattleRoot.Get() : &GetNode();
    keld::Node* shown = mShowTemplate.Instantiate(root);
    if (!shown) return;
    shown->SetPosition(position);
    // The range is used as the scale, so the template must be made for a range of 1.
    shown->SetLocalScale(damageRangeConfig.mMaxRange);
    if (damageRangeConfig.mDamageRangeType == DamageRangeType::Sector) {
        if (auto* sprite = shown->GetInChildren<keld::SpriteRenderer>()) {
            auto& material = sprite->GetNode().GetOrAdd<keld::MaterialFloats>();
            // The degrees that the sector leaves open. A sector of 90 gives 270; with a rotation
            // of 30, the angle below is 270 / 2 - 90 - 30 = 15 before FixAngle.
            const float arc = kFullTurn - damageRangeConfig.mAngel;
            material.SetFloat("_Arc1", arc);
            material.SetFloat("_Angle", keld::MathHelper::FixAngle(arc / 2 - kQuarterTurn - rotation));
        }
    }
    DestroyAfter(shown, showTime);
}

keld::Routine ShowBattleInfo::DestroyAfter(keld::Ref<keld::Node> shown, float seconds) {
    co_await keld::WaitRealSeconds(seconds);
    // The node may have been destroyed during the wait, for example with its parent, so it is
    // looked up again through the reference.
    if (keld::Node* node = shown.Get()) node->Destroy();
}

}  // namespace QV::Combat
