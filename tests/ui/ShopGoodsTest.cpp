/*
 * Covers the daily offers and the goods for sale: price, discount, purchase limit, refresh and
 * unlocking by chapter. Tests replace the shop table where they need fixed rows, write today's
 * offers into the user record and then open the shop scrolled to them. The order of the offers in
 * the record decides which cell shows which one, so Offer1 is the first entry that can be shown.
 */
#include "engine/ui/Image.h"
#include "support/Found.h"
#include "ui/ShopTest.h"

namespace keld {
namespace {

// Rows in the tests must follow this order of columns. Rows of shop type 2 turn up below as daily
// offers, and the one of type 1 as a good.
constexpr std::string_view kShopColumns =
    "GoodsID|ShopType|GoodsName|GoodsIcon|RewardType|RewardID|RewardCount|CostGoodsID|CostGoodsCount|QuotaCount|"
    "UnlockChapterID";

/// The daily offers and the goods, on a shop table of the test's own.
class ShopGoodsTest : public ShopTest {
protected:
    /// Today's offers, in this order, each with its discount and today's purchases.
    static void Offer(std::initializer_list<std::tuple<const char*, float, int>> offers) {
        // Cleared first, so no earlier offer stays in front and takes the first cell.
        User().mDailyShopGoodInfoDic.Clear();
        for (const auto& [id, discount, bought] : offers)
            User().mDailyShopGoodInfoDic.Set(id, {{id, bought, discount}, 2});
    }

