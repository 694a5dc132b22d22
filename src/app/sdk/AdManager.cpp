/*
 * Keeps a rewarded video preloaded and answers requests for one according to the ad mode in the
 * game settings. In the real mode `Init` leads to `StartLoadAd`, whose timer calls `PreLoadAd`,
 * and a request goes to the provider. In the two test modes the request is granted at once through
 * `RewardSend`. Either way the result reaches the game through `AnswerRequest`, which uses up the
 * one stored callback.
 */
#include "app/sdk/AdManager.h"

#include "app/audio/AudioManager.h"
#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

constexpr int kSecondsBetweenPreloads = 10;
constexpr float kLoadTimeout = 30;

AD_SHOW_TYPE Mode() { return GameSettings::Instance()->AdShowType; }

}  // namespace

REGISTER_CLASS(AdManager);

void AdInterfaceDefault::Refuse(const Answer& answer) {
    LogWarn("No ad provider is installed");
    if (answer) answer(false);
}

void AdManager::Init(std::unique_ptr<AdInterface> adInterface) {
    // The provider is owned from here on and used at once, so it must not be null. A second call
    // in the real mode would start another timer on the same counter.
    mAdInterface = std::move(adInterface);
    mAdInterface->Init();
    if (Mode() == AD_SHOW_TYPE::Real) StartSchedulerOnce([this] { StartLoadAd(); }, 1);
}

void AdManager::StartLoadAd() {
    const auto everySecond = [this] {
        // The counter starts at 0, so the first tick gives -1 and looks at once. It is then set to
        // 10, and the tenth tick after that brings it to 0 for the next look.
        if (--mIntervalTime > 0) return;
        mIntervalTime = kSecondsBetweenPreloads;
        if (!mIsAdReady) PreLoadAd();
    };
    StartScheduler(everySecond, 1, kForever);
}

void AdManager::PreLoadAd() {
    if (mIsLoadingAd) return;
    LogInfo("【AdManager】PreLoadAd");
    // The mode is read afresh, so leaving the real mode during the run also stops further
    // preloads.
    if (Mode() != AD_SHOW_TYPE::Real) return;
    mIsLoadingAd = true;
    // Without this, a provider that never answers would leave the loading flag set and block later
    // preloads.
    const auto giveUp = [this] {
        mIsLoadingAd = false;
        LogWarn("【AdManager】PreLoadAd 回调超时");
    };
    // Scheduled before the request so that its id exists even if the provider answers inside
    // `LoadAd`.
    const int64_t timeout = StartSchedulerOnce(giveUp, kLoadTimeout);
    mAdInterface->LoadAd(WhileAlive(this, [this, timeout](bool success) {
        mIsLoadingAd = false;
        if (success) mIsAdReady = true;
        RemoveScheduler(timeout);
    }));
}

void AdManager::ShowRewardAd(const std::string& adPosition, RewardCallback callback) {
    // Stored before the mode is looked at, because the test modes answer within this very call.
    mRewardAdCallback = std::move(callback);
    switch (Mode()) {
        case AD_SHOW_TYPE::Pass: return RewardSend("广告模式：跳过");
        case AD_SHOW_TYPE::Simulation: return RewardSend("广告模式：模拟");
        case AD_SHOW_TYPE::Real:
            return mAdInterface->ShowAd(adPosition, WhileAlive(this, [this](bool watched) {
                                            AudioManager::Instance()->CheckBgMusic();
                                            AnswerRequest(watched ? AdCloseType::FINISHED : AdCloseType::NONE);
                                        }));
    }
    // Reached only when the setting holds a number outside the three modes; the caller still gets
    // an answer.
    LogWarn("Unknown ad mode {}", static_cast<int>(Mode()));
    AnswerRequest(AdCloseType::NONE);
}

void AdManager::ShowInterstitial(std::function<void(bool)> callBack, bool ingoreConditional,
                                 const std::string& intervalType) {
    mAdInterface->ShowInterstitial(std::move(callBack), ingoreConditional, intervalType);
}

void AdManager::RewardSend(const std::string& tip) {
    DialogManager::Instance()->AddTipDialog(tip);
    if (mRewardAdCallback) LogInfo("【AdManager】RewardSend");
    AnswerRequest(AdCloseType::FINISHED);
    ResetStatus();
}

void AdManager::ResetStatus() {
    mIsLoadingAd = false;
    mIsAdReady = false;
    LogInfo("【AdManager】ResetStatus");
}

// An empty callback is skipped, and a second answer to the same request finds nothing left to
// call.
void AdManager::AnswerRequest(AdCloseType result) {
    // Taken out first: the callback may ask for the next ad.
    if (const RewardCallback callback = std::exchange(mRewardAdCallback, nullptr)) callback(result);
}

}  // namespace keld
