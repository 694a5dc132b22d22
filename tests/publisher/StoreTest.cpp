/*
 * Runs sales, restarts and spoiled ledgers through a LocalStore behind Kestrum and compares what
 * the purchase delegate hears with an expected text. The fixture is that delegate: its callbacks
 * append short tokens to one string, and Heard() runs two frames and takes the string out. A new
 * start of the game is played as Restart, Connect, OnGameInteractable, in that order, since sales
 * are delivered only after the last of them. Tests that plant or delete purchases.json call
 * DiskWriter::Finish first, so that a write still under way cannot land on top of the planted
 * file.
 */
#include <filesystem>

#include "PublisherTest.h"
#include "engine/core/Time.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "publisher/Kestrum.h"
#include "publisher/core/KeptCopies.h"
#include "publisher/store/LocalStore.h"
#include "support/PathObstacles.h"
#include "support/WithoutFileOverride.h"

namespace keld {
namespace {

// Prices are whole cents, so 199 shows as $1.99 and 1005 as €10.05. The two product types matter
// to the restore test, which gets back the fund but not the gems. An id not listed here gives
// nullopt, which surfaces as failure 2 on a purchase and as an empty price.
std::optional<ProductReceivedInfo> FindProduct(const std::string& id) {
    if (id == "gems") return ProductReceivedInfo{id, PurchaseProductType::Consumable, "Gems", 199, "USD"};
    if (id == "fund") return ProductReceivedInfo{id, PurchaseProductType::NonConsumable, "Fund", 1005, "EUR"};
    return std::nullopt;
}

struct LocalStoreTest : PublisherTest, IPurchaseDelegateWithInfo {
    // Connects without declaring the game interactable, so each test body chooses when purchases
    // may start.
    LocalStoreTest() { Connect(); }

    // Makes a store that knows nothing but the product lookup, so after a Restart whatever it
    // tells of earlier sales was read from the disk. The ledger is read here already, before
    // OnGameInteractable.
    void Connect() {
        Kestrum::SetStore(std::make_unique<LocalStore>(FindProduct));
        Kestrum::RegisterPurchaseDelegate(*this);
    }
    bool OnPurchaseComplete(const ProductReceivedInfo& info, const PurchaseValidation& validation) override {
        const bool isRestore = validation.isRestorationPurchase.value();
        // Restoration is looked at first, so a restored sale says "restored" even if it was
        // acknowledged. Otherwise "again" means acknowledged at an earlier delivery and "bought"
        // means not acknowledged yet.
        heard += info.ProductId + (isRestore ? " restored;" : validation.isAcknowledged ? " again;" : " bought;");
        ids.push_back(info.TransactionId);
        // False leaves a new sale unacknowledged, and the next start then delivers it as "bought"
        // once more.
        return takes;
    }
    void OnPurchaseFailure(OstrelPurchaseFailureReason reason, const ProductReceivedInfo& info,
                           const std::string& said) override {
        // The reason goes in as its number, so the expected texts depend on the order of the enum:
        // 0 is a sale that could not be recorded, 1 a purchase made while another is open, 2 an
        // unknown product, 4 a declined one and 8 a game not yet interactable.
        heard += fmt::format("{} failed {};", info.ProductId, static_cast<int>(reason));
        description = said;
    }
    void OnInitializeSuccess() override { heard += "open;"; }
    void OnInitializeFailure(InitializationFailureReason) override { heard += "shut;"; }
    // Answers come in later frames, so frames have to run before the text is read. The exchange
    // empties it, so each call returns only what came since the last one.
    std::string Heard() {
        Frames(2);
        return std::exchange(heard, "");
    }
    /// Buys a product that the store sells at once, and lets the answer come in.
    void Sell(const char* product) {
        // The cast is unchecked; it holds because the tests here only ever set a LocalStore.
        static_cast<LocalStore&>(Kestrum::GetStore()).Script(std::nullopt);
        Kestrum::Purchase(Bundle(product));
        // Throws the text away, but ids keeps the transaction of the sale for later checks.
        Heard();
    }

