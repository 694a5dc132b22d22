/*
 * Runs the game once per static table with that table emptied, and expects start, play and saving
 * to go through without an exception. The fixture first builds and saves a record while the table
 * still has its rows, so after the restart the record refers to rows that are gone. A second
 * restart then checks that what was saved reads back as the same text.
 */
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

// Called while GoogleTest registers the tests, before a fixture exists, so it has to load the
// static data itself.
std::vector<std::string> TableNames() {
    StaticDataInterface::Init();
    std::vector<std::string> names;
    for (const Table* table : StaticDataInterface::AllTables()) names.push_back(table->Name());
    return names;
}

/// A player of a few chapters whose game comes back, two days later, with one table that has lost every row.
class EmptyTableTest : public ModelTest, public testing::WithParamInterface<std::string> {
protected:
    EmptyTableTest() {
        for (const auto& [propID, count] : {std::pair("Gold", 5000), {"Diamond", 500}, {"CarPiece", 50}}) {
            ApiHelper::UpdateProps(propID, count);
        }
        for (int chapterID = 1; chapterID <= 3; ++chapterID) {
            ApiHelper::EndBattle(
                chapterID, Found(StaticDataInterface::Chapter().GetChapterData(chapterID)).LevelIds.back(), true, 0);
        }
        ApiHelper::OpenOneShopCardBox("3");
        Save();
        EXPECT_EQ(User().mChapterID, 4);
        EXPECT_FALSE(User().mEquipInfoDic.Empty());
    }

    /// Asks the rules that the main page and the shop ask at once.
    static void LookAround() {
        GameFunction::InitGiftPush(GiftInitType::LoginGame);
        GameFunction::NotifyGiftPush(GiftPushType::LoginGame);
        GameFunction::IsShowTalentUp();
        GameFunction::IsShowEquipUp();
        GameFunction::IsShowCarUp();
        GameFunction::IsShowSkillUp();
        GameFunction::IsShowShopRed();
        for (const FundsType fund : {FundsType::Talent, FundsType::Chapter, FundsType::Score, FundsType::Ad}) {
            GameFunction::IsRedFunds(fund);
        }
        GameFunction::GetPlayerAttr(User().mOnWarHeroID);
        GameFunction::GetBattleLevelData(User().mChapterID);
    }
};

TEST_P(EmptyTableTest, TheGameStartsAndRunsWithoutIt) {
    const std::string table = GetParam();
    RestartGame(2 * kDay, [&] { SetTable(table, "", {}); });
    EXPECT_NO_THROW(Play(61));
    EXPECT_NO_THROW(LookAround());
    Save();
    const std::string saved = RecordText();
    // This start reads a record already adapted to the missing rows; if it adapted the record once
    // more, the text would differ.
    RestartApp();
    EXPECT_EQ(RecordText(), saved);
    TakeErrors();
}

// The table name becomes part of the test name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Tables, EmptyTableTest, testing::ValuesIn(TableNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace keld
