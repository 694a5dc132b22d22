/*
 * Turns a wave script into spawn requests. A wave's Init builds the steps and copies its enemy and
 * formation lists into them, so those lists come before it, and the sink after it. Each
 * BattleUpdate advances the wave clock, starts the steps that are due and updates them all; a
 * running step draws a 1-based index by weight, looks up the id in its list, works out a position
 * and calls the sink. Formations go through a resource load, whose callback makes the requests.
 * Faults in a script are logged and replaced by 0 or empty values.
 */
#include "pullbrick/records/BattleWaveData.h"

#include "app/resource/ResourceManager.h"
#include "app/util/RandomHelper.h"
#include "app/util/Utils.h"
#include "config/Columns.h"
#include "engine/core/Logging.h"

namespace keld {

namespace {

constexpr std::string_view kRandomEnemy = "RandomEnemy";
constexpr std::string_view kAppointEnemy = "AppointEnemy";
constexpr std::string_view kFormationFolder = "Common/Battle/Prefab/WaveFormation/";

/// Where "Base" enemies appear: a column from -8 to 8, above or below the field.
constexpr int kBaseColumns = 8;
constexpr float kBaseRowY = 13.5f;
/// Where "Around" enemies appear without bounds of their own.
constexpr float kAroundHalfWidth = 4.5f;
constexpr float kAroundNearY = 6, kAroundFarY = 7;
/// A roll from 1 to 99 below this picks the upper side.
constexpr int kHalfRoll = 50;

// The source position for log messages; data with a null file gets the general wording instead.
std::string Where(const Data& data) {
    return data.place.file ? fmt::format("{}:{}", data.place.file, data.place.line) : std::string("a wave script");
}

// Tests presence only: the value found may still fail to read as a number.
bool Has(const Data& json, const char* key) { return json.IsMap() && json.Find(key); }

/// A number from a script, as its double narrowed to float; `fallback` for a missing or unreadable one.
float NumberOr(const Data& json, const char* key, float fallback) {
    const Data* value = json.IsMap() ? json.Find(key) : nullptr;
    if (!value) return fallback;
    try {
        return value->AsFloat();
    } catch (const DataError& error) {
        // The error ends here, so one bad number in a script does not stop the rest of the wave
        // from being read.
        LogError("{}", error.what());
        return fallback;
    }
}

/// The ids and weights of a list of {idKey: "1-based index", "Weight": number}.
void ReadWeighted(const Data& json, const char* listKey, const char* idKey, std::vector<std::string>& ids,
                  std::vector<int>& weights) {
    // Emptied first because SpawnFormation reads into the same lists on every draw; otherwise they
    // would grow each time.
    ids.clear();
    weights.clear();
    const Data* list = json.IsMap() ? json.Find(listKey) : nullptr;
    if (!list || !list->IsList()) {
        LogError("{}: the step has no list \"{}\"", Where(json), listKey);
        return;
    }
    for (const Data& entry : list->Items()) {
        const Data* id = entry.IsMap() ? entry.Find(idKey) : nullptr;
        if (!id) {
            LogError("{}: an entry of \"{}\" has no \"{}\"", Where(entry), listKey, idKey);
            // Skipping the whole entry keeps ids and weights parallel, as the weighted draw pairs
            // them by index.
            continue;
        }
        ids.push_back(id->AsText());
        // The fraction is cut off: a weight of 2.9 counts as 2, and a missing one as 0.
        weights.push_back(static_cast<int>(NumberOr(entry, "Weight", 0)));
    }
}

/// The entry of `list` that a drawn 1-based index names; empty, logged, when there is none.
std::string Entry(const std::vector<std::string>& list, const std::string& drawn, const char* what) {
    const std::optional<int> index = ParseExactly<int>(drawn);
    // With three entries, "2" gives the second one, while "0" and "4" are logged and give an empty
    // text, which callers take as nothing to spawn.
    if (!index || *index < 1 || *index > static_cast<int>(list.size())) {
        LogError("A wave step draws {} \"{}\", which its wave's list of {} does not have", what, drawn, list.size());
        return {};
    }
    return list[*index - 1];
}

/// Uniform between the two keys when the object has both; else the single key, else 0.
float Between(const Data& json, const char* minKey, const char* maxKey, const char* fixedKey) {
    // One bound alone is not enough: the object then falls back to the fixed key.
    if (Has(json, minKey) && Has(json, maxKey))
        return RandomHelper::RandomRange(NumberOr(json, minKey, 0), NumberOr(json, maxKey, 0));
    return NumberOr(json, fixedKey, 0);
}

}  // namespace

void BattleWaveExecuteData::Init(const Data& json) {
    // Stored before anything else, since Text and Number read from it; the type must follow before
    // InitDetailedData, which branches on it.
    mJsonData = json;
    mExecuteType = Text("ExecuteType");
    mExecuteStartTime = Number("ExecuteStartTime");
    InitDetailedData();
}

void BattleWaveExecuteData::InitDetailedData() {
    if (mExecuteType == kRandomEnemy) {
        // A countdown of 0 makes the first draw fall due on the first update after the start, not
        // one interval later.
        mCreateEnemyTimer = 0;
        mExecuteDurationTime = Number("ExecuteDurationTime");
        mEnemyCreatePosStandard = Text("EnemyCreatePosStandard");
        mEnemyCreatePosType = Text("EnemyCreatePosType");
        mEnemyCreatePosRange = Number("EnemyCreatePosRange");
        ReadWeighted(mJsonData, "EnemyList", "EnemyId", mEnemyIdList, mEnemyIdWeightList);
    } else if (mExecuteType == kAppointEnemy) {
        ReadWeighted(mJsonData, "EnemyList", "EnemyId", mEnemyIdList, mEnemyIdWeightList);
        mEnemyCreatePosX = Number("EnemyCreatePosX");
        mEnemyCreatePosY = Number("EnemyCreatePosY");
    }
}

// Adds the log for a missing key, about which NumberOr itself is silent.
float BattleWaveExecuteData::Number(const char* key) const {
    if (!Has(mJsonData, key)) LogError("{}: the wave step lacks \"{}\"", Where(mJsonData), key);
    return NumberOr(mJsonData, key, 0);
}

std::string BattleWaveExecuteData::Text(const char* key) const {
    const Data* value = mJsonData.IsMap() ? mJsonData.Find(key) : nullptr;
    if (!value) {
        LogError("{}: the wave step lacks \"{}\"", Where(mJsonData), key);
        return {};
    }
    return value->AsText();
}

void BattleWaveExecuteData::BattleUpdate(float time) {
    if (!mIsStart || mIsFinish) return;
    // Runs from the step's own start, not the wave's, so the duration is measured from there.
    mExecuteTimer += time;
    if (mExecuteType == kRandomEnemy) {
        UpdateExecuteRandomEnemy(time);
    } else if (mExecuteType == kAppointEnemy) {
        UpdateExecuteAppointEnemy(time);
    }
}

int BattleWaveExecuteData::GetAllEnemyNum() const {
    if (mExecuteType == kRandomEnemy) {
        // Keeps the division below from dividing by zero or giving a negative count.
        if (mCreateEnemyInterval <= 0) return 0;
        // The extra one is the draw at the start: a duration of 10 with an interval of 3 gives
        // floor(3.33) + 1 = 4, for the draws at about 0, 3, 6 and 9.
        return static_cast<int>(std::floor(mExecuteDurationTime / mCreateEnemyInterval)) + 1;
    }
    return mExecuteType == kAppointEnemy ? 1 : 0;
}

// The weighted draw yields an index as text, not an enemy id; Entry turns it into the id from the
// wave's list.
std::string BattleWaveExecuteData::DrawEnemy() const {
    const std::string drawn = RandomHelper::RandomItemByWeights(mEnemyIdList, mEnemyIdWeightList);
    return Entry(mBattleEnemyList, drawn, "enemy");
}

Vec2 BattleWaveExecuteData::RandomPosition() const {
    const auto upperHalf = [] { return RandomHelper::RandomRange(1, 100) < kHalfRoll; };
    // A square around the origin: a range of 3 gives x and y between -3 and 3, each rolled
    // separately.
    if (mEnemyCreatePosType == "Random") {
        return {RandomHelper::RandomRange(-mEnemyCreatePosRange, mEnemyCreatePosRange),
                RandomHelper::RandomRange(-mEnemyCreatePosRange, mEnemyCreatePosRange)};
    }
    if (mEnemyCreatePosType == "Appoint") return {mEnemyCreatePosX, mEnemyCreatePosY};
    if (mEnemyCreatePosType == "Base") {
        const float x = static_cast<float>(RandomHelper::RandomRange(-kBaseColumns, kBaseColumns));
        return {x, upperHalf() ? kBaseRowY : -kBaseRowY};
    }
    if (mEnemyCreatePosType == "Around") {
        const float x = RandomHelper::RandomRange(-kAroundHalfWidth, kAroundHalfWidth);
        // Bounds from the script replace the two default bands, but only when both are there.
        if (Has(mJsonData, "EnemyCreateMinPosY") && Has(mJsonData, "EnemyCreateMaxPosY")) {
            LogDebug("JsonData111 === {}", WriteJson(mJsonData));
            return {x, RandomHelper::RandomRange(NumberOr(mJsonData, "EnemyCreateMinPosY", 0),
                                                 NumberOr(mJsonData, "EnemyCreateMaxPosY", 0))};
        }
        return {x, upperHalf() ? RandomHelper::RandomRange(-kAroundFarY, -kAroundNearY)
                               : RandomHelper::RandomRange(kAroundNearY, kAroundFarY)};
    }
    // Types not handled above end at the origin.
    return {};
}

void BattleWaveExecuteData::UpdateExecuteRandomEnemy(float time) {
    // Tested before the draw, so an update that reaches the end of the duration spawns nothing
    // more.
    if (mExecuteTimer >= mExecuteDurationTime) return FinishExecute();
    // With an interval of 2 and updates of 0.75, the countdown goes from 0 to -0.75, draws and is
    // set to 1.25; then 0.5, then -0.25, which draws again and leaves 1.75. There is at most one
    // draw per update.
    mCreateEnemyTimer -= time;
    if (mCreateEnemyTimer > 0) return;
    // The overshoot of this countdown is taken off the next one.
    mCreateEnemyTimer += mCreateEnemyInterval;

    // "Player", "World" and "Birth" all measure from the origin.
    if (const std::string enemyId = DrawEnemy(); !enemyId.empty()) {
        // A formation rolls its own origin and spawns at several points, so it bypasses
        // RandomPosition. A failed draw skips both branches and is not retried before the next
        // countdown ends.
        if (mEnemyCreatePosType == "Formation") {
            SpawnFormation(enemyId);
        } else {
            Spawn(enemyId, RandomPosition());
        }
    }
    // Ends early when no further interval fits: at 9 of 10 seconds with an interval of 3, only 1
    // second is left.
    if (mCreateEnemyInterval > mExecuteDurationTime - mExecuteTimer) FinishExecute();
}

void BattleWaveExecuteData::SpawnFormation(const std::string& enemyId) {
    // Read at the draw rather than in InitDetailedData, so that steps with other position types
    // need no "FormationList" and log nothing about it.
    ReadWeighted(mJsonData, "FormationList", "FormationId", mFormationIdList, mFormationIdWeightList);
    const std::string drawn = RandomHelper::RandomItemByWeights(mFormationIdList, mFormationIdWeightList);
    const std::string name = Entry(mBattleFormationList, drawn, "formation");
    if (name.empty()) return;
    // Rolled once, before the load, so that all points of the formation shift together and keep
    // their shape.
    const Vec2 origin{Between(mJsonData, "EnemyCreateMinPosX", "EnemyCreateMaxPosX", "EnemyCreatePosX"),
                      Between(mJsonData, "EnemyCreateMinPosY", "EnemyCreateMaxPosY", "EnemyCreatePosY")};
    if (!ResourceManager::Instance()) {
        LogError("The formation \"{}\" cannot be loaded without the resource manager", name);
        return;
    }
    // The load may answer after this step is gone: it takes copies, never the step.
    ResourceManager::LoadResourceAsync<Template>(
        fmt::format("{}{}.prefab", kFormationFolder, name),
        [sink = mSpawnSink, enemyId, origin, name](const Template& formation) {
            // A template that did not load gives no enemies.
            if (!formation) return;
            // The copy serves only to read where its children lie; none of its nodes becomes an
            // enemy.
            Node* points = formation.Instantiate();
            if (!points) return;
            for (const Node* point : points->Children()) {
                // The child's own position is added to the shared origin: origin (3, 6) and a
                // point at (1, -2) give (4, 4). The same enemy id is used at every point.
                const Vec2 place = origin + point->LocalPosition().XY();
                if (sink) sink({{"ChapterValueScale", 1.0f}, {"EnemyId", enemyId}, {"Position", Vec3(place, 0)}});
            }
            // Comes after the loop, which still reads the children; without it each formation draw
            // would leave its copy behind.
            points->Destroy();
        });
}

// Runs on the first update after the start and needs no elapsed time.
void BattleWaveExecuteData::UpdateExecuteAppointEnemy(float) {
    // Draws here instead of through DrawEnemy because the log below also prints the raw index.
    const std::string drawn = RandomHelper::RandomItemByWeights(mEnemyIdList, mEnemyIdWeightList);
    const std::string enemyId = Entry(mBattleEnemyList, drawn, "enemy");
    LogDebug("UpdateExecuteAppointEnemy enemyId111 === {}", drawn);
    LogDebug("UpdateExecuteAppointEnemy enemyId222 === {}", enemyId);
    LogDebug("UpdateExecuteAppointEnemy mEnemyCreatePosX === {}", mEnemyCreatePosX);
    LogDebug("UpdateExecuteAppointEnemy mEnemyCreatePosY === {}", mEnemyCreatePosY);
    if (!enemyId.empty()) Spawn(enemyId, {mEnemyCreatePosX, mEnemyCreatePosY});
    // Finishes even when the draw gave no enemy; otherwise the step would draw again on every
    // update and IsAllExecuteFinish would stay false.
    FinishExecute();
}

void BattleWaveExecuteData::Spawn(const std::string& enemyId, Vec2 position) const {
    // Calling an empty std::function throws, hence the test.
    if (mSpawnSink) mSpawnSink({{"ChapterValueScale", 1.0f}, {"EnemyId", enemyId}, {"Position", Vec3(position, 0)}});
}

// The order matters: scripts refer to enemies by their place in this text, so in "a;b;c" index 2
// means "b". Inserting an id in the middle shifts the later ones.
void BattleWaveData::SetEnemyString(const std::string& text) { mBattleEnemyList = Utils::ParseStrings(text, ';'); }

void BattleWaveData::SetFormationString(const std::string& text) {
    mBattleFormationList = Utils::ParseStrings(text, ';');
}

void BattleWaveData::Init(int wId, const Data& json) {
    mWaveData = json;
    mWaveId = wId;
    if (!Has(json, "MaxDurationTime")) LogError("{}: the wave lacks \"MaxDurationTime\"", Where(json));
    mMaxDurationTime = NumberOr(json, "MaxDurationTime", 0);
    // Optional: without the key nothing is logged and the type stays as it was.
    if (const Data* type = Has(json, "WaveTypeId") ? json.Find("WaveTypeId") : nullptr) mWaveType = type->AsText();

    // Keeps a second Init from adding its steps to the earlier ones; the sinks held by those steps
    // go with them.
    mBattleWaveExecuteDataList.clear();
    const Data* steps = Has(json, "ExecuteList") ? json.Find("ExecuteList") : nullptr;
    // A list written as a text of its own is read as one.
    Data parsed;
    if (steps && steps->IsText()) {
        try {
            parsed = ParseJson(steps->Text(), Where(*steps));
            // The pointer now refers to `parsed`, which is declared outside this block so that it
            // lives through the loop below.
            steps = &parsed;
        } catch (const DataError& error) {
            LogError("{}", error.what());
            // Leads into the test below, which logs the absent list and leaves the wave without
            // steps.
            steps = nullptr;
        }
    }
    if (!steps || !steps->IsList()) {
        LogError("{}: the wave has no list \"ExecuteList\"", Where(json));
        return;
    }
    for (const Data& item : steps->Items()) {
        BattleWaveExecuteData& step = mBattleWaveExecuteDataList.emplace_back();
        step.Init(item);
        // Each step gets its own copy, so changing the wave's lists afterwards does not reach it.
        step.SetBattleEnemyList(mBattleEnemyList);
        step.SetBattleFormationList(mBattleFormationList);
    }
}

void BattleWaveData::SetSpawnSink(SpawnSink sink) {
    // Reaches only the steps that exist now, so it has to be called again after each Init.
    for (BattleWaveExecuteData& step : mBattleWaveExecuteDataList) step.SetSpawnSink(sink);
}

void BattleWaveData::BattleUpdate(float time) {
    if (!mIsStart || mIsFinish) return;
    mWaveTimer += time;
    for (BattleWaveExecuteData& step : mBattleWaveExecuteDataList) {
        // Repeats for steps already running, which is harmless because it only sets a flag. With a
        // start time of 2 and updates of 0.5, the step starts on the fourth update and is also
        // updated in that same call.
        if (step.ExecuteStartTime() <= mWaveTimer) step.StartExecute();
    }
    // Waiting and finished steps return at once from their own BattleUpdate.
    for (BattleWaveExecuteData& step : mBattleWaveExecuteDataList) step.BattleUpdate(time);
}

int BattleWaveData::GetAllEnemyNum() const {
    int count = 0;
    for (const BattleWaveExecuteData& step : mBattleWaveExecuteDataList) count += step.GetAllEnemyNum();
    return count;
}

bool BattleWaveData::IsAllExecuteFinish() const {
    // True for a wave without steps. It only reports: BattleUpdate does not mark the wave
    // finished, so its owner has to.
    return std::ranges::all_of(mBattleWaveExecuteDataList, [](const auto& step) { return step.IsFinish(); });
}

}  // namespace keld
