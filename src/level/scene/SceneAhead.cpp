// LevelScene: what the level's next moments need, read in its first frames instead of the frame that needs it.

#include "app/core/ConstantDialogs.h"
#include "app/resource/ResourceManager.h"
#include "config/ChapterTables.h"
#include "config/LevelTables.h"
#include "engine/audio/AudioClip.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "level/wall/WallLayout.h"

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
/// Seconds after a wall wakes before the next one is begun, which keeps its making out of the frames in which the wall
/// first falls into place.
constexpr float kWallAheadDelay = 2;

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

// The frame that needs the wall wakes it and gives it its props; building its bricks is the work it is spared.
Routine LevelScene::BuildWallsAhead() {
    for (;;) {
        co_await WaitUntil([this] { return !mWallAhead; });
        co_await WaitSeconds(kWallAheadDelay);
        const std::string groupID = Controller().PeekBrickGroupID();
        const Static_BrickGroup_t* row = StaticDataInterface::BrickGroup().GetBrickGroupData(groupID);
        const Template look = row ? Template::Load(BattleTemplatePath(row->TemplateName)) : Template();
        Node* wall = look ? look.Instantiate(mBattleRootObject, [](Node& root) { root.SetActive(false); }) : nullptr;
        if (!wall || !wall->Get<AllBrickCtr>()) co_return;
        mWallAhead = wall->Get<AllBrickCtr>();
        mWallAheadTemplate = row->TemplateName;
        for (auto* layout = wall->Get<WallLayout>(); layout && mWallAhead && layout->BuildAhead();) {
            co_await WaitFrame();
        }
    }
}

AllBrickCtr* LevelScene::TakeWallAhead(const std::string& templateName, Vec3 place) {
    AllBrickCtr* wall = std::exchange(mWallAhead, nullptr);
    if (!wall) return nullptr;
    if (std::exchange(mWallAheadTemplate, {}) != templateName) {
        wall->GetNode().Destroy();
        return nullptr;
    }
    // Last among its siblings and woken where it stands, as a wall made in this frame.
    Node& node = wall->GetNode();
    node.SetAsLastSibling();
    node.SetPosition(place);
    node.SetActive(true);
    return wall;
}

}  // namespace keld
