/*
 * Follows the player record from memory to the save file and back, through plain restarts, older
 * save forms and files with damaged content. The fixture has two views of a save: the preferences
 * in memory, and the file itself, read either after waiting for the disk writer or as it stands at
 * that moment. Damage is made by writing an edited file and restarting; the tests then compare the
 * record, the warnings, the copies set aside and the notices for the player. PlayOn and
 * ExpectPlayedExcept form a pair: one builds a known player, the other checks what is left of it.
 */
#include <filesystem>

#include "app/save/PlayerPrefsEx.h"
#include "app/save/SerializeHelper.h"
#include "app/util/FileHelper.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "model/operations/Battle.h"
#include "model/operations/Daily.h"
#include "model/operations/Keeping.h"
#include "model/operations/Manor.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/shop/Ads.h"
#include "model/rules/stats/BattleStats.h"
#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

class SavingTest : public ModelTest {
protected:
    // Asks the preferences in memory, not the disk, so a record counts as saved even while its
    // write is still on the way.
    static bool IsSaved() { return PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA); }

    /// Starts the game on a save that holds `json`.
    void StartOn(const std::string& json) {
        // Goes past the model, so the record may be of a shape that the game itself would not
        // write, such as a list.
        PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, ParseJson(json));
        RestartGame();
    }

    /// The record as the file on disk holds it once the writes on their way are made, as if the game were killed.
    static DataModel OnDisk() {
        // Without this the file could still hold the version before, as saves are written in the
        // background.
        DiskWriter::Finish();
        const Data save = ParseJson(DurableFile(Folders::UserData() + "/save.dat").Read().value());
        DataModel stored;
        FromData(stored, Found(save.Find(Constant::KEY_USER_SAVE_DATA)), {.strict = false});
        return stored;
    }

    static std::string OlderSaveFile() { return Folders::UserData() + "/preferences.json"; }

    /// Starts the game of a player whose only save is `text`, as an older version left it.
    void StartOnOlderSave(const std::string& text) {
        // The record in the current form has to go first: while it is there, the start does not
        // read the older text.
        PlayerPrefsEx::DeleteKey(Constant::KEY_USER_SAVE_DATA);
        FileHelper::WriteAll(OlderSaveFile(), fmt::format(R"({{"{}":"{}"}})", Constant::KEY_USER_SAVE_DATA, text));
        RestartGame();
    }

    static DurableFile SaveFile() { return DurableFile(Folders::UserData() + "/save.dat"); }
    /// The record as the file holds it at this moment, without waiting for the writes on their way.
    static DataModel OnDiskNow() {
        const Data save = ParseJson(SaveFile().Read().value());
        DataModel stored;
        FromData(stored, Found(save.Find(Constant::KEY_USER_SAVE_DATA)), {.strict = false});
        return stored;
    }
    /// The save file as it stands once the writes on their way are made.
    static Data SaveOnDisk() {
        DiskWriter::Finish();
        return ParseJson(SaveFile().Read().value());
    }
    /// The player record in the file set aside as damaged with this number.
    static std::string RecordSetAside(int number) {
        const std::string file = FileHelper::ReadAll(fmt::format("{}.damaged-{}", SaveFile().Path(), number));
        // The JSON begins after the first line of the file. If there were no line break, npos + 1
        // would be 0 and the whole text would be parsed.
        return WriteJson(*ParseJson(file.substr(file.find('\n') + 1)).Find(Constant::KEY_USER_SAVE_DATA));
    }

    /// Starts the game a minute later, so that the start writes, on `save` in which the player record, or its field,
    /// or an entry of the field, is the text `json`: as a hand would leave the file that edits it and mends its
    /// checksum.
    void StartOnEdited(Data save, const std::string& field, const std::string& key, const std::string& json) {
        // A mark stands in for the new text and is replaced only after the save has been written
        // out as JSON. That way `json` can be something a Data value could not carry, such as
        // 1e400 or broken UTF-8. The save is taken by value, so the caller can edit the same one
        // again.
        const Data edited = Data::OfText("EDITED");
        Data& record = *save.Find(Constant::KEY_USER_SAVE_DATA);
        if (field.empty()) {
            save.Set(Constant::KEY_USER_SAVE_DATA, edited);
        } else if (key.empty()) {
            record.Set(field, edited);
        } else {
            record.Find(field)->Set(key, edited);
        }
        // A write still on its way would otherwise land on top of the edited file.
        DiskWriter::Finish();
        ASSERT_TRUE(SaveFile().Write(ReplaceAll(WriteJson(save), R"("EDITED")", json)));
        RestartGame(60);
    }

    /// A player well on: gold, diamonds, stamina and pieces, a month card, three pieces of equipment, a finished
    /// tutorial group and a bought gift.
    void PlayOn() {
        // The amounts are repeated in ExpectPlayedExcept, so the two must be changed together.
        // Stamina is left out there, because it recovers with the minutes that pass between
        // restarts.
        User().mChapterID = 3;
        User().SetProp("Gold", 500);
        User().SetProp("Diamond", 70);
        User().SetProp("Physical", 7);
        User().SetProp("CarPiece", 4);
        User().mVipInfoDic.Set(VipType::Month, {VipType::Month, 1000});
        const std::string equipID = StaticDataInterface::Equip().All().front()->Id;
        for (int i = 0; i < 3; ++i) User().GetEquip(equipID, "1");
        User().AddFinishedGuideGroupID(7);
        User().mShopGiftInfoDic[ShopGiftType::DialyGift].Set("bought", {{.shopID = "bought", .buyCount = 1}});
        Save();
    }

    /// Expects what `PlayOn` left, but for what was `gone`.
    static void ExpectPlayedExcept(std::string_view gone = "") {
        // `gone` names one loss: `props` stands for the whole dictionary, `diamonds` for a single
        // entry. A name without a case here, or the empty one, means that nothing may be missing.
        EXPECT_EQ(User().mChapterID, gone == "chapter" ? 1 : 3) << gone;
        EXPECT_EQ(User().mEquipInfoDic.Size(), gone == "equipment" ? 0 : 3) << gone;
        EXPECT_EQ(Held("Gold"), gone == "props" ? 0 : 500) << gone;
        EXPECT_EQ(Held("Diamond"), gone == "props" || gone == "diamonds" ? 0 : 70) << gone;
        // An amount of 0 would look the same for a lost entry and for one that was kept at zero,
        // so the key is checked as well.
        EXPECT_EQ(User().mProps.Contains("Diamond"), gone != "props" && gone != "diamonds") << gone;
        EXPECT_EQ(Held("CarPiece"), gone == "props" ? 0 : 4) << gone;
        EXPECT_EQ(User().mVipInfoDic.Contains(VipType::Month), gone != "cards") << gone;
        EXPECT_EQ(std::ranges::count(User().mFinishedGuideGroupList, 7), gone == "tutorial" ? 0 : 1) << gone;
        const ShopGiftInfo* gift = User().FindShopGift(ShopGiftType::DialyGift, "bought");
        EXPECT_EQ(gift ? gift->buyCount : 0, 1) << gone;
    }

    // Empties the text as it returns it, so the next check sees just the warnings logged since.
    std::string TakeWarnings() { return std::exchange(mWarnings, {}); }

    /// Three stages of ten levels; reaching stage n raises building n.
    void UseSmallManor() {
        SetTable("ManorStrength", "Stage|LvUpLimit|BuildUnlockTypes|BuildIDs",
                 {"0|10||", "1|10|1|1001", "2|10|1|1002"});
    }

    // Sets the levels in dictionary order, runs the repair and returns the levels after it.
    // `levels` needs one number for each strength in the record, which are three.
    static std::vector<int> RepairStrengths(int stage, const std::vector<int>& levels) {
        User().mManorStage = stage;
        size_t next = 0;
        for (auto& [type, strength] : User().mManorStrengthInfoDic) strength.level = levels[next++];
        User().CheckSafeData();
        std::vector<int> repaired;
        for (const auto& [type, strength] : User().mManorStrengthInfoDic) repaired.push_back(strength.level);
        return repaired;
    }

