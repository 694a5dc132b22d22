#pragma once

#include "battle/execution/BattleExecution.h"
#include "battle/support/Arena.h"
#include "combat/SkillDataObject.h"
#include "engine/assets/DataAsset.h"
#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {

/// A skill that only notes its uses, and finishes after `seconds`.
struct ProbeConfig : SkillConfigBase {
    struct Use {
        float time;
        UnitPtr target;
        float direction;
        Vec2 targetPos;
    };

    float seconds = 0;
    /// Runs in the execution's first update.
    std::function<void(BattleUnitObjectData& caster)> action;
    std::vector<Use> uses;
};

class ProbeExecution : public BattleUnitExecution {
public:
    void BattleUpdate(float dt) override {
        auto& probe = static_cast<ProbeConfig&>(*mSkillConfig);
        if (!std::exchange(mHasBegun, true)) {
            probe.uses.push_back({static_cast<float>(Time::Now()), UnitIn(*parameters, Param::TargetEnemy),
                                  GetParameter(Param::MoveDir), GetParameter(Param::TargetPos).XY()});
            if (probe.action) probe.action(*mCreater.lock());
        }
        mTime += dt;
        if (mTime >= probe.seconds) FinishExecution();
    }

private:
    bool mHasBegun = false;
    float mTime = 0;
};

/// An empty arena on the shipped tables.
class ArenaTest : public ModelTest {
public:
    /// Puts a probe in place of a skill's asset, adding a row for an unknown id. `attributes` are the asset's, as XML.
    /// Define skills before units take them: adding a row reloads the table.
    ProbeConfig& DefineProbe(const std::string& skillId, const std::string& attributes = "",
                             const std::string& group = "") {
        SkillRegistry::Instance().Register<ProbeConfig, ProbeExecution>("probe");
        if (!StaticDataInterface::Skill().GetSkillData(skillId)) {
            AddRows("Skill", "SkillID|SkillName|SkillModel|GroupID", {fmt::format("{0}|{0}|{0}|{1}", skillId, group)});
        }
        const auto asset = std::make_shared<SkillDataObject>();
        FromData(*asset, ParseXmlData("<Asset " + attributes + "/>", "probe"));
        const auto probe = std::make_shared<ProbeConfig>();
        asset->SkillTemplateConfig = probe;
        const std::string& model = Found(StaticDataInterface::Skill().GetSkillData(skillId)).SkillModel;
        CachedDataAsset(SkillAssetPath(model), typeid(SkillDataObject)) = asset;
        return *probe;
    }

    /// A hero who leaves the fighting to others.
    UnitPtr AddIdleHero() {
        const UnitPtr hero = arena.AddHero();
        hero->mIsGuide = true;
        return hero;
    }

    static void Set(const UnitPtr& unit, AttributeType type, float value) {
        unit->mAttributeComponent.SetAbilityByType(type, value);
    }
    static float Hp(const UnitPtr& unit) { return unit->Stat(AttributeType::Hp); }
    static void Hit(const UnitPtr& target, float damage, const UnitPtr& attacker = nullptr) {
        target->Onhurt({attacker, damage}, "");
    }

    Arena& arena = Arena::Open();
    ArenaController& controller = arena.controller;
};

}  // namespace keld
