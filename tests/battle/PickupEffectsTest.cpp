/*
 * Drives pickup records through their states with hand-counted updates: boxes, coins, lines, orbs,
 * items, food, treasure and rewards. A test makes a record, starts it if its type needs that,
 * overrides what would otherwise be chosen for it, and steps it until it changes state or goes
 * inactive. mBoxState tells how far it has come; for a box, 2 means landed and waiting, and 3
 * means on its way to the collection point at (0, 0). Several types step twice an update, so their
 * own time runs at double dt, and the update counts below depend on that.
 */
#include "battle/effects/GoldComponent.h"
#include "battle/effects/PickupEffects.h"
#include "battle/support/ArenaTest.h"

namespace keld {
namespace {

// Runs records directly, so their timing depends on the dt and count a test passes and not on the
// arena's frames.
class PickupEffectsTest : public ArenaTest {
public:
    // Types without an mStartPos compile too, because the requires check drops the assignment for
    // them; start is then ignored.
    template <class T>
    static std::shared_ptr<T> Make(Vec3 start = {}) {
        auto record = std::make_shared<T>();
        record->Init();
        if constexpr (requires { record->mStartPos; }) record->mStartPos = start;
        return record;
    }
    /// Steps a record as the controller does, `count` times.
    static void Step(BattleEffectObjectData& record, float dt, int count = 1) {
        // Stops as soon as the record goes inactive, so count is an upper limit and a retired
        // record is not updated again.
        for (int i = 0; i < count && record.mIsActive; ++i) record.BattleUpdate(dt);
    }
};

TEST_F(PickupEffectsTest, TheEffectViewBuildsTheRecordOfEachTypeByItsTwoPaths) {
    const Template look = Template::Load(BattleTemplatePath("EffectDead"));
    const auto builtBy = [&](EffectUnitType type, bool byName) -> const BattleEffectObjectData* {
        const auto view = std::make_shared<BattleEffectObjectUnit>();
        const bool made =
            byName ? view->InitByEffectName("EffectDead", 0, 1, type) : view->InitByEffectObj(look, 0, 1, true, type);
        if (!made) return nullptr;
        // The returned pointer leads into the view's record. Handing the view to the arena keeps
        // it alive after the local pointer is gone.
        arena.AddBattleUnit(view);
        EXPECT_EQ(view->Effect().mEffectType, type);
        EXPECT_EQ(view->Effect().mBaseType, BattleBaseObjectType::EFFECT);
        return &view->Effect();
    };
    using enum EffectUnitType;
    // The path matters as much as the type: MYSTICAL_TREASURE gives a line from a template but a
    // treasure by name. A null record marks a pair that must be refused with a logged error.
    const struct {
        EffectUnitType type;
        bool byName;
        const std::type_info* record;
    } cases[] = {
        {COMMON, false, &typeid(BattleEffectObjectData)},
        {BOX, false, &typeid(BattleEffectBoxData)},
        {ITEM, false, &typeid(BattleEffectItemData)},
        {TURRET, false, &typeid(BattleEffectGoldData)},
        {SPIRIT, false, &typeid(BattleEffectFoodData)},
        {MYSTICAL_TREASURE, false, &typeid(BattleEffectLineData)},
        {EXP, false, nullptr},
        {COMMON, true, &typeid(BattleEffectObjectData)},
        {TURRET, true, nullptr},
        {SPIRIT, true, &typeid(BattleEffectFoodData)},
        {MYSTICAL_TREASURE, true, &typeid(BattleEffectMysticalTreasureData)},
        {EXP, true, &typeid(BattleEffectExpData)},
    };
    for (const auto& [type, byName, record] : cases) {
        const BattleEffectObjectData* made = builtBy(type, byName);
        if (!record) {
            EXPECT_EQ(made, nullptr);
            EXPECT_TRUE(LoggedError("No effect record"));
            continue;
        }
        ASSERT_NE(made, nullptr);
        // typeid on the dereferenced pointer gives the type of the object itself, so a derived
        // record is told from the base one.
        EXPECT_EQ(typeid(*made), *record) << static_cast<int>(type) << (byName ? " by name" : "");
    }
}

TEST_F(PickupEffectsTest, ABoxLandsInsideTheFieldWaitsAndFliesToTheCollectionPointTwiceAsFast) {
    arena.mBgRightBoundaryObject = arena.Marker({2, 0});
    for (int i = 0; i < 40; ++i) {
        // StartAnim picks the landing point, so many boxes are tried against the limits: the
        // marker at x = 2 on the right, and 3 up or down.
        const auto box = Make<BattleEffectBoxData>();
        box->StartAnim();
        EXPECT_LE(box->mTargetPos.x, 2);
        EXPECT_LE(std::abs(box->mTargetPos.y), 3);
    }

    const auto box = Make<BattleEffectBoxData>({-8, 0, 0});
    box->StartAnim();
    // Must follow StartAnim, which sets a target of its own. From -8 to -4 is 4 units, at 2 an
    // update, so the box lands on the second update.
    box->mTargetPos = {-4, 0, 0};
    Step(*box, 0.1f);
    EXPECT_FLOAT_EQ(box->mPos.x, -6) << "a box steps twice an update, 10 units a second each";
    Step(*box, 0.1f);
    EXPECT_EQ(box->mBoxState, 2);
    // These make 2.9 s of waiting, just short of the 3 s; the two updates after them pass it. The
    // wait therefore runs on plain dt, unlike the movement.
    Step(*box, 0.1f, 29);
    EXPECT_EQ(box->mBoxState, 2) << "it waits 3 s, counted on its checks";
    Step(*box, 0.1f, 2);
    EXPECT_EQ(box->mBoxState, 3);
    Step(*box, 0.1f, 3);
    EXPECT_FALSE(box->mIsActive);
    EXPECT_EQ(box->mBoxState, 5);
    EXPECT_EQ(box->mPos.XY(), Vec2(0, 0));
}

TEST_F(PickupEffectsTest, AFetchedOrCalledBackBoxWaitsForThat) {
    const auto fetched = Make<BattleEffectBoxData>({-5, 0, 0});
    fetched->StartAnim();
    // With its target at its start the box has nowhere to fly, so it soon lands and waits.
    fetched->mTargetPos = fetched->mStartPos;
    fetched->mIsNeedGet = true;
    // 6 s is twice the usual wait, so staying in state 2 shows that time alone does not release
    // the box.
    Step(*fetched, 0.1f, 60);
    EXPECT_EQ(fetched->mBoxState, 2);
    fetched->SetPos({1, 1, 0});
    Step(*fetched, 0.1f, 2);
    EXPECT_GE(fetched->mBoxState, 3) << "fetched near the collection point";

    const auto called = Make<BattleEffectBoxData>({-5, 0, 0});
    called->StartAnim();
    called->mTargetPos = called->mStartPos;
    called->mIsNeedReturn = true;
    Step(*called, 0.1f, 60);
    EXPECT_EQ(called->mBoxState, 2);
    // The call is used up: the box clears the flag when it sets off.
    called->mIsReturning = true;
    Step(*called, 0.1f, 2);
    EXPECT_EQ(called->mBoxState, 3);
    EXPECT_FALSE(called->mIsReturning);
}

TEST_F(PickupEffectsTest, NothingStepsDuringTheAppearDelayOrWhileStatic) {
    const auto box = Make<BattleEffectBoxData>({-8, 0, 0});
    box->StartAnim();
    box->mTargetPos = {-4, 0, 0};
    box->mAppearDelayTimer = 0.15f;
    Step(*box, 0.1f);
    EXPECT_EQ(box->mPos.x, -8);
    Step(*box, 0.1f);
    // The first update leaves 0.05 s of delay. In the second, the first step has 0.1 - 0.05 = 0.05
    // s left to move and the second step the full 0.1 s: 10 * 0.15 = 1.5 units.
    EXPECT_FLOAT_EQ(box->mPos.x, -6.5f) << "the rest of the delay's update, then the whole update";
    box->EnterStaticState();
    Step(*box, 0.1f, 5);
    EXPECT_FLOAT_EQ(box->mPos.x, -6.5f);
}

TEST_F(PickupEffectsTest, ACoinStartsWhereItIsToldDriftsAndIsCaughtByALineOnce) {
    // Only -1 in both coordinates means that no place was told and the coin keeps its mStartPos;
    // (-1, 4) is taken as a real place.
    const struct { Vec2 told, first; } starts[] = {{{-1, -1}, {2, 1}}, {{3, 4}, {3, 4}}, {{-1, 4}, {-1, 4}}};
    for (const auto& [told, first] : starts) {
        const auto coin = Make<BattleEffectGoldData>({2, 1, 0});
        coin->StartAnim(told.x, told.y);
        Step(*coin, 0.5f);
        EXPECT_EQ(coin->mPos.XY(), first);
        EXPECT_EQ(coin->mBoxState, 2);
    }

    const auto view = std::make_shared<BattleEffectObjectUnit>();
    // The template needs a GoldComponent node, since the coin is expected to find the component
    // there and pass its pick on to it.
    ASSERT_TRUE(view->InitByEffectObj(Template::Parse(R"(<Node class="GoldComponent"/>)", "coin"), 0, 1, false,
                                      EffectUnitType::TURRET));
    arena.AddBattleUnit(view);
    const auto coin = std::static_pointer_cast<BattleEffectGoldData>(view->Effect().shared_from_this());
    ASSERT_TRUE(coin->mGoldComponent);
    coin->mStartPos = {4, 0, 0};
    coin->StartAnim(-1, -1);
    // The first update only places the coin at x = 4; the other two drift it 0.5 each.
    Step(*coin, 0.5f, 3);
    EXPECT_FLOAT_EQ(coin->mPos.x, 3) << "it drifts left by 1 a second";

    const auto line = Make<BattleEffectLineData>();
    line->mTargetFloaterData = coin;
    line->StartAnim(7, 7);
    Step(*line, 0.1f);
    EXPECT_EQ(line->mBoxState, 1) << "the tip moves 20 a second";
    Step(*line, 0.1f);
    EXPECT_EQ(line->mBoxState, 2);
    EXPECT_TRUE(coin->mIsPick);
    EXPECT_TRUE(coin->mGoldComponent->mIsPick);
    // Clearing the component's flag makes a second pick visible: had Pick passed it on again, the
    // flag would be back.
    coin->mGoldComponent->mIsPick = false;
    coin->Pick();
    EXPECT_FALSE(coin->mGoldComponent->mIsPick) << "a coin is picked once";

    Step(*line, 0.1f);
    EXPECT_EQ(coin->mPos.XY(), line->mCurPos.XY()) << "the line carries the coin";
    Step(*line, 0.1f);
    EXPECT_EQ(line->mBoxState, 3);
    EXPECT_EQ(coin->mBoxState, BattleEffectGoldData::kGotState);
    // Coin and line retire separately, each in its own next update.
    Step(*coin, 0.1f);
    Step(*line, 0.1f);
    EXPECT_FALSE(coin->mIsActive);
    EXPECT_FALSE(line->mIsActive);

    const auto far = Make<BattleEffectGoldData>({-19.5f, 0, 0});
    far->StartAnim(-1, -1);
    // The first update places the coin at -19.5 and the second drifts it 0.5, to the edge.
    Step(*far, 0.5f, 2);
    EXPECT_FALSE(far->mIsActive) << "a coin that drifts past -20 is gone";
}

TEST_F(PickupEffectsTest, ALineWithoutACoinIsTakenAway) {
    const auto line = Make<BattleEffectLineData>();
    // With no mTargetFloaterData set, the line retires in its first update instead of waiting for
    // a coin.
    line->StartAnim(0, 0);
    Step(*line, 0.1f);
    EXPECT_FALSE(line->mIsActive);
}

TEST_F(PickupEffectsTest, AnOrbCallsBackOnceAndFadesAndAnItemIsPickedUpOrRunsOut) {
    int arrivals = 0;
    const auto orb = Make<BattleEffectExpData>();
    orb->SetPos({1, 0, 0});
    orb->mTargetPos = {1, 1, 0};
    orb->mCallBack = [&] { ++arrivals; };
    Step(*orb, 0.125f);
    EXPECT_EQ(orb->mBoxState, 2);
    Step(*orb, 0.125f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(orb->mBoxState, 4);
    // Two steps of 0.125 s make 0.25 s an update, so the 0.4 s run out in the second update after
    // the arrival.
    Step(*orb, 0.125f);
    EXPECT_TRUE(orb->mIsActive) << "it shows for 0.4 s of its steps after arriving";
    Step(*orb, 0.125f);
    EXPECT_FALSE(orb->mIsActive);
    EXPECT_EQ(arrivals, 1);

    const auto gone = Make<BattleEffectExpData>();
    // Sends the orb away at once, with no flight and no callback needed.
    gone->mNeedDisappear = true;
    Step(*gone, 0.1f);
    EXPECT_FALSE(gone->mIsActive);

    std::vector<TriggerData> picked;
    const auto item = Make<BattleEffectItemData>();
    item->mEffectId = "Magnet";
    item->mCanExistTime = 10;
    item->mOnPicked = [&](const TriggerData& event) { picked.push_back(event); };
    item->SetPos({1.5f, 1, 0});
    // One update is enough for both, because an item steps twice: the first step reports the pick,
    // the second retires it.
    Step(*item, 0.1f);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].mParameters->Get("ItemId").ToString(), "Magnet");
    EXPECT_EQ(picked[0].mParameters->Get("ItemPos").ToVec3(), Vec3(1.5f, 1, 0));
    EXPECT_FALSE(item->mIsActive) << "picked on its first step, retired on its second";

