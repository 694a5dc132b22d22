/*
 * Plays thirty days of the game at random, in two seeded runs, and audits the player's record
 * after each move. A sitting hands out goods and makes up to forty moves; GoAway then lets time
 * pass or restarts the game. Make clears what the last move left, runs the next, settles a waiting
 * purchase and calls Audit, which compares a fresh Belongings with mBefore. Reply carries the
 * result code and goods from an operation to the audit. Whenever something other than a move
 * changes the record, mBefore has to be taken again before the next comparison.
 */
#include <set>

#include "app/util/Utils.h"
#include "engine/core/Random.h"
#include "engine/platform/DiskWriter.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UntrustedClock.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

/// Adds to `found` the path of every whole number below -1 in `data`, except generated ids, which are negative; -1
/// marks "none".
void FindNegativeAmounts(const Data& data, const std::string& path, std::vector<std::string>& found) {
    const bool isId = data.key.ends_with("Uid") || data.key.ends_with("uid") || data.key.ends_with("ID");
    if (!isId && data.GetKind() == Data::Kind::Int && data.AsInt() < -1) found.push_back(path + "=" + data.AsText());
    // Children of an id are still searched, since only the value itself is exempt. The path grows
    // by one key per level: -5 under the key Gold at the root is listed as "/Gold=-5".
    for (const Data& item : data.Items()) FindNegativeAmounts(item, path + "/" + item.key, found);
}

/// A player who taps at random on the shipped tables, goes away and comes back. Every operation is audited.
class MonthOfPlayTest : public ModelTest, public testing::WithParamInterface<int> {
protected:
    MonthOfPlayTest() : mDice(GetParam()) {
        Start(0);
        // Read after Start, so that a reset during the first start is the baseline and not a day
        // turn to be checked.
        mLastReset = User().mLoginReflashTime;
        AddBattleMoves();
        AddGrowthMoves();
        AddEquipmentMoves();
        AddShopMoves();
        AddClaimMoves();
    }

    void PlayASitting() {
        constexpr int kMovesPerSitting = 40;
        // Far more than play earns, so that a month reaches the upper ends of the ladders.
        for (const auto& [propID, count] :
             {std::pair("Gold", 20000), {"Diamond", 1500}, {"CarPiece", 100}, {"EquipStrength", 100}}) {
            // The upper bound of Int is excluded, so this gives 0 to 19999 Gold, for example.
            ApiHelper::UpdateProps(propID, mDice.Int(0, count));
        }
        // Taken after the gifts and after whatever happened while the player was away, so that the
        // first audit sees the first move alone.
        mBefore = Belongings();
        // Stops at the first failure, because later audits would start from a record that is
        // already wrong.
        for (int i = 0; i < kMovesPerSitting && !HasFailure(); ++i) Make(Any(mMoves));
        Play(mDice.Int(1, 70));
        NoteDayTurn();
    }

    /// Leaves the game in the background, or saves, quits and starts it again, now and then without reaching the
    /// time server at first.
    void GoAway(int64_t seconds) {
        if (mUntrusted) {
            // The clock becomes trustworthy again before any more time is skipped. The minute of
            // play lets the game act on that, and a reset it causes is noted separately from one
            // caused by the coming absence.
            mUntrusted.reset();
            Play(61);
            NoteDayTurn();
        }
        if (OneIn(2)) return Wait(seconds);
        Save();
        // The text is taken after saving and compared before Start, since starting the game may
        // itself change the record.
        const std::string saved = RecordText();
        RestartApp();
        ASSERT_EQ(RecordText(), saved) << "saving and loading changed the record";
        Start(seconds, OneIn(6));
        Play(61);
        NoteDayTurn();
    }

    /// Checks that the daily reset, if it has run since the last look, ran on a later calendar day than before.
    void NoteDayTurn() {
        // Call this after each stretch in which a reset can happen. If two resets fell between two
        // looks, only the later one would be compared, and a double renewal could go unseen.
        const int64_t reset = User().mLoginReflashTime;
        if (reset != mLastReset) {
            EXPECT_GT(Utils::GetLocalDaysInterval(reset, mLastReset), 0) << "the day was renewed twice on one day";
        }
        mLastReset = reset;
    }

