/*
 * Tests what the hub opens by itself, using a bare node with the main scene on it and a recorder
 * in place of real dialogs. Each test prepares the user record or a request, lets the queues run
 * for a moment and looks at which dialogs were recorded. Since reading the record also empties it,
 * every look covers only what opened since the one before.
 */
#include "model/GuideState.h"
#include "support/Found.h"
#include "support/ModelTest.h"
#include "ui/hub/main/MainScene.h"

namespace keld {
namespace {

/// The hub's queues alone, with the dialogs that they open recorded.
class HubPopupsTest : public ModelTest {
protected:
    HubPopupsTest() {
        // The state is set before the scene is added, so the scene finds a returning player on the
        // main page from the start.
        Running().mIsFirstLoginGame = false;
        Running().mBottomUI = BottomUI::Main;
        Node::Create("Hub").Add<MainScene>();
    }

    /// Runs the queues, and takes the dialogs that they opened off the record.
    static auto Opened() {
        Play(2);
        return std::exchange(Shown().dialogs, {});
    }
};

TEST_F(HubPopupsTest, NewSkillsAreShownOnceAndNotDuringTheTutorial) {
    User().IncompleteUnlockingSkill("Blizzard");
    User().CompleteUnlockingSkill("Blizzard");
    SetGuideStepQuery([] { return true; });
    Running().OpenDialogType = OpenDialogType::NewSkill;
    EXPECT_TRUE(Opened().empty());
    SetGuideStepQuery([] { return false; });
    // The request made during the tutorial is dropped and not kept for later, so nothing opens
    // once the tutorial is over. It has to be made again below.
    EXPECT_TRUE(Opened().empty());

    Running().OpenDialogType = OpenDialogType::NewSkill;
    const auto opened = Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, Constant::GetSkillDialog);
    EXPECT_EQ(opened[0].parameters.Get("skillIDs").To<std::vector<std::string>>().back(), "Blizzard");

    Running().OpenDialogType = OpenDialogType::NewSkill;
    EXPECT_TRUE(Opened().empty());
}

TEST_F(HubPopupsTest, TheAdPackOpensOnceAVisitOverTheMainPageWhenAllItsAdsAreWatched) {
    const std::string pack = "AdPack_Car";
    const int ads = Found(StaticDataInterface::ShopGift().GetShopGiftData(pack)).BuyCount;
    Remote().mRemoteConfigAdPackShow.IsOpenAdGift = true;
    User().AddGiftPushInfo(pack);
    // Starts at 1 and therefore counts one ad fewer than the pack needs. The last one follows
    // below and makes the pack due.
    for (int i = 1; i < ads; ++i) User().BuyShopGift(ShopGiftType::AdPack, pack);
    EXPECT_TRUE(Opened().empty());

    User().BuyShopGift(ShopGiftType::AdPack, pack);
    Running().mBottomUI = BottomUI::Other;
    EXPECT_TRUE(Opened().empty());

    Running().mBottomUI = BottomUI::Main;
    const auto opened = Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, Constant::ShopAdGiftDialog);
    EXPECT_EQ(opened[0].parameters.Get("giftID").ToString(), pack);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(HubPopupsTest, TheRatingPromptIsQueuedOnceAChapterIsWon) {
    const auto rated = [] {
        return std::ranges::count(Opened(), std::string(Constant::FiveStarAppraiseDialog),
                                  &RecordedDialogs::Dialog::path);
    };
    SceneHelper::Instance()->SetCurScene(Constant::MainScene);
    EXPECT_EQ(rated(), 0);

    User().mChapterID = 2;
    // The scene is built anew, because the rating prompt is expected from a hub that starts with a
    // won chapter.
    Found(World::Find("Hub")).Destroy();
    Node::Create("Hub").Add<MainScene>();
    EXPECT_EQ(rated(), 1);
}

}  // namespace
}  // namespace keld
