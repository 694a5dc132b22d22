#pragma once

#include <functional>
#include <string>

namespace keld {

/// How a rewarded ad ended. Only `FINISHED` earns the reward.
enum class AdCloseType { NONE, LOAD_FAILED, CLOSE, FINISHED };

/// A provider of ads. It answers on the main thread.
class AdInterface {
public:
    using Answer = std::function<void(bool)>;

    virtual ~AdInterface() = default;

    virtual void Init() = 0;
    virtual bool IsReadying(const std::string& adName) = 0;
    virtual void LoadAd(Answer callback) = 0;
    /// Answers true when the video was watched to its end.
    virtual void ShowAd(const std::string& adPosition, Answer callback) = 0;
    /// Answers with the banner's height.
    virtual void ShowBanner(std::function<void(float)> callBack) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(Answer onComplete, bool ignoreConditions, const std::string& interstitialType) = 0;
};

/// The provider that has no ads: it refuses every request at once.
class AdInterfaceDefault : public AdInterface {
public:
    void Init() override {}
    bool IsReadying(const std::string&) override { return false; }
    void LoadAd(Answer callback) override { Refuse(callback); }
    void ShowAd(const std::string&, Answer callback) override { Refuse(callback); }
    void ShowBanner(std::function<void(float)> callBack) override {
        if (callBack) callBack(0);
    }
    void HideBanner() override {}
    void ShowInterstitial(Answer onComplete, bool, const std::string&) override { Refuse(onComplete); }

private:
    static void Refuse(const Answer& answer);
};

}  // namespace keld
