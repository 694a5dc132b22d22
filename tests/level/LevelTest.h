#pragma once

#include "battle/execution/RegisterExecutions.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "level/car/CarCtr.h"
#include "level/controller/BattleManager.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/rules/stats/BattleStats.h"
#include "support/ModelTest.h"

namespace keld {

/// The real level scene with its dialogs, for a player who is past the tutorial.
class LevelTest : public ModelScreenTest {
public:
    LevelTest() {
        RegisterExecutions();
        for (const auto* step : StaticDataInterface::Guide().All()) User().AddFinishedGuideGroupID(step->ID);
    }

    static LevelController& Level() { return BattleManager::Instance(); }
    static LevelScene& Scene() { return *Level().Scene(); }
    static BattleUnitObjectData& Hero() { return Level().Hero(); }
    static bool IsOpen(const char* dialog) { return Dialogs().GetDialog(dialog) != nullptr; }

    /// Starts the chapter, or resumes its saved run, in a new scene.
    void Begin(int chapterID = 1) {
        User().mChapterID = std::max(User().mChapterID, chapterID);
        Dialogs().DestroyAllDialog();
        Level().OpenBattleScene(GameFunction::GetBattleLevelData(chapterID), false);
        ASSERT_TRUE(LoadScene("Scene/BattleScene.scene"));
        ASSERT_TRUE(RunUntil([] { return Level().mIsInitFinish; }, 1));
        RunFor(0.5f);
    }

    /// The same from a later level, as a resumed run with nothing gained.
    void BeginAt(int chapterID, int level) {
        BattleSaveInfo save;
        save.chapterID = chapterID;
        save.chapterLv = save.intervalIndex = level;
        save.heroAttr.Set(AttributeType::Hp, 100);
        User().UpdateBattleSaveInfo(save);
        Begin(chapterID);
    }

    /// Waits until the dialog is open and has finished popping up.
    bool Opens(const char* dialog, float seconds = 5) {
        if (!RunUntil([=] { return IsOpen(dialog); }, seconds)) return false;
        RunFor(0.7f);
        return true;
    }

    bool Reaches(BattleState state, float seconds = 5) {
        return RunUntil([=] { return Level().mBattleState == state; }, seconds);
    }

    /// Presses and releases the finger at a point of the world, as the player does; the next frame takes it.
    static void PressWorld(Vec2 point) {
        const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(point);
        Input::PushPointerDown(onScreen);
        Input::PushPointerUp(onScreen);
    }

    static void KillHero() { Hero().mAttributeComponent.SetAbilityByType(AttributeType::Hp, 0); }
};

}  // namespace keld
