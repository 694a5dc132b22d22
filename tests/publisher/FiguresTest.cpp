/*
 * Checks how Figures writes decimals, percents, shortened counts and prices. A Figures object is
 * built straight from a language code, so no localization data has to be loaded. One test runs the
 * same seven figures through a table of languages, the other pins down rounding, trailing zeros
 * and the limits of shortening.
 */
#include "publisher/localization/Figures.h"

#include "support/EngineTest.h"

namespace keld {
namespace {

/// A space that no line break falls in, which several languages put between a figure and its sign or unit.
#define NBSP "\u00A0"

/// A fraction, a gain in percent, a whole percent, two shortened counts, a price and a whole former price, in each
/// language of the game.
struct Written {
    const char* language;
    const char* decimal;
    const char* gain;
    const char* percent;
    const char* thousands;
    const char* millions;
    const char* price;
    const char* wholePrice;
};

// The counts are 25,800 and 12,345,678. Chinese, Japanese and Korean shorten by ten thousands, so
// these become 2.58 and 1234.57, written as 2.6 and 1234.6. German and Italian shorten millions
// but write 25800 in full.
constexpr Written kLanguages[] = {
    {"ENGLISH", "1.6", "+0.5%", "40%", "25.8K", "12.3M", "$0.99", "$1"},
    {"SIMPLIFIED CHINESE", "1.6", "+0.5%", "40%", "2.6万", "1234.6万", "US$0.99", "US$1"},
    {"TRADITIONAL CHINESE", "1.6", "+0.5%", "40%", "2.6萬", "1234.6萬", "US$0.99", "US$1"},
    {"FRENCH", "1,6", "+0,5" NBSP "%", "40" NBSP "%", "25,8" NBSP "k", "12,3" NBSP "M", "0,99" NBSP "$US",
     "1" NBSP "$US"},
    {"JAPANESE", "1.6", "+0.5%", "40%", "2.6万", "1234.6万", "$0.99", "$1"},
    {"GERMAN", "1,6", "+0,5" NBSP "%", "40" NBSP "%", "25800", "12,3" NBSP "Mio.", "0,99" NBSP "$", "1" NBSP "$"},
    {"KOREAN", "1.6", "+0.5%", "40%", "2.6만", "1234.6만", "US$0.99", "US$1"},
    {"BAHASA (INDONESIA)", "1,6", "+0,5%", "40%", "25,8" NBSP "rb", "12,3" NBSP "jt", "US$0,99", "US$1"},
    {"SPANISH", "1,6", "+0,5" NBSP "%", "40" NBSP "%", "25,8" NBSP "mil", "12,3" NBSP "M", "0,99" NBSP "US$",
     "1" NBSP "US$"},
    {"ITALIAN", "1,6", "+0,5%", "40%", "25800", "12,3" NBSP "Mln", "0,99" NBSP "USD", "1" NBSP "USD"},
    {"PORTUGESE [PT]", "1,6", "+0,5%", "40%", "25,8" NBSP "mil", "12,3" NBSP "mi", "US$" NBSP "0,99", "US$" NBSP "1"},
    {"RUSSIAN", "1,6", "+0,5" NBSP "%", "40" NBSP "%", "25,8" NBSP "тыс.", "12,3" NBSP "млн", "0,99" NBSP "$",
     "1" NBSP "$"},
};

TEST(FiguresTest, EachLanguageWritesFiguresItsOwnWay) {
    for (const Written& expected : kLanguages) {
        SCOPED_TRACE(expected.language);
        const Figures figures(expected.language);
        EXPECT_EQ(figures.Decimal(1.6, 1), expected.decimal);
        EXPECT_EQ(figures.Percent(0.5, 1, Figures::Sign::Always), expected.gain);
        EXPECT_EQ(figures.Percent(40), expected.percent);
        EXPECT_EQ(figures.Count(25'800), expected.thousands);
        EXPECT_EQ(figures.Count(12'345'678), expected.millions);
        // Prices come in hundredths: 99 is 0.99. With UnlessWhole, 100 loses its cents and reads
        // as 1.
        EXPECT_EQ(figures.Price(99, "USD"), expected.price);
        EXPECT_EQ(figures.Price(100, "USD", Figures::Cents::UnlessWhole), expected.wholePrice);
    }
}

TEST(FiguresTest, FiguresKeepTheGamesRounding) {
    const Figures english("ENGLISH");
    // Shortening starts at 10,000 and leaves negative counts alone. A tie goes to the even digit:
    // 10.25 gives 10.2 and 10.35 gives 10.4. A zero after the point is dropped, so 15,999 becomes
    // 16K and 99,999,999 becomes 100M.
    const std::pair<int64_t, const char*> counts[] = {
        {-50'000, "-50000"}, {9999, "9999"},  {10'000, "10K"},     {10'250, "10.2K"},
        {10'350, "10.4K"},   {15'999, "16K"}, {123'456, "123.5K"}, {99'999'999, "100M"},
    };
    for (const auto& [count, text] : counts) EXPECT_EQ(english.Count(count), text) << count;
    // Decimal keeps its places even when they are zero, while Number takes the places as a maximum
    // and drops trailing zeros.
    EXPECT_EQ(english.Decimal(6, 1), "6.0");
    // 12345.25 is exact in binary, so this is a true tie and goes to the even 2. Decimal neither
    // shortens nor groups thousands.
    EXPECT_EQ(english.Decimal(12345.25, 1), "12345.2");
    EXPECT_EQ(english.Number(12, 2), "12");
    EXPECT_EQ(Figures("ITALIAN").Number(1.5, 2), "1,5");
    EXPECT_EQ(english.Number(2.0 / 3, 2), "0.67");
    // With Sign::Always zero gets a plus too.
    EXPECT_EQ(english.Percent(0, 1, Figures::Sign::Always), "+0.0%");
    EXPECT_EQ(english.Percent(-2.5, 1), "-2.5%");
    EXPECT_EQ(english.Percent(123'456), "123.5K%");
    EXPECT_EQ(english.Price(499, "EUR"), "€4.99");
    // The amount is in hundredths for yen as well, but is written without decimals: 19.99 rounds
    // to 20.
    EXPECT_EQ(english.Price(1999, "JPY"), "¥20");
    // An unknown language is written with a decimal point, as in English.
    EXPECT_EQ(Figures("KLINGON").Decimal(1.5, 1), "1.5");
}

}  // namespace
}  // namespace keld
