#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/dialog/BaseDialog.h"
#include "app/dialog/Screens.h"
#include "app/remote/RemoteConfigLoader.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/assets/Template.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/RedDots.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/ShopRules.h"
#include "model/runtime/RunningManager.h"
#include "ui/shop/ShopKeys.h"
#include "ui/shop/store/ValueStorePanel.h"

namespace keld {
namespace {

constexpr int kStoreTab = 0;
constexpr int kGiftTab = 1;
/// The buy rules of boxes; other rules belong to goods and offers.
constexpr int kBoxRuleType = 1;
constexpr const char* kGiftPage = "Dialog/ShopDialog/ValueGiftPanel.prefab";

/// A place of the page that a deep link names: its tab, and its block on that tab's page, by node name.
struct Place {
    int tab;
    const char* block;
};

constexpr Place kGoods{kStoreTab, "GoodsForSale"};
constexpr Place kDailyOffers{kStoreTab, "DailyOffers"};
constexpr Place kSkillBoxes{kStoreTab, "SkillBoxes"};
constexpr Place kGearBoxes{kStoreTab, "GearBoxes"};
constexpr Place kChapterGifts{kGiftTab, "ChapterGifts"};
constexpr Place kDailyGifts{kGiftTab, "DailyGifts"};
constexpr Place kDiamondPacks{kGiftTab, "DiamondPacks"};

/// The place that a deep link names, the last of: where the short prop is sold, the daily gifts, a block. None when
/// it names none.
std::optional<Place> PlaceOf(const Bag& deepLink) {
    std::optional<Place> place;
    const std::string propID = ShopParam::PropID.Get(deepLink);
    if (propID == Constant::Gold_ID || propID == Constant::Car_ID) place = kGoods;
    if (propID == Constant::Diamond_ID) place = kDiamondPacks;
    if (deepLink.Contains(ShopParam::DayGift)) place = kDailyGifts;
    if (const auto block = ShopParam::ToGetPropItem.Find(deepLink)) {
        switch (*block) {
            case ToGetPropItemType::DailyOffers: return kDailyOffers;
            case ToGetPropItemType::ChapterGift: return kChapterGifts;
            case ToGetPropItemType::ShopSkillBox: return kSkillBoxes;
            case ToGetPropItemType::ShopEquipBox: return kGearBoxes;
            default: break;
        }
    }
    return place;
}

Bag& DeepLink() { return RunningManager::Instance()->mOpenShopDialogParam; }

/// Whether a box lights the store's red dot: it opens free, the player holds its key, or an ad is ready.
bool IsBoxReady(const GoodRuleInfo& counters, const std::string& hiddenBrickChest) {
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(counters.shopID);
    if (!rule || rule->Type != kBoxRuleType) return false;
    const auto* box = StaticDataInterface::ShopBox().GetCardBox(rule->GoodsID);
    if (!box || box->ID == hiddenBrickChest) return false;
    const auto kind = static_cast<ShopBoxKindType>(box->BoxKind);
    const bool isEquipBox = kind == ShopBoxKindType::Box3 || kind == ShopBoxKindType::Box4;
    if (isEquipBox && !GameFunction::IsUnlockFunction(Constant::Function_Key_Equip)) return false;
    if (rule->FreeTimes != 0 && counters.freeCount > 0) return true;
    const bool isKnownKind = kind >= ShopBoxKindType::Box1 && kind <= ShopBoxKindType::Box4;
    if (isKnownKind && UserModel::Instance().PropCount(rule->ExclusivePropID) >= 1) return true;
    return rule->AdCount != 0 && counters.adCD == 0 && counters.adCount > 0;
}

}  // namespace

/// The page of the shop tab: the store and, once its page exists, the gift tab, each with a red dot. Other screens
/// send the player to a place of it through the runtime state's deep link, or with a message while it is open.
class ShopDialog : public BaseDialog, public IMessageHandler {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mToggleSignObjs), FIELD(mValueStorePanel), FIELD(mValueStoreRedObj), FIELD(mValueGiftRoot);
        FIELD(mValueGiftRedObj), FIELD(mGiftLockObj);
        fields.Method("ToggleBtnClick", [this](const Value& name) { ToggleBtnClick(name.ToString()); });
    }

    void OnStart() override {
        RunningManager::Instance()->mIsOpenShopDialog = true;
        PlaceGiftPage();
        for (const char* route : {Constant::MSG_UPDATE_PROPS, Constant::MSG_NOTIFY_CHANGESHOP_POSITION,
                                  CommonEventType::COMMON_EVENT_REFLASH_DATA}) {
            MessageManager::Instance().AddListener(route, this);
        }
        const std::optional<Place> place = PlaceOf(DeepLink());
        // The place that the link names decides the tab, so that it shows; "index" serves a link that names none.
        if (!DeepLink().Empty()) mIndex = TabOf(place ? place->tab : ShopParam::Index.Get(DeepLink(), kStoreTab));
        Refresh();
        if (place && TabOf(place->tab) == place->tab) PageOf(place->tab).ScrollToBlock(place->block);
        DeepLink().Clear();
        DataAnalyticsManager::ShopShow("basic_shop");
        RefreshRed();
    }

    void OnDestroy() override {
        // At quitting the run's shared state may have gone first.
        if (RunningManager* running = RunningManager::Instance()) running->mIsOpenShopDialog = false;
        MessageManager::Instance().RemoveListenerAll(this);
    }

    void MessageCallbackHandler(const std::string& route, const Value&) override {
        if (route == Constant::MSG_UPDATE_PROPS) return RefreshRed();
        if (route == Constant::MSG_NOTIFY_CHANGESHOP_POSITION) {
            // The message alone names the diamond packs; with a link it follows the link, as an opening page does.
            const std::optional<Place> place = DeepLink().Empty() ? kDiamondPacks : PlaceOf(DeepLink());
            DeepLink().Clear();
            if (place) GoTo(*place);
            return;
        }
        // A new day renews the daily goods, their discounts and the box counters that the cells show.
        if (route == CommonEventType::COMMON_EVENT_REFLASH_DATA) {
            Refresh();
            RefreshRed();
        }
    }

    /// The gift tab is open once its page's template exists.
    void PlaceGiftPage() {
        const bool hasGiftPage = GameFunction::HasScreen(kGiftPage);
        SetShown(mGiftLockObj, !hasGiftPage);
        if (!hasGiftPage || !mValueGiftRoot) return;
        if (Node* page = Instantiate(kGiftPage, mValueGiftRoot)) mValueGiftPanel = page->Get<ShopSubPage>();
    }

    /// The gift tab falls back to the store while the gift page does not exist.
    int TabOf(int tab) const { return tab == kGiftTab && mValueGiftPanel ? kGiftTab : kStoreTab; }

    ShopSubPage& PageOf(int tab) const {
        return tab == kGiftTab ? *mValueGiftPanel : static_cast<ShopSubPage&>(*mValueStorePanel);
    }

    /// Shows the place's tab, rebuilt only if another was shown, with the place at the top.
    void GoTo(Place place) {
        if (TabOf(place.tab) != place.tab) return;
        ToggleBtnClick(place.tab == kGiftTab ? "valueGift" : "valueStore");
        PageOf(place.tab).ScrollToBlock(place.block);
    }

    void ToggleBtnClick(const std::string& name) {
        int index = -1;
        if (name == "valueStore") index = kStoreTab;
        if (name == "valueGift") index = kGiftTab;
        if (index < 0 || index == mIndex) return;
        if (index == kGiftTab && !mValueGiftPanel) return GameFunction::ShowTip("Not open yet");
        mIndex = index;
        Refresh();
    }

    void Refresh() {
        for (size_t i = 0; i < mToggleSignObjs.size(); ++i) SetShown(mToggleSignObjs[i], static_cast<int>(i) == mIndex);
        const bool showsGifts = mIndex != kStoreTab && mValueGiftPanel;
        SetShown(mValueGiftPanel, showsGifts);
        SetShown(mValueStorePanel, !showsGifts);
        if (showsGifts) return mValueGiftPanel->Init();
        mValueStorePanel->Init();
    }

    void RefreshRed() {
        const std::string hidden = RemoteConfigLoader::Instance()->mRemoteConfigShop.IsOpenNewBrickChest ? "1" : "5";
        bool isStoreLit = false;
        for (const auto& [shopID, counters] : UserModel::Instance().mGoodRuleInfoDic) {
            if ((isStoreLit = IsBoxReady(counters, hidden))) break;
        }
        SetShown(mValueStoreRedObj, isStoreLit);
        SetShown(mValueGiftRedObj, mValueGiftPanel && GameFunction::IsDayFreeDiamondWaiting());
    }

    std::vector<Ref<Node>> mToggleSignObjs;
    Ref<ValueStorePanel> mValueStorePanel;
    Ref<ShopSubPage> mValueGiftPanel;
    Ref<Node> mValueStoreRedObj, mValueGiftRedObj, mValueGiftRoot, mGiftLockObj;
    int mIndex = kStoreTab;
};

REGISTER_CLASS(ShopDialog);

}  // namespace keld
