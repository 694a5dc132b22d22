/*
 * Holds the shipped shop tables to the rules that shop, gift, VIP, fund, sign-in and challenge
 * features rely on. The tests are independent of one another and read the tables through the
 * static Tables accessors. Much of the work is matching one table with another: shown box odds
 * with configured weights, offers with their gifts, and challenge rewards with the points that the
 * tasks can give. The last test also covers chapter rewards, because its rule on card draws
 * applies to them too.
 */
#include <map>
#include <numeric>
#include <set>

#include "support/Found.h"
#include "support/TableChecks.h"
#include "support/TablesTest.h"

namespace keld {
namespace {

using namespace checks;
using ShippedShopData = TablesTest;

size_t GiftCount(ShopGiftType kind) { return Tables::ShopGift().GetShopGiftList(kind).size(); }

TEST_F(ShippedShopData, Goods) {
    EXPECT_GE(Tables::Shop().GetShopDataByShopType(2).size(), 6u);
    for (const char* item : {"Gold", "CarPiece"}) {
        // Both conditions must hold for the same row, so gold sold under another ShopType does not
        // count.
        const auto sells = [&](const auto& good) { return good.ShopType == 1 && good.RewardID == item; };
        EXPECT_TRUE(Tables::Shop().FirstWhere(sells)) << "the value store sells no " << item;
    }
    FOR_ROWS(Shop) {
        Reward(CELL(RewardType), CELL(RewardID), CELL(RewardCount));
        Names(CELL(CostGoodsID), Tables::Props());
        Positive(CELL(CostGoodsCount));
        // Two scales are in use: the probability runs from 0 to 100, while each discount is a
        // fraction of at most 0.9.
        InRange(CELL(DiscountProbability), 0.0f, 100.0f);
        InRange(CELL(Discounts), 0.0f, 0.9f);
        // Each discount has its weight at the same index.
        SameLength(CELL(Discounts), CELL(DiscountWeights));
    }
    HasRows(Tables::PropNotEnough(),
            {"Gold", "Diamond", "CarPiece", "CarGold", "EquipStrength", "Skill_Prop_Not_Enough"});
    FOR_ROWS(PropNotEnough) {
        // The gift is optional, but one that is named has to exist.
        NamesIfSet(CELL(PropNotEngoughGiftID), Tables::ShopGift());
        InRange(CELL(GetMethodTypes), 1, 10);
        SameLength(CELL(GetMethodTypes), CELL(GetMethodDes));
    }
}

TEST_F(ShippedShopData, BoxesStandInOrderAndCostSomething) {
    Counter order(1);
    FOR_ROWS(ShopBox) {
        const int number = NumberIn<int>(CELL(ID)).value;
        // ID is text, so the number read from it is what the Counter compares. As puts that number
        // in place of the cell's own value.
        order.Expect(CELL(ID).As(number));
        // Boxes 1 to 4 must each be their own kind. From 5 on a box may share one, so box 5 with
        // BoxKind 2 passes.
        Require(CELL(BoxKind), number > 4 || row->BoxKind == number, "is not the box's number");
        Names(CELL(BoxKind), Tables::ShopBoxRule());
        Names(CELL(ID), Tables::ShopBuyRule());
        Rewards(CELL(RewardTypes), CELL(RewardIDs), CELL(RewardCounts));
        // Equal bounds admit a single value: every reward type in a box must be 1.
        InRange(CELL(RewardTypes), 1, 1);
        SameLength(CELL(RewardTypes), CELL(RewardTypeWeights));
    }
    HasRows(Tables::ShopBox(), {"1", "2", "3", "4", "5"});
    const auto* daily = Tables::ShopBox().Find("5");
    EXPECT_TRUE(daily && daily->BoxKind <= 2) << "box 5 is a skill box";
    HasRows(Tables::ShopBuyRule(), {"5", "6"});
    FOR_ROWS(ShopBuyRule) {
        // A GoodsID need not be a box; rows for other goods are not held to the box rules below.
        if (!Tables::ShopBox().Find(row->GoodsID)) continue;
        InRange(CELL(Type), 1, 1);
        Names(CELL(ExclusivePropID), Tables::Props());
        // Opening a box costs exactly one of its exclusive item.
        InRange(CELL(ExclusivePropCounts), 1, 1);
        // Box 5 is opened by ads: its common item must be empty and its ad count above 0. Every
        // other box needs a common item and a positive price in it.
        if (row->GoodsID == "5") {
            Require(CELL(CommonPropID), row->CommonPropID.empty(), "would be charged by the free button");
            Positive(CELL(AdCount));
        } else {
            Names(CELL(CommonPropID), Tables::Props());
            Positive(CELL(CommonPropCount));
        }
        // Boxes 1 and 3 must keep an ad count of 0, while 2 and 4 may set one.
        if (row->GoodsID == "1" || row->GoodsID == "3") Require(CELL(AdCount), row->AdCount == 0, "has no button");
    }
}

/// Random cards go only to skills that the player has: without one, a box would be paid for and hold nothing.
TEST_F(ShippedShopData, TheShopOpensNoEarlierThanTheFirstSkill) {
    // The Parameter of this unlock row is text and must hold a chapter number for std::stoi. If
    // the shop opens at chapter 2, some skill must unlock at chapter 2 or earlier.
    const int shopChapter = std::stoi(Tables::Unlock().GetUnlockValue("FunctionShop")->Parameter);
    EXPECT_TRUE(std::ranges::any_of(Tables::Skill().GetSkillList(1),
                                    [&](const auto* skill) { return skill->UnlockChapterID <= shopChapter; }));
}

TEST_F(ShippedShopData, ShownDropRatesAreTheRealOnes) {
    FOR_ROWS(ShopBoxRule) {
        // The four lists describe one entry per index, so they must be equally long.
        SameLength(CELL(GoodTypes), CELL(GoodIDs), CELL(EquipQualitys), CELL(GoodWeights));
        Names(CELL(GoodIDs), Tables::Props());
        // The start value 0.0f makes the sum a float. With a plain 0 the running total would be an
        // int and lose every fraction.
        const float total = std::accumulate(row->GoodWeights.begin(), row->GoodWeights.end(), 0.0f);
        // Fractions such as 0.1 have no exact float form, so the sum is compared with a small
        // tolerance and not with 1 itself.
        Require(CELL(GoodWeights), std::abs(total - 1) < 1e-4f, "do not add up to 1");
        // Kinds 1 and 2 are skill boxes; the configured weights read below are for equipment
        // boxes.
        if (row->BoxKind < 3) continue;

        const auto weights = Tables::Configs().GetIntArrayDataById(row->BoxKind == 3 ? "EquipBoxQualityWeights"
                                                                                     : "EquipBoxInorgeQualitys");
        // Weights are relative, so they are divided by their sum. Weights of 0, 0, 50, 30 and 20
        // add up to 100, and the third shown rate must then be 0.5.
        const auto sum = static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0));
        // The shorter length keeps the index inside both lists.
        for (size_t i = 0; i < std::min(weights.size(), row->GoodWeights.size()); ++i) {
            Require(CELL(GoodWeights), std::abs(row->GoodWeights[i] - static_cast<float>(weights[i]) / sum) < 1e-4f,
                    "are not the configured odds");
        }
    }
}

