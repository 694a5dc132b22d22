/*
 * Plays a short scripted wave on a clock that the tests move by hand, and checks which spawns it
 * asks for. The fixture fills the wave from a script and gives it a sink that notes the requests
 * in `spawned`; `Enemies` and `Place` read them back. A wave asks for nothing until `WaveStart`;
 * after that, `BattleUpdate` starts the steps that are due and lets them draw. Some tests set a
 * step's interval before the start, to get a known number of draws.
 */
#include "engine/assets/AssetFiles.h"
#include "pullbrick/records/BattleWaveData.h"
#include "support/AppTest.h"

namespace keld {
namespace {

/// The test wave: a stream of "E2" from 1 s to 4 s, "E1" once at (3, -4) at once, a "TestVee" formation of "E3" at
/// 2 s, and a step of an unknown type.
class BattleWaveDataTest : public AppTest {
public:
    BattleWaveDataTest() {
        wave.SetEnemyString("E1;E2;E3");
        wave.SetFormationString("TestVee");
        wave.Init(4, Script());
        wave.SetSpawnSink([this](const SpawnRequest& request) { spawned.push_back(request); });
    }

    // The file name goes to the parser too, so that an error can name the script it came from.
    static Data Script(const std::string& file = "Battle/Waves/TestWave.json") {
        return ParseJson(*AssetFiles::ReadText(file), file);
    }

    std::vector<std::string> Enemies() const {
        std::vector<std::string> ids;
        for (const SpawnRequest& request : spawned) ids.push_back(request.Get("EnemyId").ToString());
        return ids;
    }
    // `at` throws when the wave asked for fewer spawns than the test expects, instead of reading
    // past the end.
    Vec2 Place(size_t index) const { return spawned.at(index).Get("Position").ToVec2(); }

