/*
 * Keeps the state of one battle: its status, its two teams and its scaled clock, and answers
 * searches for units by distance and area. The context publishes itself as the global instance and
 * drives the entity tree through MasterEntity while the battle runs. Units enter and leave through
 * AddUnitEntity and RemoveUnitEntity, and a removal is also where victory and defeat are noticed.
 * The searches read the same team lists and measure to a unit's border, not to its centre.
 */
#include "combat/context/BattleContext.h"

#include "app/util/MathHelper.h"
#include "combat/actions/DamageRange.h"
#include "combat/context/GameFunction.h"
#include "combat/view/UnitView.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"

namespace QV::Combat {
namespace {

// A plain pointer without ownership; OnCreate sets it and OnDestroy clears it, so Instance is null
// outside that span.
struct CurrentContext {
    BattleContext* context = nullptr;
};

// Units immune to damage are passed over by the nearest and circle searches, for friends as well
// as enemies.
bool IsCandidate(const UnitEntity& unit) { return !unit.mIsImmuneDamage(); }

}  // namespace

BattleContext* BattleContext::Instance() { return keld::Global<CurrentContext>().context; }

void BattleContext::OnCreate() {
    mBattleRoot = &GetNode();
    // Published before the master entity is made, so code that runs during its creation can
    // already reach the context.
    keld::Global<CurrentContext>().context = this;
    MasterEntity::Create();
}

void BattleContext::OnDestroy() {
    MasterEntity::Destroy();
    // A context created later may have taken the place; its entry must stay.
    if (Instance() == this) keld::Global<CurrentContext>().context = nullptr;
}

float BattleContext::mTimeDelta() const { return keld::Time::Delta() * mTimeScale; }
float BattleContext::mFixedDeltaTime() const { return keld::Time::kFixedDelta * mTimeScale; }

void BattleContext::OnUpdate() {
    // Outside a running battle neither the base update nor the entities advance.
    if (!mIsRunning()) return;
    CustomBehaviour::OnUpdate();
    // The master is fetched anew each frame instead of being kept, so the one made by ResetBattle
    // is picked up.
    MasterEntity::Create().Update(mTimeDelta());
}

void BattleContext::FixedStep() {
    if (mIsRunning() && OnFixedUpdate.HasSubscribers()) OnFixedUpdate(mFixedDeltaTime());
}

// ---- status ----

void BattleContext::StartBattle() {
    // Starts from None alone: a paused battle goes on through ResumeBattle, and a finished one
    // needs ResetBattle first.
    if (mGameStatus != BattleStatus::None) return;
    mGameStatus = BattleStatus::Running;
    for (const UnitList* team : {&mSelfTeamList, &mEnemyTeamList}) {
        // A copy, because OnGameStart may add or remove units; the copied pointers also keep the
        // units alive during the loop.
        const UnitList units = *team;
        for (const auto& unit : units) {
            if (UnitViewBase* view = unit->mUnitViewComponent ? unit->mUnitViewComponent->mUnitView() : nullptr) {
                view->OnGameStart();
            }
        }
    }
}

void BattleContext::ResumeBattle() {
    if (mGameStatus == BattleStatus::Pasue) mGameStatus = BattleStatus::Running;
}

void BattleContext::ResetBattle() {
    // The old entity tree goes before the lists and the status are cleared; the new master is made
    // once all of them are empty again.
    MasterEntity::Destroy();
    mSelfTeamList.clear();
    mEnemyTeamList.clear();
    mPlayerUnit.reset();
    mGameStatus = BattleStatus::None;
    MasterEntity::Create();
}

// ---- teams ----

void BattleContext::AddUnitEntity(const std::shared_ptr<UnitEntity>& unitEntity) {
    if (!unitEntity) return;
    // Compares for equality, not by flag, so a unit whose group is neither of the two teams is in
    // no list.
    if (unitEntity->mGroupType == GroupType::SelfTeam) mSelfTeamList.push_back(unitEntity);
    if (unitEntity->mGroupType == GroupType::EnemyTeam) mEnemyTeamList.push_back(unitEntity);
}

void BattleContext::RemoveUnitEntity(UnitEntity* unitEntity) {
    if (!unitEntity) return;
    // The list may hold the last reference, and the unit is still handed to OnUnitDead below.
    const std::shared_ptr<Entity> keep = unitEntity->Self();
    UnitList& list = unitEntity->mGroupType == GroupType::EnemyTeam ? mEnemyTeamList : mSelfTeamList;
    if (unitEntity->mGroupType == GroupType::EnemyTeam || unitEntity->mGroupType == GroupType::SelfTeam) {
        std::erase_if(list, [&](const auto& unit) { return unit.get() == unitEntity; });
    }
    if (mPlayerUnit.get() == unitEntity) mPlayerUnit.reset();
    // Removal outside a running battle only updates the lists and the player unit; it raises no
    // event and decides no result.
    if (!mIsRunning()) return;
    OnUnitDead(unitEntity);
    // Asks for a survivor on the own side, so two empty teams count as a defeat and not as a
    // victory. The status stays Running here.
    if (!mSelfTeamList.empty() && mEnemyTeamList.empty()) {
        keld::LogDebug("敌人死亡");
        OnEnemyClear();
    }
    if (mSelfTeamList.empty()) {
        keld::LogDebug("失败");
        // Set before the event, so its handlers already see the battle as over.
        mGameStatus = BattleStatus::GameOver;
        OnSelfClear();
    }
}

const BattleContext::UnitList& BattleContext::OwnList(const UnitEntity& unit) const {
    // A unit of another group is treated like one of the enemy team, here and in OppositeList.
    return unit.mGroupType == GroupType::SelfTeam ? mSelfTeamList : mEnemyTeamList;
}

const BattleContext::UnitList& BattleContext::OppositeList(const UnitEntity& unit) const {
    return unit.mGroupType == GroupType::SelfTeam ? mEnemyTeamList : mSelfTeamList;
}

// ---- queries ----

std::shared_ptr<UnitEntity> BattleContext::FindFirstEnemyUnit(GroupType selfGroupType) const {
    const UnitList& list = selfGroupType == GroupType::SelfTeam ? mEnemyTeamList : mSelfTeamList;
    // The earliest added unit still in the list; neither distance nor immunity matters.
    return list.empty() ? nullptr : list.front();
}

std::shared_ptr<UnitEntity> BattleContext::FindNearTarget(const UnitList& list, keld::Vec3 centerPosition,
                                                          Range range) const {
    std::shared_ptr<UnitEntity> nearest;
    float best = 0;
    for (const auto& unit : list) {
        if (!IsCandidate(*unit)) continue;
        const float distance = GameFunction::DistancePointToUnitBorder(centerPosition, unit.get());
        if (!range.ContainValue(distance)) continue;
        // The strict comparison lets the earlier unit win a tie: distances 3, 2 and 2 give the
        // second unit. The null test makes the starting value of best irrelevant.
        if (!nearest || distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    return nearest;
}

std::shared_ptr<UnitEntity> BattleContext::FindNearEnemy(const UnitEntity* unitEntity, Range range) const {
    if (!unitEntity) {
        keld::LogWarn("FindNearEnemy: no unit to search around");
        return nullptr;
    }
    // Without a reach there is no enemy to find, whereas FindNearFriend answers with the unit
    // itself.
    if (range.End <= 0) return nullptr;
    return FindNearTarget(OppositeList(*unitEntity), unitEntity->mPosition(), range);
}

std::shared_ptr<UnitEntity> BattleContext::FindNearFriend(const UnitEntity* unitEntity, Range range) const {
    if (!unitEntity) {
        keld::LogWarn("FindNearFriend: no unit to search around");
        return nullptr;
    }
    if (range.End <= 0) return std::static_pointer_cast<UnitEntity>(const_cast<UnitEntity*>(unitEntity)->Self());
    // The unit is not left out of its own team's list, so it can be the result here too.
    return FindNearTarget(OwnList(*unitEntity), unitEntity->mPosition(), range);
}

std::shared_ptr<UnitEntity> BattleContext::FindNearUnit(const UnitEntity* unitEntity, GroupType groupType,
                                                        Range range) const {
    // The groups are relative to the searching unit: for a unit of the enemy team, EnemyTeam
    // searches the self team.
    if (groupType == GroupType::EnemyTeam) return FindNearEnemy(unitEntity, range);
    if (groupType == GroupType::SelfTeam) return FindNearFriend(unitEntity, range);
    if (!unitEntity) {
        keld::LogWarn("FindNearUnit: no unit to search around");
        return nullptr;
    }
    // Other groups search both teams. The self team stands first and therefore wins ties.
    UnitList both = mSelfTeamList;
    both.insert(both.end(), mEnemyTeamList.begin(), mEnemyTeamList.end());
    return FindNearTarget(both, unitEntity->mPosition(), range);
}

BattleContext::UnitList BattleContext::GetUnitsByCircleRange(keld::Vec3 centerPosition, float minRange, float maxRange,
                                                             GroupType targetGroupType) const {
    UnitList found;
    const Range within{minRange, maxRange};
    const auto take = [&](const UnitList& list) {
        for (const auto& unit : list) {
            if (IsCandidate(*unit) &&
                within.ContainValue(GameFunction::DistancePointToUnitBorder(centerPosition, unit.get()))) {
                found.push_back(unit);
            }
        }
    };
    // Tests flags, so a mask with both groups collects from both teams, own team first.
    if (HasFlag(targetGroupType, GroupType::SelfTeam)) take(mSelfTeamList);
    if (HasFlag(targetGroupType, GroupType::EnemyTeam)) take(mEnemyTeamList);
    return found;
}

BattleContext::UnitList BattleContext::GetTargetUnits(const DamageRangeConfig& damageRangeConfig,
                                                      const std::shared_ptr<UnitEntity>& targetUnit,
                                                      keld::Vec3 centerPoint, float rotation, GroupType affectGroupType,
                                                      GroupType attackerGroupType) const {
    // For an attacker of the enemy team the authored groups are converted first; for the others
    // they apply as written.
    const GroupType affect = attackerGroupType == GroupType::EnemyTeam
                                 ? GameFunction::ConverGroup(attackerGroupType, affectGroupType)
                                 : affectGroupType;
    const DamageRangeConfig& range = damageRangeConfig;
    switch (range.mDamageRangeType) {
        case DamageRangeType::Single:
            // Needs just one shared group; range, centre and immunity are not looked at for a
            // single target.
            if (targetUnit && SharesFlag(targetUnit->mGroupType, affect)) return {targetUnit};
            return {};
        case DamageRangeType::Circle:
            return GetUnitsByCircleRange(centerPoint, range.mMinRange, range.mMaxRange, affect);
        case DamageRangeType::Sector: {
            const float lower = keld::MathHelper::FixAngle(rotation - range.mAngel / 2);
            const float upper = keld::MathHelper::FixAngle(rotation + range.mAngel / 2);
            UnitList taken;
            // The ring is measured to the unit's border but the heading to its position, so a unit
            // that merely reaches into the sector with its edge is not taken.
            for (const auto& unit : GetUnitsByCircleRange(centerPoint, range.mMinRange, range.mMaxRange, affect)) {
                const float heading = keld::MathHelper::GetRotationByDirection(unit->mPosition() - centerPoint);
                // When the sector crosses the wrap of the angles, lower exceeds upper: with 320
                // and 20, headings 350 and 10 are inside and 100 is not. Equal edges also take the
                // second test, which then accepts every heading, as a full turn requires.
                const bool inside =
                    lower < upper ? lower <= heading && heading <= upper : heading >= lower || heading <= upper;
                if (inside) taken.push_back(unit);
            }
            return taken;
        }
    }
    return {};
}

}  // namespace QV::Combat