    // True for one of the draws 0 to outcomes - 1, so OneIn(3) holds for 0 and fails for 1 and 2.
    bool OneIn(int outcomes) { return mDice.Int(0, outcomes) == 0; }

    // The name is also the key in mSucceeded, so two moves must not share one: the success of
    // either would hide that the other never worked.
    struct Move {
        std::string name;
        std::function<void()> act;
    };

    // The one source of the test's own choices. An added or removed draw shifts all that follow
    // it, and with them the whole run of a seed.
    RandomStream mDice;
    std::vector<Move> mMoves;
    std::set<std::string> mSucceeded;

private:
    /// What the player has at one moment.
    struct Belongings {
        // The props member is already a copy of the player's props when this body runs; the stacks
        // of material are added on top of it.
        Belongings() {
            // Materials are kept as stacks among the pieces, but a reward list names them like props.
            for (const auto& [uid, piece] : User().mEquipInfoDic) {
                if (GameFunction::IsEquipMaterial(piece->equipID)) props[piece->equipID] += piece->count;
            }
            DataModel others = User();
            DataModel counters;
            // Swapping with an empty model strips three containers from the copy. What remains
            // becomes `rest`, and the stripped containers are appended to it for `record`, so that
            // `record` still shows a change in either part.
            std::swap(counters.mProps, others.mProps);
            std::swap(counters.mAllChallengeTaskInfos, others.mAllChallengeTaskInfos);
            std::swap(counters.mIsBuyShop, others.mIsBuyShop);
            rest = WriteJson(ToData(others));
            record = rest + WriteJson(ToData(counters));
        }

        OrderedMap<std::string, int64_t> props = User().mProps;
        int pieces = User().mEquipInfoDic.Size();
        std::string record;
        /// The record without what a payment alone changes.
        std::string rest;
    };

    template <class List>
    typename List::value_type Any(const List& list) {
        // An empty list gives a default value: an empty id, 0 or a null pointer. Callers that
        // follow the pointer at once, as those drawing from a static table do, need a list with
        // entries.
        return list.empty() ? typename List::value_type() : list[mDice.Int(0, static_cast<int>(list.size()))];
    }
    template <class Enum>
    Enum AnyOf(int first, int last) {
        // Both ends can be drawn: the 1 makes up for the excluded upper bound, so AnyOf(1, 3)
        // gives 1, 2 or 3.
        return static_cast<Enum>(mDice.Int(first, last + 1));
    }
    int64_t AnyPiece() { return Any(User().mEquipInfoDic.Keys()); }

    auto Reply() {
        return [this]<class... Payload>(int code, const Payload&... payload) {
            mCode = code;
            // The comma fold yields the last payload, so an operation that passes a GoodsList has
            // to pass it last. Operations without one leave mGoods empty.
            if constexpr ((std::is_same_v<Payload, GoodsList> || ...)) mGoods = (payload, ...);
        };
    }

    void Start(int64_t secondsAway, bool isClockUntrusted = false) {
        RestartGame(secondsAway, [this, isClockUntrusted] {
            if (isClockUntrusted) mUntrusted.emplace();
            RemoteConfigLoader& remote = Remote();
            // Seed 1 plays with the talent switch off and seed 2 with it on, so the two runs cover
            // both settings.
            remote.mRemoteConfigFunctionController.TalentSwitch = GetParam() % 2 == 0;
            remote.mRemoteConfigFunctionController.LevelFundSwitch = true;
            remote.mRemoteConfigBattlePass.FunctionSwitch = true;
            remote.mRemoteConfigBattlePass.DailyTaskFunctionSwitch = true;
            remote.mRemoteConfigAdPackShow.IsOpenAdGift = true;
            remote.mRemoteConfigCarEvent.EventCumulativeMaxNumber = 3;
            remote.mRemoteConfigCarEvent.EventDailyWatchAdsMaxTimes = 5;
        });
        // Without a prepared answer the store keeps a purchase waiting, which lets Make look at
        // the record before the payment is settled.
        Sdk().store.answer.reset();
        if (secondsAway > 0) GameFunction::InitGiftPush(GiftInitType::LoginGame);
    }

