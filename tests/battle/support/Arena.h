#pragma once

// The least that a level has to be for units, bullets and skills to run in it. It needs the tables and the player
// record, but no test framework.

#include "battle/execution/RegisterExecutions.h"
#include "battle/level/ActiveLevel.h"
#include "battle/level/WallInterfaces.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "config/StaticDataInterface.h"
#include "engine/core/Time.h"
#include "model/record/UserModel.h"
#include "model/rules/stats/BattleStats.h"
#include "model/rules/stats/SkillValues.h"

namespace keld {

/// A controller whose answers can be set, and which notes what it is told.
class ArenaController : public BattleController {
public:
    float GetSkillDamage(const std::string& skillId, const Static_Skill_t& row) override {
        const float* fixed = skillDamage.Find(skillId);
        return fixed ? *fixed : skillDamage[skillId] = GameFunction::GetSkillBaseAttack(skillId, row.SkillRatio);
    }
    SkillAttrMap GetSkillBaseAttr(const std::string& skillId) override {
        const bool isKnown = StaticDataInterface::Skill().GetSkillData(skillId) != nullptr;
        return isKnown ? GameFunction::GetSkillBaseAttr(skillId, 1) : SkillAttrMap();
    }
    int GetSkillExtraTriggerCount() override { return extraTriggers; }
    void RemoveSkillProp(const std::string& propId, int count) override { spentProps[propId] += count; }
    void ChangeScore(float amount) override { score += amount; }
    void OpenShopAdDialog() override { ++adOffers; }
    AttributeMap GetIntensifyAttrDataByEffectArea(const std::string& area) override { return upgrades.Get(area); }
    AttributeMap GetIntensifyDataBySkillID(const std::string&, const std::string&, bool) override { return {}; }

    void SetSkillEffect(const std::string& skillId, AttributeType type, float value) {
        mSkillEntryEffectDic[skillId][type] = value;
        mSkillEffectAllCacheDic.Clear();
    }

    OrderedMap<std::string, float> skillDamage;
    /// By effect area.
    OrderedMap<std::string, AttributeMap> upgrades;
    int extraTriggers = 0;

    OrderedMap<std::string, int> spentProps;
    float score = 0;
    int adOffers = 0;
};

/// A scene with a fight under way, which steps with every engine frame. The screen ends at x = 6.
class Arena : public BattleStage {
public:
    static constexpr Vec2 kHeroPlace{-4.5f, -4};

    /// Makes the arena the active level. Its damage does not vary, and its hero lands no critical hits.
    static Arena& Open() {
        RegisterExecutions();
        Arena& arena = Node::Create("Arena").Add<Arena>();
        arena.mBattleRootObject = arena.GetNode();
        arena.mScreenCenterTran = arena.Marker({0, -4});
        arena.mStarTrans = {arena.Marker({0, 10}), arena.Marker({0, 12})};
        arena.mIceUAVRandomMoveTrans = {arena.Marker({-2, -2}), arena.Marker({2, -6})};

        ArenaController& controller = arena.controller;
        SetActiveController(&controller);
        controller.ResetObjects();
        controller.mScene = arena;
        controller.mCurChapterID = 1;
        controller.mBattleState = BattleState::Battle;
        controller.mMyDemageFloatingRangeList = controller.mEnemyDemageFloatingRangeList = {1, 1};
        controller.mPlayerAttrCacheDic = GameFunction::GetPlayerAttr(UserModel::Instance().mOnWarHeroID);
        controller.mPlayerAttrCacheDic[AttributeType::CritProbabilityBase] = 0;
        return arena;
    }

    Node& Marker(Vec2 place) {
        Node& marker = Node::Create("Marker", &GetNode());
        marker.SetLocalXY(place);
        return marker;
    }

    /// Places an initialised unit and shows it with the battle template of this name.
    UnitPtr Show(const UnitPtr& unit, const std::string& look, Vec2 place) {
        unit->SetPosWithOutZ(place);
        AddUnitView(unit, Template::Load(BattleTemplatePath(look)));
        return unit;
    }

    UnitPtr AddHero() {
        const UnitPtr hero = controller.CreatePlayerData();
        hero->InitPlayerHero();
        return Show(hero, "Hero", kHeroPlace);
    }

    /// An enemy of the table.
    UnitPtr AddEnemy(const std::string& enemyId, Vec2 place) {
        const UnitPtr enemy = controller.CreateEnemyData();
        enemy->InitByEnemyId(enemyId, 1);
        return Show(enemy, enemy->mUnitMod, place);
    }

    /// An enemy that stands still and does nothing.
    UnitPtr AddDummy(Vec2 place, float hp = 1000) {
        const UnitPtr dummy = controller.CreateEnemyData();
        dummy->mAttributeComponent.SetAbilityByType(AttributeType::MaxHp, hp);
        dummy->mAttributeComponent.SetAbilityByType(AttributeType::Hp, hp);
        dummy->mAttributeComponent.SetAbilityByType(AttributeType::Shape, 1);
        return Show(dummy, "EnemySlime", place);
    }

    /// One battle frame, in the level's order.
    void Step(float dt) {
        controller.UpdateObjects(dt);
        UpdateBattleUnits(dt);
        UpdateDealyAction(dt);
        UpdateExecution(dt);
        UpdateBattleSpecialMove(dt);
        UpdateObjectPool(dt);
    }

    IBrickWall* GetCurAllBrickCtr() const override { return wall; }
    ICar* GetCar() const override { return car; }
    bool JudegeIsInCamera(Vec3 pos) const override { return pos.x <= 6; }
    void ShowDamage(BattleBaseObjectUnit&, int damage, bool) override { damageNumbers.push_back(damage); }
    void ShowHpRecovery(BattleBaseObjectUnit&, int amount) override { healNumbers.push_back(amount); }

    ArenaController controller;
    Ref<IBrickWall> wall;
    Ref<ICar> car;
    /// 0 pauses the battle, but not the engine.
    float timeScale = 1;
    std::vector<int> damageNumbers;
    std::vector<int> healNumbers;

private:
    void OnUpdate() override {
        BattleStage::OnUpdate();
        Step(Time::Delta() * timeScale);
    }
    void OnDestroy() override { SetActiveController(nullptr); }
};

}  // namespace keld