    void OpenOffers() {
        OpenShop();
        ScrollTo("DailyOffers");
    }
};

TEST_F(ShopGoodsTest, TheShownPriceIsThePriceCharged) {
    SetTable("Shop", kShopColumns,
             {"A|2|Gold|goods_gold_1|1|Gold|10|Diamond|100|0|0", "B|2|Gold|goods_gold_1|1|Gold|10|Diamond|99|0|0",
              "C|2|Gold|goods_gold_1|1|Gold|10|Diamond|100|0|0", "D|2|Gold|goods_gold_1|1|Gold|10|Diamond|100|0|0",
              "E|2|Gold|goods_gold_1|1|Gold|10|Diamond|100|0|0", "F|2|Gold|goods_gold_1|1|Gold|10|Diamond|100|0|0"});
    // Prices round up: 99 with 15% off is 84.15 and costs 85. Discounts are floats, so 100 with
    // 0.9f off comes out a trace above 10 and must still cost 10, not 11. A discount of 0 leaves
    // the label empty.
    Offer({{"A", 0.2f, 0}, {"B", 0.15f, 0}, {"C", 0.0f, 0}, {"D", 0.4f, 0}, {"E", 0.7f, 0}, {"F", 0.9f, 0}});
    User().SetProp(Constant::Diamond_ID, 1000);
    OpenOffers();
    const struct {
        const char *price, *discount;
    } cells[] = {{"80", "20%"}, {"85", "15%"}, {"100", ""}, {"60", "40%"}, {"30", "70%"}, {"10", "90%"}};
    // A running balance, so a wrong charge is caught at the cell where it happens.
    int64_t diamonds = 1000;
    for (int i = 0; i < 6; ++i) {
        const std::string cell = fmt::format("Offer{}", i + 1);
        EXPECT_EQ(TextOf(cell + "/Buy/Price"), cells[i].price) << cell;
        EXPECT_EQ(TextOf(cell + "/Box/Discount"), cells[i].discount) << cell;
        // The full path is needed because the cells share the names of their parts.
        PressAt(cell + "/Buy/Price");
        Press("Collect");
        diamonds -= std::stoll(cells[i].price);
        EXPECT_EQ(Held(Constant::Diamond_ID), diamonds) << cell;
    }
}

TEST_F(ShopGoodsTest, ASoldOutOfferIsMarkedAndAnOfferWithoutLimitIsNot) {
    SetTable("Shop", kShopColumns,
             {"Limited|2|Gold|goods_gold_1|1|Gold|10|Diamond|10|3|0",
              "Endless|2|Gold|goods_gold_1|1|Gold|10|Diamond|10|0|0"});
    // Limited has used its quota of 3. Endless has a quota of 0, which means no limit, so its 5
    // purchases change nothing.
    Offer({{"Limited", 0, 3}, {"Endless", 0, 5}});
    User().SetProp(Constant::Diamond_ID, 100);
    OpenOffers();
    EXPECT_EQ(TextOf("Offer1/Quota"), "Limit:0/3");
    EXPECT_TRUE(IsShown("Offer1/Buy/SoldOut"));
    EXPECT_FALSE(IsShown("Offer1/Buy/Price"));

    EXPECT_FALSE(IsShown("Offer2/Quota"));
    EXPECT_FALSE(IsShown("Offer2/Buy/SoldOut"));
    PressAt("Offer2/Buy/Price");
    Press("Collect");
    EXPECT_EQ(Held(Constant::Diamond_ID), 90);
    EXPECT_FALSE(IsShown("Offer3"));
}

/// One offer that the tables no longer sell keeps neither the others nor the goods off the shelf.
TEST_F(ShopGoodsTest, AnOfferWithoutARowIsLeftOutAndTheRestIsFilled) {
    // The unknown ID stands in the middle, so the test can see that the cells close up: the third
    // offer moves into Offer2 and Offer3 stays hidden.
    Offer({{"Daily_Gold", 0, 0}, {"Withdrawn", 0, 0}, {"Daily_Physical", 0, 0}});
    // One counted refresh means that today's is used up, which the button tells by its green
    // sprite; before the refresh it is blue.
    User().mDailyFreeRefreshCount = 1;
    OpenOffers();
    EXPECT_TRUE(LoggedError("Shop has no row 'Withdrawn'"));
    EXPECT_EQ(TextOf("Offer1/Name"), "Gold");
    EXPECT_EQ(TextOf("Offer2/Name"), "Stamina");
    EXPECT_FALSE(IsShown("Offer3"));
    EXPECT_NE(Found(Found(World::Find("RefreshOffers")).Get<Image>()).Sprite().Path().find("green"), std::string::npos);
    EXPECT_EQ(TextOf("Good1/Amount"), "600");
}

TEST_F(ShopGoodsTest, TheDailyRefreshFillsEveryCellOnceADay) {
    Offer({{"Daily_Gold", 0, 0}});
    OpenOffers();
    EXPECT_FALSE(IsShown("Offer2"));
    EXPECT_NE(Found(Found(World::Find("RefreshOffers")).Get<Image>()).Sprite().Path().find("blue"), std::string::npos);
    Press("RefreshOffers");
    // The record held one offer, and the refresh must fill the six cells.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(IsShown(fmt::format("Offer{}", i))) << i;
    EXPECT_NE(Found(Found(World::Find("RefreshOffers")).Get<Image>()).Sprite().Path().find("green"), std::string::npos);

    // Kept before the second tap, to show that a refused refresh leaves the offers and their order
    // untouched.
    const auto offers = User().mDailyShopGoodInfoDic.Keys();
    Press("RefreshOffers");
    EXPECT_TRUE(Shows("No Refreshes"));
    EXPECT_EQ(User().mDailyShopGoodInfoDic.Keys(), offers);
}

TEST_F(ShopGoodsTest, AGoodShowsOnceThePlayerIsPastItsChapter) {
    // Both rows name chapter 5 in the last column. They are hidden at the chapter the test starts
    // with and shown at chapter 6.
    SetTable(
        "Shop", kShopColumns,
        {"Later|2|Gold|goods_gold_1|1|Gold|10|Diamond|10|0|5", "Big|1|Gold|goods_gold_3|1|Gold|25000|Diamond|10|0|5"});
    Offer({{"Later", 0, 0}});
    OpenOffers();
    EXPECT_FALSE(IsShown("Offer1"));
    EXPECT_FALSE(IsShown("Good1"));
    Press("MainTab");

    User().mChapterID = 6;
    OpenOffers();
    EXPECT_TRUE(IsShown("Offer1"));
    // An amount of 25000 is shortened to 25K, while the shipped 600 above is written out in full.
    EXPECT_EQ(TextOf("Good1/Amount"), "25K");
}

}  // namespace
}  // namespace keld
