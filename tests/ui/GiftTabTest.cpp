/*
 * Checks the gift tab of the shop: the carousel of chapter packs, the daily and weekly gifts and
 * the diamond packs. The tab takes its contents from the player record and the gift table when it
 * is filled, so a test calls Offer before OpenGifts or follows it with ReopenGifts. PressIn
 * scrolls a block into view before it taps, and DailyNames and DailyRow read the rows of the daily
 * list. After a purchase a test destroys the reward dialogs so that the tab can be read and
 * pressed again.
 */
#include "app/util/Utils.h"
#include "engine/ui/Label.h"
#include "model/rules/common/TimeTexts.h"
#include "support/Found.h"
#include "ui/ShopTest.h"
#include "ui/shop/gifttab/GiftLineItem.h"
#include "ui/shop/gifttab/TimeRefreshGift.h"

namespace keld {
namespace {

// The order of these columns must match the rows that are added with it further down; a cell left
// empty still needs its separator.
constexpr const char* kGiftColumns =
    "GiftID|ProductionId|GiftKind|Name|Price|BuyCount|UnlockType|UnlockID|ShowDiscount|RewardTypes|RewardIDs|"
    "RewardCounts|FirstRewardCount";

/// The gift tab of the shop page, for a player in chapter 5.
class GiftTabTest : public ShopTest {
protected:
    GiftTabTest() { Sdk().prices.Set("keldrimstow.dailygift_1", "$0.99"); }

    void OpenGifts() {
        OpenShop();
        Press("GiftTab");
        RunFor(kSettle);
        // A fatal assertion ends just the function it stands in, so after a failure here the
        // calling test would still go on.
        ASSERT_TRUE(IsShown("ValueGiftPanel"));
    }

    /// Shows the store and the gifts again, which fills the gift tab anew.
    void ReopenGifts() {
        Press("StoreTab");
        Press("GiftTab");
    }

    static void Offer(ShopGiftType kind, const std::vector<std::string>& giftIDs) {
        ShopGiftGroup& gifts = User().mShopGiftInfoDic[kind];
        // The group is emptied first, so the player is offered exactly these gifts in this order,
        // each as a new entry. A tab that is already filled shows them after it is filled again.
        gifts.Clear();
        for (const std::string& id : giftIDs) gifts.Add(id, ShopGiftInfo::Offer(id, kind));
    }

    /// Scrolls the gift tab so that a block is at the top, and taps a control in it.
    void PressIn(const char* block, std::string_view path) {
        Found(Found(World::Find("ValueGiftPanel")).Get<ShopSubPage>()).ScrollToBlock(block);
        // Gives the scrolling a moment to take effect before the tap, since a control outside the
        // visible part could not be reached.
        RunFor(0.2f);
        PressAt(path);
    }

    static std::vector<std::string> DailyNames() {
        std::vector<std::string> names;
        // Reads the rows in use, so spare rows kept from a longer list do not appear. The text
        // includes the purchases left, such as (2/2), which lets a test check name and count
        // together.
        for (const GiftLineItem* row : Found(Found(World::Find("DailyGifts")).Get<TimeRefreshGift>()).ShownRows())
            names.push_back(Found(Found(row->GetNode().FindDeep("Name")).Get<Label>()).Text());
        return names;
    }

    // The index starts at 0, while the nodes are named from Gift1 on. Fetch the row again after
    // the tab has been refilled, as its place may then hold another gift.
    static const Node* DailyRow(size_t k) {
        return &Found(Found(World::Find("DailyGifts")).Get<TimeRefreshGift>()).ShownRows().at(k)->GetNode();
    }
};

TEST_F(GiftTabTest, TheCarouselStartsAtTheLatestOpenPackAndStepsToTheOthers) {
    OpenGifts();
    EXPECT_EQ(TextOf("ChapterGifts/Name"), "Chapter 4 Pack") << "packs 6 and 8 wait for their chapters";
    EXPECT_TRUE(IsShown("ChapterGifts/Left"));
    EXPECT_FALSE(IsShown("ChapterGifts/Right"));
    // Packs 2 and 4 are open. The carousel begins at the later one, so a single step left reaches
    // the other end and the arrows change over.
    PressIn("ChapterGifts", "ChapterGifts/Left");
    EXPECT_EQ(TextOf("ChapterGifts/Name"), "Chapter 2 Pack");
    EXPECT_FALSE(IsShown("ChapterGifts/Left"));
    EXPECT_TRUE(IsShown("ChapterGifts/Right"));
    EXPECT_EQ(TextOf("ChapterGifts/Discount"), "400%");
    EXPECT_EQ(std::ranges::count_if(VisibleUi(),
                                    [](const VisibleNode& shown) {
                                        // Other blocks may show goods too, so the count is limited
                                        // to nodes below the carousel.
                                        return shown.node->Name() == "Goods" &&
                                               shown.node->IsUnder(Found(World::Find("ChapterGifts")));
                                    }),
              4);
}

TEST_F(GiftTabTest, ABoughtOutChapterPackShowsItsMarkUntilTheTabIsFilledAgain) {
    OpenGifts();
    PressIn("ChapterGifts", "ChapterGifts/Buy/Price");
    EXPECT_EQ(Sdk().purchases, std::vector<std::string>{"ChapterGift_4"});
    EXPECT_TRUE(Shows("Purchase successful"));
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);
    // The pack stays in place with its mark although it can no longer be bought, and its price
    // text is gone.
    EXPECT_TRUE(IsShown("ChapterGifts/Buy/SoldOut"));
    EXPECT_FALSE(IsShown("ChapterGifts/Buy/Price/Content/Text"));
    EXPECT_EQ(TextOf("ChapterGifts/Name"), "Chapter 4 Pack");