    BattleWaveData wave;
    std::vector<SpawnRequest> spawned;
};

TEST_F(BattleWaveDataTest, AScriptGivesItsStepsInOrderWithTheWavesLists) {
    EXPECT_EQ(wave.WaveId(), 4);
    EXPECT_EQ(wave.WaveType(), "Test");
    EXPECT_EQ(wave.MaxDurationTime(), 6);
    ASSERT_EQ(wave.mBattleWaveExecuteDataList.size(), 4u);
    const BattleWaveExecuteData& stream = wave.mBattleWaveExecuteDataList[0];
    EXPECT_EQ(stream.ExecuteType(), "RandomEnemy");
    EXPECT_EQ(stream.mExecuteDurationTime, 3);
    // A script names an enemy by its place in the wave's list, counted from 1: "2" draws "E2".
    EXPECT_EQ(stream.mEnemyIdList, std::vector<std::string>{"2"});
    EXPECT_EQ(stream.mEnemyIdWeightList, std::vector<int>{100});
    EXPECT_EQ(stream.mBattleEnemyList, (std::vector<std::string>{"E1", "E2", "E3"}));
    EXPECT_EQ(wave.mBattleWaveExecuteDataList[2].mBattleFormationList, std::vector<std::string>{"TestVee"});
    EXPECT_EQ(wave.mBattleWaveExecuteDataList[1].mEnemyCreatePosX, 3);

    BattleWaveData bare;
    bare.SetFormationString("");
    EXPECT_TRUE(bare.mBattleFormationList.empty());
}

/// A stream without an interval would draw on every frame for ever: it counts no enemies rather than dividing by 0.
TEST_F(BattleWaveDataTest, EnemiesAreCountedOnlyForAStreamWithAnInterval) {
    EXPECT_EQ(wave.GetAllEnemyNum(), 1);
    wave.mBattleWaveExecuteDataList[0].mCreateEnemyInterval = 1;
    wave.mBattleWaveExecuteDataList[2].mCreateEnemyInterval = 0.25f;
    // The stream lasts 3 s, so an interval of 1 s counts 3 / 1 draws plus the one at its start,
    // which makes 4.
    EXPECT_EQ(wave.GetAllEnemyNum(), 4 + 1 + 3);
    wave.mBattleWaveExecuteDataList[0].mCreateEnemyInterval = -1;
    EXPECT_EQ(wave.GetAllEnemyNum(), 1 + 3);
}

TEST_F(BattleWaveDataTest, StepsStartWithTheWaveClockAndAStreamDrawsAtOnceAndThenByItsInterval) {
    wave.mBattleWaveExecuteDataList[0].mCreateEnemyInterval = 1;
    wave.BattleUpdate(0.5f);
    EXPECT_TRUE(spawned.empty()) << "the wave has not started";

    wave.WaveStart();
    // The clock now reads 0.5 s. Had the update before the start counted, it would read 1 s, the
    // time at which the stream is due.
    wave.BattleUpdate(0.5f);
    EXPECT_EQ(Enemies(), std::vector<std::string>{"E1"});
    EXPECT_EQ(Place(0), Vec2(3, -4));
    EXPECT_TRUE(wave.mBattleWaveExecuteDataList[1].IsFinish());

    wave.BattleUpdate(0.75f);
    const BattleWaveExecuteData& stream = wave.mBattleWaveExecuteDataList[0];
    EXPECT_TRUE(stream.IsStart());
    EXPECT_EQ(stream.mExecuteTimer, 0.75f) << "the step gets the update that starts it in full";
    ASSERT_EQ(Enemies(), (std::vector<std::string>{"E1", "E2"}));
    EXPECT_LE(std::abs(Place(1).x), 2);
    EXPECT_LE(std::abs(Place(1).y), 2);
    EXPECT_EQ(spawned[1].Get("ChapterValueScale").ToFloat(), 1.0f);
    // The first draw was due at step time 0 and the update went 0.75 s past it, so 1 - 0.75 is
    // left and the next draw falls at step time 1. These times are sums of powers of two, which
    // floats hold exactly.
    EXPECT_EQ(stream.mCreateEnemyTimer, 0.25f) << "the overshoot comes off the next countdown";

    // Half of the 0.25 s that is left draws nothing; the other half brings the countdown to
    // exactly 0, which is enough to draw.
    wave.BattleUpdate(0.125f);
    EXPECT_EQ(spawned.size(), 2u);
    wave.BattleUpdate(0.125f);
    EXPECT_EQ(spawned.size(), 3u);
    EXPECT_FALSE(wave.IsReachMaxDurationTime());

    // Ten more seconds take the clock from 1.5 s to 11.5 s, past the stream's end at 4 s and the
    // wave's 6 s.
    for (int i = 0; i < 40; ++i) wave.BattleUpdate(0.25f);
    EXPECT_TRUE(stream.IsFinish());
    // At 0.75, 1 and 2 s; at 3 s the step has run its time and draws no more.
    EXPECT_EQ(std::ranges::count(Enemies(), "E2"), 3);
    EXPECT_FALSE(wave.IsAllExecuteFinish()) << "a step of an unknown type never finishes";
    EXPECT_TRUE(wave.IsReachMaxDurationTime());
}

TEST_F(BattleWaveDataTest, AFormationAsksForOneEnemyAtEachOfItsPlaces) {
    wave.mBattleWaveExecuteDataList[2].mCreateEnemyInterval = 1;
    wave.WaveStart();
    // This stops short of the formation's start at 2 s; the next update takes the clock to 2.1 s
    // and starts it.
    wave.BattleUpdate(1.9f);
    wave.BattleUpdate(0.2f);
    Frames(2);
    const std::vector<std::string> enemies = Enemies();
    ASSERT_EQ(std::ranges::count(enemies, "E3"), 3);
    std::vector<Vec2> places;
    // Requests of the other steps are in `spawned` too. `Enemies()` keeps its order, so one index
    // finds both the id and the place.
    for (size_t i = 0; i < spawned.size(); ++i) {
        if (enemies[i] == "E3") places.push_back(Place(i));
    }
    EXPECT_EQ(places, (std::vector<Vec2>{{0, 6}, {1, 5}, {2, 6}}));
    EXPECT_TRUE(wave.mBattleWaveExecuteDataList[2].IsFinish()) << "the interval is longer than the time left";
}

TEST_F(BattleWaveDataTest, DrawsOfEntriesTheWaveLacksAndMissingKeysAreLoggedAndSkipped) {
    // With three enemies counted from 1, "0" and "4" are the nearest draws that miss the list on
    // either side.
    WriteAsset("Battle/Waves/Faulty.json", R"({"ExecuteList": [
        {"ExecuteType": "AppointEnemy", "ExecuteStartTime": 0, "EnemyList": [{"EnemyId": "0", "Weight": 1}],
         "EnemyCreatePosX": 0, "EnemyCreatePosY": 0},
        {"ExecuteType": "AppointEnemy", "ExecuteStartTime": 0, "EnemyList": [{"EnemyId": "4", "Weight": 1}],
         "EnemyCreatePosX": 0, "EnemyCreatePosY": 0},
        {"ExecuteType": "AppointEnemy", "ExecuteStartTime": 0, "EnemyList": [{"Weight": 1}]}]})");
    BattleWaveData faulty;
    faulty.SetEnemyString("E1;E2;E3");
    faulty.Init(1, Script("Battle/Waves/Faulty.json"));
    const std::string readErrors = TakeErrors();
    EXPECT_NE(readErrors.find("lacks \"MaxDurationTime\""), std::string::npos) << readErrors;
    EXPECT_NE(readErrors.find("has no \"EnemyId\""), std::string::npos) << readErrors;
    EXPECT_NE(readErrors.find("Faulty.json:"), std::string::npos) << "errors name the script";
    faulty.SetSpawnSink([this](const SpawnRequest& request) { spawned.push_back(request); });
    faulty.WaveStart();
    faulty.BattleUpdate(0.1f);
    EXPECT_TRUE(spawned.empty());
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("draws enemy \"0\""), std::string::npos) << errors;
    EXPECT_NE(errors.find("draws enemy \"4\""), std::string::npos) << errors;
    EXPECT_TRUE(faulty.IsAllExecuteFinish());

    BattleWaveData stepless;
    stepless.Init(1, ParseJson(R"({"MaxDurationTime": 0})"));
    EXPECT_TRUE(LoggedError("no list \"ExecuteList\""));
    EXPECT_TRUE(stepless.IsAllExecuteFinish());
    EXPECT_EQ(stepless.GetAllEnemyNum(), 0);
}

}  // namespace
}  // namespace keld