private:
    // Declared before the listener, which writes into it: members are destroyed in reverse order,
    // so the listener is gone before the text is.
    std::string mWarnings;
    LogListener mListener{[this](Severity severity, std::string_view line) {
        if (severity == Severity::Warning) mWarnings.append(line).append("\n");
    }};
};

TEST_F(SavingTest, ANewPlayerStartsWithTheConfiguredValues) {
    SetConfig({{"StartGold", "120"}, {"StartPhysical", "7"}, {"RecovePhysicalTime", "300"}});
    RestartGame();

    const StaticConfig& configs = StaticDataInterface::Configs();
    // The order of the keys is checked along with the keys themselves.
    EXPECT_EQ(User().mProps.Keys(), (std::vector<std::string>{"Gold", "Diamond", "Physical", "CarPiece"}));
    EXPECT_EQ(Held("Gold"), 120);
    EXPECT_EQ(Held("Physical"), 7);
    EXPECT_EQ(User().mPhysicalRecoveryDownTime, 300);
    EXPECT_EQ(User().mChapterID, 1);
    EXPECT_EQ(User().mCarInfoDic.Get(configs.GetDataById("StartCarID")).level, 1);
    EXPECT_EQ(User().mHeroInfos.Get(configs.GetDataById("StartHeroID")).level, 1);
    EXPECT_TRUE(User().mSkillInfoDic.Empty());
    EXPECT_EQ(User().mVipInfoDic.Keys(), std::vector{VipType::Free});
    EXPECT_EQ(User().mEquipSlotInfoDic.Size(), 6);
    EXPECT_EQ(User().mEquipSlotInfoDic.Get(EquipSlotType::Fourth).equipType, EquipType::Decoration);
    EXPECT_FALSE(User().mAllChallengeTaskInfos.Empty());
    EXPECT_FALSE(User().mDailyShopGoodInfoDic.Empty());
    EXPECT_EQ(User().mLoginReflashTime, GameFunction::TimestampNow());
}

TEST_F(SavingTest, SavesOnlyAChangedRecordAndOnlyPastTheFirstTutorialGroup) {
    // A save refused because of the tutorial must leave the flag set; otherwise the change would
    // not be written later either.
    User().SaveData();
    EXPECT_FALSE(IsSaved());
    EXPECT_TRUE(User().mDataIsChanged);

    Save();
    EXPECT_TRUE(IsSaved());

    // With the key removed, a save that writes shows at once. The record is unmarked since the
    // save before, so nothing may be written.
    PlayerPrefsEx::DeleteKey(Constant::KEY_USER_SAVE_DATA);
    Save();
    EXPECT_FALSE(IsSaved()) << "nothing has changed";

    RestartGame();
    Settings().GAME_GUIDE_OFF = true;
    // One second more than a minute of play, enough for the save timer to come round.
    Play(61);
    EXPECT_TRUE(IsSaved()) << "the save timer does not wait for a tutorial that is off";
}

TEST_F(SavingTest, ValuesThatOnlyADamagedFileHoldsAreBroughtWithinReach) {
    // The smallest and largest values of the types, on which further arithmetic would overflow.
    // The chapter is brought up to 1, and a time in the far past or future is set to the present.
    StartOn(
        R"({"mChapterID":-2147483648,"mLastReflashTime":-9223372036854775808,"mLoginReflashTime":9223372036854775807})");
    EXPECT_EQ(User().mChapterID, 1);
    EXPECT_EQ(User().mLastReflashTime, GameFunction::TimestampNow());
    StartOn(R"({"mChapterID":2147483647})");
    // One past the last chapter is a valid state: it is where a player stands who has won them
    // all.
    EXPECT_EQ(User().mChapterID, StaticDataInterface::Chapter().GetLastChapterID() + 1);
}

