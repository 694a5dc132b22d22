#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/FrameworkAssets.h"
#include "combat/unit/CombatAttributes.h"
#include "combat/unit/UnitComponents.h"

namespace QV::Combat {

class SkillAbilityEntity;
class BuffAbilityEntity;
using keld::StatusType;

/// Team flags. Only the self and the enemy team are ever listed.
enum class GroupType { None = 0, SelfTeam = 1, EnemyTeam = 4, NeutralTeam = 8 };
constexpr GroupType operator|(GroupType a, GroupType b) {
    return static_cast<GroupType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(GroupType flags, GroupType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}
constexpr bool SharesFlag(GroupType a, GroupType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

/// One fighter: its components, skills and buffs, its lifetime and its death.
class UnitEntity : public Entity {
public:
    /// Seconds between the start of a death or removal and the unit's destruction.
    static constexpr float kCorpseSeconds = 4;

    QV::Combat::GroupType mGroupType = QV::Combat::GroupType::None;
    int mLevel = 0;
    std::weak_ptr<UnitEntity> mParentUnit;
    float mLeftTime = -1;
    std::shared_ptr<keld::UnitDataObject> mUnitDataObject;

    std::shared_ptr<AttributeComponent> mAttributeComponent;
    std::shared_ptr<EventComponent> mEventComponent;
    std::shared_ptr<AttackComponent> mAttackComponent;
    std::shared_ptr<MotionComponent> mMotionComponent;
    std::shared_ptr<UnitViewComponent> mUnitViewComponent;
    std::shared_ptr<AIComponent> mAIComponent;
    std::shared_ptr<BehaviorComponent> mBehaviorComponent;

    std::shared_ptr<SkillAbilityEntity> mNormalAttackSKill;
    std::vector<std::shared_ptr<SkillAbilityEntity>> mSkillList;
    std::vector<std::shared_ptr<BuffAbilityEntity>> mBuffList;
    std::map<StatusType, int> mBuffStatusCounts;
    bool mIsDead = false;
    bool mIsFall = false;
    bool mIsDestorying = false;

    void Awake(InitValue initData) override;
    void Update(float dt) override;
    void OnDead();
    void OnDelete();

    /// A new ability of type `T` below the unit, made with `configObject`; not yet activated.
    template <class T>
    std::shared_ptr<T> AttachAbility(InitValue configObject) {
        return CreateWithParent<T>(this, std::move(configObject));
    }
    std::shared_ptr<SkillAbilityEntity> AttachSkillAbility(const std::shared_ptr<keld::SkillDataObject>& skillData);
    std::shared_ptr<BuffAbilityEntity> AttachBuffAbility(const std::shared_ptr<keld::BuffDataObject>& configObject);
    void UnAttachSkillAbility(const SkillAbilityEntity* skill);
    void UnAttackBuffAbility(const BuffAbilityEntity* buff);
    std::shared_ptr<SkillAbilityEntity> GetSkillAbility(const std::string& skillId) const;
    std::shared_ptr<BuffAbilityEntity> GetBuffAbility(const std::string& buffId) const;
    void TriggerEvent(const std::string& eventType, const TriggerDataBase* triggerData);
    void TriggerEvent(EventTriggerType eventType, const TriggerDataBase* triggerData);

    /// Through the view; zero without one.
    keld::Vec3 mPosition() const;
    void SetPosition(keld::Vec3 position);
    float mRotation() const;
    void SetRotation(float rotation);
    float Radius() const;

    /// The count of a status, created at 0 when missing.
    int& StatusCount(StatusType status);
    bool mIsEnableMove() const { return Count(StatusType::MoveForbid) <= 0; }
    bool mIsEnableAttack() const { return Count(StatusType::AttackForbid) <= 0; }
    bool mIsEnableReleaseSkill() const { return Count(StatusType::SkillForbid) <= 0; }
    bool mIsEnableBlink() const { return Count(StatusType::BlinkForbid) <= 0; }
    bool mIsForceBody() const { return Count(StatusType::FroceBody) > 0; }
    bool mIsLockAnimation() const { return Count(StatusType::LockAnimation) > 0; }
    bool mIsImmuneDamage() const { return Count(StatusType::ImmuneDamage) > 0; }

private:
    int Count(StatusType status) const;
    /// What death and removal share; `dead` chooses the view's call.
    void Leave(bool dead);
};

/// Every value of the status flags, in their declared order, `None` first.
const std::vector<StatusType>& AllStatusTypes();

}  // namespace QV::Combat
