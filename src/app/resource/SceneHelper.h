#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/core/Value.h"

namespace keld {

/// Switches scenes and hands parameters to the next one. When a scene cannot be loaded the old one stays, and the
/// completion is not called.
class SceneHelper : public SceneSingleton<SceneHelper, CustomBehaviour> {
public:
    /// Switches behind the curtain. Without `autoHideMask` the new scene must open the curtain itself.
    void LoadSceneAsync(const std::string& sceneName, Bag parameters = {}, bool autoHideMask = true,
                        std::vector<std::string> preload = {}, std::function<void()> complete = {});
    /// Switches in plain view.
    void LoadSceneAsyncNoMark(const std::string& sceneName, Bag parameters = {}, std::vector<std::string> preload = {},
                              std::function<void()> complete = {});

    /// The parameters of the last switch.
    const Bag& GetParameter() const { return mSceneParameters; }
    /// The scene last entered through this switcher; set before the completion runs.
    const std::string& CurScene() const { return mCurScene; }
    void SetCurScene(std::string sceneName) { mCurScene = std::move(sceneName); }
    /// Whether a switch has begun and not yet ended: the current scene is on its way out.
    bool IsSwitching() const { return mSwitches > 0; }

private:
    void Switch(const std::string& sceneName, std::vector<std::string> preload, std::function<void(bool)> done);

    Bag mSceneParameters;
    std::string mCurScene;
    int mSwitches = 0;
};

}  // namespace keld
