/*
 * Pins down the edge cases of the utility helpers: parsing, dates, random draws, ids, checksums,
 * angles, files, containers, expressions and access by name. Most tests call static helpers
 * directly and compare exact results, so they also record odd behaviour that callers may depend
 * on, such as rounding, clamping and fallback values. The date and id tests set a virtual clock,
 * and the file tests work below the user data folder. Where a helper reports a problem through the
 * log instead of throwing, the test reads the logged error.
 */
#include "app/util/Utils.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "app/util/Checksums.h"
#include "app/util/ExpressionHelper.h"
#include "app/util/FileHelper.h"
#include "app/util/IdGenerater.h"
#include "app/util/MathHelper.h"
#include "app/util/MultiMap.h"
#include "app/util/Reflection.h"
#include "engine/core/Data.h"
#include "engine/core/Time.h"
#include "support/AppTest.h"

namespace keld {
namespace {

using testing::ElementsAre;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, CellsParseLenientlyButDigitlessNumbersRaise) {
    // Fractions are cut towards zero and malformed text gives 0. Values pass through a float, so
    // 16777217, which is 2^24 + 1, comes back as 16777216, and values outside the int range stop
    // at its ends. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an
    // int literal.
    const std::pair<const char*, int> ints[] = {{"7", 7},
                                                {"2.9", 2},
                                                {"-2.9", -2},
                                                {"+5", 5},
                                                {".5", 0},
                                                {"5.", 5},
                                                {"1e3", 0},
                                                {" 7", 0},
                                                {"1,5", 0},
                                                {"1.2.3", 0},
                                                {"", 0},
                                                {"3000000000", 2147483647},
                                                {"16777217", 16777216},
                                                {"-9999999999999999999999999999999999999999999", -2147483647 - 1}};
    for (const auto& [text, value] : ints) EXPECT_EQ(Utils::IntParseByString(text), value) << text;
    EXPECT_EQ(Utils::FloatParseByString("-.5"), -0.5f);
    EXPECT_EQ(Utils::LongParseByString("12345678901"), 12345678901);
    // Text with a sign or point but no digit throws, unlike the empty text above, which gives 0.
    for (const char* text : {"-", ".", "+."})
        EXPECT_THROW(Utils::IntParseByString(text), std::invalid_argument) << text;
    // Whole 64-bit numbers are parsed more strictly: a fraction throws, and 2^63, one past the
    // largest value, throws instead of being clamped.
    EXPECT_THROW(Utils::LongParseByString("1.0"), std::invalid_argument);
    EXPECT_THROW(Utils::LongParseByString("9223372036854775808"), std::out_of_range);

    // An empty cell counts as 0, also after the last separator, while empty text has no cells at
    // all.
    EXPECT_THAT(Utils::ParseIntStrings("1;;2;", ';'), ElementsAre(1, 0, 2, 0));
    EXPECT_THAT(Utils::ParseStrings("", ';'), ElementsAre());
    EXPECT_THAT(Utils::ParseBooleanStrings("true|TRUE|1| true", '|'), ElementsAre(true, true, false, false));
    EXPECT_TRUE(Utils::HasChinese("a砖b"));
    // Accented Latin, full-width punctuation, Japanese kana and Korean Hangul must not count as
    // Chinese.
    EXPECT_FALSE(Utils::HasChinese("é，レ한"));
}

TEST_F(UtilsTest, GameDaysTurnAtMidnightUtc) {
    WallClock::UseVirtual(DateTime(2024, 1, 1).Milliseconds());
    const int64_t midnight = Utils::TimestampNow();
    EXPECT_EQ(midnight, 1704038400000);
    // The timestamp is 16:00 UTC on the day before; the offset of 8 hours makes it midnight, which
    // HH writes as 00 and hh as 12.
    EXPECT_EQ(Utils::TimestampToDateTime(midnight, 8).ToString("yyyy-MM-dd HH/hh"), "2024-01-01 00/12");
    EXPECT_EQ(Utils::GetLocalDaysInterval(midnight, midnight - 1), 1);
    EXPECT_EQ(Utils::GetLocalDaysInterval(midnight + kMsPerDay - 1, midnight), 0);
    // Days are rounded down, not towards zero; otherwise -1 and 0 would fall on the same day.
    EXPECT_EQ(Utils::GetUtcDaysInterval(-1, 0), -1);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), 4);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(UtilsTest, TimestampsBeyondTheCalendarStopAtItsEdges) {
    // At these extremes, adding an hour offset or turning days into milliseconds would overflow 64
    // bits unless the value is limited first.
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max(), kEarliest = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(Utils::TimestampToDateTime(kLatest, 8).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(Utils::TimestampToDateTime(kEarliest, -8).ToString(), "0001-01-01 00:00:00");
    // Both ends are limited to the calendar, so this is the number of days from 0001-01-01 to
    // 9999-12-31.
    EXPECT_EQ(Utils::GetLocalDaysInterval(kLatest, kEarliest), 3652058);
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(kLatest).Year(), 9999);
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(kEarliest).Year(), 1);
}

