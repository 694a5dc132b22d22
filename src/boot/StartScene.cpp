#include "boot/StartScene.h"

#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "app/resource/ResourceManager.h"
#include "app/resource/SceneHelper.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/sdk/SDKManager.h"
#include "app/text/Translation.h"
#include "app/widgets/LoadingComponent.h"
#include "boot/KeptCopyNotices.h"
#include "boot/sdk/PublisherSetup.h"
#include "config/StaticDataInterface.h"
#include "engine/scene/World.h"
#include "level/controller/BattleManager.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/operations/Battle.h"
#include "model/record/UserModel.h"
#include "model/rules/common/NumberText.h"
#include "model/runtime/RunningManager.h"
#include "model/runtime/StartModel.h"

namespace keld {
namespace {

LoadingComponent& Loading() { return *LoadingComponent::Instance(); }

void EnterMainScene() {
    SceneHelper::Instance()->LoadSceneAsyncNoMark(Constant::MainScene, {}, {}, [] { Loading().Hide(); });
}

/// The first level costs no stamina. Should it be refused all the same, the player lands in the main scene.
void EnterFirstLevel() {
    SceneHelper::Instance()->LoadSceneAsyncNoMark(Constant::BattleScene, {}, {}, [] {
        ApiHelper::StartBattle(UserModel::Instance().mChapterID, false, [](int code, const BattleChapterData& data) {
            if (code != ResultCode::kDone) return EnterMainScene();
            BattleManager::Instance().OpenBattleScene(data, false);
            Loading().Hide();
        });
    });
}

/// What the player is told of a damaged save.
constexpr const char* kVersionBeforeText =
    "Your latest save was damaged, so the one before it was restored. The damaged file is kept beside the save.";
constexpr const char* kNothingRestoredText =
    "Your save was damaged and could not be restored, so a new game begins. The damaged file is kept beside the save.";
constexpr const char* kPartLeftOutText =
    "Part of your save could not be read and was left out. The file as it was is kept beside the save.";
/// As nothing is saved until the copy is on disk. One literal, as the table of texts takes it.
// clang-format off
constexpr const char* kPartNotKeptText =
    "Part of your save could not be read and was left out. The file as it was could not be kept beside the save, so your progress is not saved until it can be.";
// clang-format on

const char* TextOf(PlayerPrefsEx::Notice notice) {
    using enum PlayerPrefsEx::Notice;
    return notice == VersionBefore ? kVersionBeforeText
           : notice == Impossible  ? kNothingRestoredText
           : notice == PartLeftOut ? kPartLeftOutText
                                   : kPartNotKeptText;
}

/// Tells the player, in the language of the record that was loaded, what they have not yet been told of a damaged
/// save, one box after the other. Only the last box closed makes it told: a start that ends before tells it again.
void TellOfDamagedSave(std::vector<PlayerPrefsEx::Notice> untold, size_t next = 0) {
    if (next == untold.size()) {
        if (next == 0) return;
        PlayerPrefsEx::Told();
        KeptCopyNotices::Told();
        return;
    }
    const char* text = TextOf(untold[next]);
    DialogManager::Instance()->AddPopDialog(
        text, [untold = std::move(untold), next] { TellOfDamagedSave(untold, next + 1); });
}

/// What the player is to be told of the save, and of the services' own files, whose copies are a part of the save left
/// out that is kept beside it.
std::vector<PlayerPrefsEx::Notice> Untold() {
    std::vector<PlayerPrefsEx::Notice> untold = PlayerPrefsEx::Untold();
    const bool isPartLeftOut = std::ranges::count(untold, PlayerPrefsEx::Notice::PartLeftOut) > 0;
    if (KeptCopyNotices::Load() && !isPartLeftOut) untold.push_back(PlayerPrefsEx::Notice::PartLeftOut);
    return untold;
}

/// A step without which the game must not go on: playing with half a record could overwrite the save.
bool Required(std::string_view what, void (*step)()) {
    const bool done = Guarded(what, step);
    if (!done) World::RequestQuit(1);
    return done;
}

}  // namespace

REGISTER_CLASS(StartScene);

void StartScene::Initialize(const std::string& launchScene) {
    const bool isDemo = launchScene.find("Demo") != std::string::npos || launchScene.find("demo") != std::string::npos;
    if (!GameSettings::Instance()) throw std::runtime_error("the game's settings are missing or damaged");
    PlayerPrefsEx::Open();
    if (!LoadScene(fmt::format("Scene/{}.scene", isDemo ? launchScene : Constant::StartScene))) {
        throw std::runtime_error("the game's assets are missing or damaged");
    }
    if (!isDemo && launchScene.starts_with("Test")) World::FindComponent<StartScene>()->EnterScene = launchScene;
}

void StartScene::OnStart() {
    GetNode().KeepAcrossScenes();
    Loading().Show();
    StartInit();
}

Routine StartScene::StartInit() {
    Loading().SetProgress(0.03f);
    co_await WaitFrame();

    GameSettings::Instance()->Init();
    ConnectPublisher();
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::Open);
    Loading().Init();
    co_await WaitFrame();

    Loading().SetProgress(0.06f);
    co_await PreloadRes();

    DataAnalyticsManager::OnGameInit(DataGameInitSetp::LoadRes);
    co_await SDKManager::Instance()->Init();

    Loading().SetProgress(0.8f);
    if (!Required("The tables cannot be loaded", [] { StaticDataInterface::Init(); })) co_return;
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::LoadData);
    co_await WaitFrame();

    Loading().SetProgress(0.9f);
    if (!Required("The saved game cannot be loaded", LoadPlayer)) co_return;
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::LoadSaveData);
    co_await WaitFrame();

    Loading().SetProgress(0.98f);
    EntryGame();
}

Routine StartScene::PreloadRes() {
    return ResourceManager::LoadResourcesByLabels(
        {"preload"}, [](float progress) { Loading().SetProgress(0.1f + 0.8f * progress); },
        [] { LogInfo("资源加载完成"); });
}

void StartScene::LoadPlayer() {
    StartModel();
    InitLanguag();
    TellOfDamagedSave(Untold());
}

void StartScene::InitLanguag() {
    UserModel& user = UserModel::Instance();
    // A new player who chose a language in the first lesson has no saved record yet, only the choice.
    const RunningManager* running = RunningManager::Instance();
    if (const std::string chosen = UserModel::ChosenLanguage();
        user.mLanguageCode.empty() && running && running->mLanguageDic.Contains(chosen)) {
        user.SwitchLanguageCode(chosen);
    }
    if (user.mLanguageCode.empty()) {
        user.SwitchLanguageCode(TranslationSource::Current().LanguageCode());
    } else {
        TranslationSource::Current().ForceLanguage(user.mLanguageCode);
    }
    LogInfo("初始化语言");
}

void StartScene::EntryGame() {
    DataAnalyticsManager::OnGameInit(DataGameInitSetp::EnterMain);
    SDKManager::Instance()->OnGameInteractable();
    const UserModel& user = UserModel::Instance();
    if (!EnterScene.empty()) {
        Loading().Hide();
        SceneHelper::Instance()->LoadSceneAsyncNoMark(EnterScene);
    } else if (!user.mBattleSaveInfo && user.mFinishedGuideGroupList.empty()) {
        EnterFirstLevel();
    } else {
        EnterMainScene();
    }
}

}  // namespace keld