    /// A minute of play follows, in which the game notices a new day.
    void Wait(int64_t seconds) {
        LetTimePass(static_cast<double>(seconds));
        Play(61);
        NoteDayTurn();
    }

    void Make(const Move& move) {
        SCOPED_TRACE(move.name);
        // All that the audit reads about a move is cleared first; a code, gift or spending report
        // left from the last move would be credited to this one.
        mCode.reset();
        mGoods.clear();
        mGiftInHand = nullptr;
        Sdk().reports.clear();
        move.act();
        // What was done is answered once it is on disk.
        DiskWriter::Finish();
        // A purchase is settled only while the store waits for an answer. For other moves this
        // stays false, and the audit expects no payment in money.
        const bool isPaidInMoney = Sdk().store.waiting && SettlePurchase();
        Audit(isPaidInMoney);
        if (mCode == ResultCode::kDone) mSucceeded.insert(move.name);
    }

    /// The store may refuse, and may take until another day to answer.
    bool SettlePurchase() {
        // Compared before any time passes, while the move is the only thing that could have
        // changed the record.
        EXPECT_EQ(Belongings().record, mBefore.record) << "something was granted before the store answered";
        if (OneIn(20)) Wait(mDice.Int(0, kDay));
        // Waiting may have renewed the day, so the record is taken again. A refusal is then
        // measured against the moment just before the answer.
        mBefore = Belongings();
        const bool isPaid = !OneIn(3);
        Sdk().store.Answer(isPaid);
        return isPaid;
    }

    void Audit(bool isPaidInMoney) {
        const Belongings after;
        bool hasPaid = isPaidInMoney;
        for (const auto& [propID, count] : after.props) {
            EXPECT_GE(count, 0) << propID;
            // A move counts as paid for when any prop became fewer, even if it handed out others.
            hasPaid = hasPaid || count < mBefore.props.Get(propID);
        }
        std::vector<std::string> negative;
        FindNegativeAmounts(ToData<DataModel>(User()), "", negative);
        EXPECT_TRUE(negative.empty()) << testing::PrintToString(negative);
        // A stack that is used up has to be removed, not kept with a count of 0.
        for (const auto& [uid, piece] : User().mEquipInfoDic) EXPECT_GT(piece->count, 0) << piece->equipID;
        for (const int64_t uid : GameFunction::GetOnWarUids()) {
            if (uid == kNoEquipUid) continue;
            EXPECT_TRUE(User().FindEquip(uid));
            // A piece that is worn must exist and must fill one slot only.
            EXPECT_EQ(std::ranges::count(GameFunction::GetOnWarUids(), uid), 1);
        }
        // A move that never got a reply has no code and is held to the same rule as a refusal:
        // nothing may have changed.
        if (mCode != ResultCode::kDone) {
            EXPECT_FALSE(isPaidInMoney) << "the store was paid and the purchase was not completed";
            EXPECT_EQ(after.record, mBefore.record) << "a refusal changed the record";
        } else if (hasPaid) {
            // The fall in props alone already changes `record`, so it would prove nothing here.
            // Either goods were reported, or something outside the three stripped containers must
            // differ.
            EXPECT_TRUE(!mGoods.empty() || after.rest != mBefore.rest) << "the payment bought nothing";
        }
        if (isPaidInMoney && mGiftInHand && !mGiftInHand->RewardIDs.empty()) {
            EXPECT_FALSE(mGoods.empty()) << mGiftInHand->GiftID << " was paid for and gave nothing";
        }
        // This still needs the state from before the move, so mBefore is replaced only afterwards.
        ExpectGoodsArrived(after);
        mBefore = after;
    }