TEST_F(ShippedShopData, Gifts) {
    const StaticShopGift& gifts = Tables::ShopGift();
    HasRows(gifts, {"ThreeDayGift1", "ThreeDayGift2", "InorgeInterstitialAD_1"});
    // The ticket pack must be the first gift of its kind, with exactly one reward and a limit of
    // one purchase.
    const auto* tickets = gifts.GetShopGiftList(ShopGiftType::InorgeInterstitialAD).at(0);
    EXPECT_EQ(tickets->GiftID, "InorgeInterstitialAD_1");
    EXPECT_EQ(tickets->BuyCount, 1);
    EXPECT_EQ(tickets->RewardIDs, std::vector<std::string>{"AdFreeCoupons"});
    EXPECT_LE(GiftCount(ShopGiftType::DialyGift), 4u);
    EXPECT_LE(GiftCount(ShopGiftType::WeekGift), 4u);
    // Kinds are numbered 1 to 13 and each needs at least one gift. This one is asserted because
    // the next step calls front() on a gift list, which has to have an entry.
    for (int kind = 1; kind <= 13; ++kind) ASSERT_GT(GiftCount(ShopGiftType{kind}), 0u) << "GiftKind " << kind;

    // The first GoodGift row is the free daily gift, so the order of rows matters: a priced gift
    // moved in front of it would be expected to cost 0.
    const Static_ShopGift_t* freeGift = gifts.GetShopGiftList(ShopGiftType::GoodGift).front();
    FOR_ROWS(ShopGift) {
        const ShopGiftType kind{row->GiftKind};
        // The lookup returns one row per ProductionId, so if two rows share an id, at least one of
        // them does not get itself back. The comparison is between row addresses, not contents.
        Require(CELL(ProductionId), gifts.GetShopGiftDataByProductionId(row->ProductionId) == row, "is used twice");
        // Comparing two truth values checks both directions: a paid gift priced at 0 fails, and so
        // does a free one with a price.
        Require(CELL(Price), (row->Price == 0) == (row == freeGift || kind == ShopGiftType::AdPack),
                "must be 0 for the daily gift and ad packs only");
        Rewards(CELL(RewardTypes), CELL(RewardIDs), CELL(RewardCounts));
        // A first reward is optional in general but required for ad packs, so an ad pack with an
        // empty id is still checked.
        if (!row->FirstRewardID.empty() || kind == ShopGiftType::AdPack)
            Reward(CELL(FirstRewardType), CELL(FirstRewardID), CELL(FirstRewardCount));
        NamesIfSet(CELL(RealGiftID), gifts);
        // UnlockID is text and is taken as a chapter number for UnlockType 1 alone.
        if (row->UnlockType == 1) Names(NumberIn<int>(CELL(UnlockID)), Tables::Chapter());
        if (kind == ShopGiftType::AdPack) Positive(CELL(BuyCount));
        if (kind == ShopGiftType::AdInorePack) Require(CELL(BuyCount), row->BuyCount == -1, "limits a ticket pack");
        // A VIP gift can stand in for another gift. RealGiftID is then the card's id; if it is
        // empty, GiftID is.
        if (kind == ShopGiftType::Vip)
            Names(CELL(GiftID).As(row->RealGiftID.empty() ? row->GiftID : row->RealGiftID), Tables::ShopVip());
        if (kind != ShopGiftType::ThreeGift) continue;
        // A three-day gift needs a row for each of days 1, 2 and 3.
        for (int day = 1; day <= 3; ++day)
            Require(CELL(GiftID), Tables::ThreeDayGift().GetThreeDayGift(row->GiftID, day), "lacks a day");
    }
    FOR_ROWS(ThreeDayGift) {
        Names(CELL(GiftID), gifts);
        Names(CELL(ShowEquipID), Tables::Props());
        Rewards(CELL(GoodsType), CELL(GoodsID), CELL(GoodsCount));
    }
}

