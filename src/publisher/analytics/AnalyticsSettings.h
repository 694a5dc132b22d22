#pragma once

#include "engine/core/Fields.h"

namespace keld {

/// How the services judge what they measure, read from assets/Publisher/AnalyticsSettings.xml.
struct AnalyticsSettings {
    /// The shared settings; null, with an error in the log, while the asset is missing or broken.
    static const AnalyticsSettings* Load();

    /// A frame longer than this many seconds is counted as bad, one longer than the second as terrible.
    float badFrameSeconds = 1.0f / 25;
    float terribleFrameSeconds = 1.0f / 12;

    void Describe(Fields& fields);
};

}  // namespace keld