TEST_F(SavingTest, AWonChapterAndAWatchedAdAreOnDiskAtOnce) {
    Save();
    ApiHelper::EndBattle(1, Found(StaticDataInterface::Chapter().GetChapterData(1)).LevelIds.back(), true, 0);
    // No save is asked for between the battle and this check, so the operation itself must have
    // started the write.
    EXPECT_EQ(OnDisk().mChapterID, 2);
    EXPECT_EQ(OnDisk().mProps.Get("Gold"), Held("Gold"));

    GameFunction::ShowRewardAd("spot");
    Ads().viewer.Answer(true);
    EXPECT_EQ(OnDisk().mWatchAdCount, 1);
}

TEST_F(SavingTest, AnOperationAnswersOnceItsChangeIsOnDiskAndTheFrameDoesNotWaitForIt) {
    Save();
    // Lets whatever the save left to the next frame happen now, so that the frame counted below
    // belongs to the battle alone.
    Frames(1);
    const int lastLevel = Found(StaticDataInterface::Chapter().GetChapterData(1)).LevelIds.back();
    std::optional<int> chapterOnDisk;
    ApiHelper::EndBattle(1, lastLevel, true, 0, [&](int code, const GoodsList&) {
        EXPECT_EQ(code, ResultCode::kDone);
        // Read as a kill would leave it, without waiting for anything.
        const Data save = ParseJson(SaveFile().Read().value());
        DataModel stored;
        FromData(stored, Found(save.Find(Constant::KEY_USER_SAVE_DATA)), {.strict = false});
        chapterOnDisk = stored.mChapterID;
    });
    // Still empty here, so the callback has not run within the call. One frame later it has, and
    // by then the file already holds chapter 2.
    EXPECT_EQ(chapterOnDisk, std::nullopt) << "answered inside the call, before the write";
    Frames(1);
    EXPECT_EQ(chapterOnDisk, 2);
}

TEST_F(SavingTest, OperationsKeptTogetherAnswerAtOnceAndAreShownOnceTheWholeIsOnDisk) {
    Save();
    Frames(1);
    // Pays for both raises; if one were refused, `answered` would stay below 2.
    User().UpdateProps("Gold", 1000);
    const int64_t before = Held("Gold");
    int answered = 0;
    std::optional<int64_t> goldOnDisk;
    ApiHelper::KeepTogether(
        [&] {
            for (int raise = 0; raise < 2; ++raise) {
                ApiHelper::ManorStrengthUp(ManorStrengthType::Hp, [&](int code) {
                    if (code == ResultCode::kDone) ++answered;
                });
            }
            EXPECT_EQ(answered, 2) << "each operation inside answers at once";
        },
        [&] {
            // Read without waiting for the writer: if the whole were shown too early, the file
            // would still hold the gold from before the raises.
            const Data save = ParseJson(SaveFile().Read().value());
            DataModel stored;
            FromData(stored, Found(save.Find(Constant::KEY_USER_SAVE_DATA)), {.strict = false});
            goldOnDisk = stored.mProps.Get("Gold");
        });
    // Although both operations inside have answered, the second function must not have run by now.
    EXPECT_EQ(goldOnDisk, std::nullopt);
    Frames(1);
    EXPECT_LT(Held("Gold"), before);
    EXPECT_EQ(goldOnDisk, Held("Gold")) << "both raises are on disk when the whole is shown";
}

TEST_F(SavingTest, RefreshMessagesGoOutOnceTheirChangeIsOnDiskJustBeforeTheAnswerAndOnlyOnce) {
    Save();
    Frames(1);
    User().UpdateProps("Gold", 100000);
    const MessageProbe probe({Constant::MSG_UPDATE_PROPS});
    auto heard = [&] { return probe.Count(Constant::MSG_UPDATE_PROPS); };
    std::optional<int> heardAtAnswer;
    std::optional<int> heardWhenShown;
    // One raise on its own and two kept together make three payments. The messages are held back
    // until the write is made: the first answer finds 1 heard, and the second function finds 1 + 2
    // = 3.
    ApiHelper::ManorStrengthUp(ManorStrengthType::Hp, [&](int code) {
        EXPECT_EQ(code, ResultCode::kDone);
        heardAtAnswer = heard();
    });
    ApiHelper::KeepTogether(
        [&] {
            for (int raise = 0; raise < 2; ++raise) ApiHelper::ManorStrengthUp(ManorStrengthType::Hp, {});
        },
        [&] { heardWhenShown = heard(); });
    EXPECT_EQ(heard(), 0) << "the screens heard of the payments before they were on disk";

    Frames(1);
    EXPECT_EQ(heardAtAnswer, 1);
    EXPECT_EQ(heardWhenShown, 3) << "what was kept together is heard before it is shown";
    // Two idle frames would show a message that had stayed in the queue after being sent.
    Frames(2);
    EXPECT_EQ(heard(), 3) << "each payment is heard once";
}

TEST_F(SavingTest, CoinsFlyToTheirCounterOnceTheGrantIsOnDiskJustBeforeTheAnswerAndOnlyOnce) {
    Save();
    Frames(1);
    std::optional<size_t> flownAtAnswer;
    std::optional<int64_t> goldOnDisk;
    ApiHelper::SignIn([&](int code, const GoodsList&) {
        EXPECT_EQ(code, ResultCode::kDone);
        // Counted inside the answer, which proves the order: by the time the caller hears of the
        // grant, the coins are already on their way.
        flownAtAnswer = Flown().size();
        goldOnDisk = OnDiskNow().mProps.Get("Gold");
    });
    EXPECT_TRUE(Flown().empty()) << "the coins flew before the grant was on disk";

    Frames(1);
    ASSERT_EQ(flownAtAnswer, 1u);
    EXPECT_EQ(Flown().front().propID, "Gold");
    EXPECT_EQ(goldOnDisk, Held("Gold"));
    // Further frames must not send the same coins again.
    Frames(2);
    EXPECT_EQ(Flown().size(), 1u);
}