TEST_F(UtilsTest, CountdownTexts) {
    // Hours run on past a day: 90125 = 25 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(Utils::GetTimeHMS(90125), "25:02:05");
    EXPECT_EQ(Utils::GetTimeHMSByRule(7199), "01h");
    EXPECT_EQ(Utils::GetTimeHMSByRule(3599), "59:59");
    // 3725 seconds are 1:02:05, and the hour is dropped. A negative time keeps its sign in the
    // seconds.
    EXPECT_EQ(Utils::GetTimeMS(3725), "02:05");
    EXPECT_EQ(Utils::GetTimeMS(-5), "00:-05");
}

TEST_F(UtilsTest, WeightedDrawsGiveTheExtraOutcomeToTheFirst) {
    // The weights add up to 3, yet the counts below fit four equally likely outcomes. The item
    // draw gives the extra one to the first item even at weight 0; the index draw gives it to the
    // first weight above 0, so index 1 gets two of four, or 4000 of 8000 draws.
    const std::vector<int> weights = {0, 1, 0, 2};
    int items[4] = {}, indexes[4] = {};
    for (int draw = 0; draw < 8000; ++draw) {
        ++items[RandomHelper::RandomItemByWeights<int>({0, 1, 2, 3}, weights)];
        ++indexes[RandomHelper::RandomWeightsIndex(weights)];
    }
    // For 8000 draws the standard deviation is below 45, so a margin of 200 makes a chance failure
    // very unlikely.
    const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 200), testing::Lt(count + 200)); };
    EXPECT_THAT(items, ElementsAre(about(2000), about(2000), 0, about(4000)));
    EXPECT_THAT(indexes, ElementsAre(0, about(4000), 0, about(4000)));
    // Lists of unequal length and an empty list give the default value instead of throwing.
    EXPECT_EQ(RandomHelper::RandomItemByWeights<int>({7, 8}, {1}), 0);
    EXPECT_EQ(RandomHelper::RandomItem(std::vector<int>()), 0);

    std::set<std::vector<int>> orders;
    // Three items have six orders, and 100 shuffles miss one of them with a chance of less than
    // one in a million.
    for (int draw = 0; draw < 100; ++draw) orders.insert(RandomHelper::RandomSortList<int>({1, 2, 3}));
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, IdsNeverRepeatWhenTheCounterFillsOrTheClockStepsBack) {
    const int64_t first = IdGenerater::GenerateId();
    EXPECT_LT(first, 0);
    EXPECT_EQ(IdStruct(first).Value, 1);
    EXPECT_EQ(IdStruct(first).Time, kStartUnixMs / 1000 % (1 << 30));

    std::set<int64_t> ids = {first};
    size_t made = 1;
    // 66000 ids within one second fill the counter and cause the logged error. The steps then move
    // the clock to 1 and 6 seconds after the start and back to the start, where ids made from the
    // clock alone would repeat.
    for (const auto& [step, count] : {std::pair(0, 66000), {1, 10}, {5, 10}, {-6, 10}}) {
        WallClock::Advance(step);
        for (int i = 0; i < count; ++i, ++made) ids.insert(IdGenerater::GenerateId());
    }
    EXPECT_EQ(ids.size(), made);
    EXPECT_TRUE(LoggedError("id is not enough"));
    EXPECT_EQ(IdGenerater::GenerateInstanceId(), 268435718144);
}

