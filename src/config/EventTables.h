#pragma once

#include "config/ConfigEnums.h"
#include "config/Table.h"
#include "engine/core/OrderedMap.h"

namespace keld {

/// The rewards of a sign-in day.
struct Static_SignIn_t : TableRow {
    int DayIndex = 0;                  ///< day, from 1
    std::vector<int> GoodsType;        ///< GoodsType of each reward
    std::vector<std::string> GoodsID;  ///< ids
    std::vector<int64_t> GoodsCount;   ///< amounts

    TABLE_COLUMNS(DayIndex, GoodsType, GoodsID, GoodsCount)
};

/// The sign-in calendar.
class StaticSignIn : public KeyedTable<Static_SignIn_t, &Static_SignIn_t::DayIndex> {
public:
    StaticSignIn() : KeyedTable("SignIn", "DayIndex") {}

    /// The rewards of a day; past the end, the last seven days repeat.
    const Static_SignIn_t* GetSignInData(int dayIndex) const;
    const Static_SignIn_t* GetLastSignInData() const { return Last(); }
};

/// A task with its goal and rewards.
struct Static_Task_t : TableRow {
    std::string ID;                      ///< task id, for the challenge name_round_number with the day in the hundreds
    std::string TaskNext;                ///< unused
    int TaskKind = 0;                    ///< TaskKind
    int TaskType = 0;                    ///< TaskType, the goal
    std::string CompleteCondition;       ///< which events count, -1 for all
    int CompleteNumber = 0;              ///< count to reach
    int UnlockType = 0;                  ///< -1 counts only from its day on
    std::string Des;                     ///< description with placeholders
    std::string Backup;                  ///< unused
    std::vector<int> RewardTypes;        ///< GoodsType of each reward
    std::vector<std::string> RewardIDs;  ///< ids
    std::vector<int64_t> RewardCounts;   ///< amounts

    TABLE_COLUMNS(ID, TaskNext, TaskKind, TaskType, CompleteCondition, CompleteNumber, UnlockType, Des, Backup,
                  RewardTypes, RewardIDs, RewardCounts)
};

/// Tasks by id.
class StaticTask : public KeyedTable<Static_Task_t, &Static_Task_t::ID> {
public:
    StaticTask() : KeyedTable("Task", "ID") {}

    const Static_Task_t* GetTask(const std::string& id) const { return Find(id); }
    Rows<Static_Task_t> GetTasksByKind(TaskKind kind) const;
    /// The translated description with its numbers filled in; empty for an unknown task.
    std::string GetDiscription(const std::string& taskID) const;
    /// The challenge tasks of a round (the last round repeats) and a day, or of all days for -1.
    Rows<Static_Task_t> GetChallengeTaskByRound(int roundIndex, int dayIndex) const;
    /// True when `finishedTaskID` comes before `curTaskID` among the daily tasks, or the latter is unknown.
    bool JudgeMainTaskIsFinished(const std::string& curTaskID, const std::string& finishedTaskID) const;
};

/// A point reward of the seven-day challenge.
struct Static_SevenDayTaskReward_t : TableRow {
    std::string Id;         ///< reward id
    int Round = 0;          ///< challenge round
    int RequirePoint = 0;   ///< points needed
    int RewardType = 0;     ///< GoodsType
    std::string RewardId;   ///< id
    int64_t RewardNum = 0;  ///< amount
    std::string Des;        ///< note for designers

    TABLE_COLUMNS(Id, Round, RequirePoint, RewardType, RewardId, RewardNum, Des)
};

/// The challenge's point rewards.
class StaticSevenDayTaskReward : public KeyedTable<Static_SevenDayTaskReward_t, &Static_SevenDayTaskReward_t::Id> {
public:
    StaticSevenDayTaskReward() : KeyedTable("SevenDayTaskReward", "Id") {}

    const Static_SevenDayTaskReward_t* GetSevenTaskReward(const std::string& id) const { return Find(id); }
    /// The rewards of a round; the last round repeats.
    Rows<Static_SevenDayTaskReward_t> GetTaskRewardByRound(int roundIndex) const;
    /// The points at the end of the progress bar, a little past the last reward.
    int GetMaxPoint() const;
};

/// A day of a three-day gift.
struct Static_ThreeDayGift_t : TableRow {
    std::string GiftID;                ///< the gift
    int GiftType = 0;                  ///< picture set
    int DayIndex = 0;                  ///< day, from 1
    std::vector<int> GoodsType;        ///< GoodsType of each reward
    std::vector<std::string> GoodsID;  ///< ids
    std::vector<int64_t> GoodsCount;   ///< amounts
    std::string ShowEquipID;           ///< item shown as the showcase

    TABLE_COLUMNS(GiftID, GiftType, DayIndex, GoodsType, GoodsID, GoodsCount, ShowEquipID)
};

/// The days of all three-day gifts.
class StaticThreeDayGift : public ListTable<Static_ThreeDayGift_t> {
public:
    StaticThreeDayGift() : ListTable("ThreeDayGift") {}

    const Static_ThreeDayGift_t* GetThreeDayGift(const std::string& giftID, int dayIndex) const;
    OrderedMap<std::string, Rows<Static_ThreeDayGift_t>> GetAllThreeDayGift() const;
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticTask& Task();
const StaticSignIn& SignIn();
const StaticSevenDayTaskReward& SevenDayTaskReward();
const StaticThreeDayGift& ThreeDayGift();
}  // namespace StaticDataInterface

}  // namespace keld