    // A move can spend and grant the same prop, so the spending it reported is added back. From
    // 100, paying 30 and receiving 50 leaves 120: the gain of 20 plus the 30 spent covers the 50
    // promised.
    void ExpectGoodsArrived(const Belongings& after) {
        std::map<int, int64_t> spentByKind;
        for (const auto& report : Sdk().Reports("OnItemTransaction")) {
            if (report.data.Get("transactionType").ToInt() != DataAnalyticsManager::kSpend) continue;
            spentByKind[report.data.Get("propAnalyticsType").ToInt()] += report.data.Get("dealPropCount").ToLong();
        }
        for (const GoodsInfo& goods : GameFunction::GetCaluteGoodInfos(mGoods)) {
            const auto* prop = StaticDataInterface::Props().GetProps(goods.ID);
            const bool isKept = prop && (prop->Type == static_cast<int>(PropType::Prop) ||
                                         prop->Type == static_cast<int>(PropType::Skill));
            if (!isKept) continue;
            const int64_t gained =
                after.props.Get(goods.ID) - mBefore.props.Get(goods.ID) + spentByKind[prop->PropAnalyticsType];
            // More than promised is accepted, because spending is summed by analytics type, which
            // several props may share.
            EXPECT_GE(gained, goods.count) << goods.ID;
        }
        const auto pieces = std::ranges::count(mGoods, GoodsType::Equip, &GoodsInfo::type);
        if (pieces > 0) {
            EXPECT_GE(after.pieces - mBefore.pieces, pieces);
        }
    }

    void Add(std::string name, std::function<void()> act) { mMoves.push_back({std::move(name), std::move(act)}); }

    int AnyOpenChapter() {
        const int highest = std::min(User().mChapterID, StaticDataInterface::Chapter().GetLastChapterID());
        // One time in three any chapter from 1 to the highest is drawn, otherwise the highest, so
        // that the player keeps moving forward.
        return OneIn(3) ? mDice.Int(1, highest + 1) : highest;
    }

    void AddBattleMoves() {
        // Adds 0 or 1, so that the battle asked for may lie one chapter beyond those the player
        // has reached.
        Add("start a battle", [this] { ApiHelper::StartBattle(AnyOpenChapter() + mDice.Int(0, 2), true, Reply()); });
        Add("end a battle", [this] {
            const int chapterID = AnyOpenChapter();
            const std::vector<int>& levels = Found(StaticDataInterface::Chapter().GetChapterData(chapterID)).LevelIds;
            const int levelID = OneIn(2) ? levels.back() : Any(levels);
            ApiHelper::EndBattle(chapterID, levelID, levelID == levels.back(), 0, Reply());
        });
        Add("claim level boxes", [this] { ApiHelper::RecieveChapterLevelBox(AnyOpenChapter(), Reply()); });
        Add("watch an ad", [this] {
            Ads().viewer.answer = !OneIn(4);
            GameFunction::ShowRewardAd("anywhere", [this] { mCode = ResultCode::kDone; });
        });
    }

    void AddGrowthMoves() {
        Add("buy a car", [this] { ApiHelper::UnlockCar(Any(StaticDataInterface::Car().All())->ID, Reply()); });
        Add("field a car", [this] { ApiHelper::OnWarCar(Any(StaticDataInterface::Car().All())->ID, Reply()); });
        Add("raise a car", [this] { ApiHelper::UpLvCar(Any(User().mCarInfoDic.Keys()), Reply()); });
        Add("buy a talent",
            [this] { ApiHelper::UnlockDrillTree(Any(StaticDataInterface::Drill().All())->ID, Reply()); });
        Add("raise a skill", [this] { ApiHelper::UpSkillLv(Any(User().mSkillInfoDic.Keys()), Reply()); });
        Add("field a skill", [this] {
            if (!User().mSkillInfoDic.Empty()) ApiHelper::OnWarSkillID(Any(User().mSkillInfoDic.Keys()), Reply());
        });
        Add("raise the manor", [this] {
            ApiHelper::ManorStrengthUp(AnyOf<ManorStrengthType>(1, 3), Reply());
            // The two follow-up calls take no reply, so the code stays that of the first call and
            // one audit covers all three.
            if (mCode != ResultCode::kDone) return;
            ApiHelper::ManorStrengthAllLvPropReward();
            ApiHelper::ManorStageUp();
        });
    }

