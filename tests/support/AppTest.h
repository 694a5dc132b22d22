#pragma once

#include "app/audio/AudioManager.h"
#include "app/core/GameSettings.h"
#include "app/core/MessageManager.h"
#include "app/net/NetConfigManager.h"
#include "app/net/NetManager.h"
#include "app/net/WorldTimeManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/resource/ResourceManager.h"
#include "app/resource/SceneHelper.h"
#include "app/save/ReflashDataManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "support/AppFakes.h"
#include "support/EngineTest.h"

namespace keld {

/// The app's services, with the shipped settings, default remote records, and a scripted SDK and ad provider.
class ServicesTest : public EngineTest {
public:
    static GameSettings& Settings() { return *GameSettings::Instance(); }
    /// Set its `m...` records to switch features.
    static RemoteConfigLoader& Remote() { return *RemoteConfigLoader::Instance(); }
    FakeSdk& Sdk() { return *mSdk; }
    FakeAds& Ads() { return *mAds; }

protected:
    void StartServices() {
        Instantiate("Common/Shell/Services.prefab");
        SDKManager::Instance()->SetInterface(std::unique_ptr<SDKInterface>(mSdk = new FakeSdk()));
        AdManager::Instance()->Init(std::unique_ptr<AdInterface>(mAds = new FakeAds()));
        World::Tick(0);
    }

private:
    FakeSdk* mSdk = nullptr;
    FakeAds* mAds = nullptr;
};

/// For rules and operations: the services without a screen. What would be shown is recorded in `Shown()` and `Flown()`.
class AppTest : public ServicesTest {
public:
    AppTest() { Start(); }

    /// Ends the game and starts the services again on the same save.
    void RestartApp() {
        Restart();
        Start();
    }

    static RecordedDialogs& Shown() { return static_cast<RecordedDialogs&>(*DialogManager::Instance()); }
    static std::vector<RecordedRewards::Flight>& Flown() {
        return static_cast<RecordedRewards&>(*ShowRewardComponent::Instance()).flights;
    }
    /// Empty when there was none.
    static std::string LastTip() { return Shown().tips.empty() ? "" : Shown().tips.back(); }

private:
    void Start() {
        Node& screen = Node::Create("RecordedScreen");
        screen.KeepAcrossScenes();
        screen.Add<RecordedDialogs>();
        screen.Add<RecordedRewards>();
        StartServices();
    }
};

/// For screens: the services with the real dialog root and overlays.
class ScreenTest : public ServicesTest {
public:
    ScreenTest() {
        Instantiate("Common/Shell/Overlays.prefab");
        StartServices();
    }

    static DialogManager& Dialogs() { return *DialogManager::Instance(); }

    /// Whether a visible label shows exactly this text.
    static bool Shows(const std::string& text) { return std::ranges::count(VisibleUi(), text, &VisibleNode::text) > 0; }

    /// Clicks, with the pointer, a visible node of this name; false when there is none that the pointer can reach.
    bool Tap(const std::string& name) {
        for (const VisibleNode& shown : VisibleUi()) {
            const auto point = shown.node->Name() == name ? PointToTap(*shown.node) : std::nullopt;
            if (!point) continue;
            Input::PushPointerDown(*point);
            Input::PushPointerUp(*point);
            Frames(1);
            return true;
        }
        return false;
    }
};

}  // namespace keld
