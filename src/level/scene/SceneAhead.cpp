// LevelScene: what the level's next moments need, read in its first frames instead of the frame that needs it.

#include "app/core/ConstantDialogs.h"
#include "app/resource/ResourceManager.h"
#include "config/ChapterTables.h"
#include "config/LevelTables.h"
#include "engine/audio/AudioClip.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"

namespace keld {
namespace {

/// The dialogs that a level may open when one of its waves or the run ends.
constexpr const char* kLevelDialogs[] = {Constant::BattleShopDialog,    Constant::ThreeChooseDialog,
                                         Constant::BattleEndDialog,     Constant::BattleEndExtraRewardDialog,
                                         Constant::BattleShopAdDialog,  Constant::InBattleAdDialog,
                                         Constant::InBattleRebirdDialog};

constexpr const char* kRewardCell = "Common/Cells/GoodsItem.prefab";

/// The sounds of the run's end: the end dialog's, and those of the rewards that it flies to their counters.
constexpr const char* kEndSounds[] = {"Sound/BattleWin.mp3", "Sound/BattleLose.mp3", "Sound/GetGold.mp3",
                                      "Sound/GetDiamond.mp3"};

}  // namespace

std::vector<std::string> LevelScene::AheadTemplates() const {
    std::vector<std::string> paths{BattleTemplatePath("Petrolstation")};
    const Static_Chapter_t* chapter = Controller().mCurStaticChapterData;
    for (const std::string& groupID : chapter ? chapter->BuildGroupIDs : std::vector<std::string>{}) {
        const Static_BrickGroup_t* row = StaticDataInterface::BrickGroup().GetBrickGroupData(groupID);
        if (row && std::ranges::find(paths, BattleTemplatePath(row->TemplateName)) == paths.end()) {
            paths.push_back(BattleTemplatePath(row->TemplateName));
        }
    }
    paths.insert(paths.end(), std::begin(kLevelDialogs), std::end(kLevelDialogs));
    // The cells of the end dialogs' reward grids.
    paths.emplace_back(kRewardCell);
    return paths;
}

// One a frame, so that no frame of the level carries more than one; the caches keep each once read.
Routine LevelScene::ReadAhead() {
    for (const std::string& path : AheadTemplates()) {
        co_await WaitFrame();
        ResourceManager::LoadResourceAsync<Template>(path, [](const Asset<Template>&) {});
    }
    for (const char* sound : kEndSounds) {
        co_await WaitFrame();
        ResourceManager::LoadResourceAsync<AudioClip>(sound, [](const Asset<AudioClip>&) {});
    }
}

}  // namespace keld
