/*
 * Does the per-second upkeep of a play session and holds the dialogs that wait for the main page.
 * Init makes the network and ad checks once, then starts the timers that repeat them and advance
 * the player record. What the ad service is told is derived from that record, so the record must
 * be ready before Init. Dialogs enter through AddDelayDialog and leave one per call through
 * OpenDelayDialog, which does nothing until the screen is free.
 */
#include "model/runtime/RunningManager.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantScenes.h"
#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "app/net/NetworkChecker.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/resource/SceneHelper.h"
#include "app/sdk/SDKManager.h"
#include "app/util/Utils.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "model/GuideState.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/shop/Vip.h"

namespace keld {

REGISTER_CLASS(RunningManager);

namespace {

/// A longer gap between the clock and what the record has counted counts as time away.
constexpr int64_t kLongestTickGapMs = 5000;
constexpr float kPremiumCheckSeconds = 60;

/// The remote `RemoveType`: which purchases also remove the interstitial ads.
constexpr int kRemovedByAnyPurchase = 0;
constexpr int kRemovedByAdCoupons = 2;

/// The log line that says why the player sees no more interstitials; null while they still do.
const char* InterstitialRemovalReason() {
    // The first match wins, so the order decides only which reason is logged; each of them has the
    // same effect in RefreshIntervalAdState.
    if (GameFunction::HasVipEntry(VipEntryType::CloseIntervalAD)) return "<color=green>移除插屏广告Vip</color>";
    if (GameFunction::HasBoughtInterstitialRemoval()) return "<color=green>移除插屏广告购买礼包</color>";
    const UserModel& user = UserModel::Instance();
    // RemoveType widens the rule and never narrows it: with 2 the AdInorePack gift counts too,
    // with 0 a shop purchase or the InorgeAD card does, and with 1 only the two checks above
    // apply.
    const int removeType = RemoteConfigLoader::Instance()->mRemoteConfigRemoveInterstitialAdType.RemoveType;
    if (removeType == kRemovedByAdCoupons && user.FirstShopGift(ShopGiftType::AdInorePack)) {
        return "<color=green>移除插屏广告购买过广告卷</color>";
    }
    if (removeType == kRemovedByAnyPurchase && (user.mIsBuyShop || GameFunction::HasVipEntry(VipEntryType::InorgeAD))) {
        return "<color=green>移除插屏广告购买过物品</color>";
    }
    return nullptr;
}

}  // namespace

// The timers and the waiting dialogs belong to this object, so it has to outlive the scene it was
// created in.
void RunningManager::OnCreate() { GetNode().KeepAcrossScenes(); }

void RunningManager::InitStaticData() {
    MaxPhysical = StaticDataInterface::Configs().GetLongDataById("MaxPhysical");
    PhysicalRecoveryDownTime = StaticDataInterface::Configs().GetLongDataById("RecovePhysicalTime");
    mLanguageDic = {{"ENGLISH", "English"},
                    {"SIMPLIFIED CHINESE", "简体中文"},
                    {"TRADITIONAL CHINESE", "繁體中文"},
                    {"FRENCH", "Français"},
                    {"JAPANESE", "日本語"},
                    {"GERMAN", "Deutsch"},
                    {"KOREAN", "한국어"},
                    {"BAHASA (INDONESIA)", "Bahasa"},
                    {"SPANISH", "Español"},
                    {"ITALIAN", "Italiano"},
                    {"PORTUGESE [PT]", "Português"},
                    {"RUSSIAN", "Русский"}};
}

// The direct calls settle the first state without relying on when the timers first fire.
void RunningManager::Init() {
    CheckNetwork();
    RefreshAdState();
    RefreshIntervalAdState();
    StartTimeScheduler();
}

void RunningManager::StartTimeScheduler() {
    StartScheduler([this] { TickPlayer(); }, 1, kForever);
    StartScheduler([this] { RefreshAdState(); }, kPremiumCheckSeconds, kForever);
    StartScheduler([this] { CheckNetwork(); }, 1, kForever);
}

std::string RunningManager::CurScene() const { return SceneHelper::Instance()->CurScene(); }

void RunningManager::TickPlayer() {
    UserModel& user = UserModel::Instance();
    // The record has taken the whole gap as time away, so this tick must not add its own second on
    // top. The event countdown and the interstitial check skip the tick as well.
    if (user.CountTimeAway(kLongestTickGapMs + 1)) return;
    user.UpdateOneSecond();
    --mEventCD;
    RefreshIntervalAdState();
}

void RunningManager::TryCheckNetwork() {
    mIsConnectNetwork = NetworkChecker::IsConnectedToInternet();
    // Only a successful check refills the countdown; a failed retry leaves it where it was.
    if (mIsConnectNetwork) mCheckNetworkTimer = kCheckNetworkTime;
}

void RunningManager::CheckNetwork() {
    const bool wasConnected = mIsConnectNetwork;
    TryCheckNetwork();
    if (mIsConnectNetwork != wasConnected) LogDebug("<color=green>{}</color>", NetworkChecker::GetNetworkStatusText());
    // The order matters: being online stops the countdown, and each offline check takes one off
    // before the dialog flag is read. Starting from 5, the checks leave 4, 3, 2, 1 and 0, so the
    // fifth in a row opens the dialog. The count keeps falling while the dialog is open, so if
    // that closes with the network still gone, the next check opens it again.
    if (mIsConnectNetwork || --mCheckNetworkTimer > 0 || mIsOpenConnentRemainDialog) return;
    mIsOpenConnentRemainDialog = true;
    const std::function<void()> retry = [] { Instance()->TryCheckNetwork(); };
    DialogManager::Instance()->CreateDialog(Constant::CheckNetWorkDialog, {{"tryCallBack", retry}});
}

void RunningManager::RefreshAdState() {
    SDKManager& sdk = *SDKManager::Instance();
    const bool skipsAds = GameFunction::HasVipEntry(VipEntryType::InorgeAD);
    // The service is called only when its mode differs from what the cards give, so the repeated
    // check is normally just a comparison. A card that runs out is noticed at the next check.
    if (skipsAds && !sdk.IsPremium()) sdk.EnablePremium();
    if (!skipsAds && sdk.IsPremium()) sdk.DisEnablePremium();
}

void RunningManager::RefreshIntervalAdState() {
    // Once set, the flag skips the whole lookup, which TickPlayer would otherwise repeat every
    // second. It is not saved, so each run works out the removal anew.
    const char* reason = mIsSetIntervalAdState ? nullptr : InterstitialRemovalReason();
    if (!reason) return;
    SDKManager::Instance()->RemoveInterstitialAds();
    mIsSetIntervalAdState = true;
    WriteLog(Severity::Debug, reason);
}

void RunningManager::AddDelayDialog(const std::string& dialogRes, Bag parameters, int priorityLevel) {
    if (!DialogManager::Instance()->HasTemplate(dialogRes)) return;
    for (const auto& [priority, waiting] : mDelayDialog) {
        // The search covers every priority, not just the requested one. A dialog waiting at
        // priority 0 that is queued again at 5 stays at 0 with its first parameters.
        if (std::ranges::count(waiting, dialogRes, &DelayDialogInfo::dialogRes) > 0) {
            LogDebug("已经存在相同UI");
            return;
        }
    }
    mDelayDialog[priorityLevel].push_back({dialogRes, std::move(parameters)});
}

void RunningManager::OpenDelayDialog() {
    const bool isOnMainPage = CurScene() == Constant::MainScene && mBottomUI == BottomUI::Main;
    // A dialog opened while the main scene is on its way out would cover the next scene.
    const bool isLeaving = SceneHelper::Instance()->IsSwitching();
    // The emptiness test also protects std::prev below, which must not be applied to the end of an
    // empty map.
    if (mDelayDialog.empty() || !isOnMainPage || isLeaving || IsGuideStepRunning() ||
        DialogManager::Instance()->IsDialogExist()) {
        return;
    }
    // A priority whose list was emptied by a removal costs one call, and is dropped then.
    const auto highest = std::prev(mDelayDialog.end());
    std::vector<DelayDialogInfo>& waiting = highest->second;
    if (waiting.empty()) {
        mDelayDialog.erase(highest);
        return;
    }
    // This has to be a copy, because the erasures below destroy the list entry and perhaps the
    // list itself. With A at priority 0 and B and C at 3, successive calls open B or C at random,
    // then the other, then A.
    const DelayDialogInfo next = RandomHelper::RandomItem(waiting);
    std::erase_if(waiting, [&](const DelayDialogInfo& dialog) { return dialog.dialogRes == next.dialogRes; });
    if (waiting.empty()) mDelayDialog.erase(highest);
    DialogManager::Instance()->CreateDialog(next.dialogRes, next.parameters);
}

void RunningManager::RemoveDelayDialog(const std::string& dialogName) {
    for (auto& [priority, waiting] : mDelayDialog) {
        // Stopping at the first match is enough, since AddDelayDialog admits a path only once. A
        // list emptied here keeps its priority until OpenDelayDialog drops it.
        const auto found = std::ranges::find(waiting, dialogName, &DelayDialogInfo::dialogRes);
        if (found == waiting.end()) continue;
        waiting.erase(found);
        return;
    }
}

void RunningManager::ShowFiveStarDialog() {
    const UserModel& user = UserModel::Instance();
    // Neither flag is set here, so until one of them changes, repeated calls rely on the duplicate
    // test in AddDelayDialog.
    if (GameSettings::Instance()->FIVE_START_ENABLED && !user.mIsCompleteFiveStar && !user.mIsShowFiveStar) {
        AddDelayDialog(Constant::FiveStarAppraiseDialog);
    }
}

}  // namespace keld
