#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/AttributeType.h"
#include "engine/core/OrderedMap.h"
#include "model/record/BattleRecords.h"

namespace keld {

/// Attributes that stay readable after the cache that handed them out has been emptied. Never null.
using SharedAttributes = std::shared_ptr<const AttributeMap>;

/// Summed skill bonuses by skill. Every change to any of them, or to which run is active, moves one stamp shared by
/// all, so that a copy kept outside can tell cheaply whether it still holds.
class SkillEffectCache {
public:
    SkillEffectCache() = default;
    SkillEffectCache(const SkillEffectCache&) = delete;
    SkillEffectCache& operator=(const SkillEffectCache&) = delete;
    ~SkillEffectCache() { Touch(); }

    const SharedAttributes* Find(const std::string& skillID) const { return mEffects.Find(skillID); }
    void Set(const std::string& skillID, SharedAttributes effect) {
        mEffects[skillID] = std::move(effect);
        Touch();
    }
    void Clear() {
        mEffects.Clear();
        Touch();
    }

    /// Moves on at every change of any cache, and whenever another run becomes active.
    static std::uint64_t Stamp() { return StampSlot(); }
    static void Touch() { ++StampSlot(); }

private:
    static std::uint64_t& StampSlot() {
        static std::uint64_t stamp = 0;
        return stamp;
    }

    OrderedMap<std::string, SharedAttributes> mEffects;
};

/// What the rules need of a chapter being played. The level controller of either mode derives from it.
class IRun {
public:
    IRun() = default;
    IRun(const IRun&) = delete;
    IRun& operator=(const IRun&) = delete;
    virtual ~IRun() = default;

    /// The sum of the picked upgrades of one area: "Self", "Car", "AllEnemy" or a damage type as text.
    virtual AttributeMap GetIntensifyAttrDataByEffectArea(const std::string& effectArea) = 0;
    /// The sum of the picked upgrades of one area that are aimed at one skill.
    virtual AttributeMap GetIntensifyDataBySkillID(const std::string& skillID, const std::string& effectArea,
                                                   bool isNeedReCalute) = 0;
    /// The percent part of the hero's attack speed; 0 while there is no hero.
    virtual float PlayerAttackSpeedPct() const = 0;
    /// False in a mode whose skills get no bonuses from entries and upgrades.
    virtual bool HasSkillEffects() const { return true; }

    BattleChapterData mCurBattleChapterData;
    /// Bonuses from the owned skills' level entries, by skill. The controller fills it when a run starts.
    OrderedMap<std::string, AttributeMap> mSkillEntryEffectDic;
    /// Bonuses from picked upgrades, by skill. Written by GameFunction::RefreshSkillEffect.
    OrderedMap<std::string, AttributeMap> mSkillEffectDic;
    /// The sum of both, filled by GameFunction::GetSkillEffect. The controller empties it after every pick.
    SkillEffectCache mSkillEffectAllCacheDic;

private:
    friend void SetActiveRun(IRun* run);

    std::shared_ptr<IRun*> mLifetime = std::make_shared<IRun*>(this);
};

/// The run being played, or null outside a level.
IRun* ActiveRun();
/// Makes `run` (which may be null) the active one. A destroyed run stops being active by itself.
void SetActiveRun(IRun* run);

}  // namespace keld
