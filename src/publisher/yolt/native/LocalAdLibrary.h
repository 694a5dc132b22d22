#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/Data.h"
#include "engine/core/Global.h"
#include "engine/core/OrderedMap.h"
#include "publisher/yolt/native/NativeClass.h"

namespace keld {

/// The ad network's library on this desktop. It sends nothing anywhere: it keeps the parameters, switches and
/// signals that it is given, serves every ad as a three-second break, and reports what happens as JSON texts, which
/// a thread of its own hands to the callback given at `initialize`.
class LocalAdLibrary : public NativeClass, public Singleton<LocalAdLibrary> {
public:
    static constexpr const char* kClassName = "yolt.ads.YoltAdsPlugin";
    /// The version of the network's library whose calls and events this one answers with.
    static constexpr const char* kVersion = "4.27.4.1";
    static constexpr int kNotInitialized = 1;
    static constexpr int kNoFill = 204;

    Value CallStatic(std::string_view method, const std::vector<Value>& arguments) override;

    /// Runs `action` under the lock, and gives what it gives.
    template <class Action>
    auto Locked(Action action) const {
        std::lock_guard lock(mMutex);
        return action();
    }

    /// Gives the text key that says what the ad of a placement is for, rewarded or forced.
    using CaptionOf = std::function<std::string(const std::string& placement, bool isRewarded)>;
    /// Without it, the break shows the placement's name, or the kind of ad when it has none.
    void SetCaptionOf(CaptionOf captionOf) { mCaptionOf = std::move(captionOf); }

    // For tests.
    /// From the next `initialize` on, texts wait for `Pump` instead of a thread.
    void DeliverByHand() { mByHand = true; }
    /// Hands the waiting texts to the callback, on the calling thread.
    void Pump();
    /// The next `count` loads fail as if no ad were there.
    void FailNextLoads(int count);
    OrderedMap<std::string, std::string> SdkParameters() const {
        return Locked([&] { return mSdkParameters; });
    }
    std::string SignalsText() const {
        return Locked([&] { return mSignalsText; });
    }
    bool IsTestMode() const {
        return Locked([&] { return mIsTestMode; });
    }
    bool IsVerbose() const {
        return Locked([&] { return mIsVerbose; });
    }

private:
    enum Format { kInterstitial, kRewarded, kFormats };

    struct Slot {
        bool isReady = false;
        std::string adId;
    };

    /// The thread that delivers the texts, made at `initialize` and joined when it goes.
    class Delivery;

    void Initialize(std::shared_ptr<NativeEventCallback> callback);
    void Load(Format format);
    void Show(Format format);
    std::string DebugInfo() const;
    /// An event of one ad, with the members that every ad event has.
    Data AdEvent(Format format, std::string_view what, const std::string& adId) const;
    void Send(Data event);
    /// Waits for texts and delivers them until the library stops.
    void DeliverUntilStopped();
    void Stop();

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::string> mOutbox;
    std::shared_ptr<NativeEventCallback> mCallback;
    bool mIsInitialized = false;
    bool mIsTestMode = false;
    bool mIsVerbose = false;
    bool mByHand = false;
    bool mIsStopping = false;
    int mFailingLoads = 0;
    int mLastAd = 0;
    Slot mSlots[kFormats];
    OrderedMap<std::string, std::string> mSdkParameters, mPublisherSignals;
    std::string mSignalsText;
    /// Main thread only.
    CaptionOf mCaptionOf;
};

}  // namespace keld