TEST_F(ShippedShopData, PushedOffers) {
    HasRows(Tables::ShopGiftPush(), {"ThreeDayGift1"});
    EXPECT_EQ(Found(Tables::ShopGiftPush().Find("ThreeDayGift1")).LimitDownTime, 3 * 1440) << "three days, in minutes";
    FOR_ROWS(ShopGiftPush) {
        // The result can be null for an unknown id. Names below covers that case, and the loop
        // skips such a row before the gift is read.
        const Static_ShopGift_t* gift = Tables::ShopGift().Find(row->ID);
        Names(CELL(ID), Tables::ShopGift());
        SameLength(CELL(InitType), CELL(InitContionue));
        SameLength(CELL(PushType), CELL(PushContionue));
        for (const auto& events : {CELL(InitType), CELL(PushType)}) InRange(events, 101, 104);
        // The numbers read are not used; the call is there to check that each condition reads as
        // an integer.
        for (const auto& conditions : {CELL(InitContionue), CELL(PushContionue)}) Each(conditions, NumberIn<int>);
        if (!gift) continue;

        const PayShopGiftType type{row->GiftType};
        // The limit is in minutes, 1440 to a day: 4320 is three whole days, while 4000 is not a
        // whole number of them.
        if (type == PayShopGiftType::ThreeDay)
            Require(CELL(LimitDownTime), row->LimitDownTime % 1440 == 0, "is not whole days");
        if (type == PayShopGiftType::VipRandom)
            Require(CELL(ID), Tables::ShopVip().Find(gift->RealGiftID), "sells no VIP card");
        if (type == PayShopGiftType::CarGift) {
            // Just the first reward decides whether this is a car offer. An empty list gives a
            // null pointer, so index 0 is not read and the row fails.
            const auto* first = gift->RewardIDs.empty() ? nullptr : Tables::Props().Find(gift->RewardIDs[0]);
            Require(CELL(ID), first && PropType{first->Type} == PropType::UnlockCar, "does not begin with a car");
        }
    }
}

