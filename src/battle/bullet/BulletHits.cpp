#include "battle/bullet/BattleBulletObjectData.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleEffectObject.h"
#include "battle/object/BattleKeys.h"
#include "battle/object/SpareBag.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {
namespace {

/// The entries of a hit event's bag.
constexpr int kHitBagEntries = 8;

/// Names the bag of a hit event, emptied of its values for the next hit to fill: a crowd raises hundreds a frame.
struct HitEvent {};

/// Names the bag in which a hit's damage is rolled.
struct HitRoll {};

/// The skill's name of a hurt that names none.
const std::string kNoSkill;

/// Puts the skill's name in unless the bag already holds that text: a crowd's hits mostly come from one skill, and
/// each new copy of its name would be allocated.
void PutSkillId(Bag& bag, const std::string& skillId) {
    const Value* held = bag.Find(Param::SkillID.Hashed());
    const std::string* text = held ? held->As<std::string>() : nullptr;
    if (!text || *text != skillId) Param::SkillID.Refill(bag, skillId);
}

/// Keeps the bag for the next hit when nothing that heard this one holds on to it or has added to it. Its objects
/// let go, so that it keeps no unit or bullet alive, but keep their storage for the next hit to fill; its numbers and
/// the skill's name, which the next hit mostly puts again, stay until it does.
void GiveBackHitBag(std::shared_ptr<Bag> bag) {
    if (bag.use_count() != 1 || bag->Size() != kHitBagEntries) return;
    Param::TargetEnemy.Empty(*bag);
    Param::Creater.Empty(*bag);
    Param::Trigger.Empty(*bag);
    Param::HurtData.Empty(*bag);
    SpareSharedBag<HitEvent>::GiveBack(std::move(bag));
}

}  // namespace

BattleObjectCampType BattleBulletObjectData::HostileCamp() const {
    return GetEnemyCampType(Attacker() ? Attacker()->mCampType : mCampType);
}

bool BattleBulletObjectData::IsAlreadyAttack(const BattleUnitObjectData& unit) const {
    return std::ranges::any_of(*mAlreadyAttackUnit, [&](const UnitPtr& hit) { return hit.get() == &unit; });
}

bool BattleBulletObjectData::IsNeedAttackEnemy(const BattleUnitObjectData& unit) const {
    return Record().mCanAttackRepeatEnemy || !IsAlreadyAttack(unit);
}

bool BattleBulletObjectData::IsNeedDestroy() const { return Record().IsSpentByHits() && !HasHitsLeft(); }

// A pool that lasts the whole chapter would otherwise keep every enemy that ever crossed it.
void BattleBulletObjectData::AddAttackUnit(BattleUnitObjectData& unit) {
    if (!Record().mCanAttackRepeatEnemy || Record().mIsContagionMode) mAlreadyAttackUnit->push_back(unit.Self());
}

void BattleBulletObjectData::UpdateCollision() {
    if (Record().mIsAppointTargetEnemy || Record().mIsOnlyAttackTarget) {
        if (mTargetEnemy) AttackEnemy(*mTargetEnemy);
        return;
    }
    const BattleController* controller = ActiveController();
    if (!controller) return;
    // Only a bullet that never had a hit to give gets here spent.
    if (IsNeedDestroy() && controller->CountCampUnits(HostileCamp()) > 0) return End();
    const float reach = Reach();
    size_t next = 0;
    while (BattleUnitObjectData* unit =
               mIsActive ? controller->NextUnitInReach(mPos.XY(), reach, HostileCamp(), next) : nullptr) {
        AttackEnemy(*unit);
    }
}

bool BattleBulletObjectData::HasEnemyInReach() const {
    const BattleController* controller = ActiveController();
    if (!controller) return false;
    const float reach = Reach();
    size_t next = 0;
    while (const BattleUnitObjectData* unit = controller->NextUnitInReach(mPos.XY(), reach, HostileCamp(), next)) {
        if (IsNeedAttackEnemy(*unit) && unit->IsEnableAttacked()) return true;
    }
    return false;
}

void BattleBulletObjectData::UpdateIntervalDamage(float dt) {
    const CommonBulletConfig& record = Record();
    const float period = GetBulletAttackInterval(record.mIntervalDamageTime);
    mIntervalDamageTimer += dt;
    if (mIntervalDamageTimer < period) return;
    mIntervalDamageTimer -= period;
    if (!record.mIntervalSound.empty() && HasEnemyInReach()) PlaySkillSound(record.mIntervalSound);
    if (const ViewPtr view = View(); view && record.mIntervalNeedAttackAnim) {
        view->PlayAnim(record.mIntervalAttackAnimName, false,
                       [view, rest = record.mIntervalNormalAnimName] { view->PlayAnim(rest, false); });
    }
    UpdateCollision();
}

void BattleBulletObjectData::UpdateDelayDamage(float dt) {
    mDelayDamageTimer += dt;
    if (mDelayDamageTimer < Record().mDelayDamageTime || std::exchange(mIsAlreadyDelayDamage, true)) return;
    PlaySkillSound(Record().mDelaySound);
    ContagionSelf();
    ReleaseFollowUps(TriggerBulletsType::Hit);
    ReleaseFirstHitFollowUps();
    UpdateCollision();
    ShowBoom(mPos);
}