    const auto lost = Make<BattleEffectItemData>();
    lost->SetPos({9, 9, 0});
    lost->mCanExistTime = 1;
    // Uses up 0.5 s of the item's single second. The next update brings the rest to 0 and only
    // marks the item; it goes inactive one update later.
    Step(*lost, 0.25f);
    EXPECT_FALSE(lost->mNeedDisappear);
    Step(*lost, 0.25f);
    EXPECT_TRUE(lost->mNeedDisappear);
    EXPECT_TRUE(lost->mIsActive);
    Step(*lost, 0.25f);
    EXPECT_FALSE(lost->mIsActive);
    EXPECT_EQ(lost->mCanExistTime, 0);
}

TEST_F(PickupEffectsTest, FoodWaitsToBeEatenAndTreasureAndRewardsComeInAfterThreeSeconds) {
    const auto food = Make<BattleEffectFoodData>({-5, 0, 0});
    food->mTargetPos = {-4, 0, 0};
    food->StartAnim();
    // At 10 units a second, one step of 0.05 s covers 0.5; two steps would already have reached
    // -4.
    Step(*food, 0.05f);
    EXPECT_FLOAT_EQ(food->mPos.x, -4.5f) << "food steps once an update";
    // 4 s would be enough to send a box off, but food stays until mIsEat is set.
    Step(*food, 0.1f, 40);
    EXPECT_EQ(food->mBoxState, 2);
    food->mIsEat = true;
    Step(*food, 0.1f, 2);
    EXPECT_FALSE(food->mIsActive);

    const auto treasure = Make<BattleEffectMysticalTreasureData>({-9, 0, 0});
    const auto reward = Make<BattleEffectRewardData>({-9, 0, 0});
    const auto called = Make<BattleEffectRewardData>({-9, 0, 0});
    called->mIsNeedReturn = true;
    for (const auto& record :
         std::initializer_list<std::shared_ptr<BattleEffectPickupData>>{treasure, reward, called}) {
        // StartAnim is called on the concrete type; each cast gives null for the other type, so
        // one loop serves both.
        if (auto* t = dynamic_cast<BattleEffectMysticalTreasureData*>(record.get())) t->StartAnim();
        if (auto* r = dynamic_cast<BattleEffectRewardData*>(record.get())) r->StartAnim();
        Step(*record, 0.25f, 3);
        EXPECT_EQ(record->mBoxState, 2);
        // Seven updates are 1.75 s by dt but 3.5 s at two steps each, which is past the three
        // seconds.
        Step(*record, 0.25f, 4);
    }
    EXPECT_EQ(treasure->mBoxState, 3);
    EXPECT_EQ(reward->mBoxState, 3);
    EXPECT_EQ(called->mBoxState, 2) << "one that waits to be called back does not come by itself";
    called->mIsReturning = true;
    Step(*called, 0.25f);
    EXPECT_EQ(called->mBoxState, 3);
}

}  // namespace
}  // namespace keld
