/*
 * Holds the visible half of a battle: the views of units and effects, the pool their nodes come
 * from, the running executions, special movers and delayed actions, and the edges of the field. A
 * view is created, given its place and then added through `AddBattleUnit`, after which
 * `UpdateBattleUnits` advances it until it asks to be destroyed. The update passes walk by index
 * and clear out finished entries afterwards, since a step may add to the list it is called from.
 */
#include "battle/level/BattleStage.h"

#include "app/audio/AudioManager.h"
#include "battle/execution/BattleExecution.h"
#include "battle/level/ActiveLevel.h"
#include "battle/level/Prefetch.h"
#include "battle/level/WallInterfaces.h"
#include "battle/object/BattleEffectObject.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/SkillTables.h"
#include "engine/core/BlockPool.h"
#include "engine/scene/Routine.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

// The edge used where a boundary node is missing, which leaves that side without a limit.
constexpr float kOpenSide = std::numeric_limits<float>::max();
/// What a view's update reads first of itself, of its data and of its node.
constexpr size_t kViewLines = 2;
constexpr size_t kDataLines = 4;
constexpr size_t kNodeLines = 4;

/// The damage reduction and the shield that the entries of the summon's skill card have unlocked.
void GrantSummonPerks(const BattleUnitObjectData& summon, BattleUnitObjectData& hero) {
    // Looks at the summon's first skill only, and gives the perks to the hero, not to the summon.
    if (summon.mBattleSkillDataList.empty()) return;
    const BattleSkillData& skill = *summon.mBattleSkillDataList.front();
    // Skills of one group share a card, so the group's id comes before the skill's own.
    const std::string& cardId = skill.Row() && !skill.Row()->GroupID.empty() ? skill.Row()->GroupID : skill.mSkillId;
    const auto* owned = UserModel::Instance().mSkillInfoDic.Find(cardId);
    // A card that the player does not own counts as level 0.
    const AttributeMap perks = StaticDataInterface::SkillEntry().GetUnlockAttrDic(cardId, owned ? owned->level : 0);
    hero.mAttributeComponent.ChangeBaseAbilityByType(AttributeType::CommonDamageReduce,
                                                     perks.Get(AttributeType::CommonDamageReduceBase));
    hero.RecoveryShildTemp(perks.Get(AttributeType::ShieldTemp));
}

}  // namespace

void BattleStage::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    FIELD(mBattleRootObject);
    FIELD(mBgLeftBoundaryObject);
    FIELD(mBgRightBoundaryObject);
    FIELD(mBgDownBoundaryObject);
    FIELD(mBgUpBoundaryObject);
    FIELD(mStarTrans);
    FIELD(mIceUAVRandomMoveTrans);
    FIELD(mScreenCenterTran);
}

// Null goes straight through, so a caller can pass on a view that failed and test the result.
ViewPtr BattleStage::AddBattleUnit(const ViewPtr& view) {
    if (!view) return nullptr;
    mBattleUnitList.push_back(view);
    // It may be drawn before its first update.
    view->Present();
    return view;
}

ViewPtr BattleStage::AddUnitView(const UnitPtr& unit, const Template& look) {
    Node* node = look ? look.Instantiate(mBattleRootObject) : nullptr;
    if (!node) {
        // Without a node the unit could never be seen, so it is ended and does not fight on
        // unseen.
        unit->End();
        return nullptr;
    }
    const auto view = std::make_shared<BattleBaseObjectUnit>();
    view->Init(unit, *node);
    return AddBattleUnit(view);
}

void BattleStage::AddSummonUnitByData(const UnitPtr& summon, const Template& look) {
    // The perks depend on the view: a summon whose look could not be made gives the hero nothing.
    if (AddUnitView(summon, look) && ActiveHero()) GrantSummonPerks(*summon, *ActiveHero());
}

// The views come in ahead of their turn, and their data and nodes half as far ahead, once the views are there.
void BattleStage::UpdateBattleUnits(float dt) {
    for (size_t i = 0; i < mBattleUnitList.size(); ++i) {
        if (i + kPrefetchAhead < mBattleUnitList.size())
            Prefetch(mBattleUnitList[i + kPrefetchAhead].get(), kViewLines);
        if (i + kPrefetchAhead / 2 < mBattleUnitList.size()) {
            const BattleBaseObjectUnit& soon = *mBattleUnitList[i + kPrefetchAhead / 2];
            Prefetch(soon.mBaseObjectData.get(), kDataLines);
            Prefetch(soon.mObj.Get(), kNodeLines);
        }
        mBattleUnitList[i]->BattleUpdate(dt);
    }
    // The hero's view is kept even when it asks to go. The others clean up in `SelfDestroy` before
    // the list lets go of them.
    std::erase_if(mBattleUnitList, [](const ViewPtr& view) {
        if (!view->mNeedDestroy || (view->Unit() && view->Unit()->IsHero())) return false;
        view->SelfDestroy();
        return true;
    });
}

void BattleStage::CreateEffectUnit(const std::string& name, Vec3 pos, float angle, float scale) {
    PlaceEffect(Template::Load(BattleTemplatePath(name)), pos, angle, scale);
}

// Gives null once `kMostEffectsOfALook` copies of the look are lent out, so callers must expect an
// effect not to appear. The view is not yet listed.
std::shared_ptr<BattleEffectObjectUnit> BattleStage::CreateEffectUnit(const Template& look, float angle, float scale) {
    if (mObjectPool.Lent(look) >= kMostEffectsOfALook) return nullptr;
    // From a pool of its own, as its data half: a crowd's hits make and end them by the hundred.
    const auto view = MakePooled<BattleEffectObjectUnit>();
    return view->InitByEffectObj(look, angle, scale, true) ? view : nullptr;
}