TEST_F(ShippedShopData, VipCardsAndFunds) {
    HasRows(Tables::ShopVip(), {"Vip_Year", "Vip_Ad", "Vip_Week_Ad"});
    EXPECT_TRUE(Tables::ShopVip().GetShopVipData(VipType::Free));
    FOR_ROWS(ShopVip) {
        // As with gifts, looking up a type must lead back to the same row, which means one row per
        // VIP type.
        Require(CELL(Type), table.GetShopVipData(VipType{row->Type}) == row, "is used twice");
        // Except for the free type, a card's VipID must also be the id of a gift.
        if (VipType{row->Type} != VipType::Free) Names(CELL(VipID), Tables::ShopGift());
        InRange(CELL(EntryTypes), 1, 8);
        Rewards(CELL(MastRewardTypes), CELL(MastRewardIDs), CELL(MastRewardCounts));
        Rewards(CELL(DayRewardTypes), CELL(DayRewardIDs), CELL(DayRewardCounts));
    }
    for (int type = 1; type <= 4; ++type)
        EXPECT_FALSE(Tables::ShopFunds().GetShopIDByFundType(type).empty()) << "FundsType " << type;
    // Remembers the last step reached for each fund. A fund seen for the first time reads as 0, so
    // its first step must be above 0.
    std::map<std::string, int> reached;
    FOR_ROWS(ShopFunds) {
        Names(CELL(ShopID), Tables::ShopGift());
        Rewards(CELL(FreeRewardTypes), CELL(FreeRewardIDs), CELL(FreeRewardCounts));
        Rewards(CELL(AdvancedRewardTypes), CELL(AdvancedRewardIDs), CELL(AdvancedRewardCounts));
        // The fund's offer shows how much of this item the paid track adds up to.
        const FundsType type{row->FundsType};
        if (type == FundsType::Talent || type == FundsType::Chapter) {
            const std::string item = type == FundsType::Talent ? "CardGoldKey" : "Diamond";
            Require(CELL(AdvancedRewardIDs).As(item), std::ranges::count(row->AdvancedRewardIDs, item) > 0,
                    "is not paid on this step");
        }
        Require(CELL(UnlockConditional), row->UnlockConditional > reached[row->ShopID], "does not rise");
        // Score passes do not record their steps, so for them each step just has to be above 0,
        // where other funds need steps such as 10, 20, 30. A score pass must also have a refresh
        // period.
        if (FundsType{row->FundsType} != FundsType::Score) {
            reached[row->ShopID] = row->UnlockConditional;
        } else if (const auto* pass = Tables::ShopGift().Find(row->ShopID)) {
            Require(CELL(ShopID), pass->RefreshDayCount > 0, "never starts over");
        }
    }
}

