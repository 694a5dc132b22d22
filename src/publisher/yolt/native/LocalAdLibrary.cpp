/*
 * Plays the part of an ad network inside the program: CallStatic maps method names to handlers,
 * and the outcomes go back as JSON events. Load fills a slot for its format, and Show empties it
 * and opens the overlay on the main thread. Both report through Send, which queues texts in an
 * outbox that Pump passes to the callback, normally on a delivery thread that Initialize starts.
 * mMutex guards the shared state and is released before the callback runs.
 */
#include "publisher/yolt/native/LocalAdLibrary.h"

#include <stdexcept>
#include <thread>

#include "engine/core/Logging.h"
#include "publisher/core/Utilities.h"
#include "publisher/yolt/native/AdOverlay.h"

namespace keld {
namespace {

/// Nobody pays for a local break.
constexpr double kRevenue = 0;
constexpr const char* kCreative = "local-break";

// This and the other format tables are indexed by Format, so their order must follow its values.
const char* const kFormatNames[] = {"INTER", "REWARDED"};
const char* const kEventPrefixes[] = {"OnInterstitial", "OnRewardedAd"};
/// The publisher signal that names the placement of the next ad.
constexpr const char* kPlacementSignal = "placement";
/// The captions of the two kinds of break.
const char* const kCaptionTexts[] = {"Interstitial ad", "Rewarded video"};

const Value& Argument(const std::vector<Value>& arguments, size_t index) {
    // A call with too few arguments throws here instead of reading past the end of the list.
    if (index >= arguments.size()) throw std::invalid_argument("an argument is missing");
    return arguments[index];
}

std::string Switches(bool testMode, bool verbose) {
    return fmt::format("test mode: {}\nverbose logging: {}\n", testMode ? "on" : "off", verbose ? "on" : "off");
}

std::string Lines(const OrderedMap<std::string, std::string>& pairs) {
    std::string lines;
    for (const auto& [key, value] : pairs) lines += fmt::format("  {} = {}\n", key, value);
    return lines;
}

}  // namespace

// Owns the delivery thread for its whole life. The library reference is declared before the
// thread, so it is already set when the thread starts to use it.
class LocalAdLibrary::Delivery {
public:
    Delivery() : mLibrary(LocalAdLibrary::Instance()), mThread([this] { mLibrary.DeliverUntilStopped(); }) {}
    ~Delivery() {
        // Stop must come before the join, as the loop otherwise waits for events forever and the
        // join never returns.
        mLibrary.Stop();
        mThread.join();
    }

private:
    LocalAdLibrary& mLibrary;
    std::thread mThread;
};

NativeClass* FindNativeClass(std::string_view qualifiedName) {
    // Only the exact name matches. The pointer refers to the shared instance, so the caller does
    // not own it.
    return qualifiedName == LocalAdLibrary::kClassName ? &LocalAdLibrary::Instance() : nullptr;
}

Value LocalAdLibrary::CallStatic(std::string_view method, const std::vector<Value>& arguments) {
    using Handler = Value (*)(LocalAdLibrary&, const std::vector<Value>&);
    using A = const std::vector<Value>&;
    // The names must match the ones in YoltSdkDesktop::Calls, because an unlisted name throws.
    // Handlers written as "return x, Value()" run x and then return an empty Value.
    static const std::pair<std::string_view, Handler> kMethods[] = {
        {"initialize",
         [](LocalAdLibrary& l, A a) {
             // Gives null when the argument holds another type, even a shared pointer to a derived
             // callback.
             const auto* callback = Argument(a, 0).As<std::shared_ptr<NativeEventCallback>>();
             if (!callback) throw std::invalid_argument("initialize takes the event callback");
             l.Initialize(*callback);
             return Value();
         }},
        {"isInitialized", [](LocalAdLibrary& l, A) { return l.Locked([&] { return Value(l.mIsInitialized); }); }},
        {"setSdkParameter",
         [](LocalAdLibrary& l, A a) {
             l.Locked([&] { l.mSdkParameters.Set(Argument(a, 0).ToString(), Argument(a, 1).ToString()); });
             return Value();
         }},
        {"setPublisherSignal",
         [](LocalAdLibrary& l, A a) {
             l.Locked([&] { l.mPublisherSignals.Set(Argument(a, 0).ToString(), Argument(a, 1).ToString()); });
             return Value();
         }},
        {"setPublisherSignals",
         [](LocalAdLibrary& l, A a) { return l.Locked([&] { l.mSignalsText = Argument(a, 0).ToString(); }), Value(); }},
        {"setTestMode",
         [](LocalAdLibrary& l, A a) { return l.Locked([&] { l.mIsTestMode = Argument(a, 0).ToBool(); }), Value(); }},
        {"setVerboseLogging",
         [](LocalAdLibrary& l, A a) { return l.Locked([&] { l.mIsVerbose = Argument(a, 0).ToBool(); }), Value(); }},
        {"logSdkDebugInfo",
         [](LocalAdLibrary& l, A) {
             // Not wrapped in Locked, since DebugInfo takes the lock itself.
             const std::string info = l.DebugInfo();
             LogInfo("{}", info);
             return Value(info);
         }},
        {"loadInterstitial", [](LocalAdLibrary& l, A) { return l.Load(kInterstitial), Value(); }},
        {"isInterstitialReady",
         [](LocalAdLibrary& l, A) { return l.Locked([&] { return Value(l.mSlots[kInterstitial].isReady); }); }},
        {"showInterstitial", [](LocalAdLibrary& l, A) { return l.Show(kInterstitial), Value(); }},
        {"loadRewardedAd", [](LocalAdLibrary& l, A) { return l.Load(kRewarded), Value(); }},
        {"isRewardedAdReady",
         [](LocalAdLibrary& l, A) { return l.Locked([&] { return Value(l.mSlots[kRewarded].isReady); }); }},
        {"showRewardedAd", [](LocalAdLibrary& l, A) { return l.Show(kRewarded), Value(); }},
    };
    const auto* found = std::ranges::find(kMethods, method, &std::pair<std::string_view, Handler>::first);
    if (found == std::end(kMethods)) throw std::invalid_argument(fmt::format("the ad library has no {}", method));
    {
        // The lock covers only the verbose check and ends before the handler runs, because the
        // handlers take it themselves.
        std::lock_guard lock(mMutex);
        if (mIsVerbose) LogDebug("ad library: {}", method);
    }
    return found->second(*this, arguments);
}

void LocalAdLibrary::Initialize(std::shared_ptr<NativeEventCallback> callback) {
    {
        std::lock_guard lock(mMutex);
        // A repeated start keeps the first callback and sends no second event.
        if (mIsInitialized) return;
        mIsInitialized = true;
        mCallback = std::move(callback);
        // Cleared before the thread starts, or a flag left from an earlier Stop would end its loop
        // at once.
        mIsStopping = false;
    }
    // With mByHand set no thread is made, and events stay queued until Pump is called.
    if (!mByHand) Global<Delivery>();
    Data event = Data::Map();
    event.Add("name", Data::OfText("OnSdkInitializedEvent"));
    event.Add("isSuccessfullyInitialized", Data::OfBool(true));
    Send(std::move(event));
}

void LocalAdLibrary::Load(Format format) {
    Data event;
    {
        std::lock_guard lock(mMutex);
        Slot& slot = mSlots[format];
        const bool fails = !mIsInitialized || mFailingLoads > 0;
        // An ad that is already loaded keeps its id and is simply reported as loaded again.
        // Otherwise the counter gives a new id: after "local-4" comes "local-5".
        if (!fails && !slot.isReady) slot = {true, fmt::format("local-{}", ++mLastAd)};
        if (!fails) {
            MainThreadExecutor::Execute([] { AdOverlay::ReadAhead(); });
            event = AdEvent(format, "Loaded", slot.adId);
        } else {
            // Only loads after the start use up a planned failure. After FailNextLoads(2), two
            // loads answer with kNoFill and the third succeeds. A failed load leaves an ad that is
            // already in the slot untouched.
            if (mIsInitialized) --mFailingLoads;
            event = Data::Map();
            event.Add("name", Data::OfText(fmt::format("{}LoadFailedEvent", kEventPrefixes[format])));
            event.Add("errorCode", Data::OfInt(mIsInitialized ? kNoFill : kNotInitialized));
            event.Add("errorMessage", Data::OfText(mIsInitialized ? "No ad to show" : "The library has not started"));
        }
    }
    // Sent after the block has ended, because Send locks mMutex itself.
    Send(std::move(event));
}

void LocalAdLibrary::Show(Format format) {
    std::string adId, placement;
    {
        std::lock_guard lock(mMutex);
        Slot& slot = mSlots[format];
        if (!slot.isReady) return LogWarn("ad library: no {} ad is loaded", kFormatNames[format]);
        // The ad is used up before the overlay opens, so a second Show without a new load only
        // logs a warning and sends no event.
        slot.isReady = false;
        adId = slot.adId;
        // Copied under the lock because the main-thread work below runs later, when the signals
        // may have changed.
        placement = mPublisherSignals.Get(kPlacementSignal);
    }
    MainThreadExecutor::Execute([this, format, adId, placement] {
        // The callbacks hold their own copies of the format and id, so a later load into the same
        // slot cannot change what they report.
        AdOverlay::Listener listener{[this, format, adId] { Send(AdEvent(format, "Clicked", adId)); },
                                     [this, format, adId](bool watchedOut) {
                                         Data hidden = AdEvent(format, "Hidden", adId);
                                         // Both formats carry this flag; it is true only when the
                                         // countdown had ended.
                                         hidden.Add("rewardUser", Data::OfBool(watchedOut));
                                         Send(std::move(hidden));
                                     }};
        // A caption function comes first, then the placement's own text, then the fixed text of
        // the format.
        const std::string caption = mCaptionOf          ? mCaptionOf(placement, format == kRewarded)
                                    : placement.empty() ? kCaptionTexts[format]
                                                        : placement;
        // If the overlay cannot open, the game still gets a Hidden event with rewardUser false, so
        // its wait for the ad ends. Displayed and Impression are not sent then.
        if (!AdOverlay::Open(format == kRewarded, caption, listener)) return listener.onClosed(false);
        Send(AdEvent(format, "Displayed", adId));
        Data impression = AdEvent(format, "Impression", adId);
        impression.Add("revenue", Data::OfFloat(kRevenue));
        Send(std::move(impression));
    });
}

// Builds the members that the ad events share; callers add extras such as revenue. The name is
// joined from parts: "OnRewardedAd" and "Hidden" give "OnRewardedAdHiddenEvent". It takes no lock,
// so Load can call it while holding mMutex.
Data LocalAdLibrary::AdEvent(Format format, std::string_view what, const std::string& adId) const {
    Data event = Data::Map();
    event.Add("name", Data::OfText(fmt::format("{}{}Event", kEventPrefixes[format], what)));
    event.Add("id", Data::OfText(adId));
    event.Add("adFormat", Data::OfText(kFormatNames[format]));
    event.Add("creativeId", Data::OfText(kCreative));
    return event;
}

std::string LocalAdLibrary::DebugInfo() const {
    std::lock_guard lock(mMutex);
    std::string info = fmt::format("local ad library {}, started: {}\n", kVersion, mIsInitialized ? "yes" : "no");
    info += Switches(mIsTestMode, mIsVerbose);
    info += fmt::format("interstitial ready: {}\nrewarded ready: {}\n", mSlots[kInterstitial].isReady,
                        mSlots[kRewarded].isReady);
    info += "SDK parameters:\n" + Lines(mSdkParameters);
    info += "publisher signals:\n" + Lines(mPublisherSignals);
    return info + "signals document: " + (mSignalsText.empty() ? "none" : mSignalsText);
}

// Queues the event and never calls the callback itself, so the caller does not wait for the
// receiver. It must be called without mMutex held.
void LocalAdLibrary::Send(Data event) {
    std::string text = WriteJson(event);
    {
        std::lock_guard lock(mMutex);
        if (mIsVerbose) LogDebug("ad library sends {}", text);
        mOutbox.push_back(std::move(text));
    }
    mWake.notify_one();
}

void LocalAdLibrary::Pump() {
    std::deque<std::string> texts;
    std::shared_ptr<NativeEventCallback> callback;
    {
        std::lock_guard lock(mMutex);
        // The swap takes the whole queue at once and in order. Events sent while these are being
        // delivered go into the emptied outbox for the next round.
        texts.swap(mOutbox);
        callback = mCallback;
    }
    for (const std::string& text : texts) {
        // Runs without the lock, so the receiver may call the library again. Texts pumped before a
        // callback is set are dropped.
        if (callback) callback->onEvent(text);
    }
}

void LocalAdLibrary::DeliverUntilStopped() {
    std::unique_lock lock(mMutex);
    while (true) {
        // The condition is checked before sleeping, so events queued before the thread started are
        // not missed.
        mWake.wait(lock, [this] { return mIsStopping || !mOutbox.empty(); });
        // Stopping wins over waiting events: texts still in the outbox stay undelivered, though a
        // batch already taken by Pump is finished first.
        if (mIsStopping) return;
        // Pump locks mMutex itself, so it is released here and taken again before the next wait.
        lock.unlock();
        Pump();
        lock.lock();
    }
}

void LocalAdLibrary::Stop() {
    {
        std::lock_guard lock(mMutex);
        // Set under the lock so that the change cannot slip between the waiting thread's check and
        // its sleep, which would lose the wake-up.
        mIsStopping = true;
    }
    mWake.notify_one();
}

void LocalAdLibrary::FailNextLoads(int count) {
    std::lock_guard lock(mMutex);
    // Replaces what was left of an earlier count instead of adding to it; 0 lets loads succeed
    // again.
    mFailingLoads = count;
}

}  // namespace keld
