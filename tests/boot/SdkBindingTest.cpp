#include <filesystem>
#include <fstream>

#include "boot/sdk/PublisherSetup.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "publisher/Kestrum.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/store/LocalStore.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using Reason = OstrelPurchaseFailureReason;

/// The model on the real binding and the local services.
struct SdkBinding : ModelTest {
    SdkBinding() {
        AddRows("ShopGift", "GiftID|ProductionId|GiftKind|Price|BuyCount|RewardTypes|RewardIDs|RewardCounts",
                {"Gems|store.gems|4|199|-1|1|Diamond|70", "Coins|store.coins|4|99|-1|1|Gold|5"});
        Connect();
    }

    void Connect() {
        ConnectPublisher();
        const Routine init = Front().Init();
        EXPECT_FALSE(init.IsDone());
        EXPECT_TRUE(RunUntil([&] { return init.IsDone(); }));
        Front().OnGameInteractable();
    }

    static SDKManager& Front() { return *SDKManager::Instance(); }
    static void Script(LocalStore::Outcome outcome) { static_cast<LocalStore&>(Kestrum::GetStore()).Script(outcome); }

    void Buy(const std::string& gift) {
        Front().Purchase(gift, [this, gift](bool paid) { answers += gift + (paid ? "+" : "-"); });
    }

    /// Buys as a purchase that nobody waits for, which the model grants by itself, and saves.
    void BuyForGoods(const std::string& gift) {
        Script(std::nullopt);
        Front().Purchase(gift, nullptr);
        Frames(3);
    }

