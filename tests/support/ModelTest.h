#pragma once

#include "app/core/Constant.h"
#include "app/remote/RemoteConfigLoader.h"
#include "config/StaticDataInterface.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"
#include "model/runtime/StartModel.h"
#include "support/TablesTest.h"

namespace keld {

/// A new player on the shipped tables, on top of one of the app's fixtures. A test may replace tables.
template <class Services>
class WithModel : public Services {
public:
    static constexpr int64_t kHour = 3600;
    static constexpr int64_t kDay = 24 * kHour;

    WithModel() { StartOnTables(); }

    static UserModel& User() { return UserModel::Instance(); }
    static RunningManager& Running() { return *RunningManager::Instance(); }
    static int64_t Held(const std::string& propID) { return User().PropCount(propID); }
    /// The whole record as it would be saved.
    static std::string RecordText() { return WriteJson(ToData<DataModel>(User())); }
    /// Stops the record's countdowns, which run second by second, so that only what the player does changes it.
    static void StopTheRecordsClock() { Running().RemoveAllScheduler(); }
    /// Where two records part, for a message; empty when they are the same.
    static std::string FirstDifference(const std::string& was, const std::string& is) {
        const auto [at, other] = std::ranges::mismatch(was, is);
        if (at == was.end() && other == is.end()) return "";
        const size_t from = static_cast<size_t>(std::max<ptrdiff_t>(0, at - was.begin() - 40));
        return "was ..." + was.substr(from, 100) + "\nis  ..." + is.substr(from, 100);
    }

    /// Replaces a table, named like its file, until the test ends, across restarts. Columns that are not named stay
    /// empty: `SetTable("Prop", "Id|Type", {"Gold|1", "Key|1"})`.
    void SetTable(const std::string& name, std::string_view columns, const std::vector<std::string>& rows) {
        Draft(name).RemoveRows();
        AddRows(name, columns, rows);
    }

    /// The same, but keeps the rows that are there.
    void AddRows(const std::string& name, std::string_view columns, const std::vector<std::string>& rows) {
        Draft(name).AddRows(columns, rows);
        Draft(name).Load();
    }

    /// Sets tuning values: `SetConfig({{"MaxPhysical", "30"}})`.
    void SetConfig(std::initializer_list<std::pair<std::string, std::string>> values) {
        for (const auto& [key, value] : values) {
            Draft("Config").RemoveRow(key);
            AddRows("Config", "Key|Value", {key + "|" + value});
        }
        Running().InitStaticData();
    }

    /// The tuning of what runs with the clock: a stamina point every 300 s up to 30, an event point every 60 s up to 5,
    /// a car event every 100 s, and the camp gathering for `campHours` at most.
    void SetClockTuning(int campHours) {
        SetConfig({{"MaxPhysical", "30"},
                   {"RecovePhysicalTime", "300"},
                   {"TimeGoldMaxTime", std::to_string(campHours)},
                   {"EventPointMax", "5"},
                   {"EventPointCD", "60"},
                   {"EventTriggerCD", "100"}});
    }

    /// The remote switches of what runs with the clock: up to three car events waiting, ten of their ads a day, and the
    /// battle pass. Remote records are back at their defaults after a restart, so this goes before the record loads.
    static void OpenClockFeatures() {
        RemoteConfigLoader& remote = *RemoteConfigLoader::Instance();
        remote.mRemoteConfigCarEvent.EventCumulativeMaxNumber = 3;
        remote.mRemoteConfigCarEvent.EventDailyWatchAdsMaxTimes = 10;
        remote.mRemoteConfigBattlePass.FunctionSwitch = true;
    }

    /// Opens a feature from chapter `lastClosedChapter` + 1 on, as far as the Unlock table decides that.
    void SetUnlock(const std::string& feature, int lastClosedChapter) {
        Draft("Unlock").RemoveRow(feature);
        AddRows("Unlock", "Key|Type|Parameter", {fmt::format("{}|1|{}", feature, lastClosedChapter)});
    }

protected:
    void StartOnTables() {
        StaticDataInterface::Init();
        for (const auto& [name, table] : mReplacedTables) table.Load();
        StartModel();
    }

private:
    TableDraft& Draft(const std::string& name) { return mReplacedTables.try_emplace(name, name).first->second; }

    std::map<std::string, TableDraft> mReplacedTables;
};

/// For the record, its rules and its operations: no screen.
class ModelTest : public WithModel<AppTest> {
public:
    /// Stops the game without saving and starts it again `secondsAway` of real time later. Settings and remote
    /// records are back at their defaults by then; `prepare` may set them before the record loads.
    void RestartGame(int64_t secondsAway = 0, const std::function<void()>& prepare = {}) {
        LetTimePass(static_cast<double>(secondsAway));
        RestartApp();
        if (prepare) prepare();
        StartOnTables();
    }

    /// Saves as the save timer does, whether or not the tutorial has been played.
    static void Save() {
        User().AddFinishedGuideGroupID(StaticDataInterface::Guide().GetStartGuideGroupID());
        MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    }

    /// Lets the game run, in frames that add up to whole seconds exactly.
    static void Play(int seconds) {
        for (int i = 0; i < seconds * 16; ++i) World::Tick(1.0f / 16);
    }
};

/// For screens that show the record: real dialogs and overlays.
using ModelScreenTest = WithModel<ScreenTest>;

}  // namespace keld
