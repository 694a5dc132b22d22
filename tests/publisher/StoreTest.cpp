#include "PublisherTest.h"
#include "publisher/Kestrum.h"
#include "publisher/store/LocalStore.h"

namespace keld {
namespace {

std::optional<ProductReceivedInfo> FindProduct(const std::string& id) {
    if (id == "gems") return ProductReceivedInfo{id, PurchaseProductType::Consumable, "Gems", 199, "USD"};
    if (id == "fund") return ProductReceivedInfo{id, PurchaseProductType::NonConsumable, "Fund", 1005, "EUR"};
    return std::nullopt;
}

struct LocalStoreTest : PublisherTest, IPurchaseDelegateWithInfo {
    LocalStoreTest() { Connect(); }

    void Connect() {
        Kestrum::SetStore(std::make_unique<LocalStore>(FindProduct));
        Kestrum::RegisterPurchaseDelegate(*this);
    }
    bool OnPurchaseComplete(const ProductReceivedInfo& info, const PurchaseValidation& validation) override {
        heard += info.ProductId + (validation.isRestorationPurchase.value() ? " restored;" : " bought;");
        return true;
    }
    void OnPurchaseFailure(OstrelPurchaseFailureReason reason, const ProductReceivedInfo& info,
                           const std::string&) override {
        heard += fmt::format("{} failed {};", info.ProductId, static_cast<int>(reason));
    }
    std::string Heard() {
        Frames(2);
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(LocalStoreTest, AnswersEveryRequestOnceAndLater) {
    Kestrum::Purchase(Bundle("gems"));
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Heard(), "gems failed 8;");

    Kestrum::OnGameInteractable();
    EXPECT_EQ(Kestrum::GetIAPStatus().iapInitializationState, IAPInitializationState::Initialized);
    Kestrum::Purchase(Bundle("moon"));
    Kestrum::Purchase(Bundle("gems"));
    Kestrum::Purchase(Bundle("fund"));
    EXPECT_EQ(Heard(), "moon failed 2;fund failed 1;");
    EXPECT_TRUE(Shows("$1.99"));
    Tap("Cancel");
    EXPECT_EQ(Heard(), "gems failed 4;");
    EXPECT_TRUE(UserPurchasedProducts::All().empty());

    Kestrum::Purchase(Bundle("gems"));
    Tap("Buy");
    EXPECT_EQ(Heard(), "gems bought;");
    EXPECT_EQ(Kestrum::GetLocalizedProductPrice("fund"), "10.05 EUR");
    EXPECT_EQ(Kestrum::GetLocalizedProductPrice("moon"), "");
}

TEST_F(LocalStoreTest, APurchaseCutShortIsDeliveredOnceWhenTheGameIsReadyAgain) {
    Kestrum::OnGameInteractable();
    Kestrum::Purchase(Bundle("gems"));
    Tap("Buy");
    for (const char* expected : {"gems bought;", ""}) {
        Restart();
        Connect();
        EXPECT_EQ(Heard(), "");
        Kestrum::OnGameInteractable();
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(LocalStoreTest, RestoreReplaysOnlyWhatIsOwnedForGood) {
    Kestrum::OnGameInteractable();
    for (const char* product : {"gems", "fund", "fund"}) {
        static_cast<LocalStore&>(Kestrum::GetStore()).Script(std::nullopt);
        Kestrum::Purchase(Bundle(product));
        Heard();
    }
    Kestrum::RestorePurchases(
        [&](RestorePurchasesResult result) { heard += std::to_string(static_cast<int>(result)); });
    EXPECT_EQ(Heard(), "fund restored;4");
    EXPECT_EQ(UserPurchasedProducts::All().size(), 3u);
}

}  // namespace
}  // namespace keld
