/*
 * Drives the rules that decide whether a feature is open, a red dot is lit, an ad is played or a
 * dialog appears. The tests fill tables, remote settings and the user's state, ask GameFunction,
 * then change one condition and ask again, so the steps within a test build on each other and
 * their order matters. Dialogs and tips are read back through TakeShown, and ads wait until the
 * test answers for the viewer.
 */
#include "model/SmallGameTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using UnlocksTest = SmallGameTest;
using RedDotsTest = SmallGameTest;
using AdRulesTest = SmallGameTest;
using PopupsTest = SmallGameTest;

TEST_F(UnlocksTest, AFeatureOpensPastItsChapterOrWithItsManorLevel) {
    // Type 1 compares the chapter with a number and type 2 looks at the manor. The x in the last
    // row is no number, so that feature stays locked without a tip and only an error is logged.
    SetTable("Unlock", "Key|Type|Parameter", {"ByChapter|1|3", "ByManor|2|Gate", "Broken|1|x"});
    User().mChapterID = 3;
    for (const auto& [key, tip] :
         {std::pair("ByChapter", "unlock at level 3"), {"ByManor", ""}, {"Unknown", "Not Function"}, {"Broken", ""}}) {
        EXPECT_FALSE(GameFunction::IsUnlockFunction(key, true));
        EXPECT_EQ(TakeShown(), tip);
    }
    EXPECT_TRUE(LoggedError("Broken"));
    // The chapter must exceed the parameter: 3 against 3 was still locked, 4 opens it.
    User().mChapterID = 4;
    User().mManorStrengthInfoDic[ManorStrengthType::Force].level = 3;
    EXPECT_TRUE(GameFunction::IsUnlockFunction("ByChapter"));
    EXPECT_TRUE(GameFunction::IsUnlockFunction("ByManor"));
}

TEST_F(UnlocksTest, EachRemoteSwitchGuardsItsOwnFeature) {
    RemoteConfigLoader& remote = Remote();
    // The pointers lead into the live settings, so the loop can flip one switch at a time.
    // FunctionChapterFund is listed twice because either of its two switches opens it alone, which
    // holds only if each pass turns its switch off again.
    const std::pair<std::string, bool*> switches[] = {
        {"FunctionTalentFund", &remote.mRemoteConfigTalentFund.FunctionSwitch},
        {"FunctionChapterFund", &remote.mRemoteConfigLevelFund.FunctionSwitch},
        {"FunctionChapterFund", &remote.mRemoteConfigFunctionController.LevelFundSwitch},
        {"FunctionBattlePass", &remote.mRemoteConfigBattlePass.FunctionSwitch},
        {"FunctionSevenDayTask", &remote.mRemoteConfigBattlePass.DailyTaskFunctionSwitch},
        {"FunctionAdFund", &remote.mRemoteConfigAdFund.IsOpenAdFund},
        {"FunctionOpenInorgeAdShow", &remote.mRemoteConfigVipShow.IsOpenAdFreeCardShow},
    };
    for (const auto& [key, isOn] : switches) {
        SetTable("Unlock", "Key|Type|Parameter", {key + "|1|0"});
        EXPECT_FALSE(GameFunction::IsUnlockFunction(key)) << key;
        *isOn = true;
        EXPECT_TRUE(GameFunction::IsUnlockFunction(key)) << key;
        *isOn = false;
    }
    SetTable("Unlock", "Key|Type|Parameter", {"FunctionEvent|1|0"});
    remote.mRemoteConfigCarEvent.EventCumulativeMaxNumber = 3;
    remote.mRemoteConfigCarEvent.EventUnlockLevel = 1;
    EXPECT_FALSE(GameFunction::IsUnlockFunctionEvent());
    // The event also wants its level passed, 2 against an EventUnlockLevel of 1.
    User().mChapterID = 2;
    EXPECT_TRUE(GameFunction::IsUnlockFunctionEvent());
}