    ReopenGifts();
    // Filling the tab again leaves the bought pack out. One pack remains, so neither arrow has
    // anywhere to lead.
    EXPECT_EQ(TextOf("ChapterGifts/Name"), "Chapter 2 Pack");
    EXPECT_FALSE(IsShown("ChapterGifts/Left"));
    EXPECT_FALSE(IsShown("ChapterGifts/Right"));
}

TEST_F(GiftTabTest, TheDailyListCountsDownToTheDayEndAndTheWeeklyToTheWeekEnd) {
    OpenGifts();
    // A little over one second, so that the countdowns have passed at least one full second since
    // the tab was opened.
    RunFor(1.1f);
    // Both times are in milliseconds and the text counts in seconds. The difference is taken after
    // the wait so that it matches the text now on screen.
    const int64_t secondsToDayEnd = (GameFunction::GetDayEndDataTimeSpan() - GameFunction::TimestampNow()) / 1000;
    EXPECT_EQ(TextOf("DailyGifts/Header/Renews"), Utils::GetTimeHMS(secondsToDayEnd));
    EXPECT_EQ(TextOf("WeeklyGifts/Header/Renews"), GameFunction::ShowWeekEndSeasonTimeSpan());
}

TEST_F(GiftTabTest, ADailyGiftCountsDownItsPurchasesAndIsThenSoldOut) {
    Offer(ShopGiftType::DialyGift, {"DailyGift_1"});
    OpenGifts();
    EXPECT_EQ(DailyNames(), std::vector<std::string>{"Daily Supplies (2/2)"});
    // Two purchases use up the limit: the number in the name falls from 2 to 1 to 0, while
    // buyCount in the record rises to 2.
    for (const char* after : {"Daily Supplies (1/2)", "Daily Supplies (0/2)"}) {
        PressIn("DailyGifts", "DailyGifts/Rows/Gift1/Buy/Price");
        Dialogs().DestroyAllDialog();
        RunFor(kSettle);
        EXPECT_EQ(DailyNames(), std::vector<std::string>{after});
    }
    EXPECT_FALSE(IsShown("DailyGifts/Rows/Gift1/Buy/Price"));
    // The mark itself can be tapped. It answers with a message, and neither the record nor the
    // list of purchases grows beyond two.
    PressIn("DailyGifts", "DailyGifts/Rows/Gift1/Buy/SoldOut");
    EXPECT_TRUE(Shows("The product is sold out."));
    EXPECT_EQ(Found(User().FindShopGift(ShopGiftType::DialyGift, "DailyGift_1")).buyCount, 2);
    EXPECT_EQ(Sdk().purchases.size(), 2u);
}

TEST_F(GiftTabTest, ACancelledPurchaseChangesNothing) {
    Offer(ShopGiftType::DialyGift, {"DailyGift_1"});
    // Makes the store refuse the payment. The count, the name and the absence of a reward dialog
    // then show that nothing is granted before a payment succeeds.
    Sdk().store.answer = false;
    OpenGifts();
    PressIn("DailyGifts", "DailyGifts/Rows/Gift1/Buy/Price");
    EXPECT_EQ(DailyNames(), std::vector<std::string>{"Daily Supplies (2/2)"});
    EXPECT_EQ(Found(User().FindShopGift(ShopGiftType::DialyGift, "DailyGift_1")).buyCount, 0);
    EXPECT_FALSE(IsOpen(Constant::ShowRewardDialog));
}

/// Rows, cells and tables that do not match are logged and passed over; the tab stays usable.
TEST_F(GiftTabTest, WhatDoesNotFitIsPassedOverAndTheRestShown) {
    // Each row bends one rule: BuyCount -1 sets no limit and 0 allows no purchase, Empty has no
    // rewards, Later asks for 9 while the player is in chapter 5, and Odd has a word where a
    // number belongs. The last row makes a seventh diamond pack for six cells.
    AddRows("ShopGift", kGiftColumns,
            {"Unlimited|p.unlimited|2|Open Pack|99|-1|0||10%|1|Gold|100|0",
             "NoQuota|p.noquota|2|Closed Pack|99|0|0||10%|1|Gold|100|0",  //
             "Empty|p.empty|2|Empty Pack|99|1|0||10%||||0",               //
             "Later|p.later|2|Later Pack|99|1|0|9|10%|1|Gold|100|0",      //
             "Odd|p.odd|2|Odd Pack|99|1|1|soon|10%|1|Gold|100|0",         //
             "Diamonds_7|p.d7|4|Heap of Diamonds|99|-1|0|||1|Diamond|10|0"});
    const struct {
        std::vector<std::string> gifts;
        std::vector<std::string> shown;
        const char* logged;
    } cases[] = {
        {{"Unlimited", "NoQuota"}, {"Open Pack", "Closed Pack (0/0)"}, ""},
        {{"Empty"}, {"Empty Pack (1/1)"}, "gives nothing"},
        {{"Gone", "Later", "Odd", "DailyGift_1"}, {"Daily Supplies (2/2)"}, "ShopGift has no row"},
        // More gifts than the rows made so far, then fewer: rows are added, and the surplus hidden.
        {{"DailyGift_1", "DailyGift_2", "DailyGift_3", "DailyGift_4", "Unlimited"},
         {"Daily Supplies (2/2)", "Daily Garage Pack (2/2)", "Daily Skill Pack (2/2)", "Daily Gear Pack (2/2)",
          "Open Pack"},
         ""},
        {{"DailyGift_2"}, {"Daily Garage Pack (2/2)"}, ""},
    };
    OpenGifts();
    // Opening the tab already logs messages about these rows. Taking them out here lets each case
    // look at its own messages.
    TakeErrors();
    for (const auto& [gifts, shown, logged] : cases) {
        Offer(ShopGiftType::DialyGift, gifts);
        ReopenGifts();
        EXPECT_EQ(DailyNames(), shown) << shown.front();
        const std::string errors = TakeErrors();
        EXPECT_NE(errors.find(logged), std::string::npos) << errors;
        // The surplus diamond pack is reported on every refill, whatever the daily list holds, and
        // the six cells that exist are still filled.
        EXPECT_NE(errors.find("mGiftGoodBuyItems"), std::string::npos) << "six cells for seven packs";
        EXPECT_TRUE(IsShown("DiamondPacks/Packs/Pack6"));
    }
    // No limit is never sold out; a limit of none is sold out at once.
    for (const auto& [k, isSoldOut] : {std::pair{0u, false}, {1u, true}}) {
        // The two gifts sit in rows 0 and 1. Each row has to show either its price or its mark, so
        // both nodes are checked.
        Offer(ShopGiftType::DialyGift, {"Unlimited", "NoQuota"});
        ReopenGifts();
        EXPECT_EQ(Found(DailyRow(k)->FindDeep("Price")).IsActive(), !isSoldOut) << k;
        EXPECT_EQ(Found(DailyRow(k)->FindDeep("SoldOut")).IsActive(), isSoldOut) << k;
    }
    TakeErrors();
    Press("StoreTab");
    EXPECT_TRUE(IsShown("ValueStorePanel"));
}

TEST_F(GiftTabTest, TheFreePackIsClaimedOnceADayAndTheBonusLastsUntilTheFirstPurchase) {
    OpenGifts();
    // The dot on the tab and the one on the free pack belong together: both show while the pack
    // can be claimed and both are gone afterwards.
    EXPECT_TRUE(IsShown("GiftTab/RedDot"));
    EXPECT_EQ(TextOf("Pack1/Buy/Price"), "Free");
    EXPECT_TRUE(IsShown("Pack1/Buy/Price/RedDot"));
    EXPECT_FALSE(IsShown("Pack1/Bonus"));
    EXPECT_EQ(TextOf("Pack2/Bonus"), "First Purchase Bonus +100");

    PressIn("DiamondPacks", "Pack1/Buy/Price");
    // Claims are counted for the day in the record, apart from purchases, and are confirmed with a
    // different message.
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 1);
    EXPECT_TRUE(Shows("Claim Successful")) << "nothing was bought";
    EXPECT_FALSE(Shows("Purchase successful"));
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);
    EXPECT_TRUE(IsShown("Pack1/Buy/Claimed"));
    EXPECT_FALSE(IsShown("Pack1/Buy/Price/RedDot"));
    EXPECT_EQ(Found(Found(World::Find("Pack1/Buy/Price/Content/Text")).Get<Label>()).Text(), "");
    EXPECT_FALSE(IsShown("GiftTab/RedDot"));

    PressIn("DiamondPacks", "Pack2/Buy/Price");
    EXPECT_TRUE(Shows("Purchase successful"));
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);
    // The second pack brings 200, of which 100 are the bonus it announced. Once that has been paid
    // the bonus tag goes, so the next purchase is no longer promised it.
    EXPECT_EQ(Held(Constant::Diamond_ID), 20 + 200);
    EXPECT_FALSE(IsShown("Pack2/Bonus"));
}

}  // namespace
}  // namespace keld