TEST_F(SavingTest, ARestartKeepsEveryValueIdAndOrder) {
    const std::string equipID = StaticDataInterface::Equip().All().front()->Id;
    const int64_t dropped = Found(User().GetEquip(equipID, "1")).equipUid;
    const int64_t kept = Found(User().GetEquip(equipID, "2")).equipUid;
    // Removing the first piece leaves a free place that the third one takes. The order is then
    // newest, kept, which is neither by id nor by time, so a load that inserted the pieces in such
    // an order would fail.
    User().mEquipInfoDic.Remove(dropped);
    const int64_t newest = Found(User().GetEquip(equipID, "3")).equipUid;
    User().OnWarEquip(EquipSlotType::First, kept);
    // An odd number above 2^53 has no exact double. Read through one, this amount would lose its
    // last unit.
    User().SetProp("Gold", (int64_t{1} << 60) + 1);

    const std::string giftID = StaticDataInterface::ShopGiftPush().All().front()->ID;
    // Covers an offer whose goods carry parameters of different kinds, shown equipment and a manor
    // level; both must come back with their values.
    User().mGiftPushInfos.Set(
        giftID, {.giftID = giftID, .mGoodInfos = {GoodsInfo::OfShownEquip(equipID, "5"), GoodsInfo::OfManorLevel(9)}});
    BattleSaveInfo run{.chapterID = 3, .intensifyDatas = {{.intensifyID = "a", .effectValues = "0.5;2"}}};
    // 33.3 has no exact binary form, so the text must carry enough digits to give the same float
    // again.
    run.heroAttr.Set(AttributeType::Hp, 33.3f);
    User().UpdateBattleSaveInfo(run);

    Save();
    const std::string before = RecordText();
    RestartGame();

    EXPECT_EQ(RecordText(), before);
    EXPECT_EQ(User().mEquipInfoDic.Keys(), (std::vector{newest, kept}));
    EXPECT_EQ(Held("Gold"), (int64_t{1} << 60) + 1);
    const GoodsList offered = User().mGiftPushInfos.Get(giftID).mGoodInfos;
    EXPECT_EQ(offered.at(0).parameters.equipInfo->quality, "5");
    EXPECT_EQ(offered.at(1).parameters.manorAllLv, 9);
    EXPECT_EQ(User().mBattleSaveInfo.value().heroAttr.Get(AttributeType::Hp), 33.3f);
}

TEST_F(SavingTest, ANewPieceNeverTakesTheIdOfASavedOne) {
    const std::string equipID = StaticDataInterface::Equip().All().front()->Id;
    User().GetEquip(equipID, "1");
    Save();
    RestartGame();
    // Pieces are keyed by id. A counter that started over would give the saved piece's id once
    // more, and the size would stay at 1.
    User().GetEquip(equipID, "2");
    EXPECT_EQ(User().mEquipInfoDic.Size(), 2);
}

TEST_F(SavingTest, AnUnreadableRecordIsKeptAsideAndTheVersionBeforeIsTried) {
    // The record is a list where an object is needed. The version before was written without any
    // record, so there is nothing to go back to.
    StartOn("[1]");
    EXPECT_NE(TakeWarnings().find("the player record cannot be read"), std::string::npos);
    EXPECT_EQ(User().mChapterID, 1) << "the version before holds no record: a new player begins";
    EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::Impossible);

    User().mChapterID = 4;
    Save();
    // This time the version before holds chapter 4, and the start falls back to it.
    StartOn(R"("text")");
    EXPECT_NE(TakeWarnings().find("the player record cannot be read"), std::string::npos);
    EXPECT_EQ(User().mChapterID, 4);
    EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::VersionBefore);
    // The restored record has to be saved as the current one, or this start would meet the
    // unreadable text again and report another restore.
    RestartGame();
    EXPECT_EQ(User().mChapterID, 4);
    EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::Unneeded) << "the version restored is whole";
    // Copies are numbered upwards, and the second does not overwrite the first.
    EXPECT_EQ(RecordSetAside(1), "[1]");
    EXPECT_EQ(RecordSetAside(2), R"("text")");
}

TEST_F(SavingTest, AVersionWhoseRecordCannotBeReadNeverReplacesTheLastOneThatCould) {
    PlayOn();
    const Data good = SaveOnDisk();
    int setAside = 0;
    // Each of these is valid JSON, or at least a value that can be parsed, but not an object. The
    // file as a whole is intact, and it is only the record in it that is of no use.
    for (const char* unusable : {R"("hello")", "null", "5", "[1,2]"}) {
        StartOnEdited(good, "", "", unusable);
        EXPECT_NE(TakeWarnings().find("the player record cannot be read"), std::string::npos) << unusable;
        ExpectPlayedExcept();
        EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::VersionBefore) << unusable;
        EXPECT_EQ(RecordSetAside(++setAside), unusable);
        // Progress made after the fallback must last through the next start; the unreadable
        // version must not come back in its place.
        User().SetProp("CarPiece", 5);
        Save();
        RestartGame(60);
        EXPECT_EQ(Held("CarPiece"), 5) << unusable;
        // Back to 4, because this state becomes the version before in the next round, and
        // ExpectPlayedExcept looks for 4 there.
        User().SetProp("CarPiece", 4);
        Save();
    }
}

