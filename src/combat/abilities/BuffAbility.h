#pragma once

// A buff on a unit: status flags, attribute changes, child buffs, expansions and the action lists it runs.

#include <memory>
#include <string>
#include <vector>

#include "combat/FrameworkAssets.h"
#include "combat/unit/UnitComponents.h"

namespace QV::Combat {

class BuffExpandAbilityEntity;

/// One buff. It registers with its owner's events for the lists that wait for one, and undoes everything when it
/// ends.
class BuffAbilityEntity : public AbilityEntity, public IEventHandler {
public:
    std::shared_ptr<UnitEntity> mCasterUnit;
    std::shared_ptr<keld::BuffDataObject> mBuffData;
    bool mIsTanlent = false;
    std::vector<std::shared_ptr<BuffAbilityEntity>> mChildBuffs;
    std::vector<std::shared_ptr<BuffExpandAbilityEntity>> mBuffExpandAbilityList;
    float mLifeTime = -1;
    int mLevel = 1;

    void Awake(InitValue initData) override;
    void Update(float dt) override;
    void ActivateAbility() override;
    void EventHandler(const std::string& eventType, const TriggerDataBase* triggerData) override;
    /// Runs the list as a child of this buff, without waiting for it.
    void ExecEvent(const keld::EventData& eventData);

protected:
    void EndAbility() override;

private:
    /// Adds `step` to the counter of each status flag that the asset holds.
    void CountStatus(int step);
    /// Adds or takes back the asset's attribute changes.
    void ModifyAttributes(int sign);
    /// True when this buff's asset is already among those of the buffs it descends from.
    bool DescendsFrom(const keld::BuffDataObject* data) const;

    const BuffAbilityEntity* mParentBuff = nullptr;
};

/// An optional add-on of a buff; concrete expansions override `ExecEventHandler`.
class BuffExpandAbilityEntity : public AbilityEntity, public IEventHandler {
public:
    std::weak_ptr<BuffAbilityEntity> mBuffAbility;
    float mTriggerIntervalTime = 0;
    int mLevel = 1;

    std::shared_ptr<keld::BuffExpandAbilityConfigBase> Config() const {
        return mInitData.As<keld::BuffExpandAbilityConfigBase>();
    }
    void Update(float dt) override;
    void ActivateAbility() override;
    void EventHandler(const std::string& eventType, const TriggerDataBase* triggerData) override;
    virtual void ExecEventHandler(const std::string& /*eventType*/, const TriggerDataBase* /*triggerData*/) {}
    /// Runs the list as a child of the owner unit.
    void ExecEvent(const keld::EventData& eventData);
};

/// Makes the expansion that the configuration's class names, a child of `excutor`; none for a class without one.
std::shared_ptr<BuffExpandAbilityEntity> CreateExpansion(
    const std::shared_ptr<keld::BuffExpandAbilityConfigBase>& config, UnitEntity* excutor,
    const std::shared_ptr<BuffAbilityEntity>& buff);

/// False, with an error naming the buff, when a buff lists itself among its child buffs at any depth.
bool CheckChildBuffs(const keld::BuffDataObject& buff);

}  // namespace QV::Combat