    /// Merges a random piece with whatever fits its recipe, or with anything when nothing does.
    void MergeAPiece() {
        const EquipRef main = User().FindEquip(AnyPiece());
        if (!main || GameFunction::IsEquipMaterial(main->equipID)) return;
        const int needed =
            StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(main->quality)->NeedCount;
        std::vector<int64_t> consumed;
        for (const auto& [uid, piece] : User().mEquipInfoDic) {
            if (piece != main && piece->equipID == main->equipID && piece->quality == main->quality)
                consumed.push_back(uid);
        }
        // Cuts a surplus or fills a gap. With 2 needed, five matches are cut to two, while a
        // single match is joined by a random piece. That piece is drawn once, so several gaps
        // repeat it, and it may even be the main piece.
        consumed.resize(needed, AnyPiece());
        ApiHelper::EquipSyna(main->equipUid, consumed, Reply());
    }

    void AddEquipmentMoves() {
        Add("wear a piece", [this] { ApiHelper::OnWarEquip(AnyPiece(), Reply()); });
        Add("lock a piece", [this] { ApiHelper::EquipLock(AnyPiece(), Reply()); });
        Add("raise a slot", [this] { ApiHelper::EquipSlotUpLv(AnyOf<EquipSlotType>(1, 6), Reply()); });
        Add("raise a slot's stage", [this] { ApiHelper::EquipSlotUpStage(AnyOf<EquipSlotType>(1, 6), Reply()); });
        Add("merge", [this] { MergeAPiece(); });
        Add("break down", [this] { ApiHelper::ResetEquipSmallStage(AnyPiece(), Reply()); });
    }

    /// A box that the shop sells; none before the player has a skill for its cards.
    std::string AnyBox() {
        const auto sold = StaticDataInterface::ShopBox().Where(
            [](const auto& box) { return StaticDataInterface::ShopBuyRule().GetShopBuyRule(box.ID); });
        return User().mSkillInfoDic.Empty() ? "" : Any(sold)->ID;
    }

    void BuyGift(const Static_ShopGift_t& gift) {
        // Only the address is kept, and the audit reads it after the store has answered, so the
        // gift must be a row of the static table and not a temporary.
        mGiftInHand = &gift;
        ApiHelper::BuyShopGift(gift.GiftID, "", Reply());
    }

    void AddShopMoves() {
        Add("open a box", [this] { ApiHelper::OpenOneShopCardBox(AnyBox(), Reply()); });
        Add("open ten boxes", [this] { ApiHelper::OpenTenShopCardBox(AnyBox(), 10, Reply()); });
        Add("buy a good", [this] {
            if (!User().mSkillInfoDic.Empty())
                ApiHelper::BuyShopGood(Any(StaticDataInterface::Shop().All())->GoodsID, Reply());
        });
        Add("refresh the shop", [this] { ApiHelper::RefreshDayShopGold(Reply()); });
        Add("buy a gift", [this] {
            const auto* gift = Any(StaticDataInterface::ShopGift().All());
            const auto kind = static_cast<ShopGiftType>(gift->GiftKind);
            // These kinds are left out here, which makes the move do nothing; the audit then
            // checks that the record stayed as it was.
            const bool hasOwnOperation =
                kind == ShopGiftType::Vip || kind == ShopGiftType::Fund || kind == ShopGiftType::AdPack;
            if (!hasOwnOperation) BuyGift(*gift);
        });
        Add("buy an offer", [this] {
            const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(Any(User().mGiftPushInfos.Keys()));
            if (!gift) return;
            if (gift->GiftKind == static_cast<int>(ShopGiftType::AdPack))
                return ApiHelper::RecieveAdPack(gift->GiftID, Reply());
            BuyGift(*gift);
        });
        Add("buy a VIP card", [this] {
            const auto type = static_cast<VipType>(Any(StaticDataInterface::ShopVip().All())->Type);
            if (type != VipType::Free) ApiHelper::BuyShopVip(type, 0, Reply());
        });
        Add("buy a fund", [this] {
            const auto* step = Any(StaticDataInterface::ShopFunds().All());
            ApiHelper::BuyFund(step->ShopID, static_cast<FundsType>(step->FundsType), Reply());
        });
        Add("buy pass points", [this] {
            // The points are the goods that the diamonds bought.
            const int64_t points = mDice.Int(1, 40);
            // The reply brings a code alone, so the goods are filled in by hand for the audit. The
            // points are captured by value, because the answer can come after this move's function
            // has returned.
            ApiHelper::BuyFundScore(points, [this, points](int code) {
                mCode = code;
                if (code == ResultCode::kDone) mGoods = {GoodsInfo::OfProp(Constant::TaskScore, points)};
            });
        });
    }

