/*
 * Fits LevelScene to the main mode by overriding its steps. Controller supplies the BattleManager
 * instance, through which the other overrides ask for the saved run, the ads and the pull. Without
 * a saved run the scene starts as the base class has it.
 */
#include "level/scene/BattleScene.h"

#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/Logging.h"
#include "level/controller/BattleManager.h"

namespace keld {

REGISTER_CLASS(BattleScene);

void BattleScene::Describe(Fields& fields) {
    LevelScene::Describe(fields);
    FIELD(mGetPullAdBtnObj);
    fields.Method("StartGuideEvent", [this](const Value& id) { StartGuideEvent(id.ToString()); });
    fields.Method("EndGuideEvent", [this](const Value& id) { EndGuideEvent(id.ToString()); });
}

LevelController& BattleScene::Controller() const { return BattleManager::Instance(); }

void BattleScene::InitBattle() {
    LevelScene::InitBattle();
    mGetPullAdBtnObj->SetActive(Controller().OffersAds());
}

void BattleScene::RestoreRun() {
    LevelController& level = Controller();
    const BattleSaveInfo* save = level.SavedRun();
    if (!save) return;
    // The upgrades go first, so that the saved state is restored onto a hero who already has them.
    level.ReapplyHeroUpgrades();
    RestoreSavedRun(*save);
}

void BattleScene::GrantEquipment() {
    const BattleSaveInfo* save = Controller().SavedRun();
    // Saved equipment takes the place of the base class's grant and is not added to it.
    save ? GrantSavedEquipment(*save) : LevelScene::GrantEquipment();
}

void BattleScene::OnClick(const std::string& action) {
    LevelScene::OnClick(action);
    // Tests the same condition that decides in InitBattle whether the button shows.
    if (action == "AddPull" && Controller().OffersAds()) Controller().OpenMorePullsDialog();
}

void BattleScene::StartGuideEvent(const std::string& guideID) {
    LogInfo("StartGuideEvent guideID === {}", guideID);
    if (guideID == "10102") Controller().Pull().GuideNextTap();
}

void BattleScene::EndGuideEvent(const std::string& guideID) { LogInfo("EndGuideEvent guideID === {}", guideID); }

}  // namespace keld