TEST_F(RedDotsTest, ADotLightsWithTheLastCoinThatItsUpgradeNeeds) {
    OwnSkill("Fire");
    Give({{"Fire", 2}});
    ApiHelper::OnWarEquip(OwnPiece("Sword", "1"));
    const struct {
        bool (*isLit)();
        const char* propID;
        int cost;
    } dots[] = {{GameFunction::IsShowTalentUp, "Gold", 10},
                {GameFunction::IsShowSkillUp, "Gold", 100},
                {GameFunction::IsShowCarUp, "CarPiece", 10},
                {GameFunction::IsShowEquipUp, "EquipStrength", 3}};
    // Give has to set the amount held, not add to it: the talent row leaves 10 gold, and adding 99
    // would light the skill dot one step too early.
    for (const auto& [isLit, propID, cost] : dots) {
        Give({{propID, cost - 1}});
        EXPECT_FALSE(isLit()) << cost;
        Give({{propID, cost}});
        EXPECT_TRUE(isLit()) << cost;
    }
    // At slot level 10, strength alone no longer pays for the upgrade, however much is held;
    // drawings are needed too.
    User().mEquipSlotInfoDic[EquipSlotType::First].level = 10;
    Give({{"EquipStrength", 100}});
    EXPECT_FALSE(GameFunction::IsShowEquipUp());
    Give({{"EquipUpgradDrawing", 2}});
    EXPECT_TRUE(GameFunction::IsShowEquipUp());
}

TEST_F(RedDotsTest, ATalentNeedsItsChapterAndItsPrerequisites) {
    Remote().mRemoteConfigFunctionController.TalentSwitch = true;
    // With 10 gold, dear is too expensive and next waits for dear. Once dear is unlocked, next
    // lights the dot although never is still locked, so one prerequisite from the list is enough;
    // the -1 among them did not count as met before.
    SetTable("Drill", "ID|FrontID|CostGoldCount|UnlockChapterID", {"dear|-1|999|0", "next|dear;-1;never|5|1"});
    Give({{"Gold", 10}});
    User().mChapterID = 2;
    EXPECT_FALSE(GameFunction::IsShowTalentUp());
    User().UnlockDrill("dear");
    EXPECT_TRUE(GameFunction::IsShowTalentUp());
    // Chapter 1 does not pass an UnlockChapterID of 1, so the talent closes again.
    User().mChapterID = 1;
    EXPECT_FALSE(GameFunction::IsShowTalentUp());
}

TEST_F(RedDotsTest, APieceIsBetterWhenAnyFittingSlotIsEmptyOrWeaker) {
    ApiHelper::OnWarEquip(OwnPiece("Ring", "6"));
    // Quality 4 is below the worn 6, but a ring fits a second slot, which is still empty.
    const int64_t spare = OwnPiece("Ring", "4");
    EXPECT_TRUE(GameFunction::JudgeEquipHasHighQuality(spare));
    ApiHelper::OnWarEquip(OwnPiece("Ring", "4"));
    OwnPiece("SwordOre", "4");
    EXPECT_FALSE(GameFunction::IsShowEquipUp());
    // Equal quality was no improvement; 5 now beats the weaker ring of 4, even though the other
    // slot holds a 6.
    Found(User().FindEquip(spare)).quality = "5";
    EXPECT_TRUE(GameFunction::IsShowEquipUp());
}

TEST_F(RedDotsTest, TheShopLightsForItsFreeGiftAndForBoxesOnItsShelves) {
    EXPECT_TRUE(GameFunction::IsShowShopRed());
    ApiHelper::BuyShopGift("FreeGems");
    EXPECT_FALSE(GameFunction::IsShowShopRed());

    SetTable("ShopBox", "ID|BoxKind", {"5|1", "Gear|3"});
    SetTable("ShopBuyRule", "GoodsID|Type|AdCount|ExclusivePropID", {"5|1|1|", "Gear|1|0|Key"});
    // The rules are built from the tables, so this copy must follow both SetTable calls.
    for (const GoodRuleInfo& uses : GameFunction::GetGoodRuleInfos()) User().mGoodRuleInfoDic[uses.shopID] = uses;
    Give({{"Key", 1}});
    // Box 5 has an ad left and Gear has its key, but neither is on the shelf yet: the first waits
    // for the remote switch, the second for FunctionEquip to unlock.
    EXPECT_FALSE(GameFunction::IsShowShopRed());
    Remote().mRemoteConfigShop.IsOpenNewBrickChest = true;
    EXPECT_TRUE(GameFunction::IsShowShopRed());
    // A running ad cooldown puts box 5 out, so that Gear alone can light the dot below.
    User().mGoodRuleInfoDic["5"].adCD = 1;
    EXPECT_FALSE(GameFunction::IsShowShopRed());
    SetTable("Unlock", "Key|Type|Parameter", {"FunctionEquip|1|0"});
    EXPECT_TRUE(GameFunction::IsShowShopRed());
}

