/*
 * Checks how the shop page opens, where it lands and what its tabs announce. A link waits in the
 * running state until the shop opens, and the shop uses it up to choose the tab and scroll to a
 * block. The same landing is tried through the shortage dialog, both from outside and over an open
 * shop. Further tests cover the view reports, the red dot of the store tab, the daily reset and
 * the order of destruction at the end.
 */
#include "app/core/ConstantDialogs.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/record/UserModel.h"
#include "model/rules/shop/Prices.h"
#include "support/Found.h"
#include "ui/ShopTest.h"

namespace keld {
namespace {

using ShopPageTest = ShopTest;
using enum ToGetPropItemType;

TEST_F(ShopPageTest, ADeepLinkLandsOnThePlaceWhereTheShortThingIsSold) {
    // The index asks for a tab, 0 for the store and 1 for the gifts, while the prop or the way
    // names the block on it.
    const struct {
        Bag link;
        const char* block;
    } cases[] = {
        {{{"index", 0}, {"propID", "Gold"}}, "GoodsForSale"},
        {{{"index", 0}, {"propID", "CarPiece"}}, "GoodsForSale"},
        {{{"index", 0}, {"toGetPropItemType", DailyOffers}}, "DailyOffers"},
        {{{"index", 0}, {"toGetPropItemType", ShopEquipBox}}, "GearBoxes"},
        {{{"index", 0}, {"toGetPropItemType", ShopSkillBox}}, "SkillBoxes"},
        {{{"index", 1}, {"propID", "Diamond"}}, "DiamondPacks"},
        // The place decides the tab, so that what the link names shows.
        {{{"index", 0}, {"propID", "Diamond"}}, "DiamondPacks"},
        {{{"index", 1}, {"dayGift", 1}, {"propID", ""}}, "DailyGifts"},
        {{{"index", 1}, {"toGetPropItemType", ChapterGift}}, "ChapterGifts"},
    };
    for (const auto& [link, block] : cases) {
        EnterHub();
        // The link has to be set before the tab is pressed, because it is read during the opening.
        // It must be empty afterwards, or the next plain visit would jump to the same block.
        Running().mOpenShopDialogParam = link;
        Press("ShopTab");
        RunFor(1);
        EXPECT_TRUE(IsAtTop(block)) << block;
        EXPECT_TRUE(Running().mOpenShopDialogParam.Empty());
        // The flag must follow the page: set while the shop is open and cleared on leaving by the
        // main tab.
        EXPECT_TRUE(Running().mIsOpenShopDialog);
        Press("MainTab");
        EXPECT_FALSE(Running().mIsOpenShopDialog);
    }
}

TEST_F(ShopPageTest, ALinkWithoutAPlaceOpensTheChosenTabAtItsTop) {
    // CarGold alone leads to no block, so the index decides: none opens the store and 1 opens the
    // gifts, each at the top of its content.
    for (const auto& [link, page] : {std::pair<Bag, const char*>{{{"propID", "CarGold"}}, "ValueStorePanel"},
                                     {{{"index", 1}, {"propID", "CarGold"}}, "ValueGiftPanel"}}) {
        EnterHub();
        Running().mOpenShopDialogParam = link;
        Press("ShopTab");
        RunFor(1);
        EXPECT_TRUE(IsShown(page)) << page;
        EXPECT_TRUE(IsAtTop("Content")) << page;
        Press("MainTab");
    }
}

/// Each way of the shortage dialog that leads to the shop, from the main page and over an open shop: scrolled to
/// another block of the same tab, or showing the other tab.
TEST_F(ShopPageTest, AShortageWayLandsOnItsBlockWhetherTheShopIsOpenOrNot) {
    const struct {
        const char* prop;
        ToGetPropItemType way;
        const char* block;
        bool isGift;
    } cases[] = {
        {"Gold", ShopPos, "GoodsForSale", false},        {"CarPiece", ShopPos, "GoodsForSale", false},
        {"Diamond", ShopPos, "DiamondPacks", true},      {"Diamond", ChapterGift, "ChapterGifts", true},
        {"CarGold", DayGift, "DailyGifts", true},        {"EquipStrength", DailyOffers, "DailyOffers", false},
        {"IceSpike", ShopSkillBox, "SkillBoxes", false}, {"Gold", ShopEquipBox, "GearBoxes", false},
    };
    // The tabs are meant as seen from the target: SameTab starts on the tab that holds the block,
    // OtherTab on the one that does not.
    enum class Start { Hub, SameTab, OtherTab };
    for (const auto& [prop, way, block, isGift] : cases) {
        // A shortage of IceSpike uses the row shared by skills and not one under its own ID.
        const std::string key = std::string(prop) == "IceSpike" ? "Skill_Prop_Not_Enough" : prop;
        // The row offers a single way, so pressing "Go" can mean nothing else.
        SetTable("PropNotEnough", "Id|PropNotEngoughGiftID|GetMethodTypes|GetMethodDes",
                 {fmt::format("{}||{}|There", key, static_cast<int>(way))});
        for (const Start start : {Start::Hub, Start::SameTab, Start::OtherTab}) {
            const std::string what =
                fmt::format("{} by way {} from start {}", prop, static_cast<int>(way), static_cast<int>(start));
            EnterHub();
            if (start != Start::Hub) {
                Press("ShopTab");
                RunFor(1);
                // True when the shop should start on the gifts: for a gift block with SameTab, or
                // for a store block with OtherTab. The other two combinations start in the store.
                const bool showsGifts = isGift == (start == Start::SameTab);
                if (showsGifts) Press("GiftTab");
                // The open page is scrolled to a set block first, so it starts from a known place
                // and the way has to work on a page in use.
                World::Find(showsGifts ? "ValueGiftPanel" : "ValueStorePanel")
                    ->Get<ShopSubPage>()
                    ->ScrollToBlock(showsGifts ? "WeeklyGifts" : "GearBoxes");
            }
            // A negative amount is a cost. A million is more than the player holds, so the call
            // brings up the shortage dialog.
            ApiHelper::PropsIsEnough(prop, -1000000);
            RunFor(kSettle);
            Press("Go");
            RunFor(1);
            ASSERT_TRUE(World::Find("ShopDialog")) << what;
            EXPECT_TRUE(IsAtTop(block)) << what;
            // Over an open shop the link must be used up as well, not kept for the next opening.
            EXPECT_TRUE(Running().mOpenShopDialogParam.Empty()) << what;
            EXPECT_FALSE(Dialogs().IsDialogExist()) << what;
            Press("MainTab");
        }
    }
}

/// Every way of the shipped shortage rows that leads to the shop, from each screen where the shortage can show: the
/// main page, the battle pass, the garage, a piece's and a skill's detail, and the shop's own tabs, whose boxes, gear
/// banner and offers spend what may be short.
TEST_F(ShopPageTest, EveryShippedWayToTheShopLandsOnItsBlockFromEveryScreen) {
    // The Go of the shortage dialog's way that reads this text.
    const auto pressWay = [this](std::string_view text) {
        // Highest number of rows tried. Should the dialog ever show more ways, this has to grow,
        // or the later ones are not found.
        constexpr int kMostWays = 6;
        for (int row = 0; row < kMostWays; ++row) {
            const std::string way = fmt::format("Way{}", row);
            const Node* node = World::Find(way);
            // Rows that are hidden or have no description leave a null here and are passed over.
            const Node* label = node && node->IsActive() ? node->FindDeep("Description") : nullptr;
            const Label* shown = label ? label->Get<Label>() : nullptr;
            // PressAt gives no value, so returning its call merely leaves the lambda at the first
            // match, before the failure below is reached.
            if (shown && shown->Text() == text) return PressAt(way + "/Go");
        }
        // Records the failure without ending the test; the checks after the call then tell which
        // screen and way it was.
        ADD_FAILURE() << "no way reads " << text;
    };
    // The player must own this piece at the start, since its ID is needed to open the detail
    // screen below.
    const int64_t piece = User().GetEquip("Goggles", "1")->equipUid;
    // The ways are found by their English text in the shipped rows, so a changed text there has to
    // be changed here too.
    const struct {
        const char* prop;
        const char* way;
        const char* block;
    } ways[] = {
        {"Gold", "Shop", "GoodsForSale"},          {"CarPiece", "Shop", "GoodsForSale"},
        {"Diamond", "Shop", "DiamondPacks"},       {"Diamond", "Chapter packs", "ChapterGifts"},
        {"CarGold", "Daily packs", "DailyGifts"},  {"EquipStrength", "Daily offers", "DailyOffers"},
        {"IceSpike", "Skill boxes", "SkillBoxes"},
    };
    // Each entry brings up its screen from the main page, which the loop enters anew before
    // calling it.
    const struct {
        const char* name;
        std::function<void()> open;
    } screens[] = {
        {"the main page", [] {}},
        {"the battle pass",
         [this] {
             Open(Constant::FundsDialog, {{"fundsType", FundsType::Score}});
         }},
        {"the garage", [this] { Open(Constant::CarListDialog); }},
        {"a piece's detail",
         [&] {
             Open(Constant::EqInfoDialog, {{"uid", piece}, {"slotType", 0}});
         }},
        {"a skill's detail",
         [this] {
             Open(Constant::SkillMsgDialog, {{"skillID", "IceSpike"}});
         }},
        {"the store", [this] { Press("ShopTab"); }},
        {"the gift tab",
         [this] {
             Press("ShopTab");
             Press("GiftTab");
         }},
    };
    for (const auto& screen : screens) {
        for (const auto& [prop, way, block] : ways) {
            const std::string what = fmt::format("{} by {} from {}", prop, way, screen.name);
            // Clears the dialogs of the pass before, so each of the 49 pairs of screen and way
            // starts from the bare main page.
            Dialogs().DestroyAllDialog();
            EnterHub();
            screen.open();
            ApiHelper::PropsIsEnough(prop, -1000000);
            RunFor(kSettle);
            ASSERT_TRUE(IsOpen(Constant::PropNoEnoughDialog)) << what;
            pressWay(way);
            RunFor(1);
            ASSERT_TRUE(World::Find("ShopDialog")) << what;
            EXPECT_TRUE(IsAtTop(block)) << what;
            // Not just the shortage dialog but also the screen it came from, such as the garage,
            // must be gone, or it would cover the shop.
            EXPECT_FALSE(Dialogs().IsDialogExist()) << what << " leaves a dialog over the shop";
            Press("MainTab");
        }
    }
}

TEST_F(ShopPageTest, AShortageWayOpensTheShopWhereTheShortThingIsSold) {
    SetTable("PropNotEnough", "Id|PropNotEngoughGiftID|GetMethodTypes|GetMethodDes", {"Gold||2|Shop"});
    EnterHub();
    ApiHelper::PropsIsEnough(Constant::Gold_ID, -1000000);
    RunFor(kSettle);
    Press("Go");
    RunFor(1);
    ASSERT_TRUE(World::Find("ShopDialog"));
    EXPECT_TRUE(IsAtTop("GoodsForSale"));
}

TEST_F(ShopPageTest, EveryOpeningIsReportedAsAShopView) {
    // Two visits must give two reports; a single one would mean that reopening goes unnoticed.
    for (int visit = 0; visit < 2; ++visit) {
        OpenShop();
        Press("MainTab");
    }
    const auto reports = Sdk().Reports("shop_opened");
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& report : reports) EXPECT_EQ(report.data.Get("shop_type").ToString(), "basic_shop");
}

TEST_F(ShopPageTest, TheStoreDotShowsAKeyAndGoesOutWhenItIsSpent) {
    User().mChapterID = 2;
    // No ads are left on these two boxes, so an ad offer cannot light the dot and the keys alone
    // decide it.
    for (GoodRuleInfo* counters : {User().mGoodRuleInfoDic.Find("2"), User().mGoodRuleInfoDic.Find("4")})
        counters->adCount = 0;
    OpenShop();
    EXPECT_FALSE(IsShown("StoreTab/RedDot"));
    // Gear keys count for nothing while the gear is locked.
    User().SetProp("EquipGoldKey", 1);
    // The open shop learns of the changed props through this message, so it is sent after each
    // direct change of the record.
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
    EXPECT_FALSE(IsShown("StoreTab/RedDot"));
    EXPECT_FALSE(IsShown("GearBoxes"));

    User().SetProp("CardGoldKey", 1);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
    EXPECT_TRUE(IsShown("StoreTab/RedDot"));
    Press("SkillOpenOne");
    EXPECT_TRUE(IsOpen(Constant::ShopBoxRewardDialog));
    // The test sends no message here: spending the key must put the dot out by itself, even while
    // the reward dialog is open.
    EXPECT_FALSE(IsShown("StoreTab/RedDot"));
}

TEST_F(ShopPageTest, TheBoxOfTheChestThatIsNotOnDisplayLightsNoDot) {
    for (const bool newChest : {false, true}) {
        Remote().mRemoteConfigShop.IsOpenNewBrickChest = newChest;
        // The loop walks the record and changes values through a second lookup. No key is added or
        // removed, so the walk stays valid.
        for (const auto& [id, counters] : User().mGoodRuleInfoDic) {
            GoodRuleInfo& mutableCounters = Found(User().mGoodRuleInfoDic.Find(id));
            mutableCounters.adCount = 0;
            // The free open goes to the box that is hidden: box 1 while the new chest is on
            // display, box 5 otherwise. No other box gets a free open or an ad, so a lit dot could
            // come only from the hidden one.
            mutableCounters.freeCount = id == (newChest ? "1" : "5") ? 1 : 0;
        }
        OpenShop();
        EXPECT_FALSE(IsShown("StoreTab/RedDot")) << newChest;
        EXPECT_EQ(IsShown("DailyBrickChest"), newChest);
        EXPECT_EQ(IsShown("SkillPair"), !newChest);
        Press("MainTab");
    }
}

TEST_F(ShopPageTest, TheGiftTabOpensWithoutALock) {
    OpenShop();
    EXPECT_FALSE(IsShown("GiftTab/Locked"));
    Press("GiftTab");
    EXPECT_TRUE(IsShown("ValueGiftPanel"));
    EXPECT_FALSE(IsShown("ValueStorePanel"));
    EXPECT_TRUE(IsShown("GiftTab/Chosen"));
}

TEST_F(ShopPageTest, AnOpenShopRenewsItsDailyOffersAtTheDailyReset) {
    OpenShop();
    ScrollTo("DailyOffers");
    const std::string first = User().mDailyShopGoodInfoDic.First()->first;
    // Half price serves as the mark of the old offer; after the reset it must be gone.
    Found(User().mDailyShopGoodInfoDic.Find(first)).discount = 0.5f;
    // Without purchases, the offer cannot be sold out and its price stays visible.
    Found(User().mDailyShopGoodInfoDic.Find(first)).buyCount = 0;
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);

