/*
 * Answers what a skill, a summoned unit or the hero's normal attack gains during the active run. A
 * skill's entry bonuses and picked upgrades are summed once into a shared map, kept in the run's
 * cache, with the last answer remembered in front of it. RefreshSkillEffect replaces the stored
 * upgrades from which the next sum is built. The remembered answer is a single static object
 * without a lock, so lookups must not run on several threads at once.
 */
#include "model/rules/stats/RunValues.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "app/core/ConstantProps.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Math.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/stats/Attributes.h"
#include "model/rules/stats/GrowthStats.h"
#include "model/rules/stats/SkillValues.h"

namespace keld::GameFunction {

namespace {

constexpr float kDefaultUnitLifeSeconds = 3.0f;
constexpr float kShortestAttackInterval = 0.1f;
/// Every started step of attack speed shortens the interval by the same factor.
constexpr float kAttackSpeedStep = 0.1f;
constexpr float kIntervalFactorPerStep = 0.9f;

AttributeMap PickedUpgrades(IRun& run, const std::string& skillID) {
    return run.GetIntensifyDataBySkillID(skillID, "Prop", false);
}

// Outside a run the map is empty, so callers can read from it without checking for a run.
AttributeMap PickedUpgradesOfArea(const std::string& area) {
    IRun* run = ActiveRun();
    return run ? run->GetIntensifyAttrDataByEffectArea(area) : AttributeMap();
}

/// The keys of GetCommonSystemSkillEffect, in its order.
constexpr std::array kCommonSystemKeys{
    AttributeType::PhysicCommonSkillDamagePct, AttributeType::FireCommonSkillDamagePct,
    AttributeType::IceCommonSkillDamagePct,    AttributeType::LightCommonSkillDamagePct,
    AttributeType::PhysicCritProbabilityPct,   AttributeType::FireBuffDamageyPct,
    AttributeType::IceBuffContinueTimeBase,    AttributeType::LightningDamageLightningStrikePct};

// A static object, because FindSkillEffect returns a reference that must outlive the call.
const SharedAttributes& NoEffect() {
    static const SharedAttributes kNone = std::make_shared<const AttributeMap>();
    return kNone;
}

/// The entry of the run's cache asked for last: a crowd's bullets ask for the same skill thousands of times a frame,
/// and comparing its name is cheaper than hashing it. Valid while the caches' stamp stands still.
struct LastSkillEffect {
    const IRun* run = nullptr;
    std::uint64_t stamp = 0;
    std::string skillID;
    SharedAttributes effect;
};

LastSkillEffect& LastAsked() {
    static LastSkillEffect last;
    return last;
}

/// What GetSkillEffect hands out, held by the run's cache (or the empty effect) until the next change to it.
const SharedAttributes& FindSkillEffect(const std::string& skillID) {
    // The reference usually leads to the one remembered answer, which a lookup of another skill
    // overwrites. Use it at once or copy the pointer.
    IRun* run = ActiveRun();
    if (skillID.empty() || !run || !run->HasSkillEffects()) return NoEffect();
    LastSkillEffect& last = LastAsked();
    // The run and the stamp are compared before the name, so the string comparison is reached only
    // when both still match.
    if (last.run == run && last.stamp == SkillEffectCache::Stamp() && last.skillID == skillID) return last.effect;

    const SharedAttributes* cached = run->mSkillEffectAllCacheDic.Find(skillID);
    if (!cached) {
        const AttributeMap* stored = run->mSkillEffectDic.Find(skillID);
        // Upgrades stored by RefreshSkillEffect take precedence; a skill that has none stored is
        // asked of the run directly.
        const AttributeMap upgrades = stored ? *stored : PickedUpgrades(*run, skillID);
        const AttributeMap* entries = run->mSkillEntryEffectDic.Find(skillID);
        run->mSkillEffectAllCacheDic.Set(
            skillID, std::make_shared<const AttributeMap>(GetCompoundAttr(entries ? *entries : *NoEffect(), upgrades)));
        cached = run->mSkillEffectAllCacheDic.Find(skillID);
    }
    last.run = run;
    // Read after the cache has been filled, so that a stamp moved by the filling itself does not
    // outdate this answer at once.
    last.stamp = SkillEffectCache::Stamp();
    last.skillID.assign(skillID);
    // Copying the pointer shares ownership, so the map stays alive here even after the run's cache
    // drops it.
    last.effect = *cached;
    return last.effect;
}

}  // namespace

// Returning by value gives the caller a share in the map, which later lookups cannot take away.
SharedAttributes GetSkillEffect(const std::string& skillID) { return FindSkillEffect(skillID); }

float GetSkillEffectValue(const std::string& skillID, AttributeType attribute) {
    return FindSkillEffect(skillID)->Get(attribute);
}

void RefreshSkillEffect(const std::string& skillID) {
    // FindSkillEffect reads this map only when its cache misses, so the old sum is returned until
    // the cache has been emptied.
    if (IRun* run = ActiveRun()) run->mSkillEffectDic[skillID] = PickedUpgrades(*run, skillID);
}

AttributeMap GetCommonSystemSkillEffect(int damageType) {
    // The damage type's number, written as text, is the area name: type 2 asks for the area "2".
    const AttributeMap upgrades = PickedUpgradesOfArea(std::to_string(damageType));
    AttributeMap effect;
    for (const AttributeType key : kCommonSystemKeys) effect[key] = upgrades.Get(key);
    return effect;
}

// Asked on every hit, where building all eight would cost an allocation each.
float GetCommonSystemSkillEffectValue(int damageType, AttributeType attribute) {
    // Without this check a picked bonus outside the list would be returned, and the result would
    // differ from GetCommonSystemSkillEffect.
    if (std::ranges::find(kCommonSystemKeys, attribute) == kCommonSystemKeys.end()) return 0;
    return PickedUpgradesOfArea(std::to_string(damageType)).Get(attribute);
}

float GetUnitActiveTime(const std::string& skillID) {
    const auto* skill = StaticDataInterface::Skill().GetSkillData(skillID);
    // A skill without a row gets the default of 3 seconds; the run's bonus is added in both cases.
    const float life = skill ? GetSkillDuration(*skill, GetOwnedSkillLevel(skillID)) : kDefaultUnitLifeSeconds;
    return life + GetSkillEffectValue(skillID, AttributeType::UnitDurationBase);
}

float GetOnceAttackInterval(const std::string& heroID) {
    const auto* hero = StaticDataInterface::Hero().GetHeroData(heroID);
    if (!hero) return 0.0f;
    // A higher rate means a shorter interval: 100 / 50 gives 2 seconds, and a bonus of 50 on that
    // rate brings it to 1.
    const float rate =
        hero->OnceAttackInterval + PickedUpgradesOfArea(kHeroArea).Get(AttributeType::NormalAttackIntervalBase);
    float interval = 100.0f / rate;
    const IRun* run = ActiveRun();
    // The test is >= 0, so a speed of 0 already counts as one step and gives a factor of 0.9. A
    // speed of 0.25 takes three steps (0.25, 0.15, 0.05) and turns 2 seconds into 2 x 0.729 =
    // 1.458. A negative speed takes none.
    for (float speed = run ? run->PlayerAttackSpeedPct() : 0.0f; speed >= 0.0f; speed -= kAttackSpeedStep) {
        interval *= kIntervalFactorPerStep;
    }
    // Only an interval of zero or less, such as a negative rate gives, is replaced.
    return interval <= 0.0f ? kShortestAttackInterval : interval;
}

int GetOnceAttackCount(const std::string& heroID) {
    const auto* normalProp = StaticDataInterface::BrickProp().GetBrickPropData(Constant::NormalProp_ID);
    if (!StaticDataInterface::Hero().GetHeroData(heroID) || !normalProp) return 0;
    // The hero only has to exist; the count comes from the skill that the normal prop names in its
    // Parameter. Fractions are cut off, so 1.9 gives 1.
    return TruncToInt(GetSkillEffectValue(normalProp->Parameter, AttributeType::OnceThrowCountBase));
}

OrderedMap<std::string, int> GetBrickAdd() {
    OrderedMap<std::string, int> extraBricks;
    for (const auto& [skillID, skill] : UserModel::Instance().mSkillInfoDic) {
        // The walk covers owned skills, so a skill on the field without a record adds no bricks.
        // One without a brick prop is left out as well.
        if (!IsSkillOnWar(skillID)) continue;
        const std::string propID = StaticDataInterface::BrickProp().GetBrickPropIDBySkillID(skillID);
        if (!propID.empty())
            extraBricks[propID] =
                TruncToInt(StaticDataInterface::SkillEntry().GetUnlockBrickAddCountDic(skillID, skill.level));
    }
    return extraBricks;
}

float GetConsumeBrick() {
    return static_cast<float>(StaticDataInterface::Configs().GetIntDataById("ConversionRateOfGeneralAttack"));
}

}  // namespace keld::GameFunction