TEST_F(AdRulesTest, ARewardNeedsAFinishedAdACouponOrTheVipRight) {
    SetConfig({{"DayAdLimitCount", "2"}});
    int rewards = 0;
    const auto watch = [&] { GameFunction::ShowRewardAd("spot", [&] { ++rewards; }); };
    watch();
    Ads().viewer.Answer(false);
    // An unfinished ad neither pays nor counts; the sum checks both at once.
    EXPECT_EQ(rewards + User().mWatchAdCount, 0);
    // Drops whatever the failed attempt showed, so that the next check reads only the finished
    // ad's message.
    TakeShown();
    watch();
    Ads().viewer.Answer(true);
    EXPECT_EQ(TakeShown(), "Received ad Rewards");

    // With a coupon in hand the reward comes without an answer from the viewer, and the coupon is
    // spent.
    Give({{"AdFreeCoupons", 2}});
    watch();
    EXPECT_EQ(TakeReported(), "-1 use_ad_free_coupons/spot");
    User().BuyVip(VipType::FreeAd);
    watch();
    EXPECT_EQ(TakeShown(), "vip skip ad");
    // The VIP right is used before coupons, so the second one is kept.
    EXPECT_EQ(Held("AdFreeCoupons"), 1);
    EXPECT_EQ(rewards, 3);
    EXPECT_EQ(TaskProgress(TaskType::WatchAd), 3);
    EXPECT_EQ(User().mWatchAdCount, 2) << "the daily limit stops only the counting";
}

TEST_F(AdRulesTest, InterstitialsSparePayingPlayersAsTheRemoteSettingsSay) {
    const auto isShown = [&] {
        bool isAnswered = false;
        GameFunction::ShowInterstitialAd([&](bool) { isAnswered = true; }, false, "spot");
        // A callback that has not run yet means an ad is on screen. It must be answered before
        // returning, because the callback refers to a local variable.
        const bool isWaiting = !isAnswered;
        if (isWaiting) Ads().viewer.Answer(true);
        EXPECT_TRUE(isAnswered);
        return isWaiting;
    };
    EXPECT_FALSE(isShown());
    Remote().mRemoteConfigInterstitialAd.InterstitialAdEnable = true;
    EXPECT_TRUE(isShown());
    User().mIsBuyShop = true;
    EXPECT_FALSE(isShown());
    // Under this type neither the earlier shop purchase nor the FreeAd VIP spares the player; the
    // monthly VIP does.
    Remote().mRemoteConfigRemoveInterstitialAdType.RemoveType = 1;
    User().BuyVip(VipType::FreeAd);
    EXPECT_TRUE(isShown());
    User().BuyVip(VipType::Month);
    EXPECT_FALSE(isShown());
    // The monthly VIP has to go first, or it would hide whether the gift alone stops the ads.
    User().mVipInfoDic.Clear();
    User().mShopGiftInfoDic[ShopGiftType::InorgeInterstitialAD]["NoAds"].buyCount = 1;
    EXPECT_FALSE(isShown());
}

TEST_F(PopupsTest, EachKindOfRewardHasItsOwnDetails) {
    const std::pair<GoodsInfo, const char*> cases[] = {{GoodsInfo::OfProp("Gold", 1), "CommonGoodMsgDialog"},
                                                       {GoodsInfo::OfManorLevel(2), "CommonGoodMsgDialog"},
                                                       {GoodsInfo::OfProp("GiftCarKey", 1), "CarMsgDialog(GiftCar)"},
                                                       {GoodsInfo::OfShownEquip("Axe", "1"), "EqSimpleInfoDialog"},
                                                       {{GoodsType::Equip, "Axe", 1}, ""},
                                                       {{GoodsType::ShopBox, "Cards", 1}, ""}};
    for (const auto& [goods, dialog] : cases) {
        GameFunction::OpenGoodMsgDialog(goods);
        EXPECT_EQ(TakeShown(), dialog);
    }
    // An empty list opens nothing, so one check after both calls finds a single dialog.
    GameFunction::OpenRewardDialog({});
    GameFunction::OpenRewardDialog({GoodsInfo::OfProp("Gold", 1)});
    EXPECT_EQ(TakeShown(), "ShowRewardDialog");
}

}  // namespace
}  // namespace keld
