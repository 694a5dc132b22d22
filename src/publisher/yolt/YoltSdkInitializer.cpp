/*
 * Starts the plugin with signals settings taken from the remote records, falling back from the
 * newer record to the older one and then to defaults.
 */
#include "publisher/yolt/YoltSdkInitializer.h"

#include "publisher/Kestrum.h"
#include "publisher/core/RemoteRecordFile.h"
#include "publisher/yolt/signals/YoltAmbrel.h"

namespace keld {

void YoltSdkInitializer::SetupSdk(YoltSdkInitializationMode initializationMode, bool consent,
                                  const YoltParameters* extraParameters) {
    YoltSdk::Initialize(initializationMode, consent, extraParameters, LoadAmbrelConfiguration());
}

YoltAmbrelConfiguration YoltSdkInitializer::LoadAmbrelConfiguration() {
    // The newer record wins whole; its fields are not mixed with the older one's.
    if (auto configuration = Kestrum::GetItem<YoltAmbrelConfiguration>()) return *configuration;
    YoltAmbrelConfiguration configuration;
    if (const auto older = Kestrum::GetItem<AmbrelConfiguration>()) {
        configuration.enabled = older->enabled;
        // The older delay is signed: -5 becomes 0 here, where a bare cast would wrap to a huge
        // number.
        configuration.delay = static_cast<unsigned>(std::max(older->delay, 0));
        configuration.licenseKey = older->licenseKey;
    }
    return configuration;
}

}  // namespace keld