TEST_F(SavingTest, OneBadEntryIsLeftOutAndEveryOtherKept) {
    PlayOn();
    const Data good = SaveOnDisk();
    // A list nested 150 deep. It needs a name because the cases below keep a pointer to its
    // characters, which must live as long as they do.
    const std::string deep = std::string(150, '[') + std::string(150, ']');
    const struct {
        const char *field, *key, *json, *gone;
    } cases[] = {
        {"mProps", "Diamond", "\"\xff\"", "diamonds"},
        {"mProps", "Diamond", deep.c_str(), "diamonds"},
        {"mProps", "Diamond", "1e30", "diamonds"},
        {"mProps", "Diamond", "18446744073709551616", "diamonds"},
        {"mProps", "Diamond", "9223372036854775808", "diamonds"},
        {"mProps", "Diamond", "1234567890123456789012345678901234567890", "diamonds"},
        {"mProps", "Diamond", "1e400", "diamonds"},
        {"mProps", "Diamond", "-1e400", "diamonds"},
        {"mProps", "Diamond", R"("abc")", "diamonds"},
        {"mProps", "Diamond", "null", "diamonds"},
        {"mProps", "Diamond", "[1]", "diamonds"},
        {"mProps", "Diamond", "12.5", "diamonds"},
        {"mEquipInfoDic", "not a number", R"({"equipID":"x"})", ""},
        {"mVipInfoDic", "a card of no kind", R"({"vipType":1})", ""},
        {"mShopGiftInfoDic", "99x", "{}", ""},
        {"mFinishedGuideGroupList", "", R"([101,"seven",7])", ""},
        {"mFinishedGuideGroupList", "", "[101,1e400,7]", ""},
    };
    // Among the amounts, 9223372036854775808 is one more than int64_t can hold, 1e400 is beyond a
    // double and 12.5 is not whole. Each costs the diamonds alone. A bad key or list element costs
    // nothing that PlayOn left, and group 7 is kept although it stands after the bad element.
    for (const auto& edit : cases) {
        StartOnEdited(good, edit.field, edit.key, edit.json);
        ExpectPlayedExcept(edit.gone);
        // Leaving out an entry is not a failed read, so the version before is not used; it would
        // cost more progress than the one entry.
        EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::Unneeded) << edit.json;
        EXPECT_NE(TakeWarnings().find("left out"), std::string::npos) << edit.json;
        // The record is written without the entry and read again: the loss must neither grow nor
        // undo itself.
        Save();
        RestartGame();
        ExpectPlayedExcept(edit.gone);
    }
}

TEST_F(SavingTest, AVersionThatReadingLeftAPartOfIsKeptAsReadAndToldUntilThePlayerHasSeenIt) {
    using enum PlayerPrefsEx::Notice;
    PlayOn();
    // Three losses of different size: 1099511627776 is 2^40 and does not fit the chapter's int,
    // `abc` is a single bad entry, and the list of pairs costs all props.
    const struct {
        const char *field, *key, *json;
    } cases[] = {
        {"mChapterID", "", "1099511627776"},
        {"mProps", "Gold", R"("abc")"},
        {"mProps", "", R"([["Gold",500],["Diamond",70]])"},
    };
    int copies = 0;
    for (const auto& edit : cases) {
        // On the save as it stands, which says which copies were told.
        StartOnEdited(SaveOnDisk(), edit.field, edit.key, edit.json);
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PartLeftOut}) << edit.json;
        EXPECT_THAT(TakeWarnings(), testing::HasSubstr(fmt::format(
                                        "the file as it was read is kept as save.dat.damaged-{}", ++copies)));
        // Two saves later, neither version of the save holds what the copy does.
        for (const int pieces : {5, 4}) {
            User().SetProp("CarPiece", pieces);
            Save();
        }
        DiskWriter::Finish();
        EXPECT_THAT(RecordSetAside(copies), testing::HasSubstr(edit.json));
        EXPECT_EQ(SaveFile().ReadPrevious().value().find(edit.json), std::string::npos);
        RestartGame(60);
        // The notice survives a restart and goes away when Told is called, not by being asked for.
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PartLeftOut}) << "not seen yet, " << edit.json;
        PlayerPrefsEx::Told();
        RestartGame(60);
        EXPECT_TRUE(PlayerPrefsEx::Untold().empty()) << edit.json;
    }
    // Three losses gave three copies; none of the restarts in between may have added a fourth.
    EXPECT_FALSE(std::filesystem::exists(fmt::format("{}.damaged-{}", SaveFile().Path(), copies + 1)));

    // A start that ends before the record is saved again leaves its copy, and the next start tells of that one and
    // keeps no other.
    StartOnEdited(SaveOnDisk(), "mProps", "Gold", "[1]");
    // The notice is read but not marked as told, so the start after this one must give it again.
    EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PartLeftOut});
    DiskWriter::Finish();
    RestartApp();
    StartOnTables();
    EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PartLeftOut});
    DiskWriter::Finish();
    EXPECT_FALSE(std::filesystem::exists(fmt::format("{}.damaged-{}", SaveFile().Path(), copies + 2)));
}

TEST_F(SavingTest, AFieldOfTheWrongKindKeepsItsDefaultAndTheRestIsKept) {
    PlayOn();
    const Data good = SaveOnDisk();
    const struct {
        const char *field, *json, *gone;
    } cases[] = {
        {"mProps", "[1,2]", "props"},
        {"mProps", R"("abc")", "props"},
        {"mProps", "12", "props"},
        {"mVipInfoDic", "[1,2]", "cards"},
        {"mVipInfoDic", "true", "cards"},
        {"mEquipInfoDic", R"("abc")", "equipment"},
        {"mFinishedGuideGroupList", R"({"a":1})", "tutorial"},
        {"mChapterID", "[1,2]", "chapter"},
        {"mChapterID", "{}", "chapter"},
    };
    for (const auto& edit : cases) {
        // Here the whole field is replaced, not an entry of it. There are no good parts to pick
        // out, so the field starts at its default: chapter 1, no props or no equipment.
        StartOnEdited(good, edit.field, "", edit.json);
        ExpectPlayedExcept(edit.gone);
        EXPECT_EQ(PlayerPrefsEx::Restored(), PlayerPrefsEx::Restore::Unneeded) << edit.json;
        // The warning has to name the field, so that a report from a player shows what was lost.
        EXPECT_NE(TakeWarnings().find(fmt::format("the field {} keeps its default", edit.field)), std::string::npos)
            << edit.json;
    }
}