TEST_F(UtilsTest, IdsPast2038StayNegativeAndUniqueAndNeverEqualAnIdOfAnEarlierSecond) {
    constexpr int64_t k2038 = int64_t{1} << 31;
    // The first second whose ids are negative: the low 30 bits of the second have their top bit set from here on.
    constexpr int64_t kFirstNegative = (int64_t{1} << 30) + (int64_t{1} << 29);
    constexpr int64_t kSpan = int64_t{1} << 29;
    // An offset inside a span, so that seconds other than its edges are covered too.
    constexpr int64_t kInSpan = 12345678;
    // In rising order, as the ids' second never goes back: seconds before 2038, and seconds after it that share the
    // low bits of one of those.
    const int64_t seconds[] = {
        kFirstNegative,
        kFirstNegative + kInSpan,
        k2038 - 2,
        k2038 - 1,
        k2038,
        k2038 + 1,
        k2038 + kInSpan,
        k2038 + kSpan,
        k2038 + kSpan + kInSpan,
        k2038 + 2 * kSpan,
        k2038 + 3 * kSpan + kInSpan,  // 2089
        int64_t{16725225600},         // 2500
    };
    std::set<int64_t> ids;
    size_t made = 0;
    for (const int64_t second : seconds) {
        WallClock::UseVirtual(second * 1000);
        for (int i = 0; i < 3; ++i, ++made) {
            const int64_t id = IdGenerater::GenerateId();
            EXPECT_LT(id, 0) << second;
            // A number passed through a double would lose its low digits beyond 2^53.
            EXPECT_EQ(ParseJson(WriteJson(Data::OfInt(id))).AsInt(), id) << "a JSON round trip keeps it whole";
            ids.insert(id);
        }
        EXPECT_EQ(TakeErrors(), "") << second;
    }
    EXPECT_EQ(ids.size(), made);
}

