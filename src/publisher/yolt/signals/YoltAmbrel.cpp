/*
 * Starts a context-signals library behind `IYoltAmbrel`, asks it for signals at ad events and
 * turns signals into typed values and JSON. `Initialize` has to succeed first, since until then
 * refreshes do nothing and the latest signals are empty. The configuration and the last delivered
 * signals sit in one state shared by all instances, which the static methods read.
 */
#include "publisher/yolt/signals/YoltAmbrel.h"

#include <mutex>

#include "engine/core/Global.h"
#include "engine/core/Text.h"
#include "publisher/yolt/YoltLogger.h"

namespace keld {
namespace {

/// The build's setting; apart from the state, whose configuration asks for it.
struct LicenseKeySetting {
    std::string key;
};

struct AmbrelState {
    std::optional<YoltAmbrelConfiguration> loaded;
    // Guards `latestSignals`, which a callback may write from any thread.
    std::mutex SignalsLock;
    Bag latestSignals;
};

AmbrelState& State() { return Global<AmbrelState>(); }

}  // namespace

const std::string& YoltAmbrelConfiguration::DefaultLicenseKey() { return Global<LicenseKeySetting>().key; }
// Affects configurations made afterwards, since each copies the key when it is constructed.
void YoltAmbrelConfiguration::SetDefaultLicenseKey(std::string key) {
    Global<LicenseKeySetting>().key = std::move(key);
}

void YoltAmbrel::Initialize(const YoltAmbrelConfiguration& configuration) {
    if (_isInitialized) return;
    // Stored before the checks, so that a refused configuration can still be read back. After a
    // successful start, later calls return above and do not replace it.
    State().loaded = configuration;
    if (!configuration.enabled) {
        return YoltLogger::LogWarning("Ambrel could not be initialized because the configuration is disabled.");
    }
    if (configuration.licenseKey.empty()) {
        return YoltLogger::LogWarning("Ambrel could not be initialized because the license key is empty.");
    }
    // Set before the `RefreshSignal` below, which does nothing while the flag is false.
    _isInitialized = true;
    _platformSdk->Initialize(configuration.licenseKey, configuration.delay);
    YoltLogger::LogDebug(fmt::format("Ambrel is set up, with a delay of {} ms", configuration.delay));
    RefreshSignal(YoltAmbrelTriggerNames::TriggerBeforeBidRequest, YoltAmbrelTriggerNames::Unknown);
}

void YoltAmbrel::RefreshSignal(const std::string& trigger, const std::string& adId) {
    // `SaveSignals` is static, so a late callback depends on no instance still being alive.
    if (_isInitialized) _platformSdk->GetSignals(trigger, adId, &SaveSignals);
}

IYoltAmbrel::Signals YoltAmbrel::GetLatestSignals() {
    // Asks the platform library directly, unlike `LatestSignals`, which gives what the callback
    // last saved.
    return _isInitialized ? _platformSdk->GetLatestSignals() : Bag();
}

YoltAmbrelConfiguration YoltAmbrel::LoadedAmbrelConfiguration() {
    return State().loaded.value_or(YoltAmbrelConfiguration());
}

IYoltAmbrel::Signals YoltAmbrel::LatestSignals() {
    std::lock_guard lock(State().SignalsLock);
    // The copy is made before the lock is released.
    return State().latestSignals;
}

void YoltAmbrel::SaveSignals(const IYoltAmbrel::Signals& signals) {
    std::lock_guard lock(State().SignalsLock);
    State().latestSignals = signals;
}

void YoltAmbrelSignalsCollector::OnAdClosedEvent(const std::string& adId) {
    Refresh(YoltAmbrelTriggerNames::TriggerADClosed, adId);
    Refresh(YoltAmbrelTriggerNames::TriggerBeforeBidRequest, YoltAmbrelTriggerNames::Unknown);
}

// The order of the tests decides the type: " true " becomes a flag, "12" an int and "1.5" a float.
// A whole number outside 32 bits, such as "3000000000", is not cut down but goes on to the float
// test.
Bag YoltDictionaryConverter::ConvertValues(const OrderedMap<std::string, std::string>& texts) {
    Bag values;
    for (const auto& [key, text] : texts) {
        const std::string_view trimmed = TrimSpace(text);
        if (trimmed == "true" || trimmed == "True" || trimmed == "false" || trimmed == "False") {
            values.Set(key, trimmed[0] == 't' || trimmed[0] == 'T');
        } else if (const auto whole = TryParseLong(trimmed); whole && *whole >= INT32_MIN && *whole <= INT32_MAX) {
            values.Set(key, static_cast<int>(*whole));
        } else if (const auto number = TryParseFloat(trimmed)) {
            values.Set(key, *number);
        } else {
            // Keeps the original text, with its surrounding spaces.
            values.Set(key, text);
        }
    }
    return values;
}

Data SignalsToData(const Bag& signals) {
    Data object = Data::Map();
    for (const auto& [key, value] : signals) {
        switch (value.GetKind()) {
            case Value::Kind::Bool: object.Add(key, Data::OfBool(value.ToBool())); break;
            case Value::Kind::Int: object.Add(key, Data::OfInt(value.ToLong())); break;
            case Value::Kind::Float: object.Add(key, Data::OfFloat(value.ToFloat())); break;
            // Kinds other than flag, int and float are written as text.
            default: object.Add(key, Data::OfText(value.ToString()));
        }
    }
    return object;
}

}  // namespace keld
