#pragma once

#include "battle/object/BattleTypes.h"

namespace keld {

/// The parameters of an event. Copies share one bag, as do all the skills that the event fires.
struct TriggerData {
    explicit TriggerData(Bag parameters = {}) : mParameters(std::make_shared<Bag>(std::move(parameters))) {}
    explicit TriggerData(std::shared_ptr<Bag> parameters) : mParameters(std::move(parameters)) {}

    std::shared_ptr<Bag> mParameters;
};

/// Hands a unit's events to the skills that wait for them, and then to the unit.
class EventComponent {
public:
    explicit EventComponent(BattleUnitObjectData& owner) : mOwner(owner) {}

    void TriggerEvent(EventTriggerBaseType event, const TriggerData& data);
    /// An event without parameters, raised with an empty bag of its own.
    void TriggerEvent(EventTriggerBaseType event);
    void CheckTriggerSkillList(EventTriggerBaseType event, const TriggerData& data);
    /// Rolls the skill's chance and starts it.
    void TriggerSkill(const SkillPtr& skill, const TriggerData& data);

private:
    /// Fires the skill once, and again for each extra trigger that the equipment grants.
    void TriggerRepeatedly(const SkillPtr& skill, const TriggerData& data);

    BattleUnitObjectData& mOwner;
};

}  // namespace keld
