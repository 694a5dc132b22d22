#pragma once

#include "publisher/yolt/YoltSdk.h"

namespace keld {

struct YoltAmbrelConfiguration;

/// How the services start the ad network's plugin.
struct YoltSdkInitializer {
    /// Starts the plugin with the remote context-signals settings; `extraParameters` may be null.
    static void SetupSdk(YoltSdkInitializationMode initializationMode, bool consent,
                         const YoltParameters* extraParameters);
    /// The remote record; without one, the defaults with what the older record sets.
    static YoltAmbrelConfiguration LoadAmbrelConfiguration();
};

}  // namespace keld
