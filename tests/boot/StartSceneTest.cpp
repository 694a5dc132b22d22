/*
 * Starts the game from its start scene and checks where play begins, what the player is told of
 * files that could not be read, and which starts are refused. Most tests launch, quit, spoil files
 * in the data folder and launch again, so the folder carries the state from one start to the next.
 * Quitting comes before a file is touched, or a write still on its way could replace the spoiled
 * one. A message counts as told only when its box is closed with ok, which is why the tests count
 * starts as well as messages.
 */
#include "boot/StartScene.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/core/ConstantKeys.h"
#include "app/dialog/PopComponent.h"
#include "app/resource/SceneHelper.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/text/Translation.h"
#include "app/widgets/LoadingComponent.h"
#include "engine/core/Text.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FolderLock.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"
#include "publisher/core/PreferenceStore.h"
#include "publisher/yolt/signals/YoltSignalsConstants.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

/// Start-up on its own: the scenes that follow it are empty.
class StartSceneTest : public EngineTest {
protected:
    StartSceneTest() {
        for (const char* scene : {"MainScene", "BattleScene", "TestScene", "TestDemo"})
            WriteAsset(fmt::format("Scene/{}.xml", scene), "<Node/>");
    }

    /// Starts the game, lets `prepare` change the record once it is loaded, and answers the scene that play begins in.
    std::string Launch(const std::function<void(UserModel&)>& prepare,
                       const std::string& scene = Constant::StartScene) {
        Restart();
        StartScene::Initialize(scene);
        // The running manager is the sign that the record is loaded. The loading screen is still
        // up then, so `prepare` changes the record before play begins.
        EXPECT_TRUE(RunUntil([] { return RunningManager::Instance() != nullptr; }));
        EXPECT_TRUE(LoadingComponent::Instance()->IsShown());
        prepare(UserModel::Instance());
        EXPECT_TRUE(RunUntil([] { return !LoadingComponent::Instance()->IsShown(); }));
        Frames(2);
        // The app and the world each keep a name for the scene; they must agree once loading is
        // over.
        EXPECT_EQ(SceneHelper::Instance()->CurScene(), World::SceneName());
        return World::SceneName();
    }

    /// The message of the box that is open, or nothing.
    static std::string Told() {
        const PopComponent& box = *PopComponent::Instance();
        return box.IsOpen() ? box.GetNode().FindDeep("Message")->Get<Label>()->Text() : "";
    }

    // The record is not saved before the first tutorial group is finished, so a test that expects
    // its changes at the next start calls this before it quits.
    static void FinishTutorial(UserModel& user) { user.AddFinishedGuideGroupID(Constant::FirstGUID_ID); }

    /// Quits as the main loop does: what the quitting handed to the disk is on it before anything else touches it.
    static void Quit() {
        World::Quit();
        DiskWriter::End();
    }
};

TEST_F(StartSceneTest, TheFirstSceneDependsOnTheRecord) {
    EXPECT_EQ(Launch([](UserModel& user) { user.mBattleSaveInfo.emplace(); }), "MainScene");
    EXPECT_EQ(Launch([](UserModel&) {}, "TestScene"), "TestScene");
    // A start from BattleScene does not stay there, while TestScene above is kept as asked.
    EXPECT_EQ(Launch(FinishTutorial, "BattleScene"), "MainScene");

    // Launch is not used here, as TestDemo must be the scene as soon as Initialize returns, with
    // no frame run.
    Restart();
    StartScene::Initialize("TestDemo");
    EXPECT_EQ(World::SceneName(), "TestDemo");
}

TEST_F(StartSceneTest, ARefusedFirstLevelEndsInTheMainScene) {
    // The tutorial is left unfinished and the chapter cannot be played; the player must still
    // arrive somewhere.
    EXPECT_EQ(Launch([](UserModel& user) { user.mChapterID = 99999; }), "MainScene");
}