TEST_F(SavingTest, NegativeAmountsHeldAreTakenAsNothing) {
    PlayOn();
    const Data good = SaveOnDisk();
    const std::pair<const char*, int64_t> played[] = {{"Gold", 500}, {"Diamond", 70}, {"CarPiece", 4}};
    for (const auto& [prop, amount] : played) {
        // The second number is the smallest int64_t. Changing its sign would overflow, so the
        // amount has to be replaced by 0 rather than negated.
        for (const char* negative : {"-1", "-9223372036854775808"}) {
            StartOnEdited(good, "mProps", prop, negative);
            EXPECT_EQ(Held(prop), 0) << prop << negative;
            EXPECT_NE(TakeWarnings().find(fmt::format("The saved amount of {} is {}", prop, negative)),
                      std::string::npos);
            // With the one amount put back, the rest must match PlayOn exactly: a negative amount
            // may not touch the other props.
            User().SetProp(prop, amount);
            ExpectPlayedExcept();
        }
    }
}

TEST_F(SavingTest, ASavedLanguageThatTheListDoesNotOfferCountsAsNoneChosen) {
    // An unlisted code is replaced by the empty string at the start, and the warning names it.
    // Case matters: `french` is dropped, while `FRENCH` below is kept.
    for (const char* code : {"../../../../etc/passwd", "KLINGON", "french"}) {
        User().SwitchLanguageCode(code);
        Save();
        RestartGame();
        EXPECT_EQ(User().mLanguageCode, "") << code;
        EXPECT_NE(TakeWarnings().find(code), std::string::npos) << code;
    }
    User().SwitchLanguageCode("FRENCH");
    Save();
    RestartGame();
    EXPECT_EQ(User().mLanguageCode, "FRENCH");
}

TEST_F(SavingTest, AFieldThatCannotBeReadTakesItsDefaultAndTheRestIsKept) {
    StartOn(
        R"({"mChapterID":3,"mWatchAdCount":"abc","mSignInIndex":5,"mProps":{"Gold":[]},"mTrainEventPointCount":9})");
    // Good and bad fields alternate in the text, so values after a bad one show that reading went
    // on: 5 follows `abc`, and 9 follows the gold that is a list.
    EXPECT_EQ(User().mChapterID, 3);
    EXPECT_EQ(User().mWatchAdCount, 0);
    EXPECT_EQ(User().mSignInIndex, 5);
    EXPECT_EQ(User().mTrainEventPointCount, 9);
}

TEST_F(SavingTest, ALateGameRecordInTheOlderFormIsCarriedOverOnce) {
    const std::string equipID = StaticDataInterface::Equip().All().front()->Id;
    // Many pieces make the older text long, and each takes the slot from the one before, so the
    // last made is the one worn.
    for (int i = 0; i < 500; ++i)
        User().OnWarEquip(EquipSlotType::First, Found(User().GetEquip(equipID, "2")).equipUid);
    User().SetProp("Gold", (int64_t{1} << 60) + 1);
    User().RecieveChapterLevelBox(1, "box");
    User().RecieveFreeFund(FundsType::Ad, "step");
    const std::string giftID = StaticDataInterface::ShopGiftPush().All().front()->ID;
    User().mGiftPushInfos.Set(giftID, {.giftID = giftID, .mGoodInfos = {GoodsInfo::OfShownEquip(equipID, "5")}});
    User().UpdateBattleSaveInfo(BattleSaveInfo{.chapterID = 1, .heroAttr = {{AttributeType::Hp, 33.3f}}});
    const std::string before = RecordText();

    // The older form is one text made from the whole record. The start must turn it into the same
    // record, including the large amount, the float and the goods in the offer.
    StartOnOlderSave(SerializeHelper::BinarySerilizeToString<DataModel>(User()));
    EXPECT_EQ(RecordText(), before);

    // The record now exists in the new form. If the older text were read once more, it would bring
    // back the gold of 2^60 + 1.
    User().SetProp("Gold", 7);
    Save();
    RestartGame();
    EXPECT_EQ(Held("Gold"), 7) << "the older text is not read again";
}

TEST_F(SavingTest, TheSameLossAgainMakesNoSecondCopyThoughThePlayHasChangedTheRest) {
    using enum PlayerPrefsEx::Notice;
    PlayOn();
    for (int start = 0; start < 6; ++start) {
        StartOnEdited(SaveOnDisk(), "mProps", "Diamond", "\"\xff\"");
        ExpectPlayedExcept("diamonds");
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PartLeftOut}) << start;
        // The amount is put back and the sign-in index differs in each round, so no two files are
        // equal. One copy after six starts shows that the loss is compared, not the file.
        User().SetProp("Diamond", 70);
        User().mSignInIndex = 2 + start;
        Save();
    }
    DiskWriter::Finish();
    EXPECT_EQ(SaveFile().Copies(), std::vector{SaveFile().Path() + ".damaged-1"});
    PlayerPrefsEx::Told();
    // Another loss, beside the same one, is a loss of its own.
    StartOnEdited(SaveOnDisk(), "mProps", "Diamond", "\"\xff\"");
    // Once told, a loss that has been seen before gives no new notice either.
    EXPECT_TRUE(PlayerPrefsEx::Untold().empty());
    // A different field is affected, so this counts as new: it gives a notice and a second copy.
    StartOnEdited(SaveOnDisk(), "mVipInfoDic", "a card of no kind", R"({"vipType":1})");
    EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{PartLeftOut});
    DiskWriter::Finish();
    EXPECT_EQ(SaveFile().Copies().size(), 2u);
}

