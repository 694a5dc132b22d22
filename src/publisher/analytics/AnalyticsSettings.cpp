/*
 * Loads the two frame limits from a data asset; when that fails it logs an error and gives null,
 * which callers must check for.
 */
#include "publisher/analytics/AnalyticsSettings.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Logging.h"

namespace keld {

const AnalyticsSettings* AnalyticsSettings::Load() {
    const auto settings = LoadDataAsset<AnalyticsSettings>("Publisher/AnalyticsSettings.asset");
    if (!settings) LogError("AnalyticsSettings: Please refresh the Kestrum Settings.");
    return settings.get();
}

void AnalyticsSettings::Describe(Fields& fields) {
    FIELD(badFrameSeconds);
    FIELD(terribleFrameSeconds);
}

}  // namespace keld
