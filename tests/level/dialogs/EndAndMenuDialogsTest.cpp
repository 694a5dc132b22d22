/*
 * Checks the dialog that ends a run, with its payment, doubling and extra reward, and then the
 * dialogs opened while a level is running. The end dialog pays as it opens, so the tests read the
 * player's holdings beforehand and compare the growth with the rewards it lists. Some go further
 * and read the last two versions of the save, to see which changes reached the disk together. The
 * menu tests follow the level's pause flag while dialogs open and close.
 */
#include <gmock/gmock.h>

#include "app/core/ConstantKeys.h"
#include "app/dialog/BackKey.h"
#include "app/save/PlayerPrefsEx.h"
#include "engine/input/Input.h"
#include "engine/platform/DiskWriter.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "level/LevelTest.h"
#include "level/dialogs/BattleEndDialog.h"
#include "level/dialogs/RewardPreview.h"
#include "level/dialogs/SpeedTrial.h"
#include "model/operations/Battle.h"

namespace keld {
namespace {

using testing::ElementsAre;

class EndDialogTest : public LevelTest {
public:
    EndDialogTest() {
        // For chapter 2 each level played pays 10 gold, a first pass adds 50 diamonds, and the ad
        // reward is 4.5 gold a level.
        SetTable("ChapterReward",
                 "ChapterID|FirstPassRewardTypes|FirstPassRewardIDs|FirstPassRewardCounts|LevelOnceRewardTypes|"
                 "LevelOnceRewardIDs|LevelOnceRewardCounts|LevelOnceRewardCounts2|LevelAdRewardCounts",
                 {"2|1|Diamond|50|1|Gold|10|10|4.5"});
    }

    /// Opens the dialog over the second chapter, with a callback that only counts.
    void End(bool isWin, int levelCount) {
        BeginAt(2, 1);
        OpenEnd(isWin, levelCount);
    }
    /// Opens the dialog over the level that is running.
    void OpenEnd(bool isWin, int levelCount) {
        // "levelID" acts as the number of levels to pay for: 5 gives 50 gold, and 0 gives no
        // rewards.
        Dialogs().CreateDialog(Constant::BattleEndDialog, {{"chapterID", 2},
                                                           {"levelID", levelCount},
                                                           {"win", isWin},
                                                           {"callBack", std::function<void()>([this] { ++mExits; })}});
        ASSERT_TRUE(Opens(Constant::BattleEndDialog));
    }

    static int LevelCount() { return StaticDataInterface::Chapter().GetMaxLvID(2); }

    static int64_t Listed(const std::string& id) {
        const GoodsList& rewards =
            static_cast<BattleEndDialog*>(Dialogs().GetDialog(Constant::BattleEndDialog))->Rewards();
        // Also fails when a reward is listed twice, as when a doubled amount is appended instead
        // of merged. A missing reward returns 0, so the end iterator is never dereferenced.
        EXPECT_EQ(std::ranges::count(rewards, id, &GoodsInfo::ID), 1) << id;
        const auto found = std::ranges::find(rewards, id, &GoodsInfo::ID);
        return found == rewards.end() ? 0 : found->count;
    }

