#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "battle/level/UnitGrid.h"
#include "battle/object/BattleBaseObjectData.h"
#include "config/ConfigEnums.h"
#include "engine/scene/Object.h"
#include "model/ActiveRun.h"

namespace keld {

class BattleStage;
class SpecialBuffDataObject;
struct AttributeBuffData;
struct Static_Skill_t;
struct TriggerData;

/// `NONE` is the pull phase and `Battle` the fight.
enum class BattleState { NONE, COMMON, Battle, BATTLE_START = 6, BATTLE_OVER, BATTLE_WIN, BATTLE_LOSE };

enum class StatisticKind { Damage = 1, Use };

/// How often a skill was used and how much damage it dealt.
struct BattleStatisticsData {
    float mUseNum = 0;
    float mNum = 0;
};

using SkillAttrMap = OrderedMap<SkillAttrType, float>;

/// A level's controller as units, bullets and skills see it: it owns the data halves of all battle objects, answers
/// questions about them and applies effects. The level derives from it and adds the run's state machine.
class BattleController : public IRun {
public:
    ~BattleController() override;

    // What the level provides.

    /// The skill's damage before the upgrades of the run.
    virtual float GetSkillDamage(const std::string& skillId, const Static_Skill_t& row) = 0;
    /// The values on the skill's card, at the player's level of it.
    virtual SkillAttrMap GetSkillBaseAttr(const std::string& skillId) = 0;
    /// Rolls how many more times a triggered skill fires.
    virtual int GetSkillExtraTriggerCount() = 0;
    virtual void RemoveSkillProp(const std::string& propId, int count) = 0;
    virtual void ChangeScore(float amount) = 0;
    /// The hero has taken the level's first hit.
    virtual void OpenShopAdDialog() = 0;
    /// The most shots that a volley of the hero can have.
    virtual int GetAllBrickCount() const { return std::numeric_limits<int>::max(); }
    float PlayerAttackSpeedPct() const override;

    // The objects (BattleController.cpp).

    /// Forgets every object and statistic, for a new scene.
    void ResetObjects();
    /// Gives the object its key and advances it from now on.
    ObjectPtr AddBattleObjectData(const ObjectPtr& object);
    /// A registered unit that still needs its kind initialiser, its place and its view.
    UnitPtr CreateUnitData(BattleObjectCampType camp);
    /// The same, kept as `mBattlePlayerObjectData`.
    UnitPtr CreatePlayerData();
    /// The hero. He stands from the moment the scene has built him, early in its set-up, until the scene ends; only a
    /// player whose hero has no row goes without, which the scene logs. So whatever runs in a level's frame, or
    /// answers the player there, may rely on him. Throws when there is none; code that may run before the hero
    /// stands, or outside a level, tests `mBattlePlayerObjectData` instead.
    BattleUnitObjectData& Hero() const;
    UnitPtr CreateEnemyData() { return CreateUnitData(BattleObjectCampType::ENEMY); }
    UnitPtr CreateBattleRobotData() { return CreateUnitData(BattleObjectCampType::NONE); }
    /// Advances every object, drops those that have ended (but never the hero), and sets the draw depths.
    void UpdateObjects(float dt);
    /// Sets the draw depth of every object from its height and layer.
    void BattleHierarchyUpdate();
    void DestroyUnitByKey(int key);

    const std::vector<ObjectPtr>& Objects() const { return mBattleObjectList; }
    /// The units among them, in the same order.
    const UnitList& Units() const { return mUnits; }

    /// The brick prop whose skill is the hero's normal attack.
    static std::string GetFirstBrickID();
    void SaveSpecailBrickDic(const std::string& brickId, int count) { mNeedSaveTempBrickIDDic[brickId] += count; }
    bool JudgeIsContainSpecialBrick(const std::string& brickId) const {
        return mNeedSaveTempBrickIDDic.Get(brickId) != 0;
    }
    void AddOtherUnitSkillProp(const std::string& propId, int count) { mDropOtherUnitPropIDDic[propId] += count; }
    /// Whether the summon that the prop calls is on the field; it is listed while it is.
    bool IsSummonOnField(const std::string& propId) const { return std::ranges::count(mEmptyObjectList, propId) > 0; }
    void AddSummonOnField(const std::string& propId) { mEmptyObjectList.push_back(propId); }
    void RemoveSummonOnField(const std::string& propId);
    /// The next key of a unit's skill.
    int TakeSkillKey() { return uniqueSkillKey++; }
    /// What units say of themselves as they are set up: the boss, and the guard summon.
    void SetBoss(const UnitPtr& boss) { mBossData = boss; }
    void SetGuardSummon(const UnitPtr& guard) { mDianCiHuZhaoRoleObj = guard; }
    /// The hero has taken the level's first hit, for which help is offered.
    void TakeWaveFirstDamage() {
        mIsWaveFirstDamage = true;
        OpenShopAdDialog();
    }
    /// An empty name is not counted.
    void AddDpsParameter(const std::string& name, int amount, BattleObjectCampType camp, StatisticKind kind);

    // Queries (UnitQueries.cpp). Lists keep the order of registration, and the first of equals wins.