    /// Flips a byte of a file of the data folder, once the writes on their way are made.
    static void Damage(const std::string& name) {
        DiskWriter::Finish();
        std::fstream file(Folders::UserData() + "/" + name, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(20);
        const char byte = static_cast<char>(file.get() ^ 0x55);
        file.seekp(20);
        file.put(byte);
    }

    /// Starts again, on the record and the ledger as they are on disk.
    void Start() {
        RestartGame();
        Connect();
        Frames(3);
    }

    std::string answers;
    /// The warnings logged, a line each.
    std::string warnings;
    LogListener warningsHeard{[this](Severity severity, std::string_view line) {
        if (severity == Severity::Warning) warnings.append(line).append("\n");
    }};
};

TEST_F(SdkBinding, TheShippedRecordsOpenTheOffersAndInterstitialsThatOnlyTheirOwnOfferRemoves) {
    EXPECT_TRUE(Remote().mRemoteConfigFunctionController.LevelFundSwitch);
    EXPECT_TRUE(Remote().mRemoteConfigLevelFund.FunctionSwitch);
    // Where the talent tree gives the attributes, the manor's levels, which the training fund pays for, never rise.
    EXPECT_NE(Remote().mRemoteConfigTalentFund.FunctionSwitch, Remote().mRemoteConfigFunctionController.TalentSwitch);
    EXPECT_TRUE(Remote().mRemoteConfigBattlePass.FunctionSwitch && Remote().mRemoteConfigAdFund.IsOpenAdFund);
    EXPECT_TRUE(Remote().mRemoteConfigBattlePass.DailyTaskFunctionSwitch);
    EXPECT_TRUE(Remote().mRemoteConfigCarEvent.IsUnlockFunction("FunctionEvent", 5));
    EXPECT_TRUE(Remote().mRemoteConfigAdPackShow.IsOpenAdGift);
    EXPECT_TRUE(Remote().mRemoteConfigChapterReward.GetIsOpenChapterExtraReward());
    EXPECT_TRUE(Remote().mRemoteConfigInterstitialAd.IsShowInterstitialAd());
    EXPECT_EQ(Remote().mRemoteConfigRemoveInterstitialAdType.GetRemoveType(), 1) << "the ticket shop sells the removal";
}

TEST_F(SdkBinding, AFailureShowsItsReasonAndFreesTheWayForTheNextPurchase) {
    const std::pair<Reason, const char*> cases[] = {
        {Reason::UserCancelled, "Purchase cancelled."},
        {Reason::PaymentDeclined, "Payment declined. Check payment method."},
        {static_cast<Reason>(12), "Failed: store.gems"}};
    for (const auto& [reason, tip] : cases) {
        Script(reason);
        Buy("Gems");
        Frames(2);
        EXPECT_EQ(LastTip(), tip);
    }
    Buy("NoSuchGift");
    EXPECT_EQ(answers, "Gems-Gems-Gems-NoSuchGift-");
    EXPECT_EQ(Front().GetLocalizedProductPrice("store.gems"), "$1.99");
}

TEST_F(SdkBinding, ASecondPurchaseAndAnotherProductsAnswerLeaveThePendingOneAlone) {
    Script(std::nullopt);
    Buy("Gems");
    Buy("Coins");
    EXPECT_EQ(LastTip(), "Transaction in progress. Please wait.");
    Kestrum::GetStore().receivers.at(0)->OnPurchaseFailure(Reason::Unknown, {"store.coins"}, "");
    Frames(2);
    EXPECT_EQ(answers, "Coins-Gems+");
}

TEST_F(SdkBinding, APurchasePaidJustBeforeTheGameEndedIsGrantedOnceAtTheNextStart) {
    const int64_t before = Held("Diamond");
    Script(std::nullopt);
    Buy("Gems");
    Save();
    // Neither start is followed by a timed save: the delivery must store its goods by itself.
    for (int start = 0; start < 2; ++start) {
        RestartGame();
        Connect();
        Frames(2);
        EXPECT_EQ(Held("Diamond"), before + 70);
    }
    EXPECT_TRUE(User().mIsBuyShop);
    EXPECT_EQ(answers, "");
}

TEST_F(SdkBinding, ASaleThatCannotBeAcknowledgedIsGrantedOnceHoweverOftenItComesAgain) {
    const int64_t before = Held("Diamond");
    Script(std::nullopt);
    Buy("Gems");
    Save();
    // The sale is in the ledger; only its acknowledgement cannot be written, as a folder stands at the temporary file.
    DiskWriter::Finish();
    std::filesystem::create_directory(Folders::UserData() + "/purchases.json.new-" + std::to_string(getpid()));
    for (int start = 0; start < 3; ++start) {
        RestartGame();
        Connect();
        // The sale is acknowledged in the frame after its goods are on disk.
        Frames(3);
        EXPECT_TRUE(LoggedError("purchases.json"));
        EXPECT_EQ(Held("Diamond"), before + 70);
    }
}

TEST_F(SdkBinding, ASaleThatTheLedgerCannotKeepIsRefusedWithItsReasonAndGrantsNothing) {
    const int64_t before = Held("Diamond");
    // A folder at the ledger's own path would be set aside as damaged; at its temporary file, it fails every write.
    std::filesystem::create_directories(Folders::UserData() + "/purchases.json.new-" + std::to_string(getpid()));
    RestartGame();
    Connect();
    Script(std::nullopt);
    Buy("Gems");
    Frames(3);
    EXPECT_EQ(answers, "Gems-");
    EXPECT_EQ(LastTip(), kSaleNotRecorded);
    EXPECT_TRUE(LoggedError("could not be recorded"));
    EXPECT_EQ(Held("Diamond"), before);
    EXPECT_TRUE(Kestrum::GetStore().Purchased().empty());
}

TEST_F(SdkBinding, AGrantIsAcknowledgedOnlyOnceItIsSaved) {
    const int64_t before = Held("Diamond");
    Script(std::nullopt);
    Buy("Gems");
    Frames(2);
    // The first tutorial group is not finished, so the record is not saved: the sale must come again.
    RestartGame();
    Connect();
    Frames(2);
    EXPECT_EQ(Held("Diamond"), before + 70);
    Save();
    RestartGame();
    Connect();
    Frames(2);
    EXPECT_EQ(Held("Diamond"), before + 70);
}

TEST_F(SdkBinding, AnAcknowledgedSaleThatALostSaveHeldIsGrantedAgainOnce) {
    Save();
    const int64_t before = Held("Diamond");
    BuyForGoods("Gems");
    ASSERT_EQ(Held("Diamond"), before + 70);
    // The newest save holds the grant, the version before does not, and the ledger has the sale acknowledged.
    Damage("save.dat");
    warnings.clear();
    Start();
    EXPECT_EQ(Held("Diamond"), before + 70);
    EXPECT_THAT(warnings, testing::HasSubstr("was acknowledged, but the record does not hold it"));
    EXPECT_EQ(User().mGrantedTransactionIDs.size(), 1u);
    warnings.clear();
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(Held("Diamond"), before + 70) << start;
    }
    EXPECT_THAT(warnings, testing::Not(testing::HasSubstr("granted again")));
}