    std::string heard;
    /// The transaction of each sale heard of.
    std::vector<std::string> ids;
    std::string description;
    /// Whether the game takes what it hears of.
    bool takes = true;
};

TEST(BundleTest, ABundleCarriesItsProductAndNoOffer) {
    const Bundle bundle("gems");
    EXPECT_EQ(bundle.ProductId, "gems");
    EXPECT_TRUE(bundle.Rewards.empty());
    // Without an offer the discount is -1 and not 0, so a reader of the field has to tell that
    // value apart from a real discount.
    EXPECT_EQ(bundle.discount, -1.0f);
    EXPECT_FALSE(bundle.placement || bundle.additionalData);
}

TEST_F(LocalStoreTest, AnswersEveryRequestOnceAndLater) {
    Kestrum::Purchase(Bundle("gems"));
    // Reads the member and not Heard(), which would run frames: this proves that no answer comes
    // from inside Purchase itself.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Heard(), "gems failed 8;");

    Kestrum::OnGameInteractable();
    EXPECT_EQ(Kestrum::GetIAPStatus().iapInitializationState, IAPInitializationState::Initialized);
    // Three requests in a row: moon is unknown, gems opens the dialog and waits for a tap, and
    // fund is refused because that dialog is open. The answer for gems is therefore absent until
    // Cancel.
    Kestrum::Purchase(Bundle("moon"));
    Kestrum::Purchase(Bundle("gems"));
    Kestrum::Purchase(Bundle("fund"));
    EXPECT_EQ(Heard(), "open;moon failed 2;fund failed 1;") << "the receivers hear of the start first";
    EXPECT_TRUE(Shows("$1.99"));
    Tap("Cancel");
    EXPECT_EQ(Heard(), "gems failed 4;");
    EXPECT_TRUE(UserPurchasedProducts::All().empty());

    Kestrum::Purchase(Bundle("gems"));
    Tap("Close");
    EXPECT_EQ(Heard(), "gems failed 4;") << "the close button declines like Cancel";
    EXPECT_TRUE(UserPurchasedProducts::All().empty());

    Kestrum::Purchase(Bundle("gems"));
    Tap("Buy");
    EXPECT_EQ(Heard(), "gems bought;");
    EXPECT_EQ(UserPurchasedProducts::All().size(), 1u);
    EXPECT_EQ(Kestrum::GetLocalizedProductPrice("fund"), "€10.05");
    EXPECT_EQ(Kestrum::GetLocalizedProductPrice("moon"), "");
}

TEST_F(LocalStoreTest, APurchaseCutShortIsDeliveredOnceWhenTheGameIsReadyAgain) {
    Kestrum::OnGameInteractable();
    Kestrum::Purchase(Bundle("gems"));
    Tap("Buy");
    // Clears the text without running the frames that Heard() would, so the sale is in the ledger
    // but its delivery has not been acknowledged.
    heard.clear();
    // The first start delivers the sale as new; the delegate takes it, which acknowledges it, so
    // the second start marks it "again".
    for (const char* expected : {"open;gems bought;", "open;gems again;"}) {
        Restart();
        Connect();
        EXPECT_EQ(Heard(), "");
        Kestrum::OnGameInteractable();
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(LocalStoreTest, AnAcknowledgedSaleComesAgainAtEachStartMarkedSoAndOnlyWithAnIdOfItsOwn) {
    Kestrum::OnGameInteractable();
    Kestrum::Purchase(Bundle("gems"));
    Tap("Buy");
    EXPECT_EQ(Heard(), "open;gems bought;");
    // The sale was acknowledged when bought. A refusal in the first round must not undo that, so
    // the second round still hears "again".
    for (const bool answer : {false, true}) {
        takes = answer;
        Restart();
        Connect();
        Kestrum::OnGameInteractable();
        EXPECT_EQ(Heard(), "open;gems again;") << "whatever was answered before";
    }
    // Three deliveries, one distinct id. The ids survive Restart because they belong to the
    // fixture and not to the store.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 1u) << "with the transaction id of the sale";

    // A ledger of an older version has no ids; nothing can tell whether its record holds the sale.
    DiskWriter::Finish();
    // Neither entry has an id. The acknowledged gems are not delivered again, while the
    // unacknowledged fund still has to be.
    ASSERT_TRUE(DurableFile(Folders::UserData() + "/purchases.json")
                    .Write(R"([{"productId":"gems","acknowledged":true},{"productId":"fund"}])"));
    Restart();
    Connect();
    Kestrum::OnGameInteractable();
    EXPECT_EQ(Heard(), "open;fund bought;");
    // The fund is the second entry of the list, so its place counted from 0 is 1.
    EXPECT_EQ(ids.back(), "1") << "told apart by its place";
}

TEST_F(LocalStoreTest, ALedgerOfManyBadEntriesKeepsItsSalesAndLogsAFewLines) {
    std::string ledger = "[";
    // Each of these entries is an empty list where an object belongs; the one good sale comes
    // last, so the reader has to get past them all to find it.
    for (int i = 0; i < 10000; ++i) ledger += "[],";
    ledger += R"({"productId":"fund","transactionId":"t-1"}])";
    DiskWriter::Finish();
    ASSERT_TRUE(DurableFile(Folders::UserData() + "/purchases.json").Write(ledger));
    int warnings = 0;
    // Has to be in place before Connect, which reads the ledger and logs about it.
    const LogListener counts([&](Severity, std::string_view) { ++warnings; }, Severity::Warning);
    Restart();
    Connect();
    Kestrum::OnGameInteractable();
    EXPECT_EQ(Heard(), "open;fund bought;");
    EXPECT_EQ(ids, std::vector<std::string>{"t-1"});
    // A few lines and a count from the reader, and one that the ledger as read is kept.
    EXPECT_LE(warnings, 22);
}

TEST_F(LocalStoreTest, ALedgerThatWouldNotFitOnceWrittenLeavesOutTheSalesThatHoldLeastAndKeepsTheFileAsRead) {
    // Each entry without its id takes more bytes once written than as read, as its default is written too: within
    // the limit as read, the ledger would be too large to be written again, and every sale refused.
    std::string ledger = "[";
    // Each entry is 38 bytes, so 110000 of them come to 4.18 million bytes. Writing the
    // transaction id as well adds at least 19 bytes to each, which makes about 6.27 million.
    for (int i = 0; i < 110000; ++i) ledger += R"({"productId":"x","acknowledged":true},)";
    ledger += R"({"productId":"fund","acknowledged":true,"transactionId":"t-1"}])";
    ASSERT_LT(Checksummed(ledger).size(), DurableFile::kSizeLimit);
    DiskWriter::Finish();
    const DurableFile file(Folders::UserData() + "/purchases.json");
    ASSERT_TRUE(file.Write(ledger));
    const auto started = std::chrono::steady_clock::now();
    Restart();
    Connect();
    Kestrum::OnGameInteractable();
    EXPECT_EQ(Heard(), "open;fund again;") << "the sale that holds most is kept";
    // The time bound catches a way of dropping entries whose cost grows with the square of their
    // number, such as measuring the whole ledger anew after each one.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(KeptCopies::Untold(), std::vector{file.Path() + ".damaged-1"});
    EXPECT_TRUE(DurableFile::Peek(file.Path() + ".damaged-1") == ledger);
    // A further sale shows that the shortened ledger can be written again, and the checks below
    // that it still holds the older sale beside the new one.
    Sell("gems");
    DiskWriter::Finish();
    EXPECT_NE(file.Read().value_or("").find(R"("productId":"gems")"), std::string::npos);
    EXPECT_NE(file.Read().value_or("").find(R"("transactionId":"t-1")"), std::string::npos);
}

TEST_F(LocalStoreTest, ALedgerWhoseChecksumHoldsButThatIsNoListOrGivesANameTwiceIsDamagedAndTheVersionBeforeRead) {
    const DurableFile ledger(Folders::UserData() + "/purchases.json");
    // No version of the game gives a name twice in one object: which of the two was meant cannot be told.
    const std::pair<const char*, const char*> newests[] = {
        {"{}", ""},
        {R"("fund")", ""},
        {"null", ""},
        {R"([{"productId":"gems","productId":"fund","transactionId":"t-1"}])", "1: the name productId is given twice"},
        {R"([{"productId":"fund","transactionId":"t-1","acknowledged":false,"acknowledged":true}])",
         "1: the name acknowledged is given twice"},
    };
    for (const auto& [newest, logged] : newests) {
        SCOPED_TRACE(newest);
        DiskWriter::Finish();
        // Clears out the versions of the previous case. The first Write below then becomes the
        // version before and the second the newest, both with checksums that hold.
        ledger.Delete();
        ASSERT_TRUE(ledger.Write(R"([{"productId":"fund","transactionId":"t-1"}])"));
        ASSERT_TRUE(ledger.Write(newest));
        Restart();
        Connect();
        Kestrum::OnGameInteractable();
        EXPECT_EQ(Heard(), "open;fund bought;");
        EXPECT_EQ(DurableFile::Peek(ledger.Path() + ".damaged-1"), newest);
        if (*logged) {
            EXPECT_TRUE(LoggedError(std::string("purchases.json:") + logged));
        }
        // Frees the number 1, so that the next case finds its copy under the same name.
        std::filesystem::remove(ledger.Path() + ".damaged-1");
    }
}

TEST_F(LocalStoreTest, ALedgerEntryThatCannotBeReadIsKeptAsReadAndToldBeforeTheLedgerIsWrittenOverIt) {
    const DurableFile ledger(Folders::UserData() + "/purchases.json");
    const std::string copy = ledger.Path() + ".damaged-1";
    // The copy's own temporary file: a folder there fails every write of the copy.
    const std::string copyTemporary = copy + ".new-" + std::to_string(getpid());
    // In turn: a byte that cannot occur in UTF-8, a text where a truth value belongs, a list where
    // a text belongs, and an entry that is no object. The first is not a raw literal because it
    // needs the hex escape.
    const char* entries[] = {
        "{\"productId\":\"gems\",\"acknowledged\":true,\"transactionId\":\"t-\xff\"}",
        R"({"productId":"gems","acknowledged":"yes","transactionId":"t-2"})",
        R"({"productId":"gems","acknowledged":true,"transactionId":["t-3"]})",
        R"("gems")",
    };
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        DiskWriter::Finish();
        ledger.Delete();
        std::filesystem::remove(copy);
        // The doubled braces are how fmt writes single ones; the entry goes in as it stands, bad
        // byte included.
        const std::string asRead = fmt::format(R"([{{"productId":"fund","transactionId":"t-1"}},{}])", entry);
        ASSERT_TRUE(ledger.Write(asRead));
        std::filesystem::create_directories(copyTemporary);
        Restart();
        Connect();
        // The copy is tried as soon as the ledger is read, so the error is there before the game
        // is interactable.
        EXPECT_TRUE(LoggedError("could not be kept"));
        EXPECT_TRUE(KeptCopies::Untold().empty()) << "no copy is told of that is not on disk";
        Kestrum::OnGameInteractable();
        Heard();
        // With the copy still missing, writing the ledger would lose the unreadable entry for
        // good, so the purchase is refused and the file stays byte for byte as read.
        Kestrum::Purchase(Bundle("gems"));
        Tap("Buy");
        EXPECT_EQ(Heard(), "gems failed 0;") << "no sale is written over what the ledger held";
        EXPECT_TRUE(LoggedError("could not be recorded"));
        DiskWriter::Finish();
        EXPECT_EQ(ledger.Read(), asRead);

        // With the obstacle gone, the next sale makes the copy first and only then writes the
        // ledger.
        std::filesystem::remove(copyTemporary);
        Sell("gems");
        DiskWriter::Finish();
        EXPECT_EQ(DurableFile::Peek(copy), asRead);
        EXPECT_EQ(KeptCopies::Untold(), std::vector{copy});
        EXPECT_NE(ledger.Read(), asRead);

        // Kept at once at the start that reads it, and kept once.
        ledger.Delete();
        std::filesystem::remove(copy);
        ASSERT_TRUE(ledger.Write(asRead));
        // The first start makes the copy and tells of it. The second finds the same bad ledger
        // with its copy already there, so it tells of nothing and makes no second copy.
        for (const size_t told : {1, 0}) {
            Restart();
            Connect();
            EXPECT_EQ(DurableFile::Peek(copy), asRead);
            EXPECT_EQ(KeptCopies::Untold().size(), told);
        }
        EXPECT_FALSE(std::filesystem::exists(ledger.Path() + ".damaged-2"));
    }
}

TEST_F(LocalStoreTest, ALedgerWhoseVersionsAreBothDamagedStartsEmptyAndBothAreToldOf) {
    const DurableFile ledger(Folders::UserData() + "/purchases.json");
    DiskWriter::Finish();
    // Both versions go through Write, so their checksums hold and it is the content that fails:
    // the older is no JSON, the newer an object instead of a list.
    ASSERT_TRUE(ledger.Write("no JSON"));
    ASSERT_TRUE(ledger.Write(R"({"productId":"fund"})"));
    Restart();
    Connect();
    Kestrum::OnGameInteractable();
    EXPECT_EQ(Heard(), "open;");
    EXPECT_EQ(KeptCopies::Untold().size(), 2u);
    EXPECT_TRUE(LoggedError("not valid JSON"));
    for (const std::string& copy : KeptCopies::Untold()) EXPECT_TRUE(std::filesystem::exists(copy)) << copy;
}

TEST_F(LocalStoreTest, ASaleAfterTheLedgerWasLostHasAnIdThatNoSaleHadBefore) {
    Kestrum::OnGameInteractable();
    for (int ledger = 0; ledger < 3; ++ledger) {
        // The clock stands: each sale is made at the same millisecond, in the same place of its ledger.
        WallClock::UseVirtual(kStartUnixMs);
        Sell("gems");
        DiskWriter::Finish();
        // Takes the earlier versions away too, as the "open;" below shows: no sale is left to
        // deliver.
        DurableFile(Folders::UserData() + "/purchases.json").Delete();
        Restart();
        Connect();
        Kestrum::OnGameInteractable();
        EXPECT_EQ(Heard(), "open;");
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u) << fmt::format("{}", ids);
}

TEST_F(LocalStoreTest, ASaleWhoseRandomBitsRepeatThoseOfOneInTheLedgerDrawsOthers) {
    // The first sale draws 5. The second draws 5 twice, finds it taken each time, and then gets 9,
    // which makes four draws in all.
    const uint64_t draws[] = {0x5, 0x5, 0x5, 0x9};
    size_t drawn = 0;
    // Replaces the store made by the constructor; the delegate registered there goes on hearing.
    // The min keeps any further draw on the last value instead of running past the array.
    Kestrum::SetStore(std::make_unique<LocalStore>(FindProduct, [&] { return draws[std::min(drawn++, size_t{3})]; }));
    Kestrum::OnGameInteractable();
    for (int sale = 0; sale < 2; ++sale) {
        // The clock stands, so that only the random bits tell the sales apart.
        WallClock::UseVirtual(kStartUnixMs);
        Sell("gems");
    }
    ASSERT_EQ(ids.size(), 2u);
    // An id is the time in milliseconds, a dash and the random bits as 16 hex digits, so 5 ends in
    // 0000000000000005.
    EXPECT_EQ(ids[0], fmt::format("{}-{:016x}", kStartUnixMs, 5));
    EXPECT_EQ(ids[1], fmt::format("{}-{:016x}", kStartUnixMs, 9));
    EXPECT_EQ(drawn, 4u);
}

TEST_F(LocalStoreTest, ASaleThatTheLedgerCannotKeepIsRefusedAndNothingIsSold) {
    const std::string ledger = Folders::UserData() + "/purchases.json";
    // A folder at the ledger's own path would be set aside as damaged; at its temporary file, it fails every write.
    const std::string temporary = ledger + ".new-" + std::to_string(getpid());
    // Two ways to make writing fail: a folder where the temporary file belongs, and a data folder
    // in which no file can be created.
    const std::function<void()> spoilers[] = {
        [&] { std::filesystem::create_directories(temporary); },
        [&] { std::filesystem::permissions(Folders::UserData(), std::filesystem::perms(0555)); },
    };
    for (const auto& spoil : spoilers) {
        // A user who may override file permissions, such as root, could still write into the 0555
        // folder, and the second case would not fail.
        const WithoutFileOverride asPlayer;
        // The writing thread that comes next has the test's rights lowered too.
        DiskWriter::End();
        spoil();
        Restart();
        Connect();
        Kestrum::OnGameInteractable();
        Heard();
        Kestrum::Purchase(Bundle("gems"));
        Tap("Buy");
        EXPECT_EQ(Heard(), "gems failed 0;");
        EXPECT_EQ(description, kSaleNotRecorded);
        EXPECT_TRUE(LoggedError("could not be recorded"));
        EXPECT_TRUE(UserPurchasedProducts::All().empty());
        // The rights come back first, since removing an entry needs write permission on the folder
        // that holds it.
        std::filesystem::permissions(Folders::UserData(), std::filesystem::perms(0755));
        std::filesystem::remove_all(temporary);
    }
}

TEST_F(LocalStoreTest, ASaleThatNobodyTookIsDeliveredAgainAtTheNextStart) {
    Kestrum::OnGameInteractable();
    // The sale is recorded but refused by the delegate, so it stays unacknowledged and the first
    // start below says "bought" rather than "again".
    takes = false;
    Kestrum::Purchase(Bundle("gems"));
    Tap("Buy");
    EXPECT_EQ(Heard(), "open;gems bought;");
    takes = true;
    for (const char* expected : {"open;gems bought;", "open;gems again;"}) {
        Restart();
        Connect();
        Kestrum::OnGameInteractable();
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(LocalStoreTest, RestoreReplaysOnlyWhatIsOwnedForGood) {
    Kestrum::OnGameInteractable();
    for (const char* product : {"gems", "fund", "fund"}) Sell(product);
    Kestrum::RestorePurchases(
        [&](RestorePurchasesResult result) { heard += std::to_string(static_cast<int>(result)); });
    // The fund was sold twice but is replayed once, and before the result arrives. The gems are
    // left out as a consumable, though all three sales stay listed.
    EXPECT_EQ(Heard(), "fund restored;4");
    EXPECT_EQ(UserPurchasedProducts::All().size(), 3u);
}

}  // namespace
}  // namespace keld
