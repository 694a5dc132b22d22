#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/CustomBehaviour.h"

namespace keld {

class Label;

enum class ShowRewardEffectType { None, Fly, Slip };

/// Where one coin or icon of a reward effect starts, beside its picture, and how it is tossed before it flies.
struct FlightCourse {
    Vec2 offset;
    float reach = 0;
    bool isLeft = false;
    float fall = 0;
};

/// A reward effect as it was asked for, its courses drawn from the game's random source then. An effect may start
/// later, once what it shows is kept; drawn when it is asked for, it leaves the random source as it would be had the
/// effect started at once.
struct RewardEffect {
    std::string propID;
    int64_t count = 0;
    ShowRewardEffectType type = ShowRewardEffectType::None;
    std::vector<FlightCourse> courses;
};

/// The reward effects above all screens: coins and gems that fly to their counters, and the fight-power badge.
/// It outlives scenes, so `Instance()` is there whenever something is granted.
class ShowRewardComponent : public SceneSingleton<ShowRewardComponent, CustomBehaviour> {
public:
    /// Only `Fly` shows anything, and only for gold and diamonds.
    void ShowRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType effectType,
                          Vec3 position = {});
    /// Draws the courses of an effect, to be shown now or later. Virtual, as is the next, so that tests of the rules
    /// can listen.
    virtual RewardEffect PlanRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType effectType);
    virtual void ShowRewardEffect(const RewardEffect& effect);

    void ShowGoldGet(int64_t count);
    void ShowDiamondGet(int64_t count);
    void ShowWoodGet(int64_t count);
    void ShowFoodGet(int64_t count);
    /// Coins burst out of `start`, as widely as `offsetRate` says, and fly to the gold counter.
    void ShowGetGoldTrain(Vec2 start, float offsetRate, int64_t count);
    /// Copies of `icon` appear around `start` (default: the icon) and fly to `end`.
    void ShowGet(Node& icon, Vec2 end, int64_t count, std::optional<Vec2> start = {});
    /// How many icons stand for an amount.
    static int64_t GetShowCount(int64_t count);

    /// Pops up the badge and counts it from the old value to the new one.
    void ShowEffectByFightPower(float oldFightPower, float newFightPower);

    void Describe(Fields& fields) override;

private:
    void ShowGetGoldTrain(Vec2 start, float offsetRate, const std::vector<FlightCourse>& courses);
    void ShowGet(Node& icon, Vec2 end, const std::vector<FlightCourse>& courses, std::optional<Vec2> start = {});
    void FlyCoin(Node& coin, int index, float offsetRate, const FlightCourse& course);
    Routine FlyIcon(Ref<Node> icon, Vec2 start, Vec2 end, float delay);
    void CountFightPower(float from, float to);
    Node& Badge() const { return *mFightPowerUpFlag->Parent(); }

    Ref<Node> mGoldImage, mDiamondImage, mWoodImage, mFoodImg;
    Ref<Node> mGoldDefaultEndPosition, mDiamondDefaultEndPosition, mWoodDefaultEndPosition, mFoodDefaultEndPosition;
    Ref<Node> mFightPowerUpFlag, mFightPowerDownFlag;
    Ref<Label> mFightPowerValue, mChangeFightPowerValue;
    int64_t mFightPowerScheduleID = kNoTimer;
    int64_t mFightPowerScheduleOnceID = kNoTimer;
    /// The frames that the count takes.
    float mFightPowerChangeTime = 60;
};

}  // namespace keld
