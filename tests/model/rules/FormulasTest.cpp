/*
 * Checks number texts, plane geometry, discounts and composed stats against literal results that
 * GameFunction must reproduce. The JSON test instead runs on the engine fixture, since the loader
 * needs an asset written first.
 */
#include "model/GameFunction.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

TEST(NumberTextTest, LargeNumbersAreShortened) {
    // Shortening starts at 10000, and a negative stays whole. Ties go to the even digit, 10.25 to
    // 10.2 and 10.35 to 10.4, and a zero decimal is dropped, so 15999 gives 16K.
    const std::pair<int64_t, const char*> cases[] = {{-50000, "-50000"}, {9999, "9999"},       {10000, "10K"},
                                                     {10250, "10.2K"},   {10350, "10.4K"},     {15999, "16K"},
                                                     {123456, "123.5K"}, {99'999'999, "100M"}, {250'000'000, "250M"}};
    for (const auto& [count, thousands] : cases) EXPECT_EQ(GameFunction::GetScienceNumberFont(count), thousands);
    EXPECT_EQ(GameFunction::GetScienceNumberNormalFont(12000), "1.2万");
    EXPECT_EQ(GameFunction::GetScienceNumberNormalFont(250'000'000), "2.5亿");
    // Here 15999, or 1.5999 myriads, is cut to 1.5m instead of rounded to 1.6m, yet 99'999'999
    // gives 10000m.
    const std::pair<int64_t, const char*> myriads[] = {{9999, "9999"},         {10000, "1m"},
                                                       {15999, "1.5m"},        {123456, "12.3m"},
                                                       {99'999'999, "10000m"}, {250'000'000, "2.5b"}};
    for (const auto& [count, text] : myriads) EXPECT_EQ(GameFunction::GetScienceNumber(count), text);
}

TEST(GeometryRulesTest, AnglesAndDistancesLieInThePlane) {
    // Height is ignored, the result is signed (-135, not 225), and coinciding points give 90.
    const std::pair<Vec3, float> angles[] = {
        {{1, 0, 9}, 0}, {{0, 1, 0}, 90}, {{-1, 0, 0}, 180}, {{-2, -2, 0}, -135}, {{0, 0, 0}, 90}};
    for (const auto& [point, degrees] : angles) EXPECT_NEAR(GameFunction::GetAngleByPoint(point, {}), degrees, 1e-3f);
    EXPECT_FLOAT_EQ(GameFunction::getDistanceByPoint({0, 0, 5}, {3, 4, -5}), 5);
}

TEST(PricesTest, ADiscountCountsAsItsDecimalAndThePriceIsRoundedUp) {
    // 0.7f lies just under 0.7, so plainly rounding 30.000001 up would charge 31 instead of 30.
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(GameFunction::GetDiscountPrice(100, static_cast<float>(percent) / 100), 100 - percent);
    EXPECT_EQ(GameFunction::GetDiscountPrice(100, 0.333f), 67);
}

TEST(AttributeRulesTest, AStatIsComposedOfItsFiveParts) {
    const AttributeMap parts = {{AttributeType::AttackBase, 80},
                                {AttributeType::AttackAdd, 20},
                                {AttributeType::AttackPct, 0.5f},
                                {AttributeType::AttackFinalAdd, 10},
                                {AttributeType::AttackFinalPct, 0.1f}};
    // ((80 + 20) * 1.5 + 10) * 1.1 = 176.
    EXPECT_FLOAT_EQ(GameFunction::GetFinalAttribute(AttributeType::Attack, parts), 176);
    // A stat with none of its parts in the map is 0, not an error.
    EXPECT_EQ(GameFunction::GetFinalAttribute(AttributeType::MaxHp, parts), 0);
}

using JsonAssetsTest = EngineTest;

TEST_F(JsonAssetsTest, AShippedFileIsParsedAndAMissingOneThrows) {
    WriteAsset("StreamingAssets/a.json", R"({"n": 3})");
    EXPECT_EQ(WriteJson(GameFunction::GetJsonObject("a")), R"({"n":3})");
    EXPECT_ANY_THROW(GameFunction::GetJsonObject("b"));
}

}  // namespace
}  // namespace keld