    int GetNotDeadBattleEnemyNum() const;
    int GetCanAttackBattleEnemyNum() const;
    /// Every unit of the camp, alive or not.
    UnitList GetAppointCampUnitList(BattleObjectCampType camp) const;
    /// The size of that list, without making it.
    int CountCampUnits(BattleObjectCampType camp) const;
    UnitList GetHostileUnitList(BattleObjectCampType camp) const {
        return GetAppointCampUnitList(GetEnemyCampType(camp));
    }
    /// The active units of the camp, or for `NONE` of any camp.
    UnitList GetAppointCampUnitListWithoutTarget(BattleObjectCampType camp,
                                                 const BattleBaseObjectData* excluded = nullptr) const;
    /// The attackable units of the camp whose position is nearer than `range`.
    UnitList GetCanAttackBattleEnemyListInRangeWithoutTarget(Vec3 pos, float range, const UnitList& excluded,
                                                             BattleObjectCampType camp) const;
    /// The same by the distance between the bodies.
    UnitList GetCanAttackBattleEnemyListInRangeWithoutTarget(const BattleBaseObjectData& self, float range,
                                                             const UnitList& excluded, BattleObjectCampType camp) const;
    /// The nearest attackable unit of the camp, or null.
    UnitPtr GetOneNearestEnemyByPos(Vec3 pos, BattleObjectCampType camp) const;
    /// The attackable unit of the camp with the most hit points that is not yet `mLineChooseState`; sets that mark.
    UnitPtr GetMaxHpEnemy(BattleObjectCampType camp);

    /// The hit test of bullets: the first unit of the camp from index `next` of `Units` on whose body is nearer than
    /// `reach` to the point, attackable or not. Moves `next` past it; null at the end. Allocates nothing.
    BattleUnitObjectData* NextUnitInReach(Vec2 point, float reach, BattleObjectCampType camp, size_t& next) const;

    // Effects and summons (UnitEffects.cpp).

    /// Who receives the effect; reads the bag's "Creater" and "TargetEnemy".
    UnitList GetEffectTargetList(const AttributeBuffData& record, const Bag& parameters) const;
    /// Applies the effect to each target; reads the bag's "ForceDir", "Trigger" and "hurtData".
    void DealAttributeBuffEffect(const UnitList& targets, const AttributeBuffData& record, const UnitPtr& creator,
                                 int level, const Bag& parameters);
    /// Both steps for each record, at level 1.
    void ApplyEffects(std::span<const AttributeBuffData> records, const Bag& parameters);
    void AddBuffBySepcialBuffDataObject(const SpecialBuffDataObject& asset, const TriggerData& data);
    /// Reads "ownerSkillID", "Position", "Creater", "skillIDs" (a `std::vector<std::string>`), "IsSummon" and
    /// "summonObj" (a `Template`). Only the player's side can summon; null for the other.
    UnitPtr CreateSummonUnitByConfig(const Bag& config);

    Ref<BattleStage> mScene;
    BattleState mBattleState = BattleState::COMMON;
    /// A change of state is counting down.
    bool mIsChangeState = false;
    /// Units appear and are pushed, but do nothing else.
    bool mIsWaitFightStart = false;
    bool mIsGameOver = false;
    bool mIsWaveFirstDamage = false;
    int mCurChapterID = 0;
    /// From 0.
    int mCurLevelID = 0;
    int uniqueObjectKey = 1;
    int uniqueSkillKey = 1;

    UnitPtr mBattlePlayerObjectData;
    UnitPtr mBossData;
    UnitPtr mDianCiHuZhaoRoleObj;
    /// What every unit of the player's side starts with in this run.
    AttributeMap mPlayerAttrCacheDic;
    /// The least and the greatest factor on a hit by the player's side, and by the enemies.
    std::vector<float> mMyDemageFloatingRangeList;
    std::vector<float> mEnemyDemageFloatingRangeList;

    /// The charges of the summons, by prop.
    OrderedMap<std::string, int> mDropOtherUnitPropIDDic;
    /// The special bricks collected in this run.
    OrderedMap<std::string, int> mNeedSaveTempBrickIDDic;
    /// The props whose summon is on the field.
    std::vector<std::string> mEmptyObjectList;
    OrderedMap<std::string, BattleStatisticsData> mDpsParameters;
    OrderedMap<std::string, BattleStatisticsData> mDpsParameters_Enemy;

private:
    using Bounds = BodyBox;

    static Bounds BoundsOf(const BattleBodyComponent& body);
    /// Drops the objects that have ended and sets the draw depths of the others.
    void SweepObjects();

    std::vector<ObjectPtr> mBattleObjectList;
    UnitList mUnits;
    /// Beside `mUnits`, packed so that hundreds of bullets can test against them. Only kept up while the objects are
    /// being advanced, when a unit moves in its own step alone; at other times they hold everything.
    std::vector<Bounds> mUnitBounds;
    /// The same boxes sorted by place, for the same time; the units added since are not in it.
    UnitGrid mUnitGrid;
    /// Around the boxes of each camp's units in the grid, for the same time: those it built from and those they moved
    /// to. A camp's units keep their camp from when they are made.
    std::array<BoxExtent, 3> mCampExtents;
    BoxExtent* CampExtent(BattleObjectCampType camp);
    const BoxExtent* CampExtent(BattleObjectCampType camp) const;
    /// Forgets the grid and the extents, until the next pass builds them.
    void ClearUnitGrid();
    /// Where the target queries gather the units that they return.
    mutable std::vector<const UnitPtr*> mFound;
};

/// The value of an effect before levels and attributes: the record's, its skill's upgrades and the fire bonuses.
float BaseEffectValue(const AttributeBuffData& record);

}  // namespace keld