TEST_F(StartSceneTest, QuittingSavesAndTheNextStartSpeaksTheSavedLanguage) {
    Launch([](UserModel& user) {
        EXPECT_EQ(user.mLanguageCode, TranslationSource::Current().LanguageCode());
        user.SwitchLanguageCode("FRENCH");
        FinishTutorial(user);
    });
    Quit();
    // This launch changes nothing in the record, so the French can only come from the save.
    EXPECT_EQ(Launch([](UserModel&) {}), "MainScene");
    EXPECT_EQ(TranslationSource::Current().LanguageCode(), "FRENCH");
}

TEST_F(StartSceneTest, ThePlayerIsToldInTheirLanguageWhatCameBackOfADamagedSave) {
    const auto damageRecord = [] {
        // The game's writes on their way come first, as they would before a crash.
        DiskWriter::Finish();
        // Writing through DurableFile leaves a sound file around a bad record, and moves the
        // version that was there to save.dat.previous. The damage is therefore met when the record
        // is read, not when the file is.
        const DurableFile save(Folders::UserData() + "/save.dat");
        Data entries = ParseJson(save.Read().value());
        entries.Set(Constant::KEY_USER_SAVE_DATA, Data::OfText("hello"));
        ASSERT_TRUE(save.Write(WriteJson(entries)));
    };
    Launch([](UserModel& user) {
        user.SwitchLanguageCode("FRENCH");
        user.mChapterID = 3;
        FinishTutorial(user);
    });
    EXPECT_EQ(Told(), "");
    Quit();
    damageRecord();
    EXPECT_EQ(Launch([](UserModel&) {}), "MainScene");
    // Chapter 3 stands only in the version before, so finding it shows that this version was
    // restored.
    EXPECT_EQ(UserModel::Instance().mChapterID, 3);
    EXPECT_EQ(Told(),
              "Votre dernière sauvegarde était endommagée : la précédente a été restaurée. Le fichier "
              "endommagé est conservé à côté de la sauvegarde.");

    damageRecord();
    // With the version before gone too, nothing is left to restore: the chapter is back at 1, and
    // the message is in English because the saved language went with the record.
    std::filesystem::remove(Folders::UserData() + "/save.dat.previous");
    Launch([](UserModel&) {});
    EXPECT_EQ(UserModel::Instance().mChapterID, 1);
    EXPECT_NE(Told().find("could not be restored"), std::string::npos) << Told();
}

TEST_F(StartSceneTest, WhatWasLostOfASaveIsToldAtEachStartUntilThePlayerHasClosedTheBox) {
    // As a hand leaves the newest version: the record's field is `json`, or the record is no record.
    const auto edit = [](const std::string& json, const std::string& field) {
        DiskWriter::Finish();
        const DurableFile save(Folders::UserData() + "/save.dat");
        Data entries = ParseJson(save.Read().value());
        if (field.empty()) {
            entries.Set(Constant::KEY_USER_SAVE_DATA, Data::OfText("EDITED"));
        } else {
            entries.Find(Constant::KEY_USER_SAVE_DATA)->Set(field, Data::OfText("EDITED"));
        }
        // Set can only put in a text, which is written with quotes. Replacing the mark together
        // with its quotes leaves bare JSON: 1099511627776 for mChapterID becomes a number, not a
        // text.
        ASSERT_TRUE(save.Write(ReplaceAll(WriteJson(entries), R"("EDITED")", json)));
    };
    Launch([](UserModel& user) {
        user.SwitchLanguageCode("FRENCH");
        user.mChapterID = 3;
        FinishTutorial(user);
    });
    Quit();
    edit(R"("hello")", "");
    const std::string restored =
        "Votre dernière sauvegarde était endommagée : la précédente a été restaurée. Le fichier endommagé est conservé "
        "à côté de la sauvegarde.";
    Launch([](UserModel&) {});
    EXPECT_EQ(Told(), restored);
    // The first start ends before the box is closed and before anything is written; the second writes as it ends.
    for (int start = 0; start < 2; ++start) {
        Launch([](UserModel&) {});
        // Nothing needed restoring at this start, so the message must come from a notice that was
        // kept, not from damage found again.
        EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::Unneeded) << "the damage was found before";
        EXPECT_EQ(Told(), restored) << start;
        EXPECT_EQ(UserModel::Instance().mChapterID, 3);
    }
    Quit();
    Launch([](UserModel&) {});
    EXPECT_EQ(Told(), restored);
    // Quitting with the box open left the message standing; only this ok ends it.
    PopComponent::Instance()->ButtonEvent("ok");
    Launch([](UserModel&) {});
    EXPECT_EQ(Told(), "");

    // Chapter 2^40 is beyond any chapter.
    edit("1099511627776", "mChapterID");
    Launch([](UserModel&) {});
    // The message is still in French: only the chapter was dropped, and the language beside it in
    // the same record was read.
    EXPECT_EQ(Told(),
              "Une partie de votre sauvegarde n'a pas pu être lue et a été écartée. Le fichier tel qu'il était est "
              "conservé à côté de la sauvegarde.");
}

