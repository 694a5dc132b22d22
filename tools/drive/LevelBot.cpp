/*
 * Plays a chapter by looking at the game's state, making at most one move and then letting some
 * frames pass. `PlayUntil` is the loop and `Move` the choice, which goes from what lies on top to
 * what lies below: an ad, the tutorial, a dialog, then the fight or the wall. A helper that
 * returns false has found nothing to do, and the loop looks again after a shorter pause. What the
 * bot must remember between looks, such as bricks tried and when props became ready, lives in its
 * members.
 */
#include "drive/LevelBot.h"

#include <ostream>

#include "app/dialog/DialogManager.h"
#include "drive/BotJudgement.h"
#include "drive/RunReport.h"
#include "drive/Sight.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/UiRect.h"
#include "guide/GuideManager.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/BattleShopDialog.h"
#include "level/hud/SelfSkillItem.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"

namespace keld {
namespace {

/// The time between two looks at the screen, and the pause after a move.
constexpr float kGlance = 0.1f;
constexpr float kReaction = 0.3f;
/// Seconds that it waits for a wall to come to rest before it pulls all the same.
constexpr float kWallPatience = 4;
constexpr float kLongestLevel = 600;
/// The score beyond a re-draw's cost from which a sold-out shop is worth drawing again.
constexpr int kSpareScore = 50;
/// How long a careless player leaves a ready skill in the tray.
constexpr float kCarelessDelay = 4;

/// The dialogs that it turns down, the topmost first, each with the button for that.
constexpr std::pair<const char*, const char*> kRefusals[] = {
    {"BattleEndExtraRewardDialog", "Decline"}, {"InBattleRebirdDialog", "GiveUp"}, {"InBattleAdDialog", "Close"},
    {"BattleShopAdDialog", "Close"},           {"MultSpeedRemainDialog", "Close"}, {"CommonSkillMsgDialog", "Close"},
    {"BattlePauseDialog", "Continue"},
};

bool IsRunning(const LevelController* level) { return level && level->mIsInitFinish && level->Scene(); }

/// Null when `accepts` none.
const UpgradeCard* BestCard(const Node& dialog, bool (*accepts)(const UpgradeCard&)) {
    std::vector<UpgradeCard*> cards = dialog.GetAllInChildren<UpgradeCard>(false);
    // Cards already taken or not accepted are dropped first; the empty check that follows is
    // needed because `std::ranges::max` must not get an empty range.
    std::erase_if(cards, [&](const UpgradeCard* card) { return card->IsTaken() || !accepts(*card); });
    if (cards.empty()) return nullptr;
    return std::ranges::max(cards, {}, [](const UpgradeCard* card) {
        return BotJudgement::UpgradeWorth(RunningLevel(), card->IntensifyID());
    });
}

}  // namespace

// `isDone` is called after each frame of a pause and again at the head of the loop, so it may run
// twice for one frame and must stay true once it is.
void LevelBot::PlayUntil(const std::function<bool()>& isDone) {
    mDriver.Until([] { return IsRunning(ActiveLevelController()); }, "a level");
    int levelID = -1;
    float levelTime = 0;
    while (!isDone()) {
        const LevelController* level = ActiveLevelController();
        if (!level) throw DriveError("the chapter ended first");
        // The time starts again whenever the wave changes, so the limit holds for each wave and
        // not for the chapter.
        if (std::exchange(levelID, level->mCurLevelID) != level->mCurLevelID) levelTime = 0;
        if (levelTime > kLongestLevel)
            throw DriveError(fmt::format("wave {} can be neither won nor lost", levelID + 1));
        // Only the pauses are counted, not the frames that a tap or a wait inside `Move` runs
        // itself. The limit and `mClock` therefore lag somewhat behind game time.
        const float pause = Move() ? kReaction : kGlance;
        levelTime += pause;
        mClock += pause;
        for (float waited = 0; waited < pause && !isDone(); waited += Driver::kFrame) mDriver.Frames(1);
    }
}

bool LevelBot::PlayChapter() {
    RunReport report;
    PlayUntil([&] {
        const LevelController* level = ActiveLevelController();
        if (!level) return false;
        report.Watch(*level);
        return DialogManager::Instance()->IsDialogExist() && Sight::Dialog("BattleEndDialog");
    });
    mDriver.Out() << report.Line(RunningLevel()) << std::endl;
    // Read while the level still exists; the next `PlayUntil` taps the end dialog away and goes on
    // until the level is gone.
    const bool isWon = RunningLevel().mBattleResult == LevelController::kWon;
    PlayUntil([] { return !ActiveLevelController() && Sight::Named("CloseAd").empty(); });
    return isWon;
}

bool LevelBot::Move() {
    if (!Sight::Named("CloseAd").empty()) return Tap("CloseAd");
    if (FollowGuide()) return true;
    // With a dialog open its answer is final, even when false, so the bot never plays the wall
    // beneath it.
    if (DialogManager::Instance()->IsDialogExist()) return AnswerDialog();
    const LevelController* level = ActiveLevelController();
    if (!IsRunning(level) || level->mIsPause) return false;
    if (level->mBattleState == BattleState::Battle) return UseProp(*level, BotJudgement::WantsPropInFight);
    return level->mBattleState == BattleState::NONE && Pull(*level);
}

bool LevelBot::FollowGuide() {
    const GuideManager* guide = GuideManager::Instance();
    const GuideItem* step = guide ? guide->GetCurGuideItem() : nullptr;
    // Custom steps are left to the ordinary moves. For the others the method returns true even
    // when it does not tap, which keeps the bot from doing anything else during the step.
    if (!step || step->mGuideType == GuideType::Custom) return false;
    if (!guide->IsMaskTouch())
        mDriver.Tap(guide->Target() ? guide->Target()->WorldRect().Center() : Screen::Bounds().Center());
    return true;
}

bool LevelBot::AnswerDialog() {
    for (const auto& [dialog, button] : kRefusals) {
        // A dialog whose button cannot be reached is passed over, and the search goes on with the
        // next one.
        if (Sight::Dialog(dialog) && Tap(fmt::format("{}/{}", dialog, button))) return true;
    }
    if (Sight::Dialog("BattleEndDialog")) return Tap("BattleEndDialog/Claim") || Tap("BattleEndDialog/Close");
    if (const Node* choice = Sight::Dialog("ThreeChooseDialog")) {
        const UpgradeCard* card = BestCard(*choice, [](const UpgradeCard&) { return true; });
        return card && Tap(card->GetNode());
    }
    const Node* shop = Sight::Dialog("BattleShopDialog");
    return shop && Shop(*shop->Get<BattleShopDialog>());
}

// Buys one card a move and comes back with the score that is left, until no card can be bought;
// only then does it re-draw or go on.
bool LevelBot::Shop(const BattleShopDialog& shop) {
    // Reading the cards takes a moment, in which the tutorial may have something to say.
    if (std::exchange(mSeenShop, &shop) != &shop) {
        mHasRedrawn = false;
        mDriver.Wait(1);
        return true;
    }
    const UpgradeCard* card = BestCard(shop.GetNode(), [](const UpgradeCard& offered) {
        // The cast is unchecked and relies on every card in this dialog being a
        // `BattleShopGoodItem`.
        const auto& good = static_cast<const BattleShopGoodItem&>(offered);
        return good.State() == BattleShopGoodItem::BuyState::None && CanAfford(good.Price());
    });
    if (card) return Tap(card->GetNode());
    // For a careless player the exchange gives false once per shop, so the first visit without a
    // purchase re-draws and the next one leaves. A sensible one re-draws at a cost of 30 only if
    // it can afford 80.
    const bool redraws =
        mManner == Manner::Careless ? !std::exchange(mHasRedrawn, true) : CanAfford(shop.RefreshCost() + kSpareScore);
    return Tap(redraws ? "BattleShopDialog/Refresh" : "BattleShopDialog/Next");
}

const BrickCtr* LevelBot::ChooseBrick(const AllBrickCtr& wall) {
    return mManner == Manner::Careless ? BotJudgement::AnyBrick(wall, mDriver.Random())
                                       : BotJudgement::BestBrick(wall, mTried);
}

bool LevelBot::HasWaitedFor(const std::string& propID, bool isReady) {
    if (!isReady) {
        // Forgetting the time makes the wait start afresh when the prop is next ready.
        mReadySince.erase(propID);
        return false;
    }
    // `try_emplace` keeps the time already stored. A button first seen ready at 10 seconds is thus
    // held back until 14 by a careless player, and not at all by a sensible one.
    const float since = mReadySince.try_emplace(propID, mClock).first->second;
    return mManner != Manner::Careless || mClock - since >= kCarelessDelay;
}

bool LevelBot::Pull(const LevelController& level) {
    const AllBrickCtr* wall = level.Wall();
    if (!wall || level.mIsChangeState || level.mNextBattleState != BattleState::NONE || level.Scene()->mIsMoveCamera)
        return false;
    const BrickCtr* brick = ChooseBrick(*wall);
    const PullPhase& pull = level.Pull();
    // Here the tap aims a skill, so it falls back on the wall itself when there is no brick, and
    // the brick is not noted as tried.
    if (pull.IsChooseSkillState()) {
        TapAt((brick ? brick->GetNode() : wall->GetNode()).XY());
        return true;
    }
    if (pull.IsAddForce() || pull.IsInBoomState() || pull.IsHoldingCarSkill() || !pull.IsCanPull()) return false;
    // Each look that gets this far adds a tenth of a second, so a wall that never rests is pulled
    // after about forty looks.
    mWaited += kGlance;
    if (!wall->JudgeIsStatic() && mWaited < kWallPatience) return false;
    mWaited = 0;
    if (UseProp(level, BotJudgement::WantsPropAtWall)) return true;
    if (!brick || !level.HasChains()) return false;
    mTried.emplace_back(brick);
    TapAt(brick->GetNode().XY());
    return true;
}

bool LevelBot::UseProp(const LevelController& level, bool (*wants)(const LevelController&, const std::string&)) {
    for (const SelfSkillItem* button : level.Scene()->GetNode().GetAllInChildren<SelfSkillItem>(false)) {
        // Asked before anything else because the call also records when the button became ready.
        if (!HasWaitedFor(button->PropID(), button->IsReady())) continue;
        // A careless player fires whatever has waited, needed or not.
        const bool fires = mManner == Manner::Careless || wants(level, button->PropID());
        if (fires && Tap(button->GetNode())) return true;
    }
    return false;
}

// No point means that the target is absent or cannot be reached; the false lets callers try
// another button.
bool LevelBot::TapIfReachable(std::optional<Vec2> point) {
    if (point) mDriver.Tap(*point);
    return point.has_value();
}

bool LevelBot::Tap(std::string_view name) { return TapIfReachable(Sight::PointOf(name)); }

bool LevelBot::Tap(const Node& node) { return TapIfReachable(PointToTap(node)); }

// Unlike `Tap`, this does not check what lies at the point, so callers must have ruled out dialogs
// first.
void LevelBot::TapAt(Vec2 worldPoint) { mDriver.Tap(Camera::Main()->WorldToScreenPoint(worldPoint)); }

}  // namespace keld
