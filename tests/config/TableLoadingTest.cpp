/*
 * Feeds hand-written, damaged and random CSV texts to the table classes and checks which rows they
 * keep, what the cells become and which errors are logged. The first tests load a small table of
 * their own through CSVReader, so they need no game data. The later ones work on the shared tables
 * of StaticDataInterface, putting files in place with WriteAsset or rows with SetTable before Init
 * or a getter runs. Errors are matched by line and column, so the position of each line in the
 * test texts matters.
 */
#include <random>

#include "app/core/ABTestManager.h"
#include "support/Found.h"
#include "support/TablesTest.h"

namespace keld {
namespace {

namespace Tables = StaticDataInterface;
using TableLoading = TablesTest;

struct SampleRow : TableRow {
    std::string TemplateName;
    int Int = 0;
    int64_t Long = 0;
    float Float = 0;
    bool Flag = false;
    std::vector<int> Ints;
    std::vector<std::string> Texts;

    TABLE_COLUMNS(TemplateName, Int, Long, Float, Flag, Ints, Texts)
};

// TemplateName is filled from the column headed Prefab. That name is given to the base class, and
// errors about the key use it too.
struct SampleTable : KeyedTable<SampleRow, &SampleRow::TemplateName> {
    explicit SampleTable(const std::string& text) : KeyedTable("Sample", "Prefab") {
        CSVReader reader("Sample.csv");
        reader.LoadCSVFile(text);
        Load(reader);
    }
};

const std::string kHeading = "purpose\nPrefab|Int|Long|Float|Flag|Ints|Texts\nmeanings\n";

// Holds a single row, so GetMaxStage gives back the stage passed in and tells which of several
// files was loaded.
std::string StageTable(int stage) { return "purpose\nStage|CostPaper\nmeanings\n" + std::to_string(stage) + "|1\n"; }

int ReloadedStage() {
    Tables::Init();
    return Tables::EquipStage().GetMaxStage();
}

TEST_F(TableLoading, ConvertsCellsByTheirKind) {
    const SampleTable table(kHeading +
                            " a |-3.7|12345678901|0.25|True|1;;2|x;\nb|16777217|x|1e3|1||\nc| 7|+4|-.5||5;|;\n");
    ASSERT_EQ(table.GetCount(), 3);
    const auto fieldsOf = [&](const char* key) {
        const SampleRow& row = Found(table.Find(key));
        return std::tuple(row.Int, row.Long, row.Float, row.Flag, row.Ints, row.Texts);
    };
    using Fields = decltype(fieldsOf(""));
    // -3.7 is cut toward zero to -3, a hole in a number list becomes 0, and the closing separator
    // of "x;" adds an empty text. The key keeps its spaces.
    EXPECT_EQ(fieldsOf(" a "), Fields(-3, 12345678901, 0.25f, true, {1, 0, 2}, {"x", ""}));
    // 16777217 is 2^24 + 1, which a float cannot hold, and the Int cell comes out as 16777216. The
    // cells x and 1e3 give zero without failing the table, and a flag cell of 1 stays false.
    EXPECT_EQ(fieldsOf("b"), Fields(16777216, 0, 0.0f, false, {}, {}));
    EXPECT_EQ(fieldsOf("c"), Fields(0, 4, -0.5f, false, {5, 0}, {"", ""}));
}

TEST_F(TableLoading, IgnoresLineEndsBlankLinesColumnOrderAndExtraColumns) {
    const SampleTable table(
        "\r\npurpose\r\n\r\nTexts||Ints|Flag|Float||Long|Int|Prefab|Note\rmeanings\n\n|x||||y||1|z|\r\n\r\n|||||||2|"
        "a|");
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.All()[0]->TemplateName, "z");
    EXPECT_EQ(Found(table.Find("a")).Int, 2);
    EXPECT_EQ(Found(table.Find("a")).mLine, 9);
}

TEST_F(TableLoading, SkipsARowWithTheWrongCellCount) {
    testing::internal::CaptureStdout();
    // Row b has eight cells where the heading names seven. It alone is dropped, whereas a
    // malformed number empties the whole table.
    const SampleTable table(kHeading + "a||||||\nb|||||||\nc||||||\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load csv file error\n");
    EXPECT_TRUE(LoggedError("table Sample.csv, line 5"));
    EXPECT_EQ(table.GetCount(), 2);
}

TEST_F(TableLoading, KeepsTheFirstRowOfARepeatedKey) {
    const SampleTable table(kHeading + "a|1|||||\nb|2|||||\na|3|||||\nc|4|||||\n");
    EXPECT_TRUE(LoggedError("table Sample.csv, line 6, column Prefab: the key is used twice"));
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_EQ(Found(table.Find("a")).Int, 1);
    EXPECT_EQ(Found(table.Find("c")).Int, 4);
    // Find would return one row even if both were stored, so the filter over the rows proves that
    // the second a was not kept.
    EXPECT_EQ(table.Where([](const SampleRow& row) { return row.TemplateName == "a"; }).size(), 1u);
}

TEST_F(TableLoading, ReportsAnUnloadableTableAndLeavesItEmpty) {
    const std::string good = kHeading + "a||||||\n";
    const std::pair<std::string, const char*> cases[] = {
        {"only a purpose\n", "line 2: the column names are missing"},
        {"purpose\nInt|Prefab|Int\nmeanings\n1|a|2\n", "line 2, column Int"},
        {"purpose\nPrefab|Int\nmeanings\na|1\n", "line 4, column Long"},
        {good + "b|-|||||\n", "line 5, column Int"},
        {good + "b||1.0||||\n", "line 5, column Long"},
        {good + "b||99999999999999999999||||\n", "line 5, column Long"},
        {good + "b|||.|||\n", "line 5, column Float"},
        {good + "b|||||1;+.|\n", "line 5, column Ints"},
    };
    for (const auto& [text, error] : cases) {
        const SampleTable table(text);
        EXPECT_TRUE(LoggedError(std::string("table Sample.csv, ") + error)) << text;
        EXPECT_EQ(table.GetCount(), 0) << text;
        EXPECT_FALSE(table.Find("a")) << text;
    }
}

TEST_F(TableLoading, SurvivesArbitraryBytesInEveryTable) {
    constexpr std::string_view kTroublemakers = "|;\n\r.-+09";
    std::mt19937 random(1);
    testing::internal::CaptureStdout();
    for (Table* table : Tables::AllTables()) {
        const std::string start = AssetFiles::ReadText("CSV/" + table->Name() + ".csv")->substr(0, 1500);
        // The damage grows as 1, 3, 9 and so on up to 729 bytes, and each step starts again from
        // the unharmed text.
        for (size_t damage = 1; damage < 2000; damage *= 3) {
            std::string text = start;
            for (size_t i = 0; i < damage; ++i) {
                text[random() % text.size()] =
                    i % 2 ? static_cast<char>(random()) : kTroublemakers[random() % kTroublemakers.size()];
            }
            CSVReader reader;
            reader.LoadCSVFile(text);
            const bool loaded = table->Load(reader);
            // A table that refused its text must be empty. One that loaded may hold fewer rows
            // than the reader, since repeated keys are dropped.
            EXPECT_LE(table->GetCount(), loaded ? reader.GetRowCount() : 0);
        }
    }
    // Texts of nothing but noise, NUL bytes and separators included, through every kind of cell.
    for (int round = 0; round < 300; ++round) {
        std::string text(random() % 3000, '\0');
        for (char& byte : text)
            byte = round % 2 ? static_cast<char>(random()) : kTroublemakers[random() % kTroublemakers.size()];
        // Two rounds in three keep a valid heading, so that the noise gets as far as the cells
        // instead of being refused for its column names.
        const SampleTable table(round % 3 ? kHeading + text : text);
        for (const SampleRow* row : table.All()) EXPECT_EQ(table.Find(row->TemplateName), row);
    }
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(LoggedError());
}

TEST_F(TableLoading, PrefersTheReplacementThenTheTestGroup) {
    WriteAsset("CSV/EquipStage.csv", StageTable(1));
    ABTestManager::Instance().SetTestGroup(ABTestGroup::Test_3);
    Remote().mIAPGiftRewardController = {{"EquipStage"}, {"Variant"}};
    // The replacement named above has no file yet, so the plain table is still loaded.
    EXPECT_EQ(ReloadedStage(), 1);

    int stage = 1;
    // These run from weakest to strongest. The weaker files stay in place, so each new stage
    // number shows that the added file wins over those before it.
    for (const char* stronger : {"CSV_Test_3/EquipStage.csv", "CSV/Variant.csv", "CSV_Test_3/Variant.csv"}) {
        WriteAsset(stronger, StageTable(++stage));
        EXPECT_EQ(ReloadedStage(), stage) << stronger;
    }
}

TEST_F(TableLoading, IgnoresAReplacementThatIsAPath) {
    WriteAsset("CSV/EquipStage.csv", StageTable(1));
    // These files exist with stage 2, so following one of the names would show as 2 instead of
    // passing unnoticed as a missing file.
    for (const char* file : {"Outside.csv", "CSV/Sub/Table.csv", "CSV/a..b.csv"}) WriteAsset(file, StageTable(2));
    for (const char* name : {"../Outside", "Sub/Table", "Sub\\Table", "a..b"}) {
        Remote().mIAPGiftRewardController = {{"EquipStage"}, {name}};
        EXPECT_EQ(ReloadedStage(), 1) << name;
    }
}

TEST_F(TableLoading, ReportsAMissingTableAndLoadsTheRest) {
    WriteAsset("CSV/Guide.csv", "");
    Tables::Init();
    EXPECT_TRUE(LoggedError("CSV/Guide.csv is missing"));
    EXPECT_EQ(Tables::Guide().GetStartGuideGroupID(), 999);
    EXPECT_GT(Tables::ShopBoxRule().GetCount(), 0);
}

TEST_F(TableLoading, GettersOfAnEmptyTableLogAndGiveNothing) {
    for (Table* table : Tables::AllTables()) table->DeInit();
    // The getters are wrapped in functions so that each runs just before the search for its own
    // log line.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"Chapter", [] { return Tables::Chapter().GetFirstChapterID() + Tables::Chapter().GetLastChapterID() == 0; }},
        {"Chapter", [] { return !Tables::Chapter().GetLastChapterData(); }},
        {"ChapterReward", [] { return !Tables::ChapterReward().GetLastChapterRewardData(); }},
        {"ChapterSkill", [] { return !Tables::ChapterSkill().GetLastChapterWaveData(); }},
        {"CarUpLv", [] { return !Tables::CarUpLv().IsMaxLv(0); }},
        {"SkillUpLv", [] { return !Tables::SkillUpLv().GetLastSkillUpData() && !Tables::SkillUpLv().IsMaxLv(0); }},
        {"EquipSlotUp", [] { return Tables::EquipSlotUp().GetSlotMaxLv() == 0; }},
        {"EquipSynthesis", [] { return !Tables::EquipSynthesis().JudgeIsMaxQuality(""); }},
        {"SignIn", [] { return !Tables::SignIn().GetLastSignInData(); }},
        {"ManorStrength", [] { return !Tables::ManorStrength().GetLastData(); }},
        {"IntensifyRefresh", [] { return !Tables::IntensifyRefresh().GetIntensifyData(1); }},
        {"Investment", [] { return !Tables::Investment().GetInvestmentData(1, 0, true); }},
        {"ForceLimit", [] { return Tables::ForceLimit().GetForceValue(1, 1) == 0; }},
        {"EquipStage", [] { return !Tables::EquipStage().IsEquipSlotMaxStage(0); }},
        {"EquipGroup", [] { return Tables::EquipGroup().GetNextEquipGroupBySuitID("A").empty(); }},
        {"ShopFunds", [] { return Tables::ShopFunds().GetShopFundListByFundType(1).empty(); }},
        {"SevenDayTaskReward", [] { return Tables::SevenDayTaskReward().GetTaskRewardByRound(1).empty(); }},
        {"SevenDayTaskReward", [] { return Tables::SevenDayTaskReward().GetMaxPoint() == 0; }},
    };
    for (const auto& [table, givesNothing] : cases) {
        EXPECT_TRUE(givesNothing()) << table;
        EXPECT_TRUE(LoggedError(std::string("table ") + table + " has no"));
    }
}

