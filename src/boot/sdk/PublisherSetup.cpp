/*
 * Connects the game to the publisher's services in one pass. Translations, debugger, SDK front,
 * store and ad captions are put in place first, and `Kestrum::Initialize` runs last, so that
 * whatever it asks for during its start is already there. The store knows its goods only through
 * `FindProduct`, which reads the gift table on each request and lets `IsOwnedForGood` decide
 * whether a product can be bought again.
 */
#include "boot/sdk/PublisherSetup.h"

#include "app/core/AdPlacements.h"
#include "app/core/GameSettings.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/sdk/SDKManager.h"
#include "app/text/Translation.h"
#include "boot/sdk/SDKInterfaceOstrel.h"
#include "config/ShopTables.h"
#include "engine/ui/Label.h"
#include "publisher/Kestrum.h"
#include "publisher/debugger/DebuggerPanel.h"
#include "publisher/localization/Localization.h"
#include "publisher/localization/LocalizationComponents.h"
#include "publisher/store/LocalStore.h"
#include "publisher/yolt/debugger/YoltDebuggerScreens.h"
#include "publisher/yolt/native/LocalAdLibrary.h"
#include "publisher/yolt/signals/YoltAmbrel.h"
#include "ui/hub/gm/GameDMDebugScene.h"

namespace keld {
namespace {

/// A card that lasts fewer days than this never ends.
constexpr int kShortestTimedCard = 2;

/// Gives the game the texts of the localisation module.
class ModuleTranslations : public TranslationSource {
public:
    std::string Translate(const std::string& key) override { return Localization::GetTranslation(key); }
    std::string LanguageCode() override { return Localization::LanguageCode(); }
    void ForceLanguage(const std::string& code) override { Localization::SetLanguage(code); }
};

// `Fund` and `InorgeInterstitialAD` gifts are bought once. A `Vip` gift depends on its card: a
// `DayCount` of 0 or 1 never ends and is owned for good, while 30 runs out and can be bought
// again. A card without a row counts as one that runs out.
bool IsOwnedForGood(const Static_ShopGift_t& gift) {
    const auto kind = static_cast<ShopGiftType>(gift.GiftKind);
    if (kind != ShopGiftType::Vip) return kind == ShopGiftType::Fund || kind == ShopGiftType::InorgeInterstitialAD;
    const auto* card =
        StaticDataInterface::ShopVip().GetShopVipData(gift.RealGiftID.empty() ? gift.GiftID : gift.RealGiftID);
    return card && card->DayCount < kShortestTimedCard;
}

/// The local store sells what the gift table lists, at the table's prices.
std::optional<ProductReceivedInfo> FindProduct(const std::string& productId) {
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftDataByProductionId(productId);
    // An empty id is turned away even if the table finds a row for it, since a gift with no
    // product id might match.
    if (!gift || productId.empty()) return std::nullopt;
    // The type matters after the sale as well: `IAPInterfaceOstrel` restores non-consumables only.
    const auto type = IsOwnedForGood(*gift) ? PurchaseProductType::NonConsumable : PurchaseProductType::Consumable;
    return ProductReceivedInfo{productId, type, gift->Name, gift->Price, "USD"};
}

void ConnectTranslations() {
    Localization::SetLabelTranslator(Label::TranslateAll);
    TranslationSource::Install(std::make_unique<ModuleTranslations>());
    // Read once, at start-up: without the flag the node is not made at all. The gate in
    // `ConnectPublisher` instead reads its setting each time it is asked.
    if (!GameSettings::Instance()->DEBUGGER_ENALE) return;
    Node& debugger = Node::Create("LocalizationDebugger");
    debugger.KeepAcrossScenes();
    debugger.Add<LocalizationDebugger>();
}

}  // namespace

void ConnectPublisher() {
    ConnectTranslations();
    Debugger::DebuggerPanel::SetGate([] { return GameSettings::Instance()->GM_TOOL_ENBALE; });
    Debugger::DebuggerPanel::Register(std::make_unique<GameDMDebugScene>());
    RegisterYoltDebuggerScreens();
    YoltAmbrelConfiguration::SetDefaultLicenseKey(GameSettings::Instance()->AMBREL_LICENSE_KEY);
    SDKManager::Instance()->SetInterface(std::make_unique<SDKInterfaceOstrel>());
    Kestrum::SetStore(std::make_unique<LocalStore>(FindProduct));
    LocalAdLibrary::Instance().SetCaptionOf(AdPlacementText);
    // Subscribed before `Initialize`, which could otherwise finish unheard;
    // `SDKInterfaceOstrel::Init` waits for this loader. The result is ignored, so the records are
    // loaded however the start went.
    Kestrum::SubscribeOnInitFinishedEvent([](const KestrumInitCallbackResult&) {
        RemoteConfigLoader::Instance()->Load([](const std::string& className) { return Kestrum::GetItem(className); });
    });
    Kestrum::Initialize();
}

}  // namespace keld