void BattleBulletObjectData::UpdateMoveTargetPointDamage() {
    ReleaseFollowUps(TriggerBulletsType::MoveTarget);
    UpdateCollision();
}

void BattleBulletObjectData::AttackEnemy(BattleUnitObjectData& unit) {
    if (!mIsActive) return;
    if (IsNeedDestroy()) return End();
    if (!HasHitsLeft() || !IsNeedAttackEnemy(unit) || !unit.IsEnableAttacked()) return;
    if (GetDisByBodyComponent(mBattleBodyComponent, unit.mBattleBodyComponent) >= Reach()) return;

    const CommonBulletConfig& record = Record();
    if (record.IsSpentByHits()) {
        ShowBoom(mPos);
        if (mAlreadyAttackEnemyNum == 0) ShowFirstHitEffect();
    }
    BattleHurtData hit = RollHit(unit);
    if (record.mBulletDamageType == BulletDamageType::Interval && hit.mDamage != 0) ShowBoom(unit.BodyPos());
    unit.Onhurt(std::move(hit), mSkillConfig_Common->Name);
    RaiseHitEvent(unit);
    ++mAlreadyAttackEnemyNum;
    AddAttackUnit(unit);

    if (HasFollowUps(TriggerBulletsType::AttackAllEnemy)) CreateSpecialTriggerBullets(unit.mPos.XY());
    ReleaseFirstHitFollowUps();
    if (mSkillConfig_Common->mDefaultBulletDamageType == BulletDamageType::Interval)
        ReleaseFollowUps(TriggerBulletsType::Hit);
    if (record.mIsNeedTriggerOtherSkill) CreateTriggerSkills(unit.BodyPos().XY());
    if (!IsNeedDestroy()) return;
    ContagionSelf();
    ReleaseFollowUps(TriggerBulletsType::Hit);
    End();
}

// Every unit hit gets a critical roll of its own.
BattleHurtData BattleBulletObjectData::RollHit(BattleUnitObjectData& unit) const {
    const BattleHurtData& hurt = *mBattleHurtData;
    BattleHurtData hit;
    hit.CloneWithoutParam(hurt);
    if (const UnitPtr caster = UnitIn(hurt.param, Param::HitCreater)) {
        // The roll reads the bag and lets it go, so one bag serves every hit, each entry filled where it lies.
        std::shared_ptr<Bag> parameters = SpareSharedBag<HitRoll>::Take();
        const std::string* skillId = TextIn(hurt.param, Param::SkillID);
        PutSkillId(*parameters, skillId ? *skillId : kNoSkill);
        Param::Attack.Put(*parameters, Param::Attack.Get(hurt.param));
        Param::Target.Refill(*parameters, unit.Self());
        const BattleHurtData rolled = caster->GetBattleHurtData(Param::DamageRate.Get(hurt.param), *parameters);
        hit.mDamage = rolled.mDamage;
        hit.mIsCrit = rolled.mIsCrit;
        Param::Target.Empty(*parameters);
        SpareSharedBag<HitRoll>::GiveBack(std::move(parameters));
    }
    hit.mDamage *= Record().mAdditionalDamageRate;
    return hit;
}

void BattleBulletObjectData::RaiseHitEvent(BattleUnitObjectData& unit) {
    TriggerData event(TakeHitBag(unit));
    mBattleAdditionalEffectComponent.TriggerEvent(EventTriggerBaseType::Hit, event);
    if (Attacker()) Attacker()->mEventComponent.TriggerEvent(EventTriggerBaseType::Hit, event);
    GiveBackHitBag(std::move(event.mParameters));
}

std::shared_ptr<Bag> BattleBulletObjectData::TakeHitBag(BattleUnitObjectData& unit) {
    std::shared_ptr<Bag> bag = SpareSharedBag<HitEvent>::Take();
    // In the order of a new bag's entries, so that the bag walks the same whether new or given back.
    Param::TargetEnemy.Refill(*bag, unit.Self());
    Param::Creater.Refill(*bag, mBattleHurtData->mAttacker);
    Param::ForceDir.Put(*bag, mMoveDir);
    Param::Trigger.Refill(*bag, shared_from_this());
    PutSkillId(*bag, mSkillConfig_Common->Name);
    Param::HurtData.Refill(*bag, mBattleHurtData);
    Param::TargetPos.Put(*bag, unit.mPos.XY());
    Param::MoveTargetPos.Put(*bag, unit.mPos.XY());
    return bag;
}

void BattleBulletObjectData::ShowBoom(Vec3 pos) const {
    ShowEffect(Record().mBoomRes, pos, GetCommonScaleNum(Record().mBoomScale));
    PlaySkillSound(Record().mHitSoundPath);
}

void BattleBulletObjectData::ShowFirstHitEffect() const {
    const CommonBulletConfig& record = Record();
    if (!record.mIsHaveSpecailHitEffect || SkillValue(AttributeType::SpecialHitEffectProprityBase) == 0) return;
    BattleEffectObjectData* effect =
        ShowEffect(record.mSpecailHitEffect, mPos, GetCommonScaleNum(record.mSpecailHitEffectScale));
    if (!effect) return;
    effect->mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
    effect->mNeedDisappearTime = record.mSpecailDestoryTime;
}

}  // namespace keld
