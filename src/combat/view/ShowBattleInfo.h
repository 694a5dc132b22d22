#pragma once

#include "app/core/CustomBehaviour.h"
#include "combat/FrameworkAssets.h"
#include "engine/assets/Template.h"
#include "engine/core/Math.h"

namespace QV::Combat {

class UnitEntity;
class DamageRangeConfig;

/// The scene's display of damage numbers, misses, skill names and damage ranges. The base shows nothing: a scene
/// derives its own display.
class ShowBattleInfo : public keld::CustomBehaviour {
public:
    static constexpr float kDefaultShowTime = 0.2f;

    static ShowBattleInfo* Instance();

    bool mIsShowDamageRange = false;
    keld::Template mShowTemplate;
    float mDefaultShowTime = kDefaultShowTime;
    bool mIsShowSkillName = false;

    static void ShowDamage(UnitEntity* unitEntity, int damage, bool crit);
    static void ShowMiss(UnitEntity* unitEntity);
    static void ShowSkillName(UnitEntity* unitEntity, const keld::SkillDataObject* skillData);
    /// Skill executions call it; it draws nothing.
    static void ShowDamageRange(keld::Vec3 position, float rotation, const DamageRangeConfig& damageRangeConfig,
                                float showTime);

    virtual void _showDamage(UnitEntity* /*unitEntity*/, int /*damage*/, bool /*crit*/) {}
    virtual void _showMiss(UnitEntity* /*unitEntity*/) {}
    virtual void _showSkillName(UnitEntity* /*unitEntity*/, const keld::SkillDataObject* /*skillData*/) {}
    /// A copy of the template sized to the range, a sector's arc and angle set, gone after `showTime`.
    void _showDamageRange(keld::Vec3 position, float rotation, const DamageRangeConfig& damageRangeConfig,
                          float showTime);

    void Describe(keld::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Counts frame time that no battle speed or pause changes.
    keld::Routine DestroyAfter(keld::Ref<keld::Node> shown, float seconds);
};

}  // namespace QV::Combat
