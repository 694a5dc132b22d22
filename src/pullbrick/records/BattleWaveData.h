#pragma once

// A wave of enemies written as a script: how long it may last, and timed steps that each draw enemies by weight and
// work out where they appear. The levels take their enemies from the enemy-group table instead, so no flow of the
// game plays a script yet; an owner that does hands each wave a sink for its spawn requests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Value.h"

namespace keld {

/// What a step asks for, once per enemy: {"ChapterValueScale": 1.0, "EnemyId": text, "Position": (x, y, 0)}.
using SpawnRequest = Bag;
/// Who receives the spawn requests; none is a valid choice, and then the requests go nowhere.
using SpawnSink = std::function<void(const SpawnRequest&)>;

/// One enemy entry of a wave.
struct EnmeyData {
    EnmeyData(std::string enemyID, int enemyLv, int groupIndex, int allCount)
        : enemyID(std::move(enemyID)), enemyLv(enemyLv), groupIndex(groupIndex), allCount(allCount) {}

    std::string enemyID;
    int enemyLv = 0;
    int groupIndex = 0;
    int allCount = 0;
};

/// One timed step of a wave: "RandomEnemy" draws for a while, "AppointEnemy" draws once at a fixed point; any other
/// type does nothing.
class BattleWaveExecuteData {
public:
    /// Reads the step's object. A key that the type needs and the step lacks is logged and read as 0 or empty.
    void Init(const Data& json);
    void InitDetailedData();
    void SetBattleEnemyList(const std::vector<std::string>& list) { mBattleEnemyList = list; }
    void SetBattleFormationList(const std::vector<std::string>& list) { mBattleFormationList = list; }
    void SetSpawnSink(SpawnSink sink) { mSpawnSink = std::move(sink); }

    void BattleUpdate(float time);
    bool IsNeedExecute(float curTime) const { return curTime >= mExecuteStartTime && !mIsStart; }
    void StartExecute() { mIsStart = true; }
    void FinishExecute() { mIsFinish = true; }
    /// How many enemies the step makes; 0 for a stream whose interval is not above 0, which would never end.
    int GetAllEnemyNum() const;
    void UpdateExecuteRandomEnemy(float time);
    void UpdateExecuteAppointEnemy(float time);

    float ExecuteStartTime() const { return mExecuteStartTime; }
    void SetExecuteStartTime(float time) { mExecuteStartTime = time; }
    bool IsFinish() const { return mIsFinish; }
    void SetIsFinish(bool finished) { mIsFinish = finished; }
    bool IsStart() const { return mIsStart; }
    void SetIsStart(bool started) { mIsStart = started; }
    const Data& JsonData() const { return mJsonData; }
    void SetJsonData(Data json) { mJsonData = std::move(json); }
    const std::string& ExecuteType() const { return mExecuteType; }
    void SetExecuteType(std::string type) { mExecuteType = std::move(type); }

    Data mJsonData;
    std::string mExecuteType;
    float mExecuteTimer = 0;
    bool mIsStart = false;
    bool mIsFinish = false;
    float mExecuteStartTime = 0;
    /// Seconds between two draws. No script sets it: the owner does.
    float mCreateEnemyInterval = 0;
    float mCreateEnemyTimer = 0;
    float mExecuteDurationTime = 0;
    std::string mEnemyCreatePosStandard;
    std::string mEnemyCreatePosType;
    float mEnemyCreatePosRange = 0;
    std::vector<std::string> mEnemyIdList;
    std::vector<int> mEnemyIdWeightList;
    std::vector<std::string> mFormationIdList;
    std::vector<int> mFormationIdWeightList;
    float mEnemyCreatePosX = 0;
    float mEnemyCreatePosY = 0;
    std::vector<std::string> mBattleEnemyList;
    std::vector<std::string> mBattleFormationList;

private:
    /// The enemy of a weighted draw; empty, with the fault logged, when the drawn entry is not in the wave's list.
    std::string DrawEnemy() const;
    Vec2 RandomPosition() const;
    /// Loads the drawn formation and asks for one enemy at each of its points.
    void SpawnFormation(const std::string& enemyId);
    void Spawn(const std::string& enemyId, Vec2 position) const;
    /// The number at `key`; 0, with the fault logged, when it is missing.
    float Number(const char* key) const;
    std::string Text(const char* key) const;

    SpawnSink mSpawnSink;
};

/// One wave: its steps, the enemies and formations that they draw from, and its clock.
class BattleWaveData {
public:
    /// Enemy ids separated by ";". Set before `Init`.
    void SetEnemyString(const std::string& text);
    /// Formation names separated by ";"; an empty text gives none. Set before `Init`.
    void SetFormationString(const std::string& text);
    /// Reads the wave's object and makes its steps, in order. Where the spawn requests go: `SetSpawnSink`.
    void Init(int wId, const Data& json);
    void SetSpawnSink(SpawnSink sink);

    void BattleUpdate(float time);
    void WaveStart() { mIsStart = true; }
    void WaveFinish() { mIsFinish = true; }
    int GetAllEnemyNum() const;
    bool IsReachMaxDurationTime() const { return mMaxDurationTime != 0 && mWaveTimer >= mMaxDurationTime; }
    bool IsAllExecuteFinish() const;

    int ChapterId() const { return mChapterId; }
    void SetChapterId(int id) { mChapterId = id; }
    float WaveTimer() const { return mWaveTimer; }
    void SetWaveTimer(float time) { mWaveTimer = time; }
    float MaxDurationTime() const { return mMaxDurationTime; }
    void SetMaxDurationTime(float time) { mMaxDurationTime = time; }
    int WaveId() const { return mWaveId; }
    void SetWaveId(int id) { mWaveId = id; }
    int SecondWaveId() const { return mSecondWaveId; }
    void SetSecondWaveId(int id) { mSecondWaveId = id; }
    bool IsFinish() const { return mIsFinish; }
    void SetIsFinish(bool finished) { mIsFinish = finished; }
    bool IsStart() const { return mIsStart; }
    void SetIsStart(bool started) { mIsStart = started; }
    const Data& WaveData() const { return mWaveData; }
    void SetWaveData(Data json) { mWaveData = std::move(json); }
    const std::string& WaveType() const { return mWaveType; }
    void SetWaveType(std::string type) { mWaveType = std::move(type); }

    int mWaveId = 1;
    std::string mWaveType;
    float mWaveTimer = 0;
    /// 0: no limit.
    float mMaxDurationTime = 0;
    std::vector<BattleWaveExecuteData> mBattleWaveExecuteDataList;
    Data mWaveData;
    bool mIsStart = false;
    bool mIsFinish = false;
    int mChapterId = 0;
    int mSecondWaveId = 1;
    std::vector<std::string> mBattleEnemyList;
    std::vector<std::string> mBattleFormationList;
};

}  // namespace keld