TEST_F(SavingTest, AnOlderSaveThatCannotBeReadIsSetAsideKeptAndToldAndANewRecordBegins) {
    using enum PlayerPrefsEx::Notice;
    User().mChapterID = 9;
    const std::string whole = SerializeHelper::BinarySerilizeToString<DataModel>(User());
    const struct {
        const char* name;
        std::string file;
        // True when the file yields a text for the record that then fails to be decoded, which
        // logs an error. The two other files are no JSON object, so no such text is reached.
        bool isDecoded;
    } cases[] = {
        {"a record cut short",
         fmt::format(R"({{"{}":"{}"}})", Constant::KEY_USER_SAVE_DATA, whole.substr(0, whole.size() / 8 * 4)), true},
        {"a record that is no dump", fmt::format(R"({{"{}":"QUJDREVGR0g="}})", Constant::KEY_USER_SAVE_DATA), true},
        {"a record that is no Base64", fmt::format(R"({{"{}":"not a save"}})", Constant::KEY_USER_SAVE_DATA), true},
        {"no JSON", "\x93\x11random\xfe bytes", false},
        {"no JSON object", "[1]", false},
    };
    int copies = 0;
    for (const auto& [name, file, isDecoded] : cases) {
        SCOPED_TRACE(name);
        // Clears the record and the notices of the case before, so that the start turns to the
        // older file again.
        PlayerPrefsEx::DeleteAll();
        FileHelper::WriteAll(OlderSaveFile(), file);
        RestartGame();
        if (isDecoded) {
            EXPECT_TRUE(LoggedError("无法反序列化二级制字符串"));
        }
        EXPECT_EQ(User().mChapterID, 1);
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{Impossible});
        // The file is moved and not just copied, or the next start would try it again. The copy
        // has to match byte for byte, and its number goes on rising over the cases.
        EXPECT_FALSE(std::filesystem::exists(OlderSaveFile()));
        EXPECT_EQ(FileHelper::ReadAll(fmt::format("{}.damaged-{}", OlderSaveFile(), ++copies)), file);
        // Told at each start until the player has seen it, and never an error again.
        Save();
        RestartGame();
        EXPECT_EQ(PlayerPrefsEx::Untold(), std::vector{Impossible});
        PlayerPrefsEx::Told();
        RestartGame();
        EXPECT_TRUE(PlayerPrefsEx::Untold().empty());
    }
}

TEST_F(SavingTest, ANewTaskJoinsTheRoundAndASavedOneKeepsItsProgress) {
    const char* columns = "ID|TaskKind|TaskType|CompleteCondition|CompleteNumber";
    SetTable("Task", columns, {"t_1_101|9|1|-1|5"});
    RestartGame();
    User().UpdateTaskInfo(TaskType::OnceBattle, "-1", 2);
    Save();
    // The second task appears in the table after the round has begun. It must join without a new
    // round, which would set the progress of 2 back to 0.
    AddRows("Task", columns, {"t_1_102|9|1|-1|5"});
    RestartGame();
    EXPECT_EQ(User().mAllChallengeTaskInfos.Keys(), (std::vector<std::string>{"t_1_101", "t_1_102"}));
    EXPECT_EQ(User().mAllChallengeTaskInfos.Get("t_1_101").times, 2);
}

TEST_F(SavingTest, AnOldSaveIsCompleted) {
    // One record with many kinds of gaps: nulls for dictionaries, ids and entries, a field that no
    // longer exists and an offer whose gift has no row. Both times are the present, so no long
    // absence is made up for at the start. Doubled braces stand for single ones in the format
    // string.
    StartOn(fmt::format(R"({{"mChapterID":4, "mLoginReflashTime":{0}, "mLastReflashTime":{0}, "mRetiredField":1,
        "mShopGiftInfoDic":null, "mOnWarSkillIDs":null, "mOnWarCarID":null, "mIsSignIn":true, "mGuideGroupID":3,
        "mEquipInfoDic":{{"5":null}}, "mVipInfoDic":{{"1":{{"vipType":1}}}}, "mGiftPushInfos":{{"gone":{{"giftID":"gone"}}}},
        "mEquipSlotInfoDic":{{"1":{{"level":15}}, "2":{{"level":10}}}}}})",
                        GameFunction::TimestampNow()));

    EXPECT_EQ(User().mChapterID, 4);
    EXPECT_EQ(User().mGuideGroupID, 0);
    EXPECT_TRUE(User().mHeroInfos.Contains(User().mOnWarHeroID));
    EXPECT_EQ(User().mManorStrengthInfoDic.Size(), 3);
    // The stage is worked out from the level. Level 15 belongs to stage 1, while level 10 is still
    // the last one of stage 0.
    EXPECT_EQ(User().mEquipSlotInfoDic.Get(EquipSlotType::First).stage, 1);
    EXPECT_EQ(User().mEquipSlotInfoDic.Get(EquipSlotType::Second).stage, 0);
    EXPECT_TRUE(User().mEquipInfoDic.Empty());
    EXPECT_TRUE(User().mGiftPushInfos.Empty());
    EXPECT_TRUE(User().mShopGiftInfoDic.Contains(ShopGiftType::InorgeInterstitialAD));
    // Each rule of the table gets an entry, though the saved record had none at all.
    EXPECT_EQ(User().mGoodRuleInfoDic.Size(), StaticDataInterface::ShopBuyRule().GetCount());
    EXPECT_FALSE(User().mAllChallengeTaskInfos.Empty());
    EXPECT_FALSE(User().mIsSignIn);
    EXPECT_TRUE(User().mIsBuyShop) << "a month card has been paid for";
    // Runs the ticks on the completed record, where an entry still missing would show.
    Play(2);
}