TEST_F(ShippedShopData, SignInAndChallenge) {
    FOR_ROWS(SignIn) { Rewards(CELL(GoodsType), CELL(GoodsID), CELL(GoodsCount)); }
    std::set<std::string> chaptersAsked;
    FOR_ROWS(Task) {
        Rewards(CELL(RewardTypes), CELL(RewardIDs), CELL(RewardCounts));
        Positive(CELL(CompleteNumber));
        if (TaskType{row->TaskType} != TaskType::PassXChapter) continue;
        Names(NumberIn<int>(CELL(CompleteCondition)), Tables::Chapter());
        // insert reports false when the chapter is already in the set, so two tasks cannot ask for
        // the same one.
        Require(CELL(CompleteCondition), chaptersAsked.insert(row->CompleteCondition).second, "is asked for twice");
        // The chapter is named by the condition, so the count to complete is exactly 1.
        InRange(CELL(CompleteNumber), 1, 1);
    }
    int round = 0;
    FOR_ROWS(Task) {
        if (TaskKind{row->TaskKind} != TaskKind::Challenge) continue;
        // "name_round_number", the day in the hundreds of the number; the last task holds the last round.
        const std::vector<std::string> parts = Utils::ParseStrings(row->ID, '_');
        // Since the id is split at every underscore, the name part itself must not contain one.
        Require(CELL(ID), parts.size() == 3, "is not name_round_number");
        // Parts 1 and 2 are read next, so an id with another number of parts has to be skipped.
        if (parts.size() != 3) continue;
        const int taskRound = NumberIn<int>(CELL(ID).As(parts[1])).value;
        const int number = NumberIn<int>(CELL(ID).As(parts[2])).value;
        // Rounds may repeat but not fall from one task to the next: 1, 1, 2 passes, and a 1 after
        // that fails.
        Require(CELL(ID), taskRound >= std::exchange(round, taskRound), "comes after a later round");
        // Integer division drops the last two digits: 305 belongs to day 3, while 99 gives day 0
        // and fails.
        InRange(CELL(ID).As(number / 100), 1, 7);
    }
    int rewardRound = 0;
    FOR_ROWS(SevenDayTaskReward) {
        Require(CELL(Round), row->Round >= std::exchange(rewardRound, row->Round), "comes after a later round");
        Reward(CELL(RewardType), CELL(RewardId), CELL(RewardNum));
        // Adds up what all tasks of this round can pay over its seven days, which is the most a
        // player can collect.
        int64_t points = 0;
        for (int day = 1; day <= 7; ++day) {
            for (const Static_Task_t* task : Tables::Task().GetChallengeTaskByRound(row->Round, day)) {
                const auto found = std::ranges::find(task->RewardIDs, "ChallengeRewardPoint");
                // The count sits at the same index as the reward id. Tasks that pay no challenge
                // points add nothing.
                if (found != task->RewardIDs.end()) points += task->RewardCounts.at(found - task->RewardIDs.begin());
            }
        }
        // If the round's tasks pay 200 points in total, a reward at 200 can be reached and one at
        // 210 cannot.
        Require(CELL(RequirePoint), row->RequirePoint <= points, "cannot be reached within its round");
    }
}

// A table that starts paying out rewards needs its own line here to come under this rule.
TEST_F(ShippedShopData, CardDrawsOnlyWhereTheRewardBuilderTurnsThemIntoCards) {
    FOR_ROWS(Shop) { NoCardDraws(CELL(RewardID)); }
    FOR_ROWS(ShopBox) { NoCardDraws(CELL(RewardIDs)); }
    FOR_ROWS(ShopGift) {
        // Gifts of this kind may list card draws, so both of their reward cells are exempt.
        if (ShopGiftType{row->GiftKind} == ShopGiftType::RandomRewardGift) continue;
        NoCardDraws(CELL(RewardIDs));
        NoCardDraws(CELL(FirstRewardID));
    }
    FOR_ROWS(ChapterReward) {
        for (const auto& ids : {CELL(FirstPassRewardIDs), CELL(LevelOnceRewardIDs), CELL(LevelRewardIDs)})
            NoCardDraws(ids);
    }
    FOR_ROWS(ChapterLevelBox) { NoCardDraws(CELL(LevelRewardIDs)); }
    FOR_ROWS(ThreeDayGift) { NoCardDraws(CELL(GoodsID)); }
    FOR_ROWS(SignIn) { NoCardDraws(CELL(GoodsID)); }
}

}  // namespace
}  // namespace keld
