/*
 * Runs the resource cache, preloading, sprites, scene switches, object pools and audio against
 * small assets written by the tests themselves. The managers keep their state between calls within
 * a test, so the order of calls matters: a path loaded once is answered from the cache afterwards.
 * With SYNC_LOAD_RES off, answers arrive in later frames, and tests then run frames before they
 * look. Failures are checked through the logged error as well as the empty result.
 */
#include <gmock/gmock.h>

#include <span>

#include "app/resource/ObjectPool.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/util/Checksums.h"
#include "app/util/FileHelper.h"
#include "app/util/ViewHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "support/AppTest.h"
#include "support/Found.h"

namespace keld {
namespace {

constexpr const char* kGold = "Common/Shell/FlyGold.png";
constexpr const char* kArt = "Scene/StartScene/Image/LoadingArt.png";

class ResourceTest : public ScreenTest {
protected:
    // Writes the file as .xml but returns the .prefab path that loaders are asked for: "Here"
    // writes Here.xml and returns "Here.prefab". It must run before the load that needs the file.
    std::string Prefab(const std::string& name) {
        WriteAsset(name + ".xml", "<Node/>");
        return name + ".prefab";
    }
    static Future<Template> Load(const std::string& path) { return ResourceManager::LoadResourceAsync<Template>(path); }
};

TEST_F(ResourceTest, AMissIsAnsweredLaterAndAHitAtOnceEvenForAMissingAsset) {
    Settings().SYNC_LOAD_RES = false;
    const auto present = Load(Prefab("Here")), absent = Load("Gone.prefab");
    EXPECT_FALSE(present.IsReady());
    // Both requests are still open up to here; the frames let them finish, one with an asset and
    // one with an error.
    Frames(2);
    EXPECT_TRUE(present.Get());
    EXPECT_FALSE(absent.Get());
    EXPECT_TRUE(LoggedError("资源加载失败 key：Assets/Game/Gone.prefab"));
    EXPECT_TRUE(Load("Here.prefab").Get());
    // No frame runs after this request, so the empty answer comes from the remembered failure and
    // not from a new attempt.
    EXPECT_FALSE(Load("Gone.prefab").Get());
    // The path is in the cache, but as a Template, so asking for another type finds nothing.
    EXPECT_FALSE(ResourceManager::LoadResourceFromCache<GameSettings>("Here.prefab"));
}

TEST_F(ResourceTest, PathsWithOneChecksumStayApart) {
    const std::string first = Prefab("plumless"), second = Prefab("buckeroo");
    // The two words are a known CRC32 collision, and equal lengths with the same text around them
    // keep it. Without this check a changed prefix could leave the test passing while it proves
    // nothing.
    ASSERT_EQ(Crc32::GetCrc32("Assets/Game/" + first), Crc32::GetCrc32("Assets/Game/" + second));
    EXPECT_EQ(Load(first).Get().Path(), first);
    EXPECT_EQ(Load(second).Get().Path(), second);
}

TEST_F(ResourceTest, TheFolderModeReleasesWhatLiesIdle) {
    WriteAsset(
        "GameSettingsObject.xml",
        R"(<Asset ResLoadMode="Resources" AutoReleaseResEnable="true" ResCacheTime="10" NTP_CHECK_ENABLE="false"/>)");
    // The settings asset has to be written before the restart that reads it, and the services
    // started after that.
    Restart();
    StartServices();
    const std::string used = Prefab("v1.2/Used"), idle = Prefab("v1.2/Idle");
    int loaded = 0;
    ResourceManager::PreloadLoadResourceAsync<Template>({used, idle},
                                                        [&](const auto& assets) { loaded = assets.Size(); });
    // No frame has run since the call, so the callback came before it returned.
    EXPECT_EQ(loaded, 2);
    // Looks at 5, 10, 15 and 20 s. Each look renews the used asset, which never lies idle for the
    // 10 s of ResCacheTime, while the other one is left alone for all 20.
    for (int look = 0; look < 4; ++look) {
        RunFor(5);
        EXPECT_TRUE(ResourceManager::LoadResourceFromCache<Template>(used));
    }
    EXPECT_FALSE(ResourceManager::LoadResourceFromCache<Template>(idle));
    EXPECT_TRUE(LoggedError("请确保资源已加载至缓存"));
}

TEST_F(ResourceTest, ThePreloadSpreadsOverAboutThirtyFrames) {
    std::string paths;
    for (int index = 0; index < 60; ++index) paths += Prefab("P" + std::to_string(index)) + " ";
    // P1 stands under both labels but is loaded once, so 61 entries give 60 progress reports.
    WriteAsset("Labels.xml", "<Labels><many>" + paths + "</many><few>P1.prefab</few></Labels>");
    std::vector<float> progress;
    const Routine preload =
        ResourceManager::LoadResourcesByLabels({"many", "few"}, [&](float done) { progress.push_back(done); });
    // The first three are done before the call returns, without a frame.
    EXPECT_EQ(progress.size(), 3u);
    Frames(31);
    EXPECT_TRUE(preload.IsDone());
    EXPECT_EQ(progress.size(), 60u);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_TRUE(ResourceManager::LoadResourceFromCache<Template>("P59.prefab"));
}

TEST_F(ResourceTest, TheFolderModePreloadsItsOwnListUnderPathsWithoutExtension) {
    Settings().ResLoadMode = RES_LOAD_MODE::Resources;
    // Of the three entries one is missing, one is marked None and one can be preloaded. The dot in
    // the folder name checks that cutting the extension leaves the folder whole.
    WriteAsset("ResourcesSettingsObject.xml",
               fmt::format(R"(<Asset mResourcesList="v1.2/Gone.prefab=Preload {}=None {}=Preload"/>)", Prefab("Later"),
                           Prefab("v1.2/Early")));
    std::vector<float> progress;
    const Routine preload = ResourceManager::LoadResourcesByLabels({}, [&](float done) { progress.push_back(done); });
    EXPECT_TRUE(RunUntil([&] { return preload.IsDone(); }));
    // A single report of 1: the missing file is logged, and neither it nor the None entry adds a
    // step.
    EXPECT_THAT(progress, testing::ElementsAre(1));
    EXPECT_TRUE(LoggedError("预加载资源不存在:v1.2/Gone"));
    EXPECT_TRUE(ResourceManager::LoadResourceFromCache<Template>("Resources/v1.2/Early"));
}

TEST_F(ResourceTest, SpritesComeFromTheirAtlasAndALateOneDoesNotReplaceANewer) {
    Image& image = Node::Create("Cell").Add<Image>();
    // Each path fails one stage later than the last: no atlas can be read from it, the atlas
    // doesn't exist, the atlas lacks the picture.
    const std::pair<const char*, const char*> failures[] = {{"Icon/a.png", "无效图片路径"},
                                                            {"No/Atlas/a.png", "图集加载失败"},
                                                            {"Common/Shell/a.png", "图集中未加载到图片"}};
    for (const auto& [path, error] : failures) {
        ViewHelper::UpdateSprite(path, &image);
        EXPECT_TRUE(LoggedError(error));
    }
    // Switched off after the loop, whose errors are checked without running a frame.
    Settings().SYNC_LOAD_RES = false;
    // A size that neither picture would give, so the 72 x 72 at the end must come from the last
    // call, which passes true.
    image.GetRect().SetSize({5, 5});
    ViewHelper::UpdateSprite(kArt, &image);
    ViewHelper::UpdateSprite(kGold, &image, true);
    Frames(2);
    EXPECT_EQ(image.Sprite().Path(), kGold);
    EXPECT_EQ(image.GetRect().Size(), Vec2(72, 72));
}

class SceneSwitchTest : public ScreenTest {
protected:
    SceneSwitchTest() {
        WriteAsset("Scene/Next.xml", R"(<Node><Node name="New"/></Node>)");
        Node::Create("Old");
    }

