/*
 * Works out the bullet records of one volley from the skill's record. Without a bonus or a count
 * by enemies, the skill's own list goes out unchanged. Otherwise each bullet gets a clone, and a
 * bonus then spreads the clones in time or angle and can replace their follow-ups. The skill
 * itself is only read, because its executions share it.
 */
#include "battle/bullet/Volley.h"

#include "engine/core/Logging.h"

namespace keld {
namespace {

// As an int it makes `SurroundAngle` divide whole numbers. Multiplying before dividing keeps the
// rounding error below one degree: of 7 bullets, index 6 gets 2160 / 7 = 308, where 6 steps of 51
// would give 306.
constexpr int kFullTurn = 360;

/// In whole degrees.
float SurroundAngle(int index, int count) { return static_cast<float>(index * kFullTurn / count); }

/// `ownDelay` stays when the skill gives neither a step nor a spread.
float StaggeredDelay(const SkillConfig_Common& skill, int index, int count, float firstDelay, float ownDelay) {
    if (skill.mFixedDelayTime == 0 && skill.mMaxDelayTime == 0) return ownDelay;
    // The spread is divided by the count, not by the gaps, so the last bullet comes one step
    // before the maximum: 1 second over 4 bullets gives 0, 0.25, 0.5 and 0.75, each plus
    // `firstDelay`.
    const float step =
        skill.mFixedDelayTime != 0 ? skill.mFixedDelayTime : skill.mMaxDelayTime / static_cast<float>(count);
    return step * static_cast<float>(index) + firstDelay;
}

void Spread(const SkillConfig_Common& skill, CommonBulletConfig& record, int index, int count) {
    // The base delay is that of the skill's first entry, so all bullets of the volley count from
    // the same moment.
    if (skill.mIsDelayCreateMode) {
        record.mDelayTime = StaggeredDelay(skill, index, count, skill.mBullets.front()->mDelayTime, record.mDelayTime);
    }
    if (skill.mIsAutoSurroundMode) record.mSurroundStartDir = SurroundAngle(index, count);
    if (!skill.mIsAutoScatterMode) return;
    const auto place = static_cast<float>(index);
    const auto gaps = static_cast<float>(count - 1);
    if (skill.mIsScatterInRange) {
        const auto [start, end] = skill.mScatterRange;
        // From -30 to 30, 4 bullets get -30, -10, 10 and 30. A single bullet has no gaps to divide
        // by and takes the start.
        record.mStartDir = count == 1 ? start : start + std::abs(start - end) / gaps * place;
    }
    // Centres the fan on 0: 4 bullets at 10 degrees get -15, -5, 5 and 15. Coming second, it
    // overrides the range if both flags are set.
    if (skill.mIsScatterWithIntervalAngle) {
        record.mStartDir = skill.mScatterIntervalAngle * place - gaps * 0.5f * skill.mScatterIntervalAngle;
    }
}

/// A skill that neither surrounds nor staggers them has none.
std::vector<BulletConfigPtr> MultipliedFollowUps(const SkillConfig_Common& skill, int addition, int volleyCount) {
    const std::vector<BulletConfigPtr>& given = skill.mBullets.front()->mBullets;
    if (given.empty()) LogWarn("\"{}\" has no follow-up bullet to multiply", skill.Name);
    if (given.empty() || (!skill.mIsAutoSurroundMode && !skill.mIsDelayCreateMode)) return {};

    std::vector<BulletConfigPtr> followUps;
    const int count = static_cast<int>(given.size()) + addition;
    for (int i = 0; i < count; ++i) {
        // Every follow-up is cloned from the first one given; with 2 given and an addition of 1,
        // the result is 3 clones of the first.
        CommonBulletConfig& record = *followUps.emplace_back(given.front()->Clone());
        if (skill.mIsAutoSurroundMode) {
            record.mSurroundStartDir = SurroundAngle(i, count);
        } else {
            record.mDelayTime = StaggeredDelay(skill, i, volleyCount, record.mDelayTime, record.mDelayTime);
        }
    }
    return followUps;
}

}  // namespace

std::vector<BulletConfigPtr> PlanVolley(const SkillConfig_Common& skill, float addition, int enemiesInRange) {
    const bool hasBonus = skill.mIsAffectedByBulletCreateNumAddition && addition != 0 &&
                          (skill.mIsAffectFirstLevelBullet || skill.mIsAffectSecondLevelBullet);
    // These are the skill's own records, not clones, so whoever receives them must not write to
    // them.
    if (!hasBonus && !skill.mIsIgnoreBulletCountAttackAreaEnemy) return skill.mBullets;
    // The code below reads the first entry, which an empty list lacks.
    if (skill.mBullets.empty()) {
        LogWarn("\"{}\" has no bullet to multiply", skill.Name);
        return {};
    }

    const int given = static_cast<int>(skill.mBullets.size());
    int count = given + (skill.mIsAffectFirstLevelBullet ? TruncToInt(addition) : 0);
    // Replaces the sum above, bonus included. With no enemy in range the volley is empty.
    if (skill.mIsIgnoreBulletCountAttackAreaEnemy) count = enemiesInRange;
    std::vector<BulletConfigPtr> volley;
    for (int i = 0; i < count; ++i) {
        // With 3 records and an addition of 2, bullets 0 to 2 clone their own record, and 3 and 4
        // clone the first.
        CommonBulletConfig& record = *volley.emplace_back(skill.mBullets[i < given ? i : 0]->Clone());
        if (!hasBonus) continue;
        Spread(skill, record, i, count);
        // Replaces the clone's shared list with new records, so each bullet has follow-ups of its
        // own.
        if (skill.mIsAffectSecondLevelBullet) record.mBullets = MultipliedFollowUps(skill, TruncToInt(addition), count);
    }
    return volley;
}

}  // namespace keld