    // The clock jumps a whole day, and the run of just over a minute then gives the open shop time
    // to notice the reset.
    LetTimePass(kDay);
    RunFor(61);
    const ShopGoodInfo renewed = User().mDailyShopGoodInfoDic.First()->second;
    // The first offer may be a different one after the reset, so its key is read again and the
    // earlier one is not reused.
    const auto* good = StaticDataInterface::Shop().GetShopGoodsData(User().mDailyShopGoodInfoDic.First()->first);
    // The test does not choose the new discount, so the expected price is worked out from the
    // renewed record.
    EXPECT_EQ(TextOf("Offer1/Buy/Price"),
              std::to_string(GameFunction::GetDiscountPrice(good->CostGoodsCount, renewed.discount)));
    EXPECT_NE(renewed.discount, 0.5f);
}

// At quitting, the scene's nodes go in no set order: the shop may outlive the run's shared state.
TEST_F(ShopPageTest, AShopThatOutlivesTheRunsSharedStateClosesQuietly) {
    OpenShop();
    // Destroying the node at once makes Instance() return null, which the next line confirms.
    // Closing the shop must therefore cope without the shared state, for instance where it would
    // clear its open flag.
    RunningManager::Instance()->GetNode().DestroyNow();
    ASSERT_FALSE(RunningManager::Instance());
    Found(World::Find("ShopDialog")).DestroyNow();
    EXPECT_FALSE(World::Find("ShopDialog"));
}

}  // namespace
}  // namespace keld