TEST_F(SdkBinding, WithTheLedgersVersionBeforeEachSaleOfALostSaveIsGrantedOnce) {
    Save();
    const int64_t diamonds = Held("Diamond");
    const int64_t gold = Held("Gold");
    for (const char* gift : {"Gems", "Coins"}) BuyForGoods(gift);
    ASSERT_EQ(Held("Gold"), gold + 5);
    // The ledger's version before has the first sale acknowledged and the second not; both versions of the save are
    // lost, and a new game begins.
    Damage("purchases.json");
    Damage("save.dat");
    Damage("save.dat.previous");
    for (int start = 0; start < 3; ++start) {
        Start();
        EXPECT_EQ(Held("Diamond"), diamonds + 70) << start;
        EXPECT_EQ(Held("Gold"), gold + 5) << start;
        EXPECT_EQ(User().mGrantedTransactionIDs.size(), 2u) << start;
    }
}

TEST_F(SdkBinding, AnAcknowledgedSaleOfAnOlderLedgerIsNeverGrantedTwice) {
    const int64_t before = Held("Diamond");
    // As a ledger of the version before transaction ids left it, beside a record of that version, which held none.
    DiskWriter::Finish();
    ASSERT_TRUE(DurableFile(Folders::UserData() + "/purchases.json")
                    .Write(R"([{"productId":"store.gems","acknowledged":true}])"));
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(Held("Diamond"), before) << start;
    }
}

TEST_F(SdkBinding, RestoreGivesBackFundsAndEndlessCardsOnly) {
    for (const char* gift : {"ChapterFund", "Vip_Year", "Vip_Month", "Gems"}) {
        Script(std::nullopt);
        Buy(gift);
        Frames(2);
    }
    const int64_t diamonds = Held("Diamond");
    const int cards = User().mVipInfoDic.Size();
    int result = 0;
    Front().RestorePurchases([&](int code) { result = code; });
    Frames(2);
    EXPECT_EQ(result, 4);
    EXPECT_TRUE(User().mBuyFundsDic.Contains("ChapterFund"));
    EXPECT_EQ(User().mVipInfoDic.Size(), cards + 1);
    EXPECT_EQ(Held("Diamond"), diamonds);
}

TEST_F(SdkBinding, AnItemTransactionReachesTheServicesByName) {
    ItemTransactionParameters heard;
    AnalyticsManager::Instance().OnReport.Subscribe(
        [&](const std::string&, const Bag& bag) { heard = bag.Get("transaction").To<ItemTransactionParameters>(); });
    Front().OnItemTransaction({{"propAnalyticsType", PropAnalyticsType::power_stone},
                               {"soft_currency", 0},
                               {"dealPropCount", 7},
                               {"transactionType", 1},
                               {"placement", 16}});
    EXPECT_TRUE(LoggedError("afterPropCount"));
    EXPECT_EQ(heard.item.itemName + " " + heard.placement + " " + heard.level, "power_stone push_gift 1");
    EXPECT_EQ(heard.transactionType, TransactionType::Out);
    EXPECT_EQ(heard.nbUnits, 7);
    EXPECT_FALSE(heard.subPlacement);
}

}  // namespace
}  // namespace keld