TEST_F(UtilsTest, ChecksumsMatchPublishedValues) {
    EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Utils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is hashed as a single question mark, not as its UTF-8 bytes, so
    // different Chinese texts of the same length can share a hash.
    EXPECT_EQ(Utils::MD5("a砖"), Utils::MD5("a?"));
    FileHelper::WriteAll(Folders::UserData() + "/abc", "abc");
    // The file hash is written in lower case, the text hash in upper case; compare the two only
    // after matching the case.
    EXPECT_EQ(MD5Helper::FileMD5(Folders::UserData() + "/abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Line breaks inside the text are skipped, but a missing pad, padding alone or a foreign
    // character throws.
    EXPECT_EQ(ByteHelper::FromBase64("Zm9v\nYg=="), "foob");
    for (const char* text : {"Zm9", "====", "Zm9v!!!!"})
        EXPECT_THROW(ByteHelper::FromBase64(text), std::invalid_argument) << text;
}

TEST_F(UtilsTest, AnglesRunCounterClockwiseFromUp) {
    // Only x and y count, so a direction along z alone gives 0. Up and right is 45 degrees
    // clockwise, hence 315.
    const std::pair<Vec3, float> directions[] = {{{0, 0, 5}, 0}, {{1, 1, 0}, 315}, {{-1, 1, 0}, 45}, {{0, -2, 0}, 180}};
    for (const auto& [direction, angle] : directions)
        EXPECT_NEAR(MathHelper::GetRotationByDirection(direction), angle, 1e-3);
    EXPECT_EQ(MathHelper::FixAngle(-400), 320);
    // -1e30 is too large to correct by adding 360 step by step, and -1e-9 + 360 rounds to exactly
    // 360 in a float, which the range excludes.
    for (float angle : {-1e30f, -1e-9f, 720.0f})
        EXPECT_THAT(MathHelper::FixAngle(angle), testing::AllOf(testing::Ge(0), testing::Lt(360)));
    EXPECT_EQ(MathHelper::GetOperatorResult(-7, 2, OperatorType::Modulo), -1);
}

TEST_F(UtilsTest, TreesAreCopiedToSiblingsButNeverIntoThemselves) {
    const std::string a = Folders::UserData() + "/a";
    std::filesystem::create_directories(a + "/sub");
    for (const char* name : {"/x.tmp", "/x.tmp.txt", "/sub/y.tmp"}) FileHelper::WriteAll(a + name, name);
    // The last path leaves the folder and comes back into it, so it must be resolved before it is
    // compared.
    for (const char* inside : {"", "/", "/sub/new", "/../a/new"})
        EXPECT_THROW(FileHelper::CopyDirectory(a, a + inside), std::invalid_argument) << inside;

    // The sibling's path starts with the same text as the source, so comparing plain prefixes
    // would wrongly refuse it.
    FileHelper::CopyDirectory(a, a + "b");
    EXPECT_EQ(FileHelper::ReadAll(a + "b/sub/y.tmp"), "/sub/y.tmp");
    // Reaches into subfolders and matches the end of the name: sub/y.tmp goes, x.tmp.txt stays.
    FileHelper::DeleteFile(a, ".tmp");
    std::vector<std::string> left;
    FileHelper::GetAllFiles(left, a);
    EXPECT_THAT(left, ElementsAre(a + "/x.tmp.txt"));
    FileHelper::CleanDirectory(a);
    EXPECT_TRUE(std::filesystem::is_empty(a));
}

TEST_F(UtilsTest, AMultiMapKeyGoesWithItsLastValue) {
    MultiMap<int, char> map;
    for (const auto& [key, value] : {std::pair(2, 'x'), {1, 'y'}, {2, 'z'}}) map.Add(key, value);
    EXPECT_EQ(map.FirstKey(), 1);
    EXPECT_FALSE(map.Remove(1, 'x'));
    EXPECT_TRUE(map.Remove(1, 'y'));
    // Looking up a missing key gives null and must not add it, or First() below would find an
    // entry instead of throwing.
    EXPECT_EQ(map[1], nullptr);
    EXPECT_THAT(map.GetAll(2), ElementsAre('x', 'z'));
    map.Remove(2);
    EXPECT_THROW(map.First(), std::out_of_range);
    map.Add(3, 'w');
    EXPECT_THAT(map.GetAll(3), ElementsAre('w'));
}

TEST_F(UtilsTest, ExpressionsTakeParametersAndBadOnesAreLogged) {
    auto expression = ExpressionHelper::TryEvaluate("2 * Attack + 0.5");
    ASSERT_TRUE(expression);
    expression->SetParameter("Attack", 10);
    EXPECT_EQ(expression->Value(), 20.5f);
    EXPECT_FALSE(ExpressionHelper::TryEvaluate("2 * ("));
    EXPECT_TRUE(LoggedError("2 * ("));
}

TEST_F(UtilsTest, MembersAreReachedByNameAndExactType) {
    GameSettings settings;
    EXPECT_TRUE(NamedMember::SetProperty(settings, "GAME_FRAME", 30));
    // The member is an int, so a float is refused rather than converted, and the 30 set before
    // stays.
    EXPECT_FALSE(NamedMember::SetProperty(settings, "GAME_FRAME", 45.0f));
    EXPECT_EQ(NamedMember::GetProperty(settings, "GAME_FRAME", -1), 30);
    EXPECT_EQ(NamedMember::GetProperty(settings, "Missing", -1), -1);
    // The index is the position among the listed values, not the value itself: 3 is at position 2,
    // and 0 is not listed.
    EXPECT_EQ(EnumHelper::EnumIndex<JudgeType>(3), 2);
    EXPECT_EQ(EnumHelper::EnumIndex<JudgeType>(0), -1);
    EXPECT_EQ(EnumHelper::FromString<JudgeType>("LTE"), JudgeType::LTE);
    // Names are case-sensitive, and an unknown one gives the zero value, which the check on 0
    // above shows to be no listed one.
    EXPECT_EQ(EnumHelper::FromString<JudgeType>("lte"), JudgeType());
}

}  // namespace
}  // namespace keld