BattleEffectObjectData* BattleStage::PlaceEffect(const Template& look, Vec3 pos, float angle, float scale) {
    const auto view = CreateEffectUnit(look, angle, scale);
    if (!view) return nullptr;
    // The place must be set before `AddBattleUnit`, which presents the view at once; otherwise it
    // could first be drawn elsewhere.
    view->Effect().SetPos(pos);
    AddBattleUnit(view);
    // The view in the list owns the data, so the pointer is for setting the effect up now and not
    // for keeping.
    return &view->Effect();
}

// Does not list the view: the caller has to place and add it, or nothing advances it.
std::shared_ptr<BattleParticleObjectUnit> BattleStage::CreateParticleUnit(const std::string& name, float angle,
                                                                          float scale) {
    const auto view = std::make_shared<BattleParticleObjectUnit>();
    return view->InitByEffectName(name, angle, scale) ? view : nullptr;
}

// With `isReuse` the node comes from the pool. Otherwise a new node is wrapped in an entry that
// the pool has not lent, so it does not count towards the limit on effects.
PoolEntry BattleStage::GetObjectByKeyInPool(const Template& look, bool isReuse) {
    if (!look) return nullptr;
    if (isReuse) return mObjectPool.Take(look, mBattleRootObject);
    Node* node = look.Instantiate(mBattleRootObject);
    return node ? std::make_shared<ObjectPoolData>(ObjectPoolData{node}) : nullptr;
}

// Waits in battle time, as it counts down only by the `dt` given to `UpdateDealyAction`. An empty
// action is not queued.
void BattleStage::DelayActionInBattle(std::function<void()> action, float seconds) {
    if (action) mDealyActions.push_back({std::move(action), seconds});
}

void BattleStage::UpdateDealyAction(float dt) {
    for (size_t i = 0; i < mDealyActions.size(); ++i) {
        DealyAction& waiting = mDealyActions[i];
        waiting.dealyTime -= dt;
        // The action is moved out before it runs, as it may queue another and so move the list
        // under `waiting`. The emptied entry also marks itself for removal below. With 0.05
        // seconds to wait and steps of 0.02, it runs on the third.
        if (waiting.dealyTime <= 0 && waiting.action) std::exchange(waiting.action, nullptr)();
    }
    std::erase_if(mDealyActions, [](const DealyAction& waiting) { return !waiting.action; });
}

// Leaves the wait to a routine of this component, apart from the list that `UpdateDealyAction`
// counts down.
void BattleStage::DelayAction(std::function<void()> action, float seconds) {
    if (action) After(*this, seconds, std::move(action));
}

void BattleStage::PlayDelaySound(const std::string& path, float seconds) {
    // The path is copied into the closure, because the argument may be gone by the time the sound
    // plays.
    const auto play = [path] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(path, true, 1);
    };
    DelayAction(play, seconds);
}

void BattleStage::UpdateExecution(float dt) {
    UpdateExecutions(mBattleExecution, dt);
    DropFinishedExecutions(mBattleExecution);
}

// Only blanks the entry, as movers take themselves out in the middle of a pass.
void BattleStage::RemoveBattleSpecialMove(const BattleMover& mover) {
    for (Ref<BattleMover>& listed : mBulletSpecialMove) {
        if (listed.Get() == &mover) listed = nullptr;
    }
}

void BattleStage::UpdateBattleSpecialMove(float dt) {
    for (size_t i = 0; i < mBulletSpecialMove.size(); ++i) {
        // An entry blanked earlier in this pass is skipped here and erased below.
        if (BattleMover* mover = mBulletSpecialMove[i]) mover->BattleUpdate(dt);
    }
    std::erase_if(mBulletSpecialMove, [](const Ref<BattleMover>& mover) { return !mover; });
}

// Gives the default `Vec3` when there is no car, which a caller cannot tell from a car at that
// place.
Vec3 BattleStage::GetCarPos() const {
    const ICar* car = GetCar();
    return car ? car->GetNode().Position() : Vec3();
}

float BattleStage::GetBattleLeftBoundary() const {
    return mBgLeftBoundaryObject ? mBgLeftBoundaryObject->LocalPosition().x : -kOpenSide;
}

float BattleStage::GetBattleRightBoundary() const {
    return mBgRightBoundaryObject ? mBgRightBoundaryObject->LocalPosition().x : kOpenSide;
}

float BattleStage::GetBattleDownBoundary() const {
    return mBgDownBoundaryObject ? mBgDownBoundaryObject->LocalPosition().y : -kOpenSide;
}

float BattleStage::GetBattleUpBoundary() const {
    return mBgUpBoundaryObject ? mBgUpBoundaryObject->LocalPosition().y : kOpenSide;
}

// With edges at -5 and 5, an x of 7 becomes 5 and an x of -9 becomes -5. The upper edge is applied
// last, so it wins if the two are ever the wrong way round.
Vec2 BattleStage::ClampToField(Vec2 pos) const {
    return {std::min(std::max(pos.x, GetBattleLeftBoundary()), GetBattleRightBoundary()),
            std::min(std::max(pos.y, GetBattleDownBoundary()), GetBattleUpBoundary())};
}

}  // namespace keld
