/*
 * Answers lookups for tasks, sign-in days, challenge rewards and three-day gifts over rows that
 * the tables already hold. The getters search on each call and cache nothing, and rows come back
 * as pointers, not copies. Row order carries meaning here: the last row supplies the highest
 * round, and daily tasks rank by their position.
 */
#include "config/EventTables.h"

#include "app/text/Translation.h"
#include "app/util/Utils.h"
#include "engine/core/Global.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kTaskNumbersPerDay = 100;
constexpr int kEveryDay = -1;
constexpr int kPointsPastLastReward = 40;

/// A challenge task with the round and day that its id "name_round_number" gives.
struct ChallengeTask {
    const Static_Task_t* row;
    int round;
    int day;
};

// Yields nothing when the id has fewer than three parts or when its round or number does not
// parse; extra parts are ignored. For "name_2_305" the round is 2 and the day 305 / 100 = 3, the
// last two digits being dropped.
std::optional<ChallengeTask> ReadChallengeID(const Static_Task_t& task) {
    const std::vector<std::string> parts = Utils::ParseStrings(task.ID, '_');
    if (parts.size() < 3) return std::nullopt;
    const auto round = ParseExactly<int>(parts[1]);
    const auto number = ParseExactly<int>(parts[2]);
    if (!round || !number) return std::nullopt;
    return ChallengeTask{&task, *round, *number / kTaskNumbersPerDay};
}

}  // namespace

const Static_SignIn_t* StaticSignIn::GetSignInData(int dayIndex) const {
    if (dayIndex <= GetCount()) return Find(dayIndex);
    // With 14 rows, day 15 gives 15 % 7 = 1 and so row 14 - 7 + 1 = 8. Day 21 gives 0 and needs
    // its own case, since the sum would pick row 7 instead of 14.
    const int weekday = dayIndex % kDaysPerWeek;
    return Find(weekday == 0 ? GetCount() : GetCount() - kDaysPerWeek + weekday);
}

Rows<Static_Task_t> StaticTask::GetTasksByKind(TaskKind kind) const {
    return Where([&](const auto& row) { return TaskKind{row.TaskKind} == kind; });
}

std::string StaticTask::GetDiscription(const std::string& taskID) const {
    const Static_Task_t* task = Find(taskID);
    if (!task) return {};
    // Translation comes first because the placeholders are replaced in the translated text.
    const std::string text =
        ReplaceAll(StringExtensions::GetTranslation(task->Des), "<CompleteCondition>", task->CompleteCondition);
    return ReplaceAll(text, "<CompleteNumber>", std::to_string(task->CompleteNumber));
}

Rows<Static_Task_t> StaticTask::GetChallengeTaskByRound(int roundIndex, int dayIndex) const {
    std::vector<ChallengeTask> tasks;
    for (const Static_Task_t* row : GetTasksByKind(TaskKind::Challenge)) {
        if (const auto task = ReadChallengeID(*row)) {
            tasks.push_back(*task);
        } else {
            ReportTableError(Name(), row->mLine, "ID", "a challenge task is named name_round_number");
        }
    }
    // The cap is the round of the last task read, so it needs the complete list and rows sorted by
    // round. With rounds 1 to 3, asking for round 5 returns round 3.
    Rows<Static_Task_t> rows;
    for (const ChallengeTask& task : tasks) {
        const bool isInRound = task.round == std::min(roundIndex, tasks.back().round);
        if (isInRound && (dayIndex == kEveryDay || task.day == dayIndex)) rows.push_back(task.row);
    }
    return rows;
}

bool StaticTask::JudgeMainTaskIsFinished(const std::string& curTaskID, const std::string& finishedTaskID) const {
    if (!Find(curTaskID)) return true;
    const std::vector<std::string> daily = KeysOf(GetTasksByKind(TaskKind::Daily));
    // A task that is not a daily one counts as the last of them.
    const auto placeOf = [&](const std::string& id) {
        // An absent id lands one past the end, which the cap pulls back: among three daily tasks
        // it gets min(4, 3) = 3.
        return std::min(std::find(daily.begin(), daily.end(), id) - daily.begin() + 1, std::ssize(daily));
    };
    // The comparison is strict, so a task does not count as finished by itself.
    return placeOf(finishedTaskID) < placeOf(curTaskID);
}

Rows<Static_SevenDayTaskReward_t> StaticSevenDayTaskReward::GetTaskRewardByRound(int roundIndex) const {
    const Static_SevenDayTaskReward_t* last = Last();
    if (!last) return {};
    // The last row's round serves as the cap, so the highest round must stand at the end of the
    // table.
    return Where([&](const auto& row) { return row.Round == std::min(roundIndex, last->Round); });
}

int StaticSevenDayTaskReward::GetMaxPoint() const {
    const Static_SevenDayTaskReward_t* last = Last();
    // Reads the last row of the whole table, whatever the round: 100 required points there give
    // 140.
    return last ? last->RequirePoint + kPointsPastLastReward : 0;
}

const Static_ThreeDayGift_t* StaticThreeDayGift::GetThreeDayGift(const std::string& giftID, int dayIndex) const {
    return FirstWhere([&](const auto& row) { return row.GiftID == giftID && row.DayIndex == dayIndex; });
}

OrderedMap<std::string, Rows<Static_ThreeDayGift_t>> StaticThreeDayGift::GetAllThreeDayGift() const {
    OrderedMap<std::string, Rows<Static_ThreeDayGift_t>> gifts;
    // The first row of a gift creates its entry; later ones append, so days keep their table
    // order.
    for (const Static_ThreeDayGift_t* day : All()) gifts[day->GiftID].push_back(day);
    return gifts;
}

// Each container is made here, on first use, so that only this file compiles its code.
const StaticTask& StaticDataInterface::Task() { return Global<StaticTask>(); }
const StaticSignIn& StaticDataInterface::SignIn() { return Global<StaticSignIn>(); }
const StaticSevenDayTaskReward& StaticDataInterface::SevenDayTaskReward() { return Global<StaticSevenDayTaskReward>(); }
const StaticThreeDayGift& StaticDataInterface::ThreeDayGift() { return Global<StaticThreeDayGift>(); }

}  // namespace keld
