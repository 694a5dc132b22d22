/*
 * Runs a change of scene as a chain of callbacks: close the curtain, preload, load the scene, then
 * report. Both public methods store the parameters and count the switch before `Switch` does the
 * loading, and `Switch` takes the count back at the end.
 */
#include "app/resource/SceneHelper.h"

#include "app/resource/ResourceManager.h"
#include "app/resource/TransitionScene.h"

namespace keld {

REGISTER_CLASS(SceneHelper);

void SceneHelper::LoadSceneAsync(const std::string& sceneName, Bag parameters, bool autoHideMask,
                                 std::vector<std::string> preload, std::function<void()> complete) {
    TransitionScene* curtain = TransitionScene::Instance();
    if (!curtain)
        return LoadSceneAsyncNoMark(sceneName, std::move(parameters), std::move(preload), std::move(complete));
    mSceneParameters = std::move(parameters);
    // Counted before the curtain starts to close, so `IsSwitching` already holds while the old
    // scene is still in view.
    ++mSwitches;
    curtain->ShowMask([=, this] {
        Switch(sceneName, preload, [=](bool loaded) {
            // After a failed load no new scene arrives to open the curtain, so it opens here
            // whatever `autoHideMask` says.
            if (autoHideMask || !loaded) curtain->DoMaskOut();
            if (loaded && complete) complete();
        });
    });
}

void SceneHelper::LoadSceneAsyncNoMark(const std::string& sceneName, Bag parameters, std::vector<std::string> preload,
                                       std::function<void()> complete) {
    mSceneParameters = std::move(parameters);
    ++mSwitches;
    Switch(sceneName, std::move(preload), [complete = std::move(complete)](bool loaded) {
        if (loaded && complete) complete();
    });
}

void SceneHelper::Switch(const std::string& sceneName, std::vector<std::string> preload,
                         std::function<void(bool)> done) {
    ResourceManager::PreloadLoadResourceAsync(std::move(preload), [=, this] {
        ResourceManager::LoadSceneAsync(sceneName, [=, this](bool loaded) {
            if (loaded) mCurScene = sceneName;
            // Lowered before `done`, so that the completion no longer counts its own switch as
            // running.
            --mSwitches;
            done(loaded);
        });
    });
}

}  // namespace keld