    void AddClaimMoves() {
        Add("sign in", [this] { ApiHelper::SignIn(Reply()); });
        Add("claim a task",
            [this] { ApiHelper::ReceiveChallengeTaskReward(Any(User().mAllChallengeTaskInfos.Keys()), Reply()); });
        Add("claim a round reward", [this] {
            const std::string rewardID = Any(User().mChallengeTaskRoundRewards.Keys());
            // A reward already marked as claimed is not asked for again, and the move then does
            // nothing.
            if (!User().mChallengeTaskRoundRewards.Get(rewardID))
                ApiHelper::ReceiveChallengeTaskRoundReward(rewardID, Reply());
        });
        Add("claim idle rewards", [this] {
            ApiHelper::RececiveOnHookReward(1, User().mOnHookCumulativeTime,
                                            OneIn(3) ? GoodRuleType::Ad : GoodRuleType::Free, Reply());
        });
        Add("claim stamina", [this] {
            ApiHelper::RecieveCommomPropReward(AdRewardType::Physical, AnyOf<RewardRecieveType>(1, 3), Reply());
        });
        Add("claim a VIP day", [this] { ApiHelper::RecieveShopVipDayReward(AnyOf<VipType>(1, 5), Reply()); });
        Add("claim a gift day",
            [this] { ApiHelper::ThreeDayGiftSignIn(Any(User().mThreeDayGiftInfos.Keys()), Reply()); });
        Add("claim free fund steps", [this] { ApiHelper::RecieveFreeFund(AnyOf<FundsType>(1, 4), "", Reply()); });
        Add("claim bought fund steps", [this] { ApiHelper::RecieveAdvanceFund(AnyOf<FundsType>(1, 4), "", Reply()); });
        Add("take a car event", [this] {
            ApiHelper::ExectTrainEvent(Any(User().mTrainEventInfos.Keys()), User().mTrainEventPointCount > 0 ? 1 : 2,
                                       false, Reply());
        });
    }

    Belongings mBefore;
    // Empty until an operation replies.
    std::optional<int> mCode;
    GoodsList mGoods;
    /// Present while the game cannot reach a time server.
    std::optional<UntrustedClock> mUntrusted;
    /// When the daily reset last ran, as far as the checks have seen.
    int64_t mLastReset = 0;
    /// The gift that the move buys, if it buys one.
    const Static_ShopGift_t* mGiftInHand = nullptr;
};

TEST_P(MonthOfPlayTest, NothingIsOwedLostOrChangedByARefusal) {
    // Game time in milliseconds, moved on by the sittings and absences. A clock that is put back
    // only makes the loop run longer.
    const int64_t end = WallClock::UnixMs() + 30 * kDay * 1000;
    while (WallClock::UnixMs() < end && !HasFailure()) {
        SCOPED_TRACE(fmt::format("{} hours before the end", (end - WallClock::UnixMs()) / 1000 / kHour));
        PlayASitting();
        // Now and then the device's clock is put back.
        GoAway(OneIn(12) ? -mDice.Int(0, 6 * kHour) : mDice.Int(60, 20 * kHour));
    }
    // A month in which most moves are refused would prove little.
    std::vector<std::string> neverDone;
    for (const Move& move : mMoves) {
        if (!mSucceeded.contains(move.name)) neverDone.push_back(move.name);
    }
    // With the 36 moves added above, at most 6 may go without a single success. After a failed
    // audit the month is cut short, so this check may then fail as a consequence.
    EXPECT_LE(neverDone.size(), mMoves.size() / 6) << testing::PrintToString(neverDone);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonthOfPlayTest, testing::Values(1, 2));

}  // namespace
}  // namespace keld