TEST_F(StartSceneTest, WhatTheServicesFilesKeptOfWhatTheyCouldNotReadIsToldUntilThePlayerHasClosedTheBox) {
    const DurableFile ledger(Folders::UserData() + "/purchases.json");
    const DurableFile services(Folders::UserData() + "/services.json");
    const DurableFile adNetwork(Folders::UserData() + "/ad-network.json");
    // Each lambda has a type of its own, so the array holds them as functions; they return
    // nothing, as ASSERT_TRUE needs.
    const std::function<void()> spoilers[] = {
        [&] { ASSERT_TRUE(ledger.Write(R"([{"productId":"gems","acknowledged":"yes","transactionId":"t-1"}])")); },
        [&] {
            // Two writes spoil both versions: the first text becomes the version before and the
            // second the newest, so there is none to fall back on.
            ASSERT_TRUE(services.Write("no JSON"));
            ASSERT_TRUE(services.Write("[]"));
        },
        // Set aside, and the version before read.
        [&] { ASSERT_TRUE(adNetwork.Write("no JSON")); },
        // Kept as read before the variant of the version before is written over it.
        [&] { ASSERT_TRUE(adNetwork.Write(R"({"remote-variant.GrowthScreen":["TalentTree"]})")); },
    };
    for (const auto& spoil : spoilers) {
        // Each round begins with a start and a quit, so that its spoiler meets files the game has
        // finished writing.
        Launch(FinishTutorial);
        Quit();
        spoil();
        // Told again until the player has closed the box, though the copies are made once.
        for (int start = 0; start < 2; ++start) {
            Launch([](UserModel&) {});
            EXPECT_THAT(Told(), testing::HasSubstr("could not be read and was left out")) << start;
            Quit();
        }
        Launch([](UserModel&) {});
        PopComponent::Instance()->ButtonEvent("ok");
        Quit();
        Launch([](UserModel&) {});
        // Silence here also shows that the next round's message is due to its own spoiler.
        EXPECT_EQ(Told(), "");
        Quit();
    }
    EXPECT_TRUE(LoggedError("not valid JSON"));
}

TEST_F(StartSceneTest, WhatTheServicesFilesKeepLaterInARunIsToldAtTheNextStart) {
    const DurableFile adNetwork(Folders::UserData() + "/ad-network.json");
    // As the ad network's plugin counts a click, off the main thread: a count of another kind is lost only then.
    const auto countClick = [this](const char* key) {
        std::thread([key] { PreferenceStore::Instance().SetInt(key, 1); }).join();
        Frames(1);
    };
    Launch(FinishTutorial);
    Quit();
    const std::string asRead = R"({"fs_click_count_key":"many","rv_click_count_key":"many"})";
    ASSERT_TRUE(adNetwork.Write(asRead));
    // Written twice, so that the version before holds the same unusable counts as the newest.
    ASSERT_TRUE(adNetwork.Write(asRead));
    Launch([](UserModel&) {});
    // A text in place of a count goes unnoticed until that key is used, so the start itself has
    // nothing to tell.
    EXPECT_EQ(Told(), "");
    countClick(YoltSignalsConstants::kFsClickCountKey);
    // The copy is the whole file as it was, with both counts, though only one key was touched.
    EXPECT_EQ(DurableFile::Peek(adNetwork.Path() + ".damaged-1"), asRead);
    EXPECT_EQ(Told(), "") << "told at the next start";
    Quit();
    for (int start = 0; start < 2; ++start) {
        Launch([](UserModel&) {});
        EXPECT_THAT(Told(), testing::HasSubstr("could not be read and was left out")) << start;
    }
    // One kept while the box is open is not told by it.
    countClick(YoltSignalsConstants::kRvClickCountKey);
    ASSERT_TRUE(std::filesystem::exists(adNetwork.Path() + ".damaged-2"));
    // This ok answers for the first copy only. The second was made while the box was open, so it
    // needs a box and an ok of its own at the next start.
    PopComponent::Instance()->ButtonEvent("ok");
    Quit();
    Launch([](UserModel&) {});
    EXPECT_THAT(Told(), testing::HasSubstr("could not be read and was left out"));
    PopComponent::Instance()->ButtonEvent("ok");
    Quit();
    Launch([](UserModel&) {});
    EXPECT_EQ(Told(), "");
}

