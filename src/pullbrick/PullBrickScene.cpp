/*
 * Fits the shared level scene to the pull-brick mode. Its controller is the mode's manager, and
 * whether a saved run is taken up depends on that manager's SavedRun, which both RestoreRun and
 * GrantEquipment ask. The heading counts fights only, found through the enemy group table.
 */
#include "pullbrick/PullBrickScene.h"

#include "battle/ai/BattleBaseAI.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/ChapterTables.h"
#include "engine/core/Logging.h"
#include "engine/ui/Label.h"
#include "pullbrick/PullBrickManager.h"

namespace keld {
namespace {

/// The `WaveType` of a level that is fought at, as against a gas station.
constexpr int kFightWave = 1;

// Only the first row of the group decides; a group without rows is no fight.
bool IsFight(const std::string& enemyGroupID) {
    const Rows<Static_EnemyGroup_t> rows = StaticDataInterface::EnemyGroup().GetEnemyGroup_Ts(enemyGroupID);
    return !rows.empty() && rows.front()->WaveType == kFightWave;
}

}  // namespace

REGISTER_CLASS(PullBrickScene);

void PullBrickScene::Describe(Fields& fields) {
    LevelScene::Describe(fields);
    fields.Method("StartGuideEvent", [this](const Value& id) { StartGuideEvent(id.ToString()); });
    fields.Method("EndGuideEvent", [this](const Value& id) { EndGuideEvent(id.ToString()); });
}

LevelController& PullBrickScene::Controller() const { return PullBrickManager::Instance(); }

void PullBrickScene::StartGuideEvent(const std::string& guideID) { LogInfo("StartGuideEvent guideID === {}", guideID); }

void PullBrickScene::EndGuideEvent(const std::string& guideID) { LogInfo("EndGuideEvent guideID === {}", guideID); }

void PullBrickScene::InitHero(BattleUnitObjectData& hero) {
    LevelScene::InitHero(hero);
    // Set after the base class has prepared the hero, so this AI is the one that stays.
    hero.mBattleBaseAI = std::make_unique<BattleBaseAI>(hero);
}

void PullBrickScene::RestoreRun() {
    if (const BattleSaveInfo* save = Controller().SavedRun()) RestoreSavedRun(*save);
}

void PullBrickScene::GrantEquipment() {
    const BattleSaveInfo* save = Controller().SavedRun();
    // Equipment comes either from the save or from the usual grant, never from both.
    save ? GrantSavedEquipment(*save) : LevelScene::GrantEquipment();
}

// Needs the chapter's data to be present. For the levels fight, gas station, fight, fight with
// mCurLevelID 2, the total is 3 and the fights at 0 and 2 are reached, which gives "2/3".
void PullBrickScene::ShowChapterCount(Label& heading) const {
    const LevelController& level = Controller();
    const std::vector<std::string>& groups = level.mCurStaticChapterData->levelEnemyGroupIds;
    int reached = 0, total = 0;
    for (int index = 0; index < std::ssize(groups); ++index) {
        if (!IsFight(groups[index])) continue;
        ++total;
        if (index <= level.mCurLevelID) ++reached;
    }
    heading.SetText(fmt::format("{0}/{1}", reached, total));
}

}  // namespace keld