TEST_F(SavingTest, ARecordWithoutACarAHeroOrSkillsOfItsOwnOnTheFieldGetsThemAsANewPlayerWouldAndKeepsTheRest) {
    PlayOn();
    // After this the start car 1001 is at level 2 and car 1003, at level 1, is on the field. The
    // cases can thus tell a fresh car 1001 at level 1 from the player's own at level 2.
    User().UpCarLv("1001", false);
    User().UpCarLv("1003", true);
    User().OnWarCar("1003");
    User().UpHeroLv(User().mOnWarHeroID);
    User().IncompleteUnlockingSkill("Tnt");
    User().OnWarSkill("Tnt");
    Save();
    const Data played = SaveOnDisk();
    const struct {
        const char *field, *json;
        /// The car and the hero on the field after the start, at their levels, and the skills on the field.
        const char *car, *hero, *skills;
    } cases[] = {
        {"mCarInfoDic", R"("x")", "1001:1", "1001:2", "Tnt"},
        {"mCarInfoDic", "{}", "1001:1", "1001:2", "Tnt"},
        {"mOnWarCarID", "7", "1001:2", "1001:2", "Tnt"},
        {"mOnWarCarID", R"("no such car")", "1001:2", "1001:2", "Tnt"},
        {"mHeroInfos", R"({"7":{"heroID":"7","level":3}})", "1003:1", "1001:1", "Tnt"},
        {"mHeroInfos", R"("x")", "1003:1", "1001:1", "Tnt"},
        {"mOnWarHeroID", "[]", "1003:1", "1001:2", "Tnt"},
        {"mSkillInfoDic", R"("x")", "1003:1", "1001:2", ""},
        {"mOnWarSkillIDs", R"(["Snack","Tnt","TntLine"])", "1003:1", "1001:2", "Tnt"},
    };
    using OnField = std::tuple<std::string, std::string, std::string>;
    const auto onField = [] {
        std::string skills;
        for (const std::string& skill : User().mOnWarSkillIDs) skills += (skills.empty() ? "" : ",") + skill;
        return OnField(fmt::format("{}:{}", User().mOnWarCarID, User().mCarInfoDic.Get(User().mOnWarCarID).level),
                       fmt::format("{}:{}", User().mOnWarHeroID, User().mHeroInfos.Get(User().mOnWarHeroID).level),
                       skills);
    };
    // If the cars are lost, 1001 is given anew at level 1. If only the choice is unusable, the
    // player falls back to 1001 at its level 2. Heroes are given anew in the same way. Of three
    // skills on the field only Tnt stays, as the two others were never unlocked.
    for (const auto& edit : cases) {
        StartOnEdited(played, edit.field, "", edit.json);
        EXPECT_EQ(onField(), OnField(edit.car, edit.hero, edit.skills)) << edit.field << " " << edit.json;
        ExpectPlayedExcept();
        // A battle must be set up with the same car, and without an error about one that is not
        // owned.
        EXPECT_EQ(GameFunction::GetBattleLevelData(3).carID, User().mOnWarCarID);
        EXPECT_FALSE(LoggedError("not owned")) << edit.json;
        // And so it stays.
        Save();
        RestartGame();
        EXPECT_EQ(onField(), OnField(edit.car, edit.hero, edit.skills)) << edit.field << " " << edit.json;
    }

    // A record that holds nothing but some gold starts as a new player would on the field, with that gold.
    StartOn(R"({"mProps":{"Gold":1}})");
    EXPECT_EQ(onField(), OnField("1001:1", "1001:1", ""));
    EXPECT_EQ(Held("Gold"), 1);
}

TEST_F(SavingTest, AStrengthThatRanAheadFallsBackAndTheManorIsRebuilt) {
    UseSmallManor();
    // Stages of ten levels end at 10, 20 and 30. From stage 0 a level of 25 is cut to 20, the end
    // of stage 1; the manor moves to that stage and gets its building, and the two strengths at 7
    // stay as they are.
    EXPECT_EQ(RepairStrengths(0, {25, 7, 7}), (std::vector{20, 7, 7}));
    EXPECT_EQ(User().mManorStage, 1);
    EXPECT_EQ(User().mManorBuildInfoDic.Keys(), std::vector{ManorBuildType::Build1});
    EXPECT_EQ(User().mManorBuildInfoDic.Get(ManorBuildType::Build1).level, 2);

    // 95 lies beyond the table and is cut to 30, the end of the last stage, with the buildings of
    // stages 1 and 2 standing.
    EXPECT_EQ(RepairStrengths(1, {95, 20, 20}), (std::vector{30, 20, 20}));
    EXPECT_EQ(User().mManorBuildInfoDic.Keys(), (std::vector{ManorBuildType::Build1, ManorBuildType::Build2}));
}

TEST_F(SavingTest, AFinishedManorKeepsItsBuildings) {
    UseSmallManor();
    // Build8 is not in the small table, so a rebuild would replace it with Build1 and Build2. With
    // each strength at exactly 30 nothing is over its limit, and no rebuild may happen.
    User().ManorBuildUp(ManorBuildType::Build8);
    RepairStrengths(2, {30, 30, 30});
    EXPECT_EQ(User().mManorStage, 2);
    EXPECT_EQ(User().mManorBuildInfoDic.Keys(), std::vector{ManorBuildType::Build8});
}

TEST_F(SavingTest, ABrokenManorTableLeavesTheManorAlone) {
    // One table gives stage 0 no levels, the other has no rows. Neither offers limits to measure
    // 25 against, so the levels and the stage must come back unchanged, with an error in the log.
    for (const auto& rows : {std::vector<std::string>{"0|0", "1|10"}, {}}) {
        SetTable("ManorStrength", "Stage|LvUpLimit", rows);
        EXPECT_EQ(RepairStrengths(1, {25, 7, 7}), (std::vector{25, 7, 7}));
        EXPECT_EQ(User().mManorStage, 1);
        EXPECT_TRUE(LoggedError("ManorStrength"));
    }
}

}  // namespace
}  // namespace keld
