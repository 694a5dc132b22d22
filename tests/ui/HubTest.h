#pragma once

#include "support/DialogTest.h"

namespace keld {

/// For the pages of the hub: set the record up, then `EnterHub`. The tutorial is off.
class HubTest : public DialogTest {
public:
    /// Without the rating prompt, which a won chapter would bring over the page.
    HubTest() {
        Settings().GAME_GUIDE_OFF = true;
        Settings().FIVE_START_ENABLED = false;
    }

    /// As on a return from a level: without the offers that greet a login.
    void EnterHub() {
        Running().mIsFirstLoginGame = false;
        SceneHelper::Instance()->LoadSceneAsyncNoMark(Constant::MainScene);
        RunFor(kSettle);
        ASSERT_EQ(World::SceneName(), Constant::MainScene);
    }

    /// Replaces a page or dialog by an empty one whose root is named like its file.
    void UseEmptyScreen(const std::string& path) {
        const size_t start = path.rfind('/') + 1, end = path.rfind('.');
        WriteAsset(path.substr(0, end) + ".xml",
                   fmt::format(R"(<Box name="{}" anchor="stretch"/>)", path.substr(start, end - start)));
    }
};

}  // namespace keld
