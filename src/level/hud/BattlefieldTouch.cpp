#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "level/scene/LevelScene.h"

namespace keld {

/// The rectangle behind the HUD, which hands touches on the battlefield to the scene.
class BattlefieldTouch : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override {
        if (LevelScene* scene = ActiveLevelScene()) scene->OnPointerDown();
    }
    void OnPointerUp(const PointerEvent&) override {
        if (LevelScene* scene = ActiveLevelScene()) scene->OnBattlefieldRelease();
    }
};

REGISTER_CLASS(BattlefieldTouch);

}  // namespace keld