    int mExits = 0;
};

TEST_F(EndDialogTest, OpeningPaysAndForgetsTheRunAndDoublingShowsWhatWasReallyGranted) {
    // Has to be read before End(), because opening the dialog already pays.
    const int64_t gold = Held("Gold"), diamonds = Held("Diamond");
    End(true, LevelCount());
    EXPECT_FALSE(User().mBattleSaveInfo);
    EXPECT_EQ(Held("Gold") - gold, 10 * LevelCount());

    ASSERT_TRUE(Tap("Double"));
    RunFor(1);
    EXPECT_EQ(Listed("Gold"), 20 * LevelCount());
    // The list is compared with what the player really received, so an amount that is displayed
    // but not granted fails here.
    EXPECT_EQ(Listed("Gold"), Held("Gold") - gold);
    EXPECT_EQ(Listed("Diamond"), Held("Diamond") - diamonds);
    EXPECT_EQ(User().mMultRewardADCount, 1);
    // The doubling can be taken once per run, so the button must no longer respond.
    EXPECT_FALSE(Tap("Double"));
    ASSERT_TRUE(Tap("Close"));
    EXPECT_EQ(mExits, 1);
}

TEST_F(EndDialogTest, TheRunIsForgottenInTheWriteThatPaysIt) {
    Settings().GAME_GUIDE_OFF = true;
    BeginAt(2, 1);
    // Puts the unfinished run into the save first, so that the version before the paying write
    // still contains it.
    ApiHelper::UpdateBattleSaveInfo(User().mBattleSaveInfo);
    const int64_t gold = Held("Gold");
    OpenEnd(true, LevelCount());
    // An absent version fails the expectation and is replaced by an empty model, so the later
    // checks can still run without reading an empty optional.
    const auto record = [](const std::optional<DataModel>& version) {
        EXPECT_TRUE(version);
        return version.value_or(DataModel());
    };
    // A kill before the write finds the run still to be resumed and unpaid, not forgotten without its rewards.
    const DataModel before = record(PlayerPrefsEx::GetPreviousObject<DataModel>(Constant::KEY_USER_SAVE_DATA));
    EXPECT_TRUE(before.mBattleSaveInfo);
    EXPECT_EQ(before.mProps.Get("Gold"), gold);
    // The newest version has lost the run and gained the gold. With the version before it showing
    // neither change, both must have come in one write.
    const DataModel after = record(PlayerPrefsEx::GetObject<DataModel>(Constant::KEY_USER_SAVE_DATA));
    EXPECT_FALSE(after.mBattleSaveInfo);
    EXPECT_EQ(after.mProps.Get("Gold"), gold + 10 * LevelCount());
}

TEST_F(EndDialogTest, TheDaysDoublingsRunOut) {
    User().BattleMultReward(99);
    End(true, LevelCount());
    Tap("Double");
    EXPECT_TRUE(Shows("no ad count"));
    // The refusal has to come before an ad is requested, or the player would watch one for
    // nothing.
    EXPECT_TRUE(Ads().rewarded.empty());
}

TEST_F(EndDialogTest, TheExtraRewardReplacesTheDoubling) {
    // Allowing one extra reward a day is what takes the doubling away and puts the claim and its
    // ad offer in its place.
    Remote().mRemoteConfigChapterReward.LevelExtraAdRewardDaliyMaxTimes = 1;
    const int64_t gold = Held("Gold");
    End(false, 5);
    EXPECT_FALSE(Tap("Double"));
    Tap("Claim");
    ASSERT_TRUE(Opens(Constant::BattleEndExtraRewardDialog));
    Tap("Watch");
    RunFor(1);
    // Five levels pay 5 x 10 = 50, and the ad adds 5 x 4.5 = 22.5, rounded down to 22.
    EXPECT_EQ(Listed("Gold"), 50 + 22);
    EXPECT_EQ(Held("Gold") - gold, 50 + 22);
    EXPECT_EQ(mExits, 0);
}

TEST_F(EndDialogTest, TheExtraRewardIsShownOnlyOnceItIsOnDiskInOneWriteWithTheDaysCount) {
    Remote().mRemoteConfigChapterReward.LevelExtraAdRewardDaliyMaxTimes = 1;
    const int64_t gold = Held("Gold");
    End(false, 5);
    Tap("Claim");
    ASSERT_TRUE(Opens(Constant::BattleEndExtraRewardDialog));
    // With no answer set, the ad stays open and its callback is kept in the waiting slot until the
    // test calls it.
    Ads().viewer.answer = std::nullopt;
    Tap("Watch");
    // The ad is watched to its end, and nothing has been written since.
    ASSERT_TRUE(Ads().viewer.waiting);
    // The exchange empties the slot before the callback runs, and true reports that the ad was
    // watched to its end.
    std::exchange(Ads().viewer.waiting, nullptr)(true);
    EXPECT_EQ(Held("Gold") - gold, 50 + 22);
    EXPECT_EQ(Listed("Gold"), 50) << "shown before it was on disk";

    // Completes the pending write. The dialog adds the 22 to its list only after that, although
    // the player's record in memory has held them since the ad ended.
    DiskWriter::Finish();
    EXPECT_EQ(Listed("Gold"), 50 + 22);
    const auto record = [](const std::optional<DataModel>& version) {
        EXPECT_TRUE(version);
        return version.value_or(DataModel());
    };
    // A kill before the last write finds neither the reward nor the count, so the reward is neither lost nor paid
    // twice.
    const DataModel after = record(PlayerPrefsEx::GetObject<DataModel>(Constant::KEY_USER_SAVE_DATA));
    EXPECT_EQ(after.mProps.Get("Gold"), gold + 50 + 22);
    EXPECT_EQ(after.mMultRewardADCount, 1);
    // The previous version holds the 50 paid on opening, but neither the extra 22 nor the day's
    // count.
    const DataModel before = record(PlayerPrefsEx::GetPreviousObject<DataModel>(Constant::KEY_USER_SAVE_DATA));
    EXPECT_EQ(before.mProps.Get("Gold"), gold + 50);
    EXPECT_EQ(before.mMultRewardADCount, 0);
}

/// One row of rewards or two, won or lost: the player finds the claim button where it was the last time.
TEST_F(EndDialogTest, TheClaimButtonStaysInPlaceWhenTheRewardsTakeTwoRows) {
    // Opens the dialog with the given number of reward kinds and returns the centre of the claim
    // button, or a zero vector if the button is missing or inactive.
    const auto claimAt = [this](bool isWin, size_t props) {
        const std::vector<std::string> kinds{"Gold",          "Physical",      "CarPiece",      "CarGold",
                                             "EquipStrength", "CardSilverKey", "EquipSilverKey"};
        std::string ids = kinds[0], types = "1", counts = "10";
        // Keeps the three lists the same length. For two props they become "Gold;Physical", "1;1"
        // and "10;10".
        for (size_t i = 1; i < props; ++i) ids += ";" + kinds[i], types += ";1", counts += ";10";
        SetTable("ChapterReward",
                 "ChapterID|FirstPassRewardTypes|FirstPassRewardIDs|FirstPassRewardCounts|LevelOnceRewardTypes|"
                 "LevelOnceRewardIDs|LevelOnceRewardCounts|LevelOnceRewardCounts2|LevelAdRewardCounts",
                 {fmt::format("2|1|Diamond|50|{}|{}|{}|{}|1", types, ids, counts, counts)});
        End(isWin, LevelCount());
        RunFor(1);
        const Node* claim = World::Find("Claim");
        const Vec2 at = claim && claim->IsActive() ? claim->Get<UiRect>()->WorldRect().Center() : Vec2{};
        // The next call opens the same dialog again, so this one has to be gone first.
        Dialogs().DestroyAllDialog();
        RunFor(1);
        return at;
    };
    const Vec2 wonOneRow = claimAt(true, 2);
    // A button that was never found would give equal zero vectors in every case, and the
    // comparisons below would pass for nothing.
    EXPECT_NE(wonOneRow, Vec2{});
    EXPECT_EQ(claimAt(true, 7), wonOneRow) << "won, two rows";
    EXPECT_EQ(claimAt(false, 2), wonOneRow) << "lost, one row, with the shortcuts to grow stronger";
    EXPECT_EQ(claimAt(false, 7), wonOneRow) << "lost, two rows";
}

TEST_F(EndDialogTest, EachRewardHasItsCellInTurnOnceTheDialogIsOpen) {
    // Each reward has a count of its own, from 11 to 17, so a cell that is swapped, repeated or
    // left blank shows up in the comparison. A single level is played, which leaves the counts
    // unmultiplied.
    SetTable("ChapterReward",
             "ChapterID|LevelOnceRewardTypes|LevelOnceRewardIDs|LevelOnceRewardCounts|LevelOnceRewardCounts2",
             {"2|1;1;1;1;1;1;1|Gold;Physical;CarPiece;CarGold;EquipStrength;CardSilverKey;EquipSilverKey|"
              "11;12;13;14;15;16;17|11;12;13;14;15;16;17"});
    End(true, 1);
    std::vector<std::string> listed, shown;
    for (const GoodsInfo& reward :
         static_cast<BattleEndDialog*>(Dialogs().GetDialog(Constant::BattleEndDialog))->Rewards()) {
        listed.push_back(std::to_string(reward.count));
    }
    const Node* cells = World::Find("Cells");
    ASSERT_TRUE(cells);
    for (int i = 0; i < cells->ChildCount(); ++i) {
        const Node* count = cells->Child(i)->Find("Prop/Count");
        // A cell without a count is recorded as empty text. It then fails the comparison with the
        // list instead of being skipped.
        shown.push_back(count ? count->Get<Label>()->Text() : "");
    }
    EXPECT_EQ(listed.size(), 7);
    EXPECT_EQ(shown, listed);
}

TEST_F(EndDialogTest, ALossWithoutRewardsLeadsToThePlacesToGrowStronger) {
    // The car function is locked first, so the shortcut must not respond; the second half unlocks
    // it and opens the same loss again.
    SetUnlock(Constant::Function_Key_Car, 5);
    End(false, 0);
    EXPECT_FALSE(Tap("Car")) << "the garage is not open yet";
    Dialogs().DestroyAllDialog();
    RunFor(1);

    SetUnlock(Constant::Function_Key_Car, 0);
    End(false, 0);
    EXPECT_TRUE(Shows("LOSE"));
    EXPECT_FALSE(Tap("Claim"));
    ASSERT_TRUE(Tap("Car"));
    // The shortcut also ends the dialog: the exit callback has run once, and the car screen is
    // noted as the one to open next.
    EXPECT_EQ(mExits, 1);
    EXPECT_EQ(Running().OpenDialogType, OpenDialogType::Car);
}

/// The shortcuts choose the screen that the hub opens first, in place of any other; only a loss offers them, and only a
/// first win unlocks a skill, so the new skill is never put aside for one.
TEST_F(EndDialogTest, AWinThatUnlocksASkillOffersNoShortcut) {
    SetUnlock(Constant::Function_Key_Car, 0);
    End(true, LevelCount());
    RunFor(1);
    // Asserted first, because the check after the tap means something only if the new skill was
    // already waiting.
    ASSERT_EQ(Running().OpenDialogType, OpenDialogType::NewSkill);
    EXPECT_FALSE(Tap("Car"));
    EXPECT_EQ(Running().OpenDialogType, OpenDialogType::NewSkill);
}

TEST_F(EndDialogTest, APreviewDrawsItsCardsAndPiecesButGrantsNothing) {
    AddRows("Prop", "Id|Type|Parameter", {"cards|4|1"});
    User().mSkillInfoDic.Set("Fireball", {.skillID = "Fireball", .level = 1, .isCanUse = true});
    // The whole record is kept as text, so any change made by the previews below shows up, not
    // just a change to the goods they ask for.
    const std::string before = RecordText();
    // Three card props give three entries, one for each card. For equipment the first entry counts
    // 1 although 5 were asked for, while gold keeps its 5 in one entry.
    EXPECT_EQ(GetGoodInfoList(GoodsType::Props, "cards", 3).size(), 3u);
    EXPECT_EQ(GetGoodInfoList(GoodsType::Equip, "Wrench", 5).at(0).count, 1);
    EXPECT_EQ(GetGoodInfoList(GoodsType::Props, "Gold", 5).at(0).count, 5);
    EXPECT_TRUE(GetGoodInfoList(GoodsType::Props, "Gold", 0).empty());
    EXPECT_TRUE(GetGoodInfoList(GoodsType::Props, "nothing", 1).empty());
    EXPECT_EQ(RecordText(), before);
}

using LevelMenuTest = LevelTest;

TEST_F(LevelMenuTest, ThePauseMenuFlipsTheSwitchesAndGoesOn) {
    Begin();
    const bool vibrates = User().mIsOpenZhenDong;
    Scene().OnClick("Pause");
    ASSERT_TRUE(Opens(Constant::BattlePauseDialog));
    // Music is tapped twice and ends where it started, while sound and vibration are flipped once.
    for (const char* name : {"Sound", "Music", "Music", "Vibration", "Continue"}) ASSERT_TRUE(Tap(name));
    // The audio manager is initialised again before the checks, so the switches have to survive
    // that and not just hold until the menu closes.
    AudioManager::Instance()->Init();
    EXPECT_FALSE(AudioManager::Instance()->mSoundEnable);
    EXPECT_TRUE(AudioManager::Instance()->BgmEnable());
    EXPECT_NE(User().mIsOpenZhenDong, vibrates);
    EXPECT_FALSE(Level().mIsPause);
}

TEST_F(LevelMenuTest, EscPausesTheLevelAndASecondEscGoesOn) {
    Node::Create("Keys").Add<BackKey>();
    Begin();
    Input::PushKeyPress(Key::Escape);
    ASSERT_TRUE(Opens(Constant::BattlePauseDialog));
    EXPECT_TRUE(Level().mIsPause);
    RunFor(1);
    // The same key now has to close the open dialog and resume the level, where the first press
    // opened it.
    Input::PushKeyPress(Key::Escape);
    RunFor(1);
    EXPECT_FALSE(Dialogs().IsDialogExist(Constant::BattlePauseDialog));
    EXPECT_FALSE(Level().mIsPause);
}

TEST_F(LevelMenuTest, TheTrialsCallbackHearsOfItBeforeTheLevelGoesOn) {
    Begin();
    Level().Pause();
    std::vector<bool> pausedWhenTold;
    // Notes the pause flag at the moment of the call. The expected list has a single true, so the
    // callback must run once and while the level is still paused.
    const std::function<void()> told = [&] { pausedWhenTold.push_back(Level().mIsPause); };
    Dialogs().CreateDialog(Constant::MultSpeedRemainDialog, {{"adCallBack", told}});
    ASSERT_TRUE(Opens(Constant::MultSpeedRemainDialog));
    ASSERT_TRUE(Tap("Trial"));
    RunFor(0.5f);
    EXPECT_EQ(pausedWhenTold, std::vector{true});
    EXPECT_FALSE(Level().mIsPause);
}

TEST_F(LevelMenuTest, ASpeedTrialCanBeTakenAfterOneThatRanPastMidnight) {
    Begin();
    // A count of 0 with 30 still on the timer is the state a trial leaves when the day changes
    // under it. The leftover time must not block a new trial.
    User().mMultSpeedTrailAdCount = 0;
    User().mMultSpeedTrailTimer = 30;
    Scene().OnClick("MultSpeed");
    ASSERT_TRUE(Opens(Constant::MultSpeedRemainDialog));
    EXPECT_TRUE(Level().mIsPause);
    ASSERT_TRUE(Tap("Trial"));
    RunFor(0.5f);
    EXPECT_TRUE(IsSpeedTrialRunning());
    EXPECT_EQ(Level().TimeScale(), 1.5f);
    // Exactly one rewarded ad was requested for the trial.
    EXPECT_THAT(Ads().rewarded, ElementsAre("get_trail_mult_speed"));
}

TEST_F(LevelMenuTest, AnAdOfferOfAnUnknownKindClosesAgain) {
    Begin();
    Dialogs().CreateDialog(Constant::InBattleAdDialog, {{"adType", 3}});
    RunFor(1);
    EXPECT_TRUE(LoggedError("type 3"));
    // The dialog must close by itself after logging the kind, or the player would be left with an
    // offer that has no content.
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

}  // namespace
}  // namespace keld
