/*
 * Starts the ad plugin and forwards its calls to the one platform object that the singleton holds.
 * A start sends signals and parameters first and initializes the platform last. Events come back
 * from the library as JSON text and are handed on to the callback lists.
 */
#include "publisher/yolt/YoltSdk.h"

#include "publisher/core/Utilities.h"
#include "publisher/yolt/YoltEventExecutor.h"
#include "publisher/yolt/YoltLogger.h"
#include "publisher/yolt/YoltPreferences.h"
#include "publisher/yolt/YoltSdkCallbacks.h"
#include "publisher/yolt/YoltSdkDesktop.h"
#include "publisher/yolt/signals/YoltPublisherSignals.h"

namespace keld {

void YoltSdkBase::Initialize(YoltSdkInitializationMode mode) {
    // The flag is set before the work, so a start that throws also counts as done. A start with
    // mediation sets it too, and a later standalone call then does nothing.
    if (std::exchange(isInitialized, true)) return;
    try {
        ApplyPreferences();
        // With mediation, neither the executor nor the library is started here; only the saved
        // switches are applied.
        if (mode == YoltSdkInitializationMode::Standalone) {
            YoltEventExecutor::InitializeIfNeeded();
            InitializeSdk();
        }
    } catch (const std::exception& failure) {
        YoltLogger::LogError(std::string("YoltSdkInitializer initialization failed: ") + failure.what());
    }
}

void YoltSdkBase::HandleEventBackgroundCallback(const std::string& json) {
    // The exception is caught here so that it does not unwind into the library's code that made
    // the call.
    try {
        YoltSdkCallbacks::ForwardEvent(json);
    } catch (const std::exception& failure) {
        YoltLogger::LogError(std::string("Publisher callback execution failed: ") + failure.what());
    }
}

void YoltSdkBase::ApplyPreferences() {
    // This goes through the singleton, so the switches reach whichever platform object is
    // installed there.
    YoltSdk::SetTestAdsEnabled(YoltPreferences::IsTestAdsEnabled());
    YoltSdk::SetDebugModeEnabled(YoltPreferences::IsDebugModeEnabled());
}

YoltSdk::YoltSdk() : platformSdk(std::make_unique<YoltSdkDesktop>()) {}

void YoltSdk::Initialize(YoltSdkInitializationMode initializationMode, bool consent,
                         const YoltParameters* extraParameters, const YoltAmbrelConfiguration& ambrelConfiguration) {
    YoltPublisherSignals::Initialize(consent, ambrelConfiguration);
    if (PlatformUtils::IsAndroid) SetSdkParameter("enable_self_attribution_tracking", "true");
    if (extraParameters) {
        for (const auto& [key, value] : *extraParameters) SetSdkParameter(key, value);
    }
    // Sent after the caller's parameters, so the value derived from consent follows one that the
    // caller gave under the same key.
    SetSdkParameter("tcf_mode", consent ? "1" : "2");
    Platform().Initialize(initializationMode);
}

void YoltSdk::SetSdkParameter(const std::string& key, const std::string& value) {
    Platform().SetSdkParameter(key, value);
}

void YoltSdk::SetPublisherSignal(const std::string& key, const std::string& value) {
    Platform().SetPublisherSignal(key, value);
}

void YoltSdk::SetPublisherSignals(const std::string& json) { Platform().SetPublisherSignals(json); }

std::optional<std::string> YoltSdk::LogSdkDebugInfo() { return YoltPublisherSignals::GetLastCollectedSignals(); }

}  // namespace keld