TEST_F(TableLoading, GettersLogAndSkipMalformedNumbersInTextColumns) {
    SetTable("Config", "Key|Value", {"Fraction|2.5", "Hole|1;;2"});
    SetTable("CarEntry", "EntryID|CarID|EntryType|EffectID|EffectValue", {"a|c|2|speed|1", "b|c|2|10101|2"});
    SetTable("SkillEntry", "EntryID|SkillID|EntryType|EffectID|EffectValue",
             {"a|s|1|101;201|1", "b|s|3||many", "c|s|3||2"});
    SetTable("ShopGift", "GiftID|GiftKind|UnlockType|UnlockID", {"good|1|1|1", "bad|1|1|two"});
    SetTable("Task", "ID|TaskKind", {"t_1_101|9", "nameless|9"});
    // A hole that an Ints cell would turn into 0 voids the whole array here. Skill entry a lists
    // two effects but one value, so one attribute remains.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"Config, line 4, column Value", [] { return Tables::Configs().GetIntDataById("Fraction") == 0; }},
        {"Config, line 5, column Value", [] { return Tables::Configs().GetIntArrayDataById("Hole").empty(); }},
        {"CarEntry, line 4, column EffectID", [] { return Tables::CarEntry().GetCarEntryAttr("c", 1).Size() == 1; }},
        {"SkillEntry, line 4, column EffectValue",
         [] { return Tables::SkillEntry().GetUnlockAttrDic("s", 1).Size() == 1; }},
        {"SkillEntry, line 5, column EffectValue",
         [] { return Tables::SkillEntry().GetUnlockBrickAddCountDic("s", 1) == 2; }},
        {"ShopGift, line 5, column UnlockID",
         [] { return Tables::ShopGift().GetNewShopGiftByChapterIDAndCanBuy(5)->GiftID == "good"; }},
        {"Task, line 5, column ID", [] { return Tables::Task().GetChallengeTaskByRound(1, -1).size() == 1; }},
    };
    for (const auto& [place, answersSoundly] : cases) {
        EXPECT_TRUE(answersSoundly()) << place;
        EXPECT_TRUE(LoggedError(place));
    }
}

}  // namespace
}  // namespace keld
