#pragma once

#include <optional>
#include <string>

#include "engine/core/Fields.h"

namespace keld {

/// The remote-configuration and A/B-test service: records by class name.
class Marlix {
public:
    virtual ~Marlix() = default;
    /// Nothing when the service has no such record.
    virtual std::optional<Data> Fetch(std::string_view className) const = 0;
};

/// Serves the records of one shipped JSON file. A missing or broken file is logged and holds no record.
class RemoteRecordFile : public Marlix {
public:
    static constexpr const char* kPath = "Publisher/RemoteRecords.json";

    RemoteRecordFile();
    std::optional<Data> Fetch(std::string_view className) const override;

private:
    Data mRecords;
};

/// The remote record of the ad-network plugin's context signals.
struct AmbrelConfiguration {
    static constexpr const char* kClassName = "AmbrelConfiguration";

    bool enabled = true;
    int delay = 150;
    /// A secret: set it in the remote records, and show only `MaskedLicenseKey`.
    std::string licenseKey;

    std::string MaskedLicenseKey() const { return licenseKey.empty() ? "" : "********"; }
    void Describe(Fields& fields) { fields("enabled", enabled)("delay", delay)("licenseKey", licenseKey); }
};

}  // namespace keld