TEST_F(StartSceneTest, AnOlderSaveThatCannotBeReadIsSetAsideAndToldAsADamagedSaveIs) {
    const std::string older = Folders::UserData() + "/preferences.json";
    // No launch has made the data folder yet, and the stream below does not create folders.
    std::filesystem::create_directories(Folders::UserData());
    // The first text is not JSON; the second is, but its record cannot be turned back into one.
    for (const char* text : {"\x93random bytes", R"({"KEY_USER_SAVE_DATA_KELDRIMSTOW":"QUJDREVGR0g="})"}) {
        // The round before may have left a save.dat, and the older file is to be the only save
        // found.
        std::filesystem::remove(Folders::UserData() + "/save.dat");
        std::ofstream(older) << text;
        Launch([](UserModel&) {});
        EXPECT_EQ(UserModel::Instance().mChapterID, 1) << text;
        EXPECT_THAT(Told(), testing::HasSubstr("could not be restored")) << text;
        EXPECT_FALSE(std::filesystem::exists(older)) << text;
        PopComponent::Instance()->ButtonEvent("ok");
        Quit();
    }
    EXPECT_TRUE(LoggedError("无法反序列化二级制字符串"));
    // The second round's file gets the number 2, as the first round's copy is kept under 1.
    EXPECT_EQ(ReadWholeFile(older + ".damaged-2"), R"({"KEY_USER_SAVE_DATA_KELDRIMSTOW":"QUJDREVGR0g="})");
}

TEST_F(StartSceneTest, ASavedLanguageOutsideTheListGivesWayToTheDevices) {
    Launch([](UserModel& user) {
        user.SwitchLanguageCode("../../../../etc/passwd");
        FinishTutorial(user);
    });
    Quit();
    Launch([](UserModel&) {});
    // The record is corrected along with the texts, so the unknown code does not stay in it.
    EXPECT_EQ(UserModel::Instance().mLanguageCode, "ENGLISH");
    EXPECT_EQ(TranslationSource::Current().LanguageCode(), "ENGLISH");
}

TEST_F(StartSceneTest, AnUnreadableDailyStoreDoesNotKeepThePlayerOut) {
    // A bare number stands where the daily store is read from; start-up logs the key and goes on.
    PlayerPrefsEx::SetInt("REFLASH_DATA_KEY", 5);
    EXPECT_EQ(Launch(FinishTutorial), "MainScene");
    EXPECT_TRUE(LoggedError("REFLASH_DATA_KEY"));
}

TEST_F(StartSceneTest, ASecondGameOnTheFolderOrBrokenSettingsAreRefused) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const auto launch = [] { StartScene::Initialize(); };
    {
        // The lock held here plays the other running game. It is released at the end of the block,
        // so the second refusal can only come from the settings.
        const FolderLock otherGame(Folders::UserData());
        EXPECT_THAT(launch, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    Restart();
    // The tag is never closed, so the settings cannot be parsed.
    WriteAsset("GameSettingsObject.xml", "<Asset");
    EXPECT_THAT(launch, ThrowsMessage<std::runtime_error>(HasSubstr("settings")));
    EXPECT_TRUE(LoggedError("游戏设置文件不存在"));
}

}  // namespace
}  // namespace keld
