// Everything in the record that runs with the clock: second by second, and in one step after time away.

#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/util/DateTime.h"
#include "app/util/Utils.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/rewards/IdleRewards.h"
#include "model/rules/shop/ShopRules.h"
#include "model/rules/shop/Vip.h"
#include "model/runtime/RunningManager.h"

namespace keld {

namespace {

int IntConfig(const std::string& key) { return StaticDataInterface::Configs().GetIntDataById(key); }

/// Idle time collects from the chapter that its unlock row names, which is one before the feature is shown.
bool IsIdleTimeCollected(int chapterID) {
    const auto* unlock = StaticDataInterface::Unlock().GetUnlockValue(Constant::Function_Key_HangUp);
    // Without an unlock row nothing holds the collection back. With a row whose Parameter reads as
    // 3, chapter 3 and later collect and chapter 2 does not.
    return !unlock || chapterID >= Utils::IntParseByString(unlock->Parameter);
}

// The limit is given in hours while the collected time is in seconds, so a limit of 8 becomes
// 28800.
float MaxIdleSeconds() { return GameFunction::GetOnHookMaxTime() * kSecondsPerHour; }

int MaxWaitingEvents() { return RemoteConfigLoader::Instance()->mRemoteConfigCarEvent.EventCumulativeMaxNumber; }

// Both the tick and the time-away step take their interval from here, so a change of VIP entry
// applies from the next restart of the countdown; one already running keeps its length.
const char* EventIntervalKey() {
    return GameFunction::HasVipEntry(VipEntryType::InorgeAD) ? "EventTriggerLongCD" : "EventTriggerCD";
}

/// A configured interval that time can be divided by.
std::optional<int64_t> PositiveInterval(const char* key) {
    // The callers divide by this value and take remainders of it, so zero must not get through. On
    // nullopt they return with count and countdown untouched.
    const int seconds = IntConfig(key);
    if (seconds > 0) return seconds;
    LogError("Config: {} must be positive; time away does not count for it", key);
    return std::nullopt;
}

}  // namespace

// Returns whether time was credited. An absence shorter than shortestMs leaves the mark where it
// is, so it still counts towards a later call unless a played second moves the mark first.
bool UserModel::CountTimeAway(int64_t shortestMs) {
    const int64_t now = GameFunction::TimestampNow();
    if (now < mLastReflashTime) {
        // Only a save from before the game kept its own time, whose clock was set back, has counted beyond it: that
        // count holds nothing back, and what lies between is credited to no one.
        LogInfo("The record had counted {} s beyond the game's time; it counts from now on",
                (mLastReflashTime - now) / kMsPerSecond);
        CountUpTo(now);
    }
    if (now - mLastReflashTime < shortestMs) return false;
    // Only whole seconds are credited: 90500 ms give 90 s. The span is measured from the old mark,
    // so the mark may move only afterwards.
    UpdateOffLineData((now - mLastReflashTime) / kMsPerSecond);
    CountUpTo(now);
    return true;
}

// Sets the mark in either direction; whether it may go back is up to the caller. CountTimeAway
// lets it, UpdateReflashTime does not.
void UserModel::CountUpTo(int64_t moment) {
    mLastReflashTime = moment;
    mDataIsChanged = true;
}

void UserModel::UpdateOneSecond() {
    UpdateGoodRuleInfo(1);
    // Marks this second as counted, so CountTimeAway cannot credit it again. It also sets
    // mDataIsChanged on every tick, which covers the countdowns here that do not set it
    // themselves.
    UpdateReflashTime();
    UpdatePhysicalRecoveryDownTime();
    UpdateOnHookCumulativeTime();
    UpdateGiftPushInfoDownTime();
    if (GameFunction::IsUnlockFunctionEvent()) {
        TrainEventPointDownTime();
        TrainEventTriggerDownTime();
    }
    UpdateTimeMultTrail();
    RefreshEquipSuitID();
}

// The counterpart of UpdateOneSecond for a whole span. Each step gets the full number of seconds;
// none uses them up for the next.
void UserModel::UpdateOffLineData(int64_t seconds) {
    UpdateOffLinePhysicalRecovery(seconds);
    UpdateOffLineOnHookCumulativeTime(seconds);
    if (GameFunction::IsUnlockFunctionEvent()) {
        UpdateOffLineTrainEventPoints(seconds);
        UpdateOffLineTrainEventTriggers(seconds);
    }
    UpdateOffLineGiftPushInfoDownTime(seconds);
    UpdateGoodRuleInfo(seconds);
    UpdateOfflineTimeMultTrail(seconds);
    mDataIsChanged = true;
}

void UserModel::UpdateReflashTime() { CountUpTo(std::max(mLastReflashTime, GameFunction::TimestampNow())); }

void UserModel::UpdateGoodRuleInfo(int64_t seconds) {
    for (auto& [boxID, rule] : mGoodRuleInfoDic) {
        // The cool-down runs only while an ad is the box's next way to pay.
        if (rule.adCD > 0 && GameFunction::GetGoodRuleType(&rule).type == GoodRuleType::Ad) {
            // Held at zero, since one step may be far longer than what is left: 30 s of cool-down
            // after 3600 s away is 0.
            rule.adCD = std::max<int64_t>(0, rule.adCD - seconds);
        }
    }
}

void UserModel::UpdatePhysicalRecoveryDownTime() {
    const RunningManager& running = *RunningManager::Instance();
    // At MaxPhysical the test ends before the decrement, so the countdown stands still and goes on
    // from the same value once the count drops.
    if (PropCount(Constant::Physical_ID) >= running.MaxPhysical || --mPhysicalRecoveryDownTime > 0) return;
    mPhysicalRecoveryDownTime = running.PhysicalRecoveryDownTime;
    AddPhysical(1);
}

void UserModel::UpdateOffLinePhysicalRecovery(int64_t seconds) {
    const RunningManager& running = *RunningManager::Instance();
    // Pays out one interval at a time. With 100 s left, an interval of 600 and 1500 s away, points
    // come after 100, 700 and 1300 s, and the last 200 s leave a countdown of 400. The loop relies
    // on AddPhysical raising the count it tests; seconds left over at the maximum are dropped.
    while (PropCount(Constant::Physical_ID) < running.MaxPhysical) {
        if (seconds < mPhysicalRecoveryDownTime) {
            mPhysicalRecoveryDownTime -= seconds;
            return;
        }
        seconds -= mPhysicalRecoveryDownTime;
        mPhysicalRecoveryDownTime = running.PhysicalRecoveryDownTime;
        AddPhysical(1);
    }
}

void UserModel::UpdateOnHookCumulativeTime() {
    if (IsIdleTimeCollected(mChapterID) && static_cast<float>(mOnHookCumulativeTime) < MaxIdleSeconds()) {
        ++mOnHookCumulativeTime;
    }
}

void UserModel::UpdateOffLineOnHookCumulativeTime(int64_t seconds) {
    if (!IsIdleTimeCollected(mChapterID)) return;
    // Adds first and cuts afterwards: 28000 + 5000 under a limit of 28800 gives 28800.
    mOnHookCumulativeTime = std::min(mOnHookCumulativeTime + seconds, TruncToLong(MaxIdleSeconds()));
}

void UserModel::TrainEventPointDownTime() {
    if (mTrainEventPointCount >= IntConfig("EventPointMax") || --mTrainEventPointDownTime > 0) return;
    ++mTrainEventPointCount;
    mTrainEventPointDownTime = IntConfig("EventPointCD");
}

void UserModel::TrainEventTriggerDownTime() {
    // While the list is full the countdown is frozen, so an event does not appear the moment a
    // place becomes free unless the countdown was about to end anyway.
    if (mTrainEventInfos.Size() >= MaxWaitingEvents() || --mTrainEventTriggerDownTime > 0) return;
    mTrainEventTriggerDownTime = IntConfig(EventIntervalKey());
    AddTrainEvent();
}

void UserModel::UpdateOffLineTrainEventPoints(int64_t seconds) {
    const int64_t maxPoints = IntConfig("EventPointMax");
    if (mTrainEventPointCount >= maxPoints) return;
    const auto interval = PositiveInterval("EventPointCD");
    if (!interval) return;
    if (mTrainEventPointDownTime > seconds) {
        mTrainEventPointDownTime -= seconds;
        return;
    }
    const int64_t rest = seconds - mTrainEventPointDownTime;
    // The 1 is the point that the running countdown was about to give. With 30 s left, an interval
    // of 100 and 250 s away, rest is 220: 2 + 1 = 3 points, and the next is due in 100 - 20 = 80
    // s.
    mTrainEventPointCount = std::min(mTrainEventPointCount + rest / *interval + 1, maxPoints);
    mTrainEventPointDownTime = mTrainEventPointCount < maxPoints ? *interval - rest % *interval : *interval;
}

void UserModel::UpdateOffLineTrainEventTriggers(int64_t seconds) {
    const int64_t room = MaxWaitingEvents() - mTrainEventInfos.Size();
    // Room can be negative when the configured maximum has dropped below the number of events
    // already waiting.
    if (room <= 0) return;
    const auto interval = PositiveInterval(EventIntervalKey());
    if (!interval) return;
    if (mTrainEventTriggerDownTime > seconds) {
        mTrainEventTriggerDownTime -= seconds;
        return;
    }
    const int64_t rest = seconds - mTrainEventTriggerDownTime;
    const int64_t due = rest / *interval + 1;
    // With an interval of 100 and a rest of 220, three events are due. Room for five takes them
    // all and leaves 80 s; room for two takes two and starts a full interval.
    mTrainEventTriggerDownTime = due > room ? *interval : *interval - rest % *interval;
    for (int64_t added = 0; added < std::min(due, room); ++added) AddTrainEvent();
}

void UserModel::UpdateTimeMultTrail() { UpdateOfflineTimeMultTrail(1); }

void UserModel::UpdateOfflineTimeMultTrail(int64_t seconds) {
    // The timer runs only while a trial has been counted today; the daily reset zeroes that count
    // and so stops it.
    if (mMultSpeedTrailAdCount <= 0) return;
    mMultSpeedTrailTimer += seconds;
    mDataIsChanged = true;
}

void UserModel::RefreshEquipSuitID() {
    // Compares a stamp with the clock instead of counting down, so time away needs no step for it:
    // the first played second catches up.
    if (GameFunction::DaysSince(mEquipSuitTimeSpan) < IntConfig("EquipGroupRefreshDay")) return;
    mSEquipOpenBoxTimes = 0;
    // A choice that has been earned can still be made from the next suit.
    if (mAutoEquipOpenBoxTimes < IntConfig("SAutoEquipMinCount")) mAutoEquipOpenBoxTimes = 0;
    SetEquipSuitID(StaticDataInterface::EquipGroup().GetNextEquipGroupBySuitID(mEquipSuitID));
    // The new term starts now, not where the old one ended. With a term of 7 days, 20 days away
    // move the suit on by one step only.
    SetEquipSuitTime(GameFunction::TimestampNow());
}

}  // namespace keld
