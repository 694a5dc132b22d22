/*
 * Fills a set of configuration records from a source that is asked by name, once until a reload is
 * called for. Each record is fetched on its own, so one that is missing does not affect the
 * others. When all have been tried, the test group from the first record goes to ABTestManager.
 */
#include "app/remote/RemoteConfigLoader.h"

#include "engine/core/Codecs.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

/// A record that the service has starts from zeros. One that it lacks, or that cannot be read, keeps its defaults.
template <class T>
void Fetch(const RemoteConfigLoader::Source& source, const std::string& className, T& record) {
    Guarded(className, [&] {
        if (const std::optional<Data> data = source(className); data && !data->IsNull()) {
            // The data is read into a fresh record and moved over only when complete, so an
            // exception halfway leaves the present one untouched.
            T fetched;
            FromData(fetched, *data, {.strict = false});
            record = std::move(fetched);
        }
    });
}

}  // namespace

REGISTER_CLASS(RemoteConfigLoader);

void RemoteConfigLoader::Load(const Source& source) {
    // The flag is set before the first fetch, so a second Load returns at once, even one made
    // while the source is being asked.
    if (std::exchange(mIsInitialized, true)) return;
    Fetch(source, "RemoteConfigDataGroup", mLevelDifficulty);
    Fetch(source, "RemoteConfigLevelDifficulty", mRemoteConfigLevelDifficulty);
    Fetch(source, "RemoteConfigLevelReward", mRemoteConfigLevelReward);
    Fetch(source, "RemoteConfigAd", mRemoteConfigAd);
    Fetch(source, "RemoteConfigFunctionController", mRemoteConfigFunctionController);
    Fetch(source, "RemoteConfigTalentFund", mRemoteConfigTalentFund);
    Fetch(source, "RemoteConfigBattlePass", mRemoteConfigBattlePass);
    // The text is the name that the source is asked for and need not match the member: here
    // RemoteConfigShopChest fills mRemoteConfigShop. Changing a member's name leaves the request
    // as it is; changing the text asks for another record.
    Fetch(source, "RemoteConfigShopChest", mRemoteConfigShop);
    Fetch(source, "RemoteConfigLevelExtraAdReward", mRemoteConfigChapterReward);
    Fetch(source, "RemoteConfigCar", mRemoteConfigCar);
    Fetch(source, "RemoteConfigAdFund", mRemoteConfigAdFund);
    Fetch(source, "RemoteConfigRandomEvent", mRemoteConfigCarEvent);
    Fetch(source, "RemoteConfigVipController", mRemoteConfigVipShow);
    Fetch(source, "RemoteConfigAdGift", mRemoteConfigAdPackShow);
    Fetch(source, "RemoteConfigLevelFund", mRemoteConfigLevelFund);
    Fetch(source, "IAPGiftRewardController", mIAPGiftRewardController);
    Fetch(source, "RemoteConfigTalentDialog", mRemoteConfigTalentDialog);
    Fetch(source, "RemoteConfigInterstitialAd", mRemoteConfigInterstitialAd);
    Fetch(source, "RemoteConfigAdFreeCard", mRemoteConfigAdFreeCard);
    Fetch(source, "RemoteConfigInBattleExtraSkill", mRemoteConfigInBattleExtraSkill);
    Fetch(source, "RemoteConfigInBattleAds", mRemoteConfigInBattleAds);
    Fetch(source, "RemoteConfigRemoveInterstitialAd", mRemoteConfigRemoveInterstitialAd);
    Fetch(source, "RemoteConfigRemoveInterstitialAdType", mRemoteConfigRemoveInterstitialAdType);
    Fetch(source, "RemoteConfigAdSkipTicketPurchaseAmount", mRemoteConfigAdSkipTicketPurchaseAmount);
    // The log shows the values now in force, whether they were fetched or kept.
    LogInfo("远程配置加载成功:{}关卡困难度:{}奖励:{}", mLevelDifficulty.ToString(),
            WriteJson(ToData(mRemoteConfigLevelDifficulty)), WriteJson(ToData(mRemoteConfigLevelReward)));
    // This has to follow the fetch of mLevelDifficulty, or the group would be that of the old
    // record. It runs on each load that is carried out, so a reload can change the group.
    ABTestManager::Instance().SetTestGroup(mLevelDifficulty.GetTestGroup());
}

// The records are not reset first: one that the source no longer has keeps the values of the
// earlier load, not its defaults.
void RemoteConfigLoader::Reload(const Source& source) {
    mIsInitialized = false;
    Load(source);
}

}  // namespace keld
