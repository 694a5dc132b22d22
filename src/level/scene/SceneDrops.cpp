// LevelScene: the end of the pull phase, and the pickups' way from the pit to the hero.

#include "app/audio/AudioManager.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "battle/view/BattleUnitConfig.h"
#include "config/GeneralTables.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Label.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/hud/CoinShower.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "level/wall/DropGoodItem.h"
#include "model/rules/stats/RunValues.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

// Ends the pull phase once enough of the wall is gone, and carries what fell into the pit to the
// hero as moving pickups. Two updates take loads from the controller's pull phase, prop loads
// ahead of the plain brick load, and turn them into pickups that share one list. A third update
// moves that list, and an arrival destroys its node and credits the load. All three stand still
// while the camera travels.
constexpr float kBrickPickupScale = 0.4f;

}  // namespace

void LevelScene::UpdateBrick() {
    LevelController& level = Controller();
    const AllBrickCtr* wall = ActiveWall();
    if (!wall || level.mIsNextGoToTheGasStation) return;
    // Pulling stays open while the remaining share is above the wall's threshold: with a threshold
    // of 0.3, a share of 0.31 keeps it open and 0.3 closes it. Battle then still waits until the
    // wall has come to rest.
    level.Pull().SetCanPull(wall->GetSurplusPrefect() > wall->mBlickRemainingPercentage);
    if (level.Pull().IsCanPull() || level.mNextBattleState == BattleState::Battle || !wall->JudgeIsStatic()) return;
    ExchangeSpareChains();
    level.ChangeState(BattleState::Battle);
}

void LevelScene::ExchangeSpareChains() {
    // Without a car the count is zero, so nothing is exchanged and no animation plays.
    const float chains = mCarCtr ? mCarCtr->GetCarAttributeValue(AttributeType::ChainCount) : 0;
    if (chains <= 0) return;
    const int ratio = StaticDataInterface::Configs().GetIntDataById("HookExchangeRatio");
    const int coins = TruncToInt(chains * static_cast<float>(ratio));
    // The score is raised in the callback given to the coin shower, while the chains are zeroed
    // right below. A repeated call therefore finds no chains and pays nothing. Three chains at a
    // ratio of 5 give 15 coins.
    mCoinShower->CreateGoldsByScreenPos(coins, mOilCountText->GetNode().Parent()->XY(),
                                        [this, coins] { Controller().ChangeScore(static_cast<float>(coins)); });
    mCarCtr->SetCarChainCount(0);
    mAmazingSkeletonG->GetNode().SetActive(true);
    mAmazingSkeletonG->Play("amazing", false, [this] { mAmazingSkeletonG->GetNode().SetActive(false); });
}

void LevelScene::UpdatePropSkillDrop() {
    if (mIsMoveCamera) return;
    if (std::optional<DropGoodInfo> load = Controller().Pull().TakePropLoad()) {
        LaunchPickup("SpecialPropSkill", std::move(*load), {});
    }
}

void LevelScene::UpdateBrickDrop() {
    PullPhase& pull = Controller().Pull();
    // Plain bricks wait until no prop load is left, so props reach the hero's path first.
    if (mIsMoveCamera || pull.HasPropLoads() || pull.BrickLoad() == 0) return;
    const float worth = GameFunction::GetConsumeBrick();
    if (worth <= 0 || !pull.TakeBrickLoad(worth)) return;
    if (Node* pickup = LaunchPickup("SpecialBrick", {{}, worth, {}}, mBrickMoveTrans)) {
        pickup->SetLocalScale(kBrickPickupScale);
    }
}

// The pickup starts at a random x between the two start nodes, at the height of the first. The
// hero's end node is appended to the path, so an empty path leads straight to the hero. Returns
// null when there is no player unit or no node could be made.
Node* LevelScene::LaunchPickup(const std::string& templateName, DropGoodInfo info, std::vector<Ref<Node>> path) {
    Node* node = mPlayerUnit ? Instantiate(BattleTemplatePath(templateName), mBattleRootObject) : nullptr;
    if (!node) return nullptr;
    info.pos = Vec2(RandomPointBetween(*mDropStartTran1, *mDropStartTran2).x, mDropStartTran1->XY().y);
    node->SetPosition(info.pos);
    path.push_back(mPlayerUnit->Config()->mGuanDaoEndTran);
    DropGoodItem& pickup = *node->Get<DropGoodItem>();
    pickup.Init(std::move(info), mDropMoveSpeed, std::move(path),
                [this](Node& arrived) { DropMoveEndCallBack(arrived); });
    mDropGoodItems.emplace_back(pickup);
    return node;
}

void LevelScene::UpdateDropGoodMove(float dt) {
    if (mIsMoveCamera) return;
    // An arrival runs inside Move and destroys its pickup, so entries are tested for null here and
    // removed only after the loop, which keeps the indexes steady.
    for (size_t i = 0; i < mDropGoodItems.size(); ++i) {
        if (DropGoodItem* pickup = mDropGoodItems[i]) pickup->Move(dt);
    }
    std::erase(mDropGoodItems, nullptr);
}

void LevelScene::DropMoveEndCallBack(Node& pickup) {
    // The load is copied first, because the item that holds it goes with the node on the next
    // line.
    const DropGoodInfo load = pickup.Get<DropGoodItem>()->Info();
    pickup.DestroyNow();
    if (Controller().IsRecorded()) RunningManager::Instance()->CountPulledBrick();
    AudioManager::Instance()->PlaySound("Sound/GetProp.mp3");
    CreditPickup(load);
}

void LevelScene::DiscardLoads() { Controller().Pull().DiscardLoads(); }

}  // namespace keld