    static bool IsCurtainClosed() {
        return Found(World::Find("Upper")).LocalPosition().y == -96 &&
               Found(World::Find("Lower")).LocalPosition().y == 0;
    }
    // Open also means that nothing at this point of the screen catches a touch; a curtain out of
    // sight could still block input.
    static bool IsCurtainOpen() {
        return Found(World::Find("Upper")).LocalPosition().y == 2000 && !Pointer::TopHit({480, 960});
    }

    SceneHelper& scenes = *SceneHelper::Instance();
};

TEST_F(SceneSwitchTest, TheSceneChangesBehindTheClosedCurtain) {
    std::string entered;
    // The callback runs after CurScene has changed but before the curtain moves, so the new scene
    // can be prepared unseen.
    scenes.LoadSceneAsync("Next", {{"level", 3}}, true, {kGold}, [&] {
        entered = scenes.CurScene();
        EXPECT_TRUE(IsCurtainClosed());
    });
    // Here the old scene must still stand; by 1.2 s the whole switch, reopening included, is over.
    RunFor(0.4f);
    EXPECT_TRUE(World::Find("Old"));
    RunFor(0.8f);
    EXPECT_EQ(entered, "Next");
    EXPECT_TRUE(World::Find("New") && !World::Find("Old") && IsCurtainOpen());
    EXPECT_EQ(scenes.GetParameter().Get("level").ToInt(), 3);

    // With false as the third argument the curtain stays closed after a successful load. The
    // failed load in the next test reopens it in spite of false.
    scenes.LoadSceneAsync("Next", {}, false);
    RunFor(2);
    EXPECT_TRUE(IsCurtainClosed());
}

TEST_F(SceneSwitchTest, AFailedLoadReopensTheCurtainOnTheOldScene) {
    scenes.LoadSceneAsync("Nowhere", {}, false, {}, [] { ADD_FAILURE() << "completed"; });
    RunFor(1.2f);
    EXPECT_TRUE(LoggedError("场景加载失败:"));
    EXPECT_TRUE(World::Find("Old") && IsCurtainOpen());
    EXPECT_EQ(scenes.CurScene(), "");
}

TEST_F(ResourceTest, APoolHandsBackItsOldestAndDestroysWhatDoesNotFit) {
    ObjectPoolManager& pools = *ObjectPoolManager::Instance();
    SceneObjectPool& pool = pools.Create("pool", Template::Load(Prefab("Pooled")), 3);
    // A name that is already taken returns the existing pool and logs an error about the other
    // prefab.
    EXPECT_EQ(&pools.Create("pool", Template::Load(Prefab("Other")), 9), &pool);
    EXPECT_TRUE(LoggedError("不同的预制体"));
    // These references turn false once their node is destroyed, which is how the check below tells
    // who was dropped.
    std::vector<Ref<Node>> made;
    for (int count = 0; count < 4; ++count) made.emplace_back(pools.Get("pool"));
    // The pool holds 3, so the fourth node put back, made[3], is destroyed. Lowering the capacity
    // to 2 then drops made[2], and made[0] and made[1] remain, inactive, in the order they came.
    for (const Ref<Node>& node : made) pools.Put("pool", *node);
    pools.SetPoolCapacity("pool", 2);
    // The pooled nodes have to outlive the change of scene.
    World::BeginScene("Next");
    Frames(1);
    EXPECT_FALSE(made[2] || made[3] || made[0]->IsActive());
    EXPECT_EQ(pool.Get(), made[0].Get());
    EXPECT_EQ(pool.Get(), made[1].Get());
    EXPECT_TRUE(made[1]->IsActive());
    EXPECT_EQ(pools.Get("unknown"), nullptr);
    EXPECT_TRUE(LoggedError("对象池不存在"));
}

class AudioTest : public AppTest {
protected:
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    // The music source sits on the manager's own node, while sound effects get child nodes, so
    // ChildCount in these tests counts effects alone.
    static AudioSource& Music() { return Found(Audio().Sibling<AudioSource>()); }
};

TEST_F(AudioTest, TheNewestMusicPlaysAndStandsStillWhileSwitchedOff) {
    Settings().SYNC_LOAD_RES = false;
    Audio().PlayBgMusic("Sound/Bgm01.mp3");
    Audio().PlayBgMusic("Sound/BattleBgm.mp3");
    RunFor(1);
    EXPECT_THAT(Music().mClip->File(), testing::HasSubstr("BattleBgm"));
    Audio().SetBgmEnable(false);
    // Read after switching off. The second that follows must not count, so half a second of play
    // later the time is this plus 0.5.
    const float reached = Music().PlayTime();
    RunFor(1);
    Audio().SetBgmEnable(true);
    RunFor(0.5f);
    EXPECT_NEAR(Music().PlayTime(), reached + 0.5f, 0.05f);

    Music().Stop();
    Audio().CheckBgMusic();
    RunFor(0.6f);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioTest, OverlappingSoundsGetSourcesAndIdleOnesAreReused) {
    // The first burst overlaps and makes two sources. After 3 s both are idle, so the second burst
    // takes them again and the count stays 2, not 4.
    for (int burst = 0; burst < 2; ++burst) {
        Audio().PlayDefaultClickSound();
        Audio().PlayDefaultClickSound();
        RunFor(3);
        EXPECT_EQ(Audio().GetNode().ChildCount(), 2);
    }
    Audio().StopAllSound();
    Audio().mSoundEnable = false;
    Audio().PlayDefaultClickSound();
    EXPECT_EQ(Audio().GetNode().ChildCount(), 0);
}

TEST_F(AudioTest, ABurstOfOneSoundIsCappedAndRestartsTheCopyThatStartedFirst) {
    for (int i = 0; i < AudioManager::kVoicesPerSound; ++i) Audio().PlayDefaultClickSound();
    // Lets the first copies advance, so that those restarted below can be told by a play time of
    // 0.
    RunFor(0.05f);
    Audio().PlayDefaultClickSound();
    Audio().PlayDefaultClickSound();
    ASSERT_EQ(Audio().GetNode().ChildCount(), AudioManager::kVoicesPerSound);
    std::vector<float> times;
    for (const Node* source : Audio().GetNode().Children()) {
        EXPECT_TRUE(Found(source->Get<AudioSource>()).IsPlaying());
        times.push_back(Found(source->Get<AudioSource>()).PlayTime());
    }
    EXPECT_THAT(std::span(times).first(2), testing::Each(0.f));
    EXPECT_THAT(std::span(times).subspan(2), testing::Each(testing::Gt(0.f)));

    // Once all are idle again, the next copy takes the one that has waited longest, and adds none.
    RunFor(3);
    Audio().PlayDefaultClickSound();
    EXPECT_EQ(Audio().GetNode().ChildCount(), AudioManager::kVoicesPerSound);
    // Children 0 and 1 were restarted later than the rest and so ended later, which leaves child 2
    // as the one idle longest.
    EXPECT_TRUE(Found(Audio().GetNode().Child(2)->Get<AudioSource>()).IsPlaying());
    EXPECT_FALSE(Found(Audio().GetNode().Child(0)->Get<AudioSource>()).IsPlaying());
}

TEST_F(AudioTest, ASoundNeverBorrowsTheSourceOfOneWithTheSameChecksum) {
    const std::string first = "Sound/plumless.mp3", second = "Sound/buckeroo.mp3";
    ASSERT_EQ(Crc32::GetCrc32(first), Crc32::GetCrc32(second));
    // Both files hold a real clip's bytes, so they can be played, and the differing names show
    // which one a source took.
    for (const char* name : {"Sound/plumless.wav", "Sound/buckeroo.wav"})
        WriteAsset(name, FileHelper::ReadAll(AudioClip::Load("Sound/defaultButton.mp3")->File()));
    Audio().PlaySound(first);
    // The first source must be idle by now; only then could the second sound be tempted to reuse
    // it.
    RunFor(3);
    Audio().PlaySound(second);
    ASSERT_EQ(Audio().GetNode().ChildCount(), 2);
    EXPECT_THAT(Found(Audio().GetNode().Child(1)->Get<AudioSource>()).mClip->File(), testing::HasSubstr("buckeroo"));
}

TEST_F(AudioTest, TheSwitchesAreSavedAndABadOneReadsAsOn) {
    Audio().SetBgmEnable(false);
    Audio().mSoundEnable = false;
    Audio().SetMusicVoice();
    // Written after the switches are saved, so it replaces the stored off. The sound being on
    // after the restart then comes from the fallback for an unreadable value.
    PlayerPrefsEx::SetString(AudioManager::SAVE_KEY_GAME_SOUND, "maybe");
    RestartApp();
    EXPECT_FALSE(Audio().BgmEnable());
    EXPECT_TRUE(Audio().mSoundEnable);
}

}  // namespace
}  // namespace keld
