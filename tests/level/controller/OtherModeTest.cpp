// A second mode, made of two thin subclasses: nothing that both share may reach for the main mode's own classes.

#include "battle/ai/BattleBaseAI.h"
#include "engine/ui/Label.h"
#include "level/scene/SceneTest.h"

namespace keld {

/// No enemies, ads or saves, and a free card in place of the shop.
class PeacefulController : public LevelController, public Singleton<PeacefulController> {
    std::string SceneName() const override { return "PeacefulScene"; }
    // There are no enemies to wait for, so the wave counts as finished as soon as the fight
    // begins, and the level is won from there.
    void BattleProcessUpdate(float) override { mWaveFinished = mBattleState == BattleState::Battle; }
    bool HasInLevelAds() const override { return false; }
    void SaveBattleInfo() override {}
    void OnLevelWon() override {
        // The card is applied before the shop's closing callback moves the run on, so the next
        // level starts with it. Capturing this is possible because the controller is a singleton
        // and outlives the dialog.
        const PickCallback pick = [this](const std::string& intensifyID, bool) {
            ThreeChooseCallBack(intensifyID);
            ShopCloseCallBack();
        };
        DialogManager::Instance()->CreateDialog(Constant::ThreeChooseDialog, {{"callBack", pick}});
    }
};

class PeacefulScene : public LevelScene {
    LevelController& Controller() const override { return PeacefulController::Instance(); }
    void ShowChapterCount(Label& heading) const override {
        // Level IDs start at 0, so the second level, with ID 1, reads "Stop 2".
        heading.SetText(fmt::format("Stop {}", Controller().mCurLevelID + 1));
    }
    void InitHero(BattleUnitObjectData& hero) override {
        LevelScene::InitHero(hero);
        // Set after the shared setup, so that this AI is the one the hero ends up with.
        hero.mBattleBaseAI = std::make_unique<BattleBaseAI>(hero);
    }
};

// The scene's XML names this class as a string, so it has to be registered before the scene can be
// loaded.
REGISTER_CLASS(PeacefulScene);

namespace {

using OtherModeTest = SceneTest;

TEST_F(OtherModeTest, PlaysOnTheSharedWallCarHudAndDialogs) {
    WriteAsset("Scene/PeacefulScene.xml", R"xml(
        <Node class="PeacefulScene GmTools">
          <Include path="Scene/BattleScene/Backdrop.prefab" bind="^mBackdrop"/>
          <Include path="Scene/BattleScene/Field.prefab"/>
          <Include path="Scene/BattleScene/Hud.prefab"/>
        </Node>)xml");
    LevelController& level = PeacefulController::Instance();
    User().mChapterID = 2;
    level.OpenBattleScene(GameFunction::GetBattleLevelData(2), false);
    ASSERT_TRUE(LoadScene("Scene/PeacefulScene.scene"));
    RunFor(0.5f);

    TapWorld(level.Wall()->Bricks().back()->GetNode().XY());
    EXPECT_TRUE(level.Pull().IsAddForce());
    // With the chains gone the fight starts, is finished at once by BattleProcessUpdate, and
    // OnLevelWon opens the card dialog.
    level.Car()->SetCarChainCount(0);
    ASSERT_TRUE(Opens(Constant::ThreeChooseDialog, 30));
    ASSERT_TRUE(Tap("Card1"));
    RunFor(3);
    EXPECT_TRUE(Shows("Stop 2"));
    EXPECT_FALSE(level.mAllIntensifyIDs.empty());
    // SaveBattleInfo does nothing in this mode, so passing a level must leave no saved run.
    EXPECT_FALSE(User().mBattleSaveInfo);

    level.mBattlePlayerObjectData->mAttributeComponent.SetAbilityByType(AttributeType::Hp, 0);
    EXPECT_TRUE(Opens(Constant::BattleEndDialog)) << "without the offer of a revive";
    // The main mode's controller must not have been given a chapter while this mode was played.
    EXPECT_EQ(BattleManager::Instance().mCurChapterID, 0);
}

}  // namespace
}  // namespace keld
